// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/coalesced_input.h"

#include <utility>

namespace bingo {

// Shows a control's change at once outside input, and queues its follower at most once while a
// handler runs; the outermost handler's end empties the queue. Observers and queue point into
// followers_, whose unique_ptrs keep each address steady as the vector grows.
void CoalescedInput::follow(Control& control, std::function<void()> show)
{
    Follower& follower = *followers_.emplace_back(
        std::make_unique<Follower>(Follower{&control, std::move(show), false}));
    control.setObserver([this, &follower] {
        if (handling_ == 0) {
            follower.show();
        } else if (!follower.stale) {
            follower.stale = true;
            stale_.push_back(&follower);
        }
    });
    follower.show();
}

void CoalescedInput::handled()
{
    if (--handling_ > 0)
        return;
    // Drawing runs no game code, so nothing turns stale meanwhile.
    for (Follower* follower : std::exchange(stale_, {})) {
        follower->stale = false;
        follower->show();
    }
}

void CoalescedInput::stopFollowing()
{
    // Observers are removed first, since each refers to a follower that clear() destroys.
    for (const auto& follower : followers_)
        follower->control->setObserver({});
    followers_.clear();
    stale_.clear();
}

} // namespace bingo
