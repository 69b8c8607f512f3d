// make_sounds: synthesises every sound of the game and writes it as 16-bit mono WAV.
//   make_sounds <out dir>        (the game's copy lives in content/Audio)
// The output depends only on this program, so the files can be remade at any time.
#include "Sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

bool Write(const std::filesystem::path& path, const sounds::Samples& samples) {
    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float v) {
        return static_cast<short>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
    });
    SF_INFO info{};
    info.samplerate = sounds::kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "make_sounds: cannot write %s: %s\n", path.string().c_str(), sf_strerror(nullptr));
        return false;
    }
    const sf_count_t written = sf_write_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    sf_close(file);
    return written == static_cast<sf_count_t>(pcm.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <out dir>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    std::vector<sounds::Sound> all = sounds::MakeEffects();
    for (sounds::Sound& music : sounds::MakeMusic()) all.push_back(std::move(music));
    int failed = 0;
    for (const sounds::Sound& sound : all) {
        const auto path = dir / (sound.name + ".wav");
        if (Write(path, sound.samples))
            std::printf("%-14s %6.2f s\n", sound.name.c_str(), sound.samples.size() / double(sounds::kRate));
        else ++failed;
    }
    return failed ? 1 : 0;
}
