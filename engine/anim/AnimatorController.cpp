/*
 * Binds a controller's states, parameters and transitions from designer data, logs names that
 * match no state once loaded, and turns names into indices for playback. The index tables are
 * built lazily: ResolvedTransitions and FirstOfName call Resolve, which refills them only while
 * resolved_ is false. BindFields and the Add methods clear that flag, so a change costs nothing
 * until the next lookup.
 */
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
    // The unknown text stays in the field; Kind() falls through to Float for it on every call.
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
    // "If" has no test of its own: it ends here together with any text not matched above.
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
    // The tables hold indices into the lists bound below, so they must not outlive the old
    // contents.
    resolved_ = false;
    Bind(b, "defaultState", defaultState_);
    Bind(b, "states", states_);
    Bind(b, "parameters", parameters_);
    Bind(b, "transitions", transitions_);
}

void AnimatorController::OnLoaded(const nlohmann::json&) {
    // A bad name is only logged. The transition stays in the list, and Resolve gives its missing
    // state the index -1.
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

// The first match wins: with states Idle, Show, Idle, the name "Idle" gives 0, never 2.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::AddState(AnimatorStateDef state) {
    states_.push_back(std::move(state));
    resolved_ = false;
}

void AnimatorController::AddParameter(AnimatorParameterDef parameter) {
    parameters_.push_back(std::move(parameter));
    resolved_ = false;
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
    resolved_ = false;
}

void AnimatorController::Resolve() const {
    if (resolved_) return;
    firstOfName_.clear();
    // For states Idle, Show, Idle this stores 0, 1, 0, so states that share a name compare equal
    // by this index.
    for (const auto& state : states_) firstOfName_.push_back(FindState(state.name));
    resolvedTransitions_.clear();
    for (const auto& t : transitions_) {
        ResolvedTransition r;
        r.fromAny = t.FromAny();
        // -1 stands for "Any" and for an unknown name alike; fromAny tells the two apart.
        r.from = r.fromAny ? -1 : FindState(t.from);
        r.to = FindState(t.to);
        // One entry per condition, in the same order, because the threshold is not copied and has
        // to be read from the condition at the same position.
        for (const auto& c : t.conditions) r.conditions.push_back({c.Mode(), FindParameter(c.parameter)});
        resolvedTransitions_.push_back(std::move(r));
    }
    resolved_ = true;
}

// The reference points into the cached table, which is cleared and refilled by the first lookup
// after a change, so don't hold elements of it across one.
const std::vector<ResolvedTransition>& AnimatorController::ResolvedTransitions() const {
    Resolve();
    return resolvedTransitions_;
}

int AnimatorController::FirstOfName(int index) const {
    Resolve();
    // The range test comes before the cast, so an index of -1 gives -1 instead of a huge unsigned
    // subscript.
    return index >= 0 && index < static_cast<int>(firstOfName_.size()) ? firstOfName_[static_cast<size_t>(index)] : -1;
}

}  // namespace engine
