// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/fake_platform.h"

#include <algorithm>

namespace bingo {

// Lives inside its VirtualTimer; the scheduler holds only a pointer to it.
struct VirtualScheduler::Entry {
    std::function<void()> onTick;
    Milliseconds interval{0};
    Milliseconds due{0};
    std::uint64_t sequence = 0;
    bool running = false;
};

// Enters its entry's address in the scheduler when made and takes it out when destroyed, so the
// scheduler must outlive its timers.
class VirtualTimer final : public TimerDriver {
public:
    VirtualTimer(VirtualScheduler& scheduler, std::function<void()> onTick) : scheduler_(scheduler)
    {
        entry_.onTick = std::move(onTick);
        scheduler_.entries_.push_back(&entry_);
    }
    ~VirtualTimer() override
    {
        auto& entries = scheduler_.entries_;
        entries.erase(std::remove(entries.begin(), entries.end(), &entry_), entries.end());
    }

    void start(Milliseconds interval) override
    {
        entry_.interval = interval;
        // A restart counts from the present virtual time and drops the earlier due time.
        entry_.due = scheduler_.now_ + interval;
        entry_.sequence = scheduler_.nextSequence_++;
        // An interval of zero stays stopped; otherwise it would be due again at the same instant
        // and advance() would never end.
        entry_.running = interval.count() > 0;
    }
    void stop() override { entry_.running = false; }

private:
    VirtualScheduler& scheduler_;
    VirtualScheduler::Entry entry_;
};

std::unique_ptr<TimerDriver> VirtualScheduler::makeTimer(std::function<void()> onTick)
{
    return std::make_unique<VirtualTimer>(*this, std::move(onTick));
}

void VirtualScheduler::advance(Milliseconds span)
{
    const Milliseconds target = now_ + span;
    // The choice is made afresh each round, since a handler may start, stop or add timers. Timers
    // of 1000 and 1500 ms started together and advanced by 3000 tick at 1000, 1500, 2000, then
    // both at 3000. There the 1500 one goes first, because it was rescheduled earlier and has the
    // lower sequence.
    for (;;) {
        Entry* next = nullptr;
        for (Entry* entry : entries_) {
            if (!entry->running || entry->due > target)
                continue;
            if (next == nullptr || entry->due < next->due ||
                (entry->due == next->due && entry->sequence < next->sequence))
                next = entry;
        }
        if (next == nullptr)
            break;
        // Set before the handler runs, so a timer started in it counts from this tick, not from
        // the target.
        now_ = next->due;
        // The next tick is one interval after this one was due; a handler
        // that restarts or stops the timer overrides this.
        next->due += next->interval;
        next->sequence = nextSequence_++;
        next->onTick();
    }
    // The last tick may lie before the target, or there may have been none.
    now_ = target;
}

void FakeWindowSystem::noteOpen(const Form& form)
{
    // A form measured and then shown, or shown twice, is entered once.
    if (std::find(open_.begin(), open_.end(), &form) == open_.end())
        open_.push_back(&form);
}

void FakeWindowSystem::show(Form& form)
{
    shown.push_back(form.name());
    noteOpen(form);
}

void FakeWindowSystem::close(Form& form)
{
    closed.push_back(form.name());
    open_.erase(std::remove(open_.begin(), open_.end(), &form), open_.end());
}

FrameExtents FakeWindowSystem::frameOf(const Form& form)
{
    noteOpen(form);
    return frame;
}

Form* FakeWindowSystem::openForm(const std::string& name) const
{
    // If two open forms share a name, the one opened first is found.
    for (const Form* form : open_)
        if (form->name() == name)
            // The platform is handed the program's own forms, which tests may drive.
            return const_cast<Form*>(form);
    return nullptr;
}

} // namespace bingo
