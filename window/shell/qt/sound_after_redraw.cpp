// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/sound_after_redraw.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace bingo {

namespace {

// Sends each cue through Qt's event queue to this same object twice, at low priority, and plays it
// on the second delivery; cues that come before there is a player wait in a list.
const QEvent::Type soundRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

struct SoundRequest final : QEvent {
    SoundRequest(Cue cue, bool last) : QEvent(soundRequest), cue(cue), last(last) {}
    Cue cue;
    bool last; // the second time round
};

} // namespace

void SoundAfterRedraw::play(Cue cue)
{
    if (player_ == nullptr) {
        held_.push_back(cue);
        return;
    }
    QCoreApplication::postEvent(this, new SoundRequest(cue, false), Qt::LowEventPriority);
}

void SoundAfterRedraw::start(SoundPlayer& player)
{
    // Set before the loop, or play() would put each cue back into held_.
    player_ = &player;
    for (const Cue cue : std::exchange(held_, {}))
        play(cue);
}

void SoundAfterRedraw::customEvent(QEvent* event)
{
    if (event->type() != soundRequest)
        return QObject::customEvent(event);
    auto& request = static_cast<SoundRequest&>(*event);
    // player_ is set here, since play() posts nothing without it. Cues A and B queue as A, B, then
    // B, A again, then both last rounds, A first.
    if (request.last)
        player_->play(request.cue);
    else
        QCoreApplication::postEvent(this, new SoundRequest(request.cue, true),
                                    Qt::LowEventPriority);
}

} // namespace bingo
