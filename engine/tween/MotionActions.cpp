/*
 * Moves a position or rotation along hops, a spline or an Euler turn, writing through the setter
 * given at construction. Capture must run before Apply: it reads the start value and fixes the
 * end, and for a path it also measures the curve. Path and rotation hold their end values for
 * eased progress outside 0 to 1, while a jump's straight blend carries on past them, so an
 * overshooting ease such as OutBack shows only there.
 */
#include "engine/tween/MotionActions.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpAction::JumpAction(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to, float power,
                       int jumps)
    : get_(std::move(get)), set_(std::move(set)), to_(to), power_(power), jumps_(std::max(jumps, 1)) {}

void JumpAction::Capture(bool relative) {
    from_ = get_();
    end_ = relative ? from_ + to_ : to_;
}

void JumpAction::Apply(float eased) {
    glm::vec3 p = TweenLerp(from_, end_, eased);
    // Each hop is a parabola over its share of the travel; it is zero at every landing, so the
    // end position stays exact.
    const float hops = eased * static_cast<float>(jumps_);
    const float f = hops - std::floor(hops);
    // 4 * f * (1 - f) peaks at 1 in mid-hop, so power_ is the height above the straight line. With
    // two jumps, eased 0.25 gives f = 0.5 and the full height; eased 0.5 gives f = 0, a landing.
    if (eased > 0.f && eased < 1.f) p.y += power_ * 4.f * f * (1.f - f);
    set_(p);
}

PathAction::PathAction(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                       std::vector<glm::vec3> points, int resolution)
    : get_(std::move(get)), set_(std::move(set)), given_(std::move(points)), resolution_(std::max(resolution, 1)) {}

glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * u3);
}

glm::vec3 PathAction::PointAt(size_t segment, float u) const {
    const size_t last = knots_.size() - 1;
    const glm::vec3 p1 = knots_[segment];
    const glm::vec3 p2 = knots_[segment + 1];
    // The ends have no outer neighbour, so one is mirrored: with only knots 0 and 10, p0 is -10
    // and p3 is 20, which makes the curve a straight line at even speed.
    const glm::vec3 p0 = segment > 0 ? knots_[segment - 1] : 2.f * p1 - p2;
    const glm::vec3 p3 = segment + 2 <= last ? knots_[segment + 2] : 2.f * p2 - p1;
    return CatmullRom(p0, p1, p2, p3, u);
}

void PathAction::Capture(bool relative) {
    const glm::vec3 start = get_();
    knots_.assign(1, start);
    for (const glm::vec3& p : given_) knots_.push_back(relative ? start + p : p);
    // One entry for the start plus resolution_ per segment: 4 knots at resolution 10 give 31.
    // Apply relies on this layout to turn an index back into a segment.
    lengths_.assign(1, 0.f);
    glm::vec3 prev = start;
    for (size_t s = 0; s + 1 < knots_.size(); ++s) {
        for (int i = 1; i <= resolution_; ++i) {
            const glm::vec3 p = PointAt(s, static_cast<float>(i) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + glm::length(p - prev));
            prev = p;
        }
    }
}

void PathAction::Apply(float eased) {
    if (knots_.size() < 2) {
        if (!knots_.empty()) set_(knots_.back());
        return;
    }
    if (eased <= 0.f) return set_(knots_.front());
    if (eased >= 1.f) return set_(knots_.back());
    // Even speed: find the sample where the travelled length is reached, then the spline there.
    const float want = eased * lengths_.back();
    // Starting at the second entry keeps sample at 1 or more, so sample - 1 is a valid index.
    const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), want);
    const size_t sample = std::min(static_cast<size_t>(it - lengths_.begin()), lengths_.size() - 1);
    const float a = lengths_[sample - 1];
    const float b = lengths_[sample];
    // Repeated points can give neighbouring samples the same length; the test avoids dividing by
    // zero.
    const float within = b > a ? (want - a) / (b - a) : 0.f;
    // At resolution 10, sample 13 closes the interval that begins at 12: segment 12 / 10 = 1, step
    // 2 + within, so u is (2 + within) / 10.
    const size_t segment = (sample - 1) / static_cast<size_t>(resolution_);
    const float step = static_cast<float>((sample - 1) % static_cast<size_t>(resolution_)) + within;
    set_(PointAt(segment, step / static_cast<float>(resolution_)));
}

RotateAction::RotateAction(std::function<glm::quat()> get, std::function<void(glm::quat)> set, glm::vec3 degrees)
    : get_(std::move(get)), set_(std::move(set)), degrees_(degrees) {}

void RotateAction::Capture(bool relative) {
    from_ = get_();
    spin_ = relative;
    end_ = relative ? from_ * QuatFromEuler(degrees_) : QuatFromEuler(degrees_);
    if (!relative && glm::dot(from_, end_) < 0.f) end_ = -end_;  // the short way round
}

void RotateAction::Apply(float eased) {
    if (eased <= 0.f) return set_(from_);
    if (eased >= 1.f) return set_(end_);
    // Scaling the angles keeps whole turns: a relative (0, 0, 360) is half a turn at 0.5, whereas
    // slerp sees only the two end rotations, which are the same.
    set_(spin_ ? from_ * QuatFromEuler(degrees_ * eased) : glm::slerp(from_, end_, eased));
}

}  // namespace engine
