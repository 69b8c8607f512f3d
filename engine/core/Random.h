#pragma once
// Random: a small seedable generator of our own (xoshiro128**), so that a seed replays the same
// game on every machine whatever the standard library's distributions do.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextU32();

    // Uniform integer in [minInclusive, maxInclusive]; returns minInclusive when max < min.
    int Int(int minInclusive, int maxInclusive);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    float Float(float min, float max);
    // Uniform float in [0, 1], both ends included.
    float Value();
    // Uniform point inside the unit circle.
    glm::vec2 InsideUnitCircle();
    // Uniform point inside the unit sphere.
    glm::vec3 InsideUnitSphere();

    // The process-wide generator the game draws from (seeded by --seed and by test fixtures).
    static Random& Global();

private:
    uint32_t s_[4];
};

}  // namespace engine
