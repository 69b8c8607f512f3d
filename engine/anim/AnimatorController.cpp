#include "engine/anim/AnimatorController.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"

namespace engine {

void AnimatorStateDef::Bind(FieldBinder& b) {
    engine::Bind(b, "name", name);
    engine::Bind(b, "clip", clip);
    engine::Bind(b, "speed", speed);
}

AnimatorParameterKind AnimatorParameterDef::Kind() const {
    if (kind == "Int") return AnimatorParameterKind::Int;
    if (kind == "Bool") return AnimatorParameterKind::Bool;
    if (kind == "Trigger") return AnimatorParameterKind::Trigger;
    return AnimatorParameterKind::Float;
}

void AnimatorParameterDef::Bind(FieldBinder& b) {
    engine::Bind(b, "name", name);
    engine::Bind(b, "kind", kind);
    engine::Bind(b, "defaultFloat", defaultFloat);
    engine::Bind(b, "defaultInt", defaultInt);
    engine::Bind(b, "defaultBool", defaultBool);
    if (b.IsReading() && kind != "Float" && kind != "Int" && kind != "Bool" && kind != "Trigger") {
        b.Report("kind", "unknown parameter kind '" + kind + "', using Float");
    }
}

ConditionMode AnimatorCondition::Mode() const {
    if (mode == "IfNot") return ConditionMode::IfNot;
    if (mode == "Greater") return ConditionMode::Greater;
    if (mode == "Less") return ConditionMode::Less;
    if (mode == "Equals") return ConditionMode::Equals;
    if (mode == "NotEqual") return ConditionMode::NotEqual;
    return ConditionMode::If;
}

void AnimatorCondition::Bind(FieldBinder& b) {
    engine::Bind(b, "parameter", parameter);
    engine::Bind(b, "mode", mode);
    engine::Bind(b, "threshold", threshold);
}

void AnimatorTransition::Bind(FieldBinder& b) {
    engine::Bind(b, "from", from);
    engine::Bind(b, "to", to);
    engine::Bind(b, "hasExitTime", hasExitTime);
    engine::Bind(b, "exitTime", exitTime);
    engine::Bind(b, "conditions", conditions);
}

void AnimatorController::BindFields(FieldBinder& b) {
    Asset::BindFields(b);
    Bind(b, "defaultState", defaultState_);
    Bind(b, "states", states_);
    Bind(b, "parameters", parameters_);
    Bind(b, "transitions", transitions_);
}

void AnimatorController::OnLoaded(const nlohmann::json&) {
    for (const auto& t : transitions_) {
        if (FindState(t.to) < 0) Log::Error("AnimatorController '{}': transition to unknown state '{}'", Name(), t.to);
        if (!t.FromAny() && FindState(t.from) < 0) {
            Log::Error("AnimatorController '{}': transition from unknown state '{}'", Name(), t.from);
        }
    }
    if (!defaultState_.empty() && FindState(defaultState_) < 0) {
        Log::Error("AnimatorController '{}': unknown default state '{}'", Name(), defaultState_);
    }
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
