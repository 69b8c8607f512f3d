#pragma once
// Animator: plays the states of an AnimatorController on its object's tree. Every active animator
// steps once per frame in the Animation phase, after the tweens, on scaled time (or real time with
// updateMode "UnscaledTime"). One step, Update(dt):
//   1. the state's time advances by dt x speed x state speed;
//   2. clip events passed on the way go to the AnimationEventReceiver components of this object
//      (an event at 0 fires on the first step of the state, also a step of zero time);
//   3. reaching the clip's end (each loop end for a looping clip) raises StateEnded(state name);
//   4. the pose of the state at its time is written (so Update(0) applies the first frame);
//   5. the first transition whose conditions hold (and exit time, if it has one) enters its
//      state at time 0 (a trigger it used is reset) and writes that state's first frame;
//   6. the IK pass: the handler set by SetIKHandler, then the AnimatorIKReceiver components of
//      this object, fill the look-at and hand goals (kept here; there is no skinning).
// Play takes effect at the next step. The first step enters the default state.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AvatarGoal { LeftHand, RightHand };

// The goals of one IK pass; weights are 0 until someone sets them.
struct AnimatorIKGoals {
    glm::vec3 lookAtPosition{0.f};
    float lookAtWeight = 0.f;
    glm::vec3 handPosition[2] = {glm::vec3(0.f), glm::vec3(0.f)};
    glm::quat handRotation[2] = {glm::quat(1.f, 0.f, 0.f, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f)};
    float handPositionWeight[2] = {0.f, 0.f};
    float handRotationWeight[2] = {0.f, 0.f};

    void SetLookAtPosition(glm::vec3 p) { lookAtPosition = p; }
    void SetLookAtWeight(float w) { lookAtWeight = w; }
    void SetIKPosition(AvatarGoal g, glm::vec3 p) { handPosition[static_cast<int>(g)] = p; }
    void SetIKRotation(AvatarGoal g, glm::quat q) { handRotation[static_cast<int>(g)] = q; }
    void SetIKPositionWeight(AvatarGoal g, float w) { handPositionWeight[static_cast<int>(g)] = w; }
    void SetIKRotationWeight(AvatarGoal g, float w) { handRotationWeight[static_cast<int>(g)] = w; }
};

// Implemented by components that take part in their animator's IK pass (layer is always 0).
class AnimatorIKReceiver {
public:
    virtual ~AnimatorIKReceiver() = default;
    virtual void OnAnimatorIK(AnimatorIKGoals& goals, int layer) = 0;
};

class Animator : public Component {
    ENGINE_TYPE_NAME(Animator)
public:
    static constexpr int kHookOrder = 200;  // after the tweens

    void BindFields(FieldBinder& b) override;

    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    void SetController(std::shared_ptr<AnimatorController> c);

    void Play(std::string_view stateName, float normalizedTime = 0.f);
    void Play(int stateHash, float normalizedTime = 0.f);
    static int StringToHash(std::string_view name);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    void Update(float deltaTime);
    // Adds the frame and reset hooks once (activation and RegisterAnimTypes call it).
    static void Install();

    bool UnscaledTime() const { return updateMode == "UnscaledTime"; }
    void SetUnscaledTime(bool unscaled) { updateMode = unscaled ? "UnscaledTime" : "Normal"; }
    float Speed() const { return speed; }
    void SetSpeed(float s) { speed = s; }

    // Empty before the first step.
    std::string_view GetCurrentStateName() const;
    bool IsInState(std::string_view name) const { return GetCurrentStateName() == name; }
    // Seconds into the current state's clip over its length; grows past 1 (by loops, or past the end).
    float NormalizedTime() const;

    Event<std::string_view>& StateEnded() { return stateEnded_; }

    void SetIKHandler(std::function<void(AnimatorIKGoals&)> handler) { ikHandler_ = std::move(handler); }
    const AnimatorIKGoals& IKGoals() const { return ikGoals_; }

    // Designer fields.
    std::shared_ptr<AnimatorController> controller;
    std::string updateMode = "Normal";  // or "UnscaledTime"
    float speed = 1.f;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Parameter {
        std::string name;
        AnimatorParameterKind kind = AnimatorParameterKind::Float;
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    struct TrackBinding {
        const ClipTrack* track = nullptr;
        Ref<GameObject> object;
        Ref<Component> component;
        const PropertyAccessor* accessor = nullptr;
    };

    void ResetParameters();
    Parameter* FindParameter(std::string_view name, bool report = true);
    const Parameter* FindParameter(std::string_view name) const;
    void Enter(int state, float normalizedTime);
    void Advance(float deltaTime);
    void FireEvents(float from, float to, float length);
    bool TryTransition();
    bool ConditionsHold(const AnimatorTransition& t, const ResolvedTransition& r);
    // The animator's copy of the controller's parameter `index`, or by name when it has none there.
    Parameter* ParameterAt(int index, const AnimatorCondition& c, bool report);
    void ApplyPose();
    void RunIK();
    // Whether this object has AnimatorIKReceiver components, scanned again only after its
    // component list changed.
    bool HasIKReceivers();
    void BindTracks();
    const AnimationClip* Clip() const;

    std::vector<Parameter> parameters_;
    const AnimatorController* parametersFor_ = nullptr;
    std::vector<TrackBinding> bindings_;
    int state_ = -1;
    int pendingState_ = -1;
    float pendingTime_ = 0.f;
    float time_ = 0.f;      // seconds into the state's clip
    bool fresh_ = false;    // entered, not stepped yet: events at 0 still due
    bool endRaised_ = false;
    Event<std::string_view> stateEnded_;
    std::function<void(AnimatorIKGoals&)> ikHandler_;
    AnimatorIKGoals ikGoals_;
    uint64_t ikScanVersion_ = 0;
    bool hasIKReceivers_ = false;
};

// Registers Animator, AnimatorController and AnimationClip.
void RegisterAnimTypes();

}  // namespace engine
