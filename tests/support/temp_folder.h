// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace bingo::testing {

// A fresh folder under $TMPDIR (else /tmp), private to its maker, gone with
// the object; what cannot be made or removed fails the test. Its name is
// kept short, since a socket's path in it must stay short.
class TempFolder {
public:
    TempFolder()
    {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern =
            std::string(temporary && *temporary ? temporary : "/tmp") + "/bingo-sound-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
        else
            ADD_FAILURE() << "no temporary folder " << pattern << ": " << std::strerror(errno);
    }
    ~TempFolder()
    {
        if (path_.empty())
            return;
        std::error_code error;
        std::filesystem::remove_all(path_, error);
        if (error || std::filesystem::exists(path_))
            ADD_FAILURE() << "the temporary folder " << path_ << " was not removed: "
                          << (error ? error.message() : "something wrote into it meanwhile")
                          << "; left in it:" << whatIsIn(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    static std::string whatIsIn(const std::filesystem::path& folder)
    {
        std::string names;
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator entry(folder, error), end;
             !error && entry != end; entry.increment(error))
            // Two appends: GCC 12 at -O3 warns falsely of " " + a temporary.
            names.append(" ").append(entry->path().lexically_relative(folder).string());
        return names;
    }

    std::filesystem::path path_;
};

} // namespace bingo::testing
