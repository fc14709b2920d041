// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/no_text_document.h"

#include <QLabel>

namespace bingo {

void showWithoutTextDocument(QLabel& shown, const std::function<void()>& show)
{
    const Qt::FocusPolicy policy = shown.focusPolicy();
    shown.setFocusPolicy(Qt::NoFocus);
    show();
    shown.setFocusPolicy(policy);
}

} // namespace bingo
