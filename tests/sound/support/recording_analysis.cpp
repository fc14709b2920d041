/*
 * Finds a clip in a recording by comparing samples exactly. A short run from the clip's first
 * nonzero sample gives the place, and the length is then measured from the clip's true start,
 * leading silence included. Repeating the search from the end of each hearing gives them all.
 */
#include "tests/sound/support/recording_analysis.h"

#include <algorithm>

namespace bingo::testing {

namespace {

// Enough samples of a clip's opening to tell it from anything else.
constexpr std::size_t openingLength = 64;

} // namespace

std::optional<Hearing> findHearing(std::span<const std::int16_t> recording, const PcmClip& clip,
                                   std::size_t from)
{
    const auto& samples = clip.samples;
    // A clip may open with silence, which a recording cannot place.
    const auto firstSound =
        std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
    // An empty or all-silent clip is never found.
    if (firstSound == samples.end())
        return std::nullopt;
    const auto lead = static_cast<std::size_t>(firstSound - samples.begin());
    const std::size_t opening = std::min(openingLength, samples.size() - lead);

    // at is where the first sound would fall, so a hearing cannot start before from: with lead 10
    // and from 100, the first try is 110 and gives start 100.
    for (std::size_t at = from + lead; at + opening <= recording.size(); ++at) {
        if (!std::equal(firstSound, firstSound + static_cast<std::ptrdiff_t>(opening),
                        recording.begin() + static_cast<std::ptrdiff_t>(at)))
            continue;
        Hearing hearing{at - lead, 0};
        // The recording may end before the clip does.
        const std::size_t room = std::min(samples.size(), recording.size() - hearing.start);
        const auto [clipEnd, recordingEnd] =
            std::mismatch(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(room),
                          recording.begin() + static_cast<std::ptrdiff_t>(hearing.start));
        hearing.heard = static_cast<std::size_t>(clipEnd - samples.begin());
        return hearing;
    }
    return std::nullopt;
}

std::vector<Hearing> findHearings(std::span<const std::int16_t> recording, const PcmClip& clip)
{
    std::vector<Hearing> hearings;
    std::size_t from = 0;
    while (auto hearing = findHearing(recording, clip, from)) {
        hearings.push_back(*hearing);
        // heard is 0 when the recording has sound where the clip's leading silence should begin;
        // without the step of one the loop would find the same place forever.
        from = hearing->start + std::max<std::size_t>(hearing->heard, 1);
    }
    return hearings;
}

bool silentBetween(std::span<const std::int16_t> recording, std::size_t from, std::size_t to)
{
    // A range that is empty or starts past the end counts as silent.
    to = std::min(to, recording.size());
    return from >= to || std::all_of(recording.begin() + static_cast<std::ptrdiff_t>(from),
                                     recording.begin() + static_cast<std::ptrdiff_t>(to),
                                     [](std::int16_t s) { return s == 0; });
}

} // namespace bingo::testing
