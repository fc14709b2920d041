// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/qt/qt_look.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// The widgets need one QApplication for the whole run; listing the tests
// needs none, so the build can list them without a display.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    bingo::chooseClassicStyle();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
