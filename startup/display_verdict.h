// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

// Qt decides which display it can open. From the moment this is made until
// applicationStands(), Qt's messages are held back. If Qt gives up, with its
// fatal "no Qt platform plugin could be initialized" (it would abort, with a
// core file and advice to reinstall), the program says in one line which
// display it could not open, from what Qt said of each it tried, and ends
// with status 1. Otherwise the held messages go out as Qt would have printed
// them, and every later one as it comes.
class DisplayVerdict {
public:
    explicit DisplayVerdict(const char* programName);
    void applicationStands();
};

} // namespace bingo
