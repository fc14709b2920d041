// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/case_names.h"
#include "tests/support/fake_platform.h"
#include "window/layout/game_window_layout.h"
#include "window/layout/splash_layouts.h"
#include "window/qt/form_window.h"
#include "window/qt/qt_platform.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace bingo {

// Forms shown through the real Qt platform. They are unloaded before the
// platform goes, as in the program.
struct QtFixture : ::testing::Test {
    RecordingSoundPlayer sound;
    QtPlatform qt{sound};
    std::vector<std::unique_ptr<Form>> forms;

    ~QtFixture() override
    {
        for (auto& form : forms)
            form->unload();
        forms.clear();
    }

    Form& make(const FormLayout& layout)
    {
        forms.push_back(std::make_unique<Form>(layout, qt.platform()));
        return *forms.back();
    }

    // The form's window, shown and drawn on the offscreen screen.
    FormWindow& show(Form& form)
    {
        form.show();
        FormWindow* window = qt.windows().windowOf(form);
        if (window == nullptr)
            throw std::logic_error(form.name() + " has no window");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    FormWindow& open(const FormLayout& layout) { return show(make(layout)); }
};

template <typename W>
W& widget(QWidget& window, const char* name)
{
    W* found = window.findChild<W*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::logic_error(std::string("no widget ") + name);
    return *found;
}

// A colour as drawn: an exact RGB value, or what the theme gives a role.
struct Shade {
    QColor rgb;
    QPalette::ColorRole role = QPalette::NoRole;

    QColor resolved() const
    {
        return role == QPalette::NoRole ? rgb : QApplication::palette().color(role);
    }
};

inline Shade rgb(int red, int green, int blue) { return {QColor(red, green, blue)}; }
inline Shade theme(QPalette::ColorRole role) { return {QColor(), role}; }

} // namespace bingo
