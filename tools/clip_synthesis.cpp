// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/clip_synthesis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bingo {

namespace {

constexpr double rate = clipFormat.sampleRate;
constexpr double twoPi = 2 * std::numbers::pi;

using Signal = std::vector<double>;

Signal silence(double seconds)
{
    return Signal(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0);
}

std::size_t sampleAt(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

// A fixed-seed generator, so every build makes the same clips.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double uniform() // in [0, 1)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 4294967296.0;
    }
    double white() { return 2 * uniform() - 1; }

private:
    std::uint32_t state_;
};

// A band-pass resonance with its peak at unit gain.
class Resonator {
public:
    Resonator(double centre, double bandwidth)
    {
        const double w0 = twoPi * centre / rate;
        const double alpha = std::sin(w0) * bandwidth / (2 * centre);
        const double a0 = 1 + alpha;
        b0_ = alpha / a0;
        a1_ = -2 * std::cos(w0) / a0;
        a2_ = (1 - alpha) / a0;
    }
    double operator()(double in)
    {
        const double out = b0_ * (in - in2_) - a1_ * out1_ - a2_ * out2_;
        in2_ = in1_;
        in1_ = in;
        out2_ = out1_;
        out1_ = out;
        return out;
    }

private:
    double b0_, a1_, a2_;
    double in1_ = 0, in2_ = 0, out1_ = 0, out2_ = 0;
};

constexpr double trailingSilence = 0.1; // seconds

// Scales to the given peak, with a short fade at each end so the cut of the
// first and last sample is not heard as a click of its own.
PcmClip toClip(Signal signal, double peak, double fadeSeconds)
{
    const std::size_t fade = std::min(sampleAt(fadeSeconds), signal.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const double gain = static_cast<double>(i) / fade;
        signal[i] *= gain;
        signal[signal.size() - 1 - i] *= gain;
    }
    double loudest = 0;
    for (double value : signal)
        loudest = std::max(loudest, std::abs(value));
    PcmClip clip{clipFormat, {}};
    clip.samples.reserve(signal.size() + sampleAt(trailingSilence));
    for (double value : signal)
        clip.samples.push_back(
            static_cast<std::int16_t>(std::lround(value / loudest * peak * 32767)));
    // PipeWire's pulse server drops the last part-filled cycle (21 ms and
    // more) of a cached sound; what it drops is this silence.
    clip.samples.resize(clip.samples.size() + sampleAt(trailingSilence), 0);
    return clip;
}

// A struck bell-like tone: a few partials, each dying away.
void addBell(Signal& signal, double start, double frequency, double decay, double loudness)
{
    constexpr double partials[][2] = {{1, 1.0}, {2, 0.35}, {3, 0.12}, {4.2, 0.05}};
    constexpr double attack = 0.006;
    for (std::size_t i = sampleAt(start); i < signal.size(); ++i) {
        const double t = i / rate - start;
        const double envelope = std::min(1.0, t / attack) * std::exp(-t / decay);
        double value = 0;
        for (const auto& [multiple, weight] : partials)
            value += weight * std::exp(-t * (multiple - 1) * 2) *
                     std::sin(twoPi * frequency * multiple * t);
        signal[i] += loudness * envelope * value;
    }
}

// One clap: a burst of noise coloured by a resonance, dying in milliseconds.
void addClap(Signal& signal, Noise& noise, double start, double loudness)
{
    Resonator body(900 + 1400 * noise.uniform(), 1500);
    const double decay = 0.004 + 0.004 * noise.uniform();
    const std::size_t end = std::min(signal.size(), sampleAt(start + 12 * decay));
    for (std::size_t i = sampleAt(start); i < end; ++i) {
        const double t = i / rate - start;
        signal[i] += loudness * std::exp(-t / decay) * body(noise.white());
    }
}

// One "ha": a breath, then a voiced vowel through the mouth's resonances.
void addHa(Signal& signal, Noise& noise, double start, double length, double pitch, double loudness)
{
    Resonator formants[] = {{750, 110}, {1250, 130}, {2600, 200}};
    constexpr double formantGain[] = {1.0, 0.6, 0.25};
    constexpr double breath = 0.05;
    double phase = 0;
    const std::size_t end = std::min(signal.size(), sampleAt(start + length));
    for (std::size_t i = sampleAt(start); i < end; ++i) {
        const double t = i / rate - start;
        // The pitch sinks through the syllable, as in a laugh.
        const double f0 = pitch * (1 - 0.18 * t / length);
        phase += f0 / rate;
        double voice = 0;
        for (int n = 1; n * f0 < 4000; ++n)
            voice += std::sin(twoPi * n * phase) / n;
        const double voicing = std::clamp((t - breath * 0.6) / (breath * 0.4), 0.0, 1.0);
        const double source = voicing * voice + (1.2 - voicing) * 0.8 * noise.white();
        double shaped = 0;
        for (std::size_t f = 0; f < 3; ++f)
            shaped += formantGain[f] * formants[f](source);
        const double envelope = std::min(1.0, t / 0.015) * std::min(1.0, (length - t) / 0.06);
        signal[i] += loudness * envelope * shaped;
    }
}

} // namespace

PcmClip logoJingle()
{
    Signal signal = silence(1.8);
    constexpr double arpeggio[] = {523.25, 659.25, 783.99, 1046.50}; // C5 E5 G5 C6
    for (int note = 0; note < 4; ++note)
        addBell(signal, 0.02 + 0.15 * note, arpeggio[note], 0.3, 0.8);
    // The closing chord rings on to the last sample.
    for (double frequency : {523.25, 659.25, 783.99, 1046.50})
        addBell(signal, 0.68, frequency, 1.1, 0.45);
    return toClip(std::move(signal), 0.8, 0.02);
}

PcmClip clickTick()
{
    Signal signal = silence(0.06);
    Noise noise(7);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = i / rate;
        signal[i] = 0.9 * std::exp(-t / 0.004) * std::sin(twoPi * 2200 * t) +
                    0.6 * std::exp(-t / 0.012) * std::sin(twoPi * 640 * t) +
                    0.5 * std::exp(-t / 0.0015) * noise.white();
    }
    return toClip(std::move(signal), 0.7, 0.002);
}

PcmClip applauseClip()
{
    constexpr double length = 2.6;
    Signal signal = silence(length);
    Noise noise(2024);
    // Some ninety claps a second from a small crowd, at random moments.
    for (double at = 0; at < length - 0.05; at += 0.011 * (0.2 + 1.6 * noise.uniform()))
        addClap(signal, noise, at, 0.35 + 0.65 * noise.uniform());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = i / rate;
        const double swell = std::min(1.0, t / 0.15);
        const double fade = t < length - 0.8 ? 1.0 : 0.35 + 0.65 * (length - t) / 0.8;
        signal[i] *= swell * fade;
    }
    return toClip(std::move(signal), 0.8, 0.02);
}

PcmClip laughClip()
{
    constexpr double syllable = 0.24;
    constexpr double step = 0.33;
    Signal signal = silence(0.03 + 3 * step + syllable + 0.04);
    Noise noise(99);
    for (int ha = 0; ha < 4; ++ha)
        addHa(signal, noise, 0.03 + step * ha, syllable, 280 - 22 * ha, 1.0 - 0.1 * ha);
    return toClip(std::move(signal), 0.8, 0.005);
}

PcmClip clipOf(Cue cue)
{
    switch (cue) {
    case Cue::Logo:
        return logoJingle();
    case Cue::Click:
        return clickTick();
    case Cue::Applause:
        return applauseClip();
    case Cue::Haha:
        return laughClip();
    }
    return {};
}

std::vector<NamedClip> gameClips()
{
    std::vector<NamedClip> clips;
    for (const CueClip& cue : cueClips)
        clips.push_back({cue.clip, clipOf(cue.cue)});
    return clips;
}

} // namespace bingo
