/*
 * Keeps a trail as aged points. Step ages and expires them, SetHead lays new ones at age 0, and
 * Build reads both the points and the latest head without changing either.
 */
#include "engine/render/TrailBuilder.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

void TrailBuilder::Step(float dt) {
    if (dt <= 0.0f) return;
    for (Point& p : points_) p.age += dt;
    const float time = settings_.time;
    std::erase_if(points_, [time](const Point& p) { return p.age >= time; });
}

void TrailBuilder::SetHead(glm::vec3 position) {
    head_ = position;
    hasHead_ = true;
    // Distance is measured from the last point laid, not the last head, so slow movement still
    // adds up to a new point.
    if (points_.empty() || glm::distance(points_.back().position, position) >= settings_.minVertexDistance)
        points_.push_back({position, 0.0f});
}

bool TrailBuilder::Build(LineStrip& out) const {
    // The head itself leads the strip even when it has not moved far enough to lay a point.
    bool headExtra = hasHead_ && !points_.empty() && points_.back().position != head_;
    if (points_.size() + (headExtra ? 1 : 0) < 2) return false;
    out.points.clear();
    out.widths.clear();
    out.colors.clear();
    // Keeps the division below defined when the time is zero.
    const float time = std::max(settings_.time, 1e-6f);
    auto add = [&](glm::vec3 p, float age) {
        // With time 0.5 and widths 0.2 to 0, age 0.125 gives t = 0.25 and width 0.15.
        float t = std::clamp(age / time, 0.0f, 1.0f);
        out.points.push_back(p);
        out.widths.push_back(settings_.startWidth + (settings_.endWidth - settings_.startWidth) * t);
        out.colors.push_back(settings_.startColor + (settings_.endColor - settings_.startColor) * t);
    };
    if (headExtra) add(head_, 0.0f);
    // Points are stored oldest first, so walking backwards runs from head to tail.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->age);
    out.startWidth = out.widths.front();
    out.endWidth = out.widths.back();
    out.startColor = out.colors.front();
    out.endColor = out.colors.back();
    out.texture = settings_.texture;
    return true;
}

}  // namespace engine
