// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/shell/qt/card_keys.h"
#include "window/shell/qt/coalesced_input.h"
#include "window/toolkit/form.h"

#include <QMainWindow>
#include <QMargins>

#include <functional>
#include <optional>
#include <vector>

namespace bingo {

// The window of one form: its menu bar on top and below it the client area,
// where every control stands at its laid-out place. The widgets only draw
// the controls and pass input on; each follows its control's properties.
// Built at first as the bare window with its menus, at its size, which is
// all the window manager sees of it; the controls come with buildControls.
class FormWindow final : public QMainWindow {
public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    // Builds the client area and its controls, once.
    void buildControls();
    bool hasControls() const { return client_ != nullptr; }

    QWidget& clientArea() { return *client_; }
    int menuBarHeight();
    // What the window manager draws around the window, zero while unknown.
    QMargins windowFrame() const;

    // The frame the window is measured and placed by before the window
    // manager has put one around it: the one it said it will, or one seen
    // on a window already shown.
    void expectFrame(QMargins frame) { expectedFrame_ = frame; }
    // The frame the window manager has put around the shown window. The
    // form is told when it is not the one expected; from then on the
    // window is placed by it.
    void frameFound(QMargins frame);
    const std::optional<QMargins>& foundFrame() const { return foundFrame_; }

    // Cuts every tie to the form: no widget follows a control or reaches it
    // after this.
    void detach();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setWindowKind(const FormLayout& layout);
    void buildClientArea(const FormLayout& layout);
    void buildMenus(const FormLayout& layout);
    void placeOnScreen();
    // Input reaches the form only while the window is still its own.
    bool attached() const { return form_ != nullptr; }

    // The widget follows its control, once per input (CoalescedInput).
    void follow(Control& control, std::function<void()> show);

    Form* form_;
    int clientWidth_;
    QWidget* client_ = nullptr;
    CoalescedInput input_;
    std::vector<Label*> announcing_;
    QMargins expectedFrame_;
    std::optional<QMargins> foundFrame_;
    CardKeys cardKeys_;
};

} // namespace bingo
