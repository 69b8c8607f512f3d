#pragma once
// Helpers for the audio tests: a mono loopback device at 44100 Hz per test, sine clips made in code,
// and measures of the rendered mix (RMS, frequency by zero crossings).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

namespace audio_test {

constexpr int kRate = 44100;

inline std::vector<int16_t> SineSamples(float hz, float seconds, int rate = kRate, int channels = 1,
                                        float amplitude = 0.5f) {
    const int frames = static_cast<int>(std::lround(seconds * rate));
    std::vector<int16_t> samples(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2.0 * std::numbers::pi * hz * i / rate);
        for (int c = 0; c < channels; ++c) samples[static_cast<size_t>(i) * channels + c] =
            static_cast<int16_t>(std::lround(v * 32767.0));
    }
    return samples;
}

inline std::shared_ptr<engine::AudioClip> Tone(float hz, float seconds) {
    return engine::AudioClip::FromSamples("Tone", SineSamples(hz, seconds), 1, kRate);
}

inline int Frames(float seconds) { return static_cast<int>(std::lround(seconds * engine::AudioDevice::Frequency())); }

inline std::vector<float> Render(float seconds) { return engine::AudioDevice::RenderLoopback(Frames(seconds)); }

// One channel of an interleaved block.
inline std::vector<float> Channel(std::span<const float> mix, int channel, int channels) {
    std::vector<float> out;
    for (size_t i = static_cast<size_t>(channel); i < mix.size(); i += static_cast<size_t>(channels))
        out.push_back(mix[i]);
    return out;
}

inline float Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (float s : samples) sum += double(s) * s;
    return samples.empty() ? 0.f : static_cast<float>(std::sqrt(sum / samples.size()));
}

inline float ZeroCrossingHz(std::span<const float> mono, int rate) {
    int rises = 0;
    for (size_t i = 1; i < mono.size(); ++i) rises += mono[i - 1] < 0.f && mono[i] >= 0.f;
    return rises * static_cast<float>(rate) / static_cast<float>(mono.size());
}

// A mono float loopback device for each test; the device and listener are reset afterwards.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine::AudioDevice::OpenLoopback({kRate, 1})); }
    void TearDown() override { engine::AudioDevice::Reset(); }
};

}  // namespace audio_test
