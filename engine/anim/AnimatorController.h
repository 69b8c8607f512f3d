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

// A transition with its names looked up once: the states by index (-1 for none; "from" is the
// first state of that name), and per condition its mode and the parameter's index (-1 for none).
struct ResolvedCondition {
    ConditionMode mode = ConditionMode::If;
    int parameter = -1;
};
struct ResolvedTransition {
    bool fromAny = false;
    int from = -1;
    int to = -1;
    std::vector<ResolvedCondition> conditions;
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
    // The first state of the same name as state `index` (states may share a name), -1 out of range.
    int FirstOfName(int index) const;
    // Transitions() in the same order with their names looked up; rebuilt after a load or a change.
    const std::vector<ResolvedTransition>& ResolvedTransitions() const;

    // Code-made controllers (tests, generated content).
    void AddState(AnimatorStateDef state);
    void AddParameter(AnimatorParameterDef parameter);
    void AddTransition(AnimatorTransition transition);
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

private:
    void Resolve() const;
    int FindParameter(std::string_view name) const;

    // The lookups of ResolvedTransitions() and FirstOfName(), dropped whenever the lists change.
    mutable bool resolved_ = false;
    mutable std::vector<ResolvedTransition> resolvedTransitions_;
    mutable std::vector<int> firstOfName_;

    std::string defaultState_;
    std::vector<AnimatorStateDef> states_;
    std::vector<AnimatorParameterDef> parameters_;
    std::vector<AnimatorTransition> transitions_;
};

}  // namespace engine
