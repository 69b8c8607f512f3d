#pragma once
// AnimatorController: the states, parameters and transitions an Animator plays (JSON asset).
//
//     {"type": "AnimatorController", "defaultState": "Idle",
//      "states": [{"name": "Show", "clip": "Anim/ShowClip", "speed": 1}, ...],
//      "parameters": [{"name": "Open", "kind": "Trigger"}, {"name": "Speed", "kind": "Float", "defaultFloat": 1}],
//      "transitions": [{"from": "Show", "to": "Idle", "hasExitTime": true, "exitTime": 1},
//                      {"from": "Any", "to": "Hide", "conditions": [{"parameter": "Close", "mode": "If"}]}]}
//
// Parameter kinds: Float, Int, Bool, Trigger. Condition modes: If, IfNot (bools and triggers),
// Greater, Less (floats and ints), Equals, NotEqual (ints). A transition from "Any" is checked
// before those of the current state and never leads back into the current state. An empty
// default state means the first state.
#include "engine/anim/AnimationClip.h"
#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterKind { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorStateDef {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.f;
    void Bind(FieldBinder& b);
};

struct AnimatorParameterDef {
    std::string name;
    std::string kind = "Float";
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
    AnimatorParameterKind Kind() const;
    void Bind(FieldBinder& b);
};

struct AnimatorCondition {
    std::string parameter;
    std::string mode = "If";
    float threshold = 0.f;
    ConditionMode Mode() const;
    void Bind(FieldBinder& b);
};

struct AnimatorTransition {
    std::string from;  // a state name, or "Any"
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1.f;  // normalized time of the source state
    std::vector<AnimatorCondition> conditions;
    bool FromAny() const { return from == "Any"; }
    void Bind(FieldBinder& b);
};

class AnimatorController : public Asset {
    ENGINE_TYPE_NAME(AnimatorController)
public:
    void BindFields(FieldBinder& b) override;
    void OnLoaded(const nlohmann::json& document) override;

    const std::vector<AnimatorStateDef>& States() const { return states_; }
    const std::vector<AnimatorParameterDef>& Parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    const std::string& DefaultState() const { return defaultState_; }
    // Index of the state, -1 when there is none of that name.
    int FindState(std::string_view name) const;

    // Code-made controllers (tests, generated content).
    void AddState(AnimatorStateDef state) { states_.push_back(std::move(state)); }
    void AddParameter(AnimatorParameterDef parameter) { parameters_.push_back(std::move(parameter)); }
    void AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

private:
    std::string defaultState_;
    std::vector<AnimatorStateDef> states_;
    std::vector<AnimatorParameterDef> parameters_;
    std::vector<AnimatorTransition> transitions_;
};

}  // namespace engine
