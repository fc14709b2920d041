// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/display_verdict.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace bingo {

namespace {

struct Held {
    QtMsgType type;
    std::string category;
    std::string file;
    std::string function;
    int line;
    QString text;
};

struct State {
    std::mutex mutex;
    QtMessageHandler qtsOwn = nullptr;
    const char* programName = "";
    std::vector<Held> held;
};

State& state()
{
    static State s;
    return s;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Which display could not be opened, in the words of Qt's own messages for
// each platform it tried: its X11 client names the display it could not
// connect to, its Wayland client why it could not make its connection.
std::string reasonFrom(const std::vector<Held>& held, const QString& fatal)
{
    std::vector<std::string> parts;
    bool x11Unset = false;
    for (const Held& message : held) {
        const std::string text = message.text.toStdString();
        if (const std::string x11 = "could not connect to display"; text.starts_with(x11)) {
            std::string display = text.substr(x11.size());
            display.erase(0, display.find_first_not_of(' '));
            x11Unset = display.empty();
            parts.push_back(display.empty() ? "DISPLAY is not set" : "the X display " + display + " cannot be reached");
        } else if (const std::string wayland = "Failed to create wl_display"; text.starts_with(wayland)) {
            const std::string name = environment("WAYLAND_DISPLAY");
            parts.push_back("the Wayland display " + (name.empty() ? std::string() : name + " ") +
                            "cannot be reached" + text.substr(wayland.size()));
        }
    }
    if (parts.size() == 1 && x11Unset && environment("WAYLAND_DISPLAY").empty())
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (parts.empty())
        return fatal.section(QLatin1Char('\n'), 0, 0).toStdString();
    std::string reason;
    for (const std::string& part : parts)
        reason += (reason.empty() ? "" : "; ") + part;
    return reason;
}

void passOn(QtMessageHandler qtsOwn, const Held& message)
{
    const QMessageLogContext context(message.file.empty() ? nullptr : message.file.c_str(), message.line,
                                     message.function.empty() ? nullptr : message.function.c_str(),
                                     message.category.empty() ? nullptr : message.category.c_str());
    qtsOwn(message.type, context, message.text);
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (type == QtFatalMsg) {
        // No abort, no core file: the one line, and the end.
        std::fprintf(stderr, "%s: cannot open the display: %s\n", s.programName,
                     reasonFrom(s.held, text).c_str());
        std::fflush(nullptr);
        _exit(EXIT_FAILURE);
    }
    s.held.push_back({type, context.category != nullptr ? context.category : "",
                      context.file != nullptr ? context.file : "",
                      context.function != nullptr ? context.function : "", context.line, text});
}

} // namespace

DisplayVerdict::DisplayVerdict(const char* programName)
{
    State& s = state();
    s.programName = programName;
    s.qtsOwn = qInstallMessageHandler(hold);
}

void DisplayVerdict::applicationStands()
{
    State& s = state();
    // Qt's own handler takes every message from here on, the held ones first.
    std::vector<Held> held;
    {
        std::lock_guard lock(s.mutex);
        qInstallMessageHandler(s.qtsOwn);
        held.swap(s.held);
    }
    for (const Held& message : held)
        passOn(s.qtsOwn, message);
}

} // namespace bingo
