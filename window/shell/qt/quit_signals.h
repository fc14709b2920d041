// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace bingo {

// SIGTERM and SIGINT, brought into the event loop: the handler only writes
// the signal's number into a pipe, and the loop reads it and calls onQuit,
// where any code may run. Only one instance may exist at a time.
class QuitSignals final : public QObject {
public:
    explicit QuitSignals(std::function<void()> onQuit);
    ~QuitSignals() override;

    // The first signal that arrived, 0 if none did.
    int caught() const { return caught_; }
    // Ends the process by the signal with its default action, as a program
    // ended by it is expected to.
    [[noreturn]] static void endBy(int signal);

private:
    void readSignal();

    std::function<void()> onQuit_;
    QSocketNotifier* notifier_ = nullptr;
    int caught_ = 0;
};

} // namespace bingo
