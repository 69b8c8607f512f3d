#pragma once
// TrailBuilder: the line a moving head leaves behind. The owner reports the head's position each
// frame; a point is kept whenever the head has moved far enough, and each point expires `time`
// seconds after it was laid. Build turns the live points into a LineStrip from the head (age 0)
// to the tail (age `time`), with width and colour by each point's age.
#include "engine/render/RenderFrame.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

struct TrailSettings {
    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.2f;  // at the head
    float endWidth = 0.0f;    // at age `time`
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    TextureHandle texture;
};

class TrailBuilder {
public:
    explicit TrailBuilder(TrailSettings settings = {}) : settings_(settings) {}

    TrailSettings& Settings() { return settings_; }

    // Ages the points by dt and drops the expired ones.
    void Step(float dt);
    // The head is at `position` now.
    void SetHead(glm::vec3 position);
    void Clear() { points_.clear(); }

    size_t PointCount() const { return points_.size(); }
    // False (and `out` untouched) when fewer than two points remain.
    bool Build(LineStrip& out) const;

private:
    struct Point {
        glm::vec3 position;
        float age;
    };
    TrailSettings settings_;
    std::vector<Point> points_;  // oldest first
    glm::vec3 head_{0.0f};
    bool hasHead_ = false;
};

}  // namespace engine
