// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/font_database_ahead.h"

#include <QFontDatabase>
#include <QThread>

namespace bingo {

void FontDatabaseAhead::start()
{
    // The CPUs the program may run on, by its affinity.
    if (!reader_.joinable() && QThread::idealThreadCount() > 1)
        reader_ = std::thread([] { QFontDatabase::families(); });
}

FontDatabaseAhead::~FontDatabaseAhead()
{
    if (reader_.joinable())
        reader_.join();
}

} // namespace bingo
