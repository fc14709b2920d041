// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/menu_bar.h"

#include "window/shell/qt/players_language.h"

#include <QKeySequence>

namespace bingo {

std::vector<BuiltMenu> buildMenus(QMenuBar& bar, const std::vector<MenuSpec>& menus)
{
    // The menus stay in the window on every desktop, where the layout puts them.
    bar.setNativeMenuBar(false);
    std::vector<BuiltMenu> built;
    for (const MenuSpec& design : menus) {
        BuiltMenu menu{bar.addMenu(inPlayersLanguage(design.caption)), {}};
        menu.menu->setObjectName(QString::fromStdString(design.name));
        int index = 0;
        for (const MenuItemSpec& item : design.items) {
            QAction* action = item.caption == "-"
                                  ? menu.menu->addSeparator()
                                  : menu.menu->addAction(inPlayersLanguage(item.caption));
            action->setObjectName(
                QString::fromStdString(design.itemName + "(" + std::to_string(index++) + ")"));
            if (!item.shortcut.empty())
                action->setShortcut(QKeySequence::fromString(QString::fromStdString(item.shortcut),
                                                             QKeySequence::PortableText));
            menu.items.push_back(action);
        }
        built.push_back(std::move(menu));
    }
    return built;
}

int menuBarHeight(QMenuBar& bar, int width)
{
    // What QMainWindow's layout gives the bar above a client area this wide.
    bar.ensurePolished();
    const int height = bar.heightForWidth(width);
    return height > 0 ? height : bar.sizeHint().height();
}

} // namespace bingo
