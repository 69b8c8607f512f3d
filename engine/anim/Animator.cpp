/*
 * Steps active animators once per frame through a FrameLoop hook, playing the clip of the current
 * controller state. An update first enters a requested or default state, then advances time and
 * raises events, writes the sampled pose, tries one transition and finally runs the IK callbacks.
 * Parameters are copied from the controller, so each animator has its own values. Event handlers
 * can run arbitrary code in the middle of a step, so the stepping code keeps checking that the
 * animator still exists and is still in the same state.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<Ref<Animator>>& Running() {
    static std::vector<Ref<Animator>> list;
    return list;
}

// Walks a copy of the list, because an update can activate or deactivate animators and so change
// the list itself. An animator that is destroyed or disabled earlier in the same walk is skipped,
// and one activated during it waits for the next frame.
void StepAll() {
    const auto snapshot = Running();
    for (const Ref<Animator>& a : snapshot) {
        Animator* animator = a.Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        animator->Update(animator->UnscaledTime() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    std::erase_if(Running(), [](const Ref<Animator>& a) { return !a; });
}

}  // namespace

// Runs from type registration and from each activation, so the flag keeps the hook from being
// added twice, which would step animators twice per frame.
void Animator::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameLoop::AddHook(FramePhase::Animation, StepAll, kHookOrder);
    FrameLoop::AddResetHook(&Running(), [] { Running().clear(); });
}

void Animator::BindFields(FieldBinder& b) {
    Component::BindFields(b);
    Bind(b, "controller", controller);
    Bind(b, "updateMode", updateMode);
    Bind(b, "speed", speed);
    if (b.IsReading() && updateMode != "Normal" && updateMode != "UnscaledTime") {
        b.Report("updateMode", "unknown update mode '" + updateMode + "', using Normal");
        updateMode = "Normal";
    }
}

void Animator::OnActivated() {
    Install();
    auto& list = Running();
    // The search keeps an animator from being listed twice and so stepped twice in a frame.
    if (std::find(list.begin(), list.end(), Ref<Animator>(this)) == list.end()) list.push_back(this);
}

void Animator::OnDeactivated() {
    std::erase_if(Running(), [this](const Ref<Animator>& a) { return a.Get() == this || !a; });
}

// State -1 makes the next Update enter the new controller's default state. The bindings point at
// tracks of the old controller's clips, so they go as well. A pending Play is dropped too, so call
// Play after this, not before.
void Animator::SetController(std::shared_ptr<AnimatorController> c) {
    controller = std::move(c);
    state_ = -1;
    pendingState_ = -1;
    bindings_.clear();
    ResetParameters();
}

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) {
        // Going through unsigned char gives the same hash whether or not char is signed on the
        // platform.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Only records the request, and the next Update enters the state. A second call before then
// replaces the first, and an unknown name leaves the current state playing.
void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int index = controller ? controller->FindState(stateName) : -1;
    if (index < 0) {
        Log::Warning("Animator on '{}': no state '{}'", GetGameObject() ? GetGameObject()->Name() : "", stateName);
        return;
    }
    pendingState_ = index;
    pendingTime_ = normalizedTime;
}

void Animator::Play(int stateHash, float normalizedTime) {
    if (controller) {
        for (const auto& s : controller->States()) {
            // When several states share a hash, the first in the controller's order wins.
            if (StringToHash(s.name) == stateHash) return Play(s.name, normalizedTime);
        }
    }
    Log::Warning("Animator: no state with hash {}", stateHash);
}

// ---- parameters ----

void Animator::ResetParameters() {
    parameters_.clear();
    // Remembers which controller the copy came from, so that assigning the controller field
    // directly is noticed at the next setter or Update.
    parametersFor_ = controller.get();
    if (!controller) return;
    for (const auto& p : controller->Parameters()) {
        parameters_.push_back({p.name, p.Kind(), p.defaultFloat, p.defaultInt, p.defaultBool});
    }
}

Animator::Parameter* Animator::FindParameter(std::string_view name, bool report) {
    if (parametersFor_ != controller.get()) ResetParameters();
    for (auto& p : parameters_) {
        if (p.name == name) return &p;
    }
    if (report) Log::Once(LogLevel::Warning, fmt::format("Animator: no parameter '{}'", name));
    return nullptr;
}

// Being const, this lookup cannot refresh the copy as the other overload does. After the
// controller field is assigned directly, getters see the earlier values, or false and 0, until a
// setter or Update runs.
const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    for (const auto& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger shares the bool field and stays set until a transition uses it or ResetTrigger
    // clears it.
    if (auto* p = FindParameter(name, true)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, true)) p->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParameter(name, true)) p->b = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParameter(name, true)) p->f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = FindParameter(name, true)) p->i = value;
}
bool Animator::GetBool(std::string_view name) const {
    const auto* p = FindParameter(name);
    return p && p->b;
}
float Animator::GetFloat(std::string_view name) const {
    const auto* p = FindParameter(name);
    return p ? p->f : 0.f;
}
int Animator::GetInteger(std::string_view name) const {
    const auto* p = FindParameter(name);
    return p ? p->i : 0;
}

// ---- stepping ----

const AnimationClip* Animator::Clip() const {
    if (!controller || state_ < 0 || state_ >= static_cast<int>(controller->States().size())) return nullptr;
    return controller->States()[static_cast<size_t>(state_)].clip.get();
}

std::string_view Animator::GetCurrentStateName() const {
    if (!controller || state_ < 0 || state_ >= static_cast<int>(controller->States().size())) return {};
    return controller->States()[static_cast<size_t>(state_)].name;
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = Clip();
    if (!clip) return 0.f;
    // Not wrapped for looping clips: 1.25 s into a 0.5 s loop is 2.5. A clip of zero length counts
    // as finished.
    return clip->Length() > 0.f ? time_ / clip->Length() : 1.f;
}

void Animator::Update(float deltaTime) {
    if (!controller || controller->States().empty()) return;
    if (parametersFor_ != controller.get()) ResetParameters();
    if (pendingState_ >= 0) {
        const int s = pendingState_;
        pendingState_ = -1;
        Enter(s, pendingTime_);
    } else if (state_ < 0) {
        const int d = controller->FindState(controller->DefaultState());
        // An unknown default state falls back to the first one, which exists because an empty
        // state list returned above.
        Enter(d >= 0 ? d : 0, 0.f);
    }
    const Ref<Animator> self(this);
    const float rate = speed * controller->States()[static_cast<size_t>(state_)].speed;
    Advance(std::max(deltaTime, 0.f) * rate);
    if (!self) return;  // an event handler destroyed us
    ApplyPose();
    if (TryTransition()) ApplyPose();  // the state left shows its last frame, then the new one its first
    RunIK();
}

// state_ is set first because Clip and BindTracks read it. Starting a 2 s clip at 0.5 puts time_
// at 1 s.
void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    const AnimationClip* clip = Clip();
    time_ = clip ? std::max(normalizedTime, 0.f) * clip->Length() : 0.f;
    fresh_ = true;
    endRaised_ = false;
    BindTracks();
}

void Animator::Advance(float delta) {
    const AnimationClip* clip = Clip();
    const float prev = time_;
    time_ += delta;
    if (!clip) return;
    const Ref<Animator> self(this);
    const int state = state_;
    // Copied because a handler may replace the controller, which could free the string the view
    // points to.
    const std::string name(GetCurrentStateName());
    const float len = clip->Length();
    // FireEvents leaves out its lower bound, so a newly entered state starts from -1 to include
    // events at time 0.
    float from = fresh_ ? -1.f : prev;
    fresh_ = false;
    // Handlers can destroy this animator or reset its state, for example through SetController.
    // The clip and members may be used again only while this holds.
    auto stillHere = [&] { return self && state_ == state; };
    if (len <= 0.f) {
        FireEvents(from, 0.f, 0.f);
        // A zero-length clip ends on its first step, and endRaised_ keeps later steps from raising
        // the end again.
        if (stillHere() && !endRaised_) {
            endRaised_ = true;
            stateEnded_.Raise(name);
        }
        return;
    }
    if (!clip->Loop()) {
        // time_ keeps growing past the end, but the clamped upper bound makes the window empty
        // from then on, so the last events do not repeat.
        FireEvents(from, std::min(time_, len), len);
        if (stillHere() && time_ >= len && !endRaised_) {
            endRaised_ = true;
            stateEnded_.Raise(name);
        }
        return;
    }
    // Looping: each pass over the end raises the end and starts the events again from 0.
    const float startCycle = std::floor(std::max(prev, 0.f) / len);
    float cycle = startCycle;
    float local = from < 0.f ? -1.f : prev - startCycle * len;
    // With a 0.5 s clip, going from 0.4 to 1.1 fires events after 0.4 up to 0.5, then a full pass,
    // then those up to 0.1, and raises the end twice.
    while (time_ >= (cycle + 1.f) * len && stillHere()) {
        FireEvents(local, len, len);
        if (!stillHere()) return;
        stateEnded_.Raise(name);
        local = -1.f;
        cycle += 1.f;
        if (cycle - startCycle > 1000.f) break;  // a huge step over a tiny clip
    }
    if (stillHere()) FireEvents(local, time_ - cycle * len, len);
}

void Animator::FireEvents(float from, float to, float) {
    const AnimationClip* clip = Clip();
    GameObject* go = GetGameObject();
    if (!clip || !go || clip->Events().empty()) return;
    const Ref<Animator> self(this);
    const int state = state_;
    for (const ClipEvent& e : clip->Events()) {
        // The window excludes from and includes to, so an event exactly on the boundary between
        // two steps fires in the first of them and not again in the second.
        if (!(e.time > from && e.time <= to)) continue;
        // Receivers may change the object's components, so look them up per event.
        for (const auto& c : go->Components()) {
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(c.get());
            if (!receiver || !c->Enabled()) continue;
            receiver->OnAnimationEvent(e.name, e.argument);
            // A handler that ended this state also ends its remaining events, and the clip being
            // walked may already be gone.
            if (!self || state_ != state) return;
        }
    }
}

Animator::Parameter* Animator::ParameterAt(int index, const AnimatorCondition& c, bool report) {
    if (parametersFor_ != controller.get()) ResetParameters();
    // Parameters added to the controller after this animator copied them are not here yet.
    if (index >= 0 && index < static_cast<int>(parameters_.size())) return &parameters_[static_cast<size_t>(index)];
    // An index outside the copy falls back to a lookup by the condition's parameter name.
    return FindParameter(c.parameter, report);
}

// All conditions must hold, so an empty list passes, while a parameter that cannot be found fails
// the transition.
bool Animator::ConditionsHold(const AnimatorTransition& t, const ResolvedTransition& r) {
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        const Parameter* p = ParameterAt(r.conditions[i].parameter, t.conditions[i], true);
        if (!p) return false;
        const float threshold = t.conditions[i].threshold;
        // Integers are compared as floats, so an Int of 3 passes Greater with a threshold of 2.5.
        const float value = p->kind == AnimatorParameterKind::Int ? static_cast<float>(p->i) : p->f;
        bool ok = false;
        switch (r.conditions[i].mode) {
            case ConditionMode::If: ok = p->b; break;
            case ConditionMode::IfNot: ok = !p->b; break;
            case ConditionMode::Greater: ok = value > threshold; break;
            case ConditionMode::Less: ok = value < threshold; break;
            case ConditionMode::Equals: ok = value == threshold; break;
            case ConditionMode::NotEqual: ok = value != threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TryTransition() {
    const auto& transitions = controller->Transitions();
    const auto& resolved = controller->ResolvedTransitions();
    const int current = controller->FirstOfName(state_);
    // The first pass tries transitions from any state and the second those from the current state,
    // each in the controller's order. The first match wins, so at most one is taken per call.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorTransition& t = transitions[i];
            const ResolvedTransition& r = resolved[i];
            if (r.fromAny != (pass == 0)) continue;
            if (pass == 1 && (r.from < 0 || r.from != current)) continue;
            const int target = r.to;
            // An any-state transition into the current state is skipped, or it would restart that
            // state on every step while its condition held.
            if (target < 0 || (pass == 0 && target == state_)) continue;
            if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire every step
            // Since normalized time counts whole loops, an exit time of 1.5 on a looping clip
            // waits until halfway through the second pass.
            if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
            if (!ConditionsHold(t, r)) continue;
            // Triggers are cleared only after every condition has passed, so a transition that
            // fails does not use up a trigger another one needs. Plain bools keep their value.
            for (size_t c = 0; c < t.conditions.size(); ++c) {
                Parameter* p = ParameterAt(r.conditions[c].parameter, t.conditions[c], false);
                if (p && p->kind == AnimatorParameterKind::Trigger) p->b = false;
            }
            Enter(target, 0.f);
            return true;
        }
    }
    return false;
}

void Animator::BindTracks() {
    // Rebuilt on every state entry. Each binding points into the clip's track list, so it is valid
    // only while that list keeps its storage.
    bindings_.clear();
    const AnimationClip* clip = Clip();
    GameObject* go = GetGameObject();
    if (!clip || !go) return;
    for (const ClipTrack& track : clip->Tracks()) {
        TrackBinding b;
        b.track = &track;
        Transform* t = track.path.empty() ? go->GetTransform() : go->GetTransform()->Find(track.path);
        if (!t) {
            Log::Once(LogLevel::Warning, fmt::format("Animator on '{}': no object at '{}'", go->Name(), track.path));
            // A missing object drops just this track, and the others still play.
            continue;
        }
        b.object = t->GetGameObject();
        if (!track.isActive) {
            b.accessor = PropertyRegistry::Find(track.component, track.property);
            Component* c = b.accessor ? b.accessor->find(*t->GetGameObject()) : nullptr;
            if (!c) {
                // An empty property was already reported when the clip was read, so it is passed
                // over quietly here.
                if (!track.property.empty()) {
                    Log::Once(LogLevel::Warning, fmt::format("Animator on '{}': no {}.{} at '{}'", go->Name(),
                                                             track.component, track.property, track.path));
                }
                continue;
            }
            b.component = c;
        }
        bindings_.push_back(std::move(b));
    }
}

void Animator::ApplyPose() {
    const AnimationClip* clip = Clip();
    if (!clip) return;
    const float len = clip->Length();
    float t = time_;
    // Looping time wraps, so 1.1 s in a 0.5 s clip samples at 0.1 s, while a clip that does not
    // loop holds its last frame.
    if (len > 0.f) t = clip->Loop() ? std::fmod(time_, len) : std::min(time_, len);
    for (const TrackBinding& b : bindings_) {
        const glm::vec4 v = b.track->Sample(t);
        if (b.track->isActive) {
            // SetActive is called only when the flag changes. Objects and components destroyed
            // since binding come back null and are skipped.
            if (GameObject* o = b.object.Get(); o && o->ActiveSelf() != (v.x > 0.5f)) o->SetActive(v.x > 0.5f);
        } else if (Component* c = b.component.Get()) {
            b.accessor->set(*c, v);
        }
    }
}

bool Animator::HasIKReceivers() {
    const GameObject* go = GetGameObject();
    if (!go) return false;
    // The dynamic_cast scan is repeated only when the object's component version changes, not on
    // every step.
    if (ikScanVersion_ != go->ComponentsVersion()) {
        ikScanVersion_ = go->ComponentsVersion();
        hasIKReceivers_ = false;
        for (const auto& c : go->Components())
            hasIKReceivers_ = hasIKReceivers_ || dynamic_cast<AnimatorIKReceiver*>(c.get()) != nullptr;
    }
    return hasIKReceivers_;
}

void Animator::RunIK() {
    GameObject* go = GetGameObject();
    if (!ikHandler_ && !HasIKReceivers()) return;
    ikGoals_ = AnimatorIKGoals{};
    if (ikHandler_) {
        // Calls a copy, so the handler may replace or clear ikHandler_ while it runs.
        auto handler = ikHandler_;
        handler(ikGoals_);
    }
    const Ref<Animator> self(this);
    if (!go) return;
    // Uses an index and reads the size again each turn, because a receiver may add or remove
    // components. The self check stops the loop if a receiver destroys this animator.
    for (size_t i = 0; self && i < go->Components().size(); ++i) {
        Component* c = go->Components()[i].get();
        auto* r = dynamic_cast<AnimatorIKReceiver*>(c);
        if (r && c->IsActiveAndEnabled()) r->OnAnimatorIK(ikGoals_, 0);
    }
}

void RegisterAnimTypes() {
    ComponentRegistry::Register<Animator>();
    AssetRegistry::Register<AnimatorController>();
    AssetRegistry::Register<AnimationClip>();
    Animator::Install();
}

}  // namespace engine
