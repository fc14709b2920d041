// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/quit_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace bingo {

namespace {

int signalPipe[2] = {-1, -1};
constexpr int quitSignals[] = {SIGTERM, SIGINT};

void onSignal(int number)
{
    // Only what is safe in a signal handler: one write, errno kept.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> onQuit) : onQuit_(std::move(onQuit))
{
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readSignal(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : quitSignals)
        sigaction(number, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    for (int number : quitSignals)
        std::signal(number, SIG_DFL);
    delete notifier_;
    for (int& end : signalPipe) {
        if (end >= 0)
            close(end);
        end = -1;
    }
}

void QuitSignals::readSignal()
{
    unsigned char byte = 0;
    while (read(signalPipe[0], &byte, 1) == 1) {
        // A second signal while the windows close changes nothing.
        if (caught_ != 0)
            continue;
        caught_ = byte;
        if (onQuit_)
            onQuit_();
    }
}

void QuitSignals::endBy(int signal)
{
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal); // not reached: the default action ends the process
}

} // namespace bingo
