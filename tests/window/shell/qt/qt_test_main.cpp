// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/qt_look.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A desktop session gives every program a runtime folder; where the tests
// run without one (a CI job, a text console), Qt would make and keep
// $TMPDIR/runtime-$USER. The run gets a private one instead, gone at its end.
class RuntimeFolder {
public:
    RuntimeFolder()
    {
        if (std::getenv("XDG_RUNTIME_DIR") != nullptr)
            return;
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern =
            std::string(temporary && *temporary ? temporary : "/tmp") + "/bingo-runtime-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        path_ = pattern;
        setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    }
    ~RuntimeFolder()
    {
        std::error_code ignored; // nothing can be reported after the run
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

} // namespace

// The widgets need one QApplication for the whole run; listing the tests
// needs none, so the build can list them without a display.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const RuntimeFolder runtime;
    bingo::chooseClassicStyle();
    int status = 0;
    {
        QApplication app(argc, argv);
        status = RUN_ALL_TESTS();
    }
    return status;
}
