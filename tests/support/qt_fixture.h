// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/case_names.h"
#include "tests/support/fake_platform.h"
#include "window/designs/layout/game_window_layout.h"
#include "window/designs/layout/splash_layouts.h"
#include "window/shell/qt/form_window.h"
#include "window/shell/qt/qt_platform.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

// A colour in a failure reads "rgb(212, 208, 200)", not as its bytes.
inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}

namespace bingo {

// Forms shown through the real Qt platform. They are unloaded before the
// platform goes, as in the program.
struct QtFixture : ::testing::Test {
    RecordingSoundPlayer sound;
    RecordingBellPlayer bell;
    QtPlatform qt{sound, bell};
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

// The game's own classic light palette as a player sees it, whatever the
// desktop's theme: a window's document colours are white and black, its
// face the classic light grey. Written out here, apart from the game's
// palette, so that a wrong palette shows.
inline const QColor classicWindowBackground{255, 255, 255};
inline const QColor classicWindowText{0, 0, 0};
inline const QColor classicFace{212, 208, 200};

} // namespace bingo
