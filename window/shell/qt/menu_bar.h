// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/form_layout.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace bingo {

struct BuiltMenu {
    QMenu* menu = nullptr;
    std::vector<QAction*> items; // one per item of the layout, separators included
};

// Puts a window's menus on bar, in layout order: "&" marks the access key,
// "-" is a separator, a shortcut text such as "Ctrl+N" becomes the item's key.
std::vector<BuiltMenu> buildMenus(QMenuBar& bar, const std::vector<MenuSpec>& menus);

// The height the menu bar takes over a client area of the given width.
int menuBarHeight(QMenuBar& bar, int width);

} // namespace bingo
