/*
 * Decodes a sound held in memory by giving libsndfile callbacks that present the bytes as a
 * read-only file. Decode opens it, turns away anything but mono and stereo, reads the samples in
 * blocks and closes the file on each path. The callbacks share a MemoryFile on Decode's stack, so
 * the handle must not outlive that call.
 */
#include "engine/audio/DecodedSound.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

// libsndfile reads the bytes through these callbacks, as if they were a file.
struct MemoryFile {
    std::span<const uint8_t> bytes;
    sf_count_t position = 0;
};

MemoryFile& FileOf(void* user) { return *static_cast<MemoryFile*>(user); }

sf_count_t Length(void* user) { return static_cast<sf_count_t>(FileOf(user).bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    MemoryFile& f = FileOf(user);
    const sf_count_t base = whence == SEEK_CUR ? f.position : whence == SEEK_END ? Length(user) : 0;
    // Keeps the position within the bytes, so the remaining count in Read cannot be negative. In
    // 100 bytes, -10 from the end gives 90 and 150 from the start gives 100.
    f.position = std::clamp<sf_count_t>(base + offset, 0, Length(user));
    return f.position;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
    MemoryFile& f = FileOf(user);
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, Length(user) - f.position);
    std::copy_n(f.bytes.data() + f.position, n, static_cast<uint8_t*>(out));
    f.position += n;
    return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* user) { return FileOf(user).position; }

// Reads in blocks rather than trusting the frame count of the header.
std::vector<int16_t> ReadAll(SNDFILE* file, int channels) {
    constexpr sf_count_t kBlock = 4096;
    std::vector<int16_t> samples;
    for (;;) {
        const size_t used = samples.size();
        samples.resize(used + static_cast<size_t>(kBlock * channels));
        const sf_count_t got = sf_readf_short(file, samples.data() + used, kBlock);
        // Trims the block to what arrived, counting an error as nothing. 10000 stereo frames come
        // as 4096, 4096 and 1808, and the short block ends the loop with 20000 values.
        samples.resize(used + static_cast<size_t>(std::max<sf_count_t>(got, 0) * channels));
        if (got < kBlock) return samples;
    }
}

}  // namespace

std::optional<DecodedSound> DecodedSound::Decode(std::span<const uint8_t> bytes, std::string& error) {
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!file) {
        // A failed open gives no handle, so the reason is asked for with null.
        error = sf_strerror(nullptr);
        return std::nullopt;
    }
    if (info.channels != 1 && info.channels != 2) {
        sf_close(file);
        error = fmt::format("{} channels (mono or stereo expected)", info.channels);
        return std::nullopt;
    }
    DecodedSound sound;
    sound.channels = info.channels;
    sound.frequency = info.samplerate;
    sound.samples = ReadAll(file, info.channels);
    sf_close(file);
    if (sound.samples.empty() || sound.frequency <= 0) {
        error = "no samples";
        return std::nullopt;
    }
    return sound;
}

}  // namespace engine
