#pragma once
// Tween actions that move along a shape instead of a straight blend: hops (JumpAction), a
// Catmull-Rom path (PathAction) and an Euler spin (SpinAction). Each reads and writes through a
// position or rotation accessor so local and world motion share one implementation.
#include "engine/tween/TweenAction.h"

#include <vector>

namespace engine {

class JumpAction final : public TweenAction {
public:
    JumpAction(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to, float power,
               int jumps);
    void Capture(bool relative) override;
    void Apply(float eased) override;

private:
    std::function<glm::vec3()> get_;
    std::function<void(glm::vec3)> set_;
    glm::vec3 to_, from_{0.f}, end_{0.f};
    float power_;
    int jumps_;
};

// The path runs from the start position through every point; the ends are exact.
class PathAction final : public TweenAction {
public:
    PathAction(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, std::vector<glm::vec3> points,
               int resolution);
    void Capture(bool relative) override;
    void Apply(float eased) override;

private:
    glm::vec3 PointAt(size_t segment, float u) const;

    std::function<glm::vec3()> get_;
    std::function<void(glm::vec3)> set_;
    std::vector<glm::vec3> given_;
    std::vector<glm::vec3> knots_;      // start position, then the points
    std::vector<float> lengths_;        // cumulative length at each sample
    int resolution_;
};

// Rotation to Euler angles: plain, the shortest turn from the start rotation (slerp); relative,
// the angles are added along the way, so (0, 0, 360) turns once around.
class RotateAction final : public TweenAction {
public:
    RotateAction(std::function<glm::quat()> get, std::function<void(glm::quat)> set, glm::vec3 degrees);
    void Capture(bool relative) override;
    void Apply(float eased) override;

private:
    std::function<glm::quat()> get_;
    std::function<void(glm::quat)> set_;
    glm::vec3 degrees_;
    glm::quat from_{1.f, 0.f, 0.f, 0.f};
    glm::quat end_{1.f, 0.f, 0.f, 0.f};
    bool spin_ = false;
};

// Catmull-Rom (uniform) between p1 and p2 with neighbours p0 and p3, at u in [0, 1].
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float u);

}  // namespace engine
