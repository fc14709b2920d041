#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace bingo::testing {

// The player's reports, which come from its worker thread.
class ReportLog {
public:
    void add(const std::string& line)
    {
        {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        }
        added_.notify_all();
    }
    // Waits (within reason) for that many lines.
    bool waitFor(std::size_t count)
    {
        std::unique_lock lock(mutex_);
        return added_.wait_for(lock, std::chrono::seconds(5),
                               [&] { return lines_.size() >= count; });
    }
    std::vector<std::string> lines() const
    {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable added_;
    std::vector<std::string> lines_;
};

} // namespace bingo::testing
