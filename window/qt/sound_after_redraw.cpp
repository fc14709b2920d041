// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/qt/sound_after_redraw.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace bingo {

namespace {

// A number that Qt sets aside for this program at start-up, by which customEvent() tells its own
// requests from other events.
const QEvent::Type soundRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

struct SoundRequest final : QEvent {
    SoundRequest(std::string clip, bool last)
        : QEvent(soundRequest), clip(std::move(clip)), last(last)
    {
    }
    std::string clip;
    bool last; // the second time round
};

} // namespace

void SoundAfterRedraw::play(const std::string& clipName)
{
    if (player_ == nullptr) {
        held_.push_back(clipName);
        return;
    }
    // Allocated with new because the event queue takes ownership and deletes the event once it is
    // delivered.
    QCoreApplication::postEvent(this, new SoundRequest(clipName, false), Qt::LowEventPriority);
}

void SoundAfterRedraw::start(SoundPlayer& player)
{
    // Set before the loop, or play() would put each clip straight back into held_.
    player_ = &player;
    for (const std::string& clip : std::exchange(held_, {}))
        play(clip);
}

void SoundAfterRedraw::customEvent(QEvent* event)
{
    if (event->type() != soundRequest)
        return QObject::customEvent(event);
    auto& request = static_cast<SoundRequest&>(*event);
    // A request goes through the queue twice. The first time it is posted again, behind what is by
    // then waiting at low priority or above; the second time it is played.
    if (request.last)
        player_->play(request.clip);
    else
        QCoreApplication::postEvent(this, new SoundRequest(std::move(request.clip), true),
                                    Qt::LowEventPriority);
}

} // namespace bingo
