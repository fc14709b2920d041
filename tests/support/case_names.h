// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Every table case is named by what its PrintTo prints, so a failure and the
// ctest list read "Form1_LetterT", never "/7" or the bytes of a struct.
namespace bingo {

// Letters and digits kept, separators turned into one underscore, the rest
// dropped: "(Form1, lblComp(6))" gives "Form1_lblComp6".
inline std::string caseName(const std::string& printed)
{
    std::string name;
    for (char c : printed) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if ((c == ',' || c == '.' || c == ' ' || c == '_' || c == '-') && !name.empty() &&
                 name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

struct PrintedName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        return caseName(::testing::PrintToString(info.param));
    }
};

inline constexpr PrintedName printedName{};

} // namespace bingo
