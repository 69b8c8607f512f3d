/*
 * Runs each frame as a fixed sequence, from advancing time through scene work, physics, updates
 * and rendering to destruction. Other systems join through hooks picked by phase and kept sorted
 * by order, or through keyed callbacks that ResetWorld runs once the engine's own state is
 * cleared.
 */
#include "engine/time/FrameLoop.h"

#include "engine/assets/Resources.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct HookEntry {
    int id;
    FramePhase phase;
    int order;
    FrameLoop::Hook hook;
};

struct State {
    std::vector<HookEntry> hooks;
    std::vector<std::pair<const void*, std::function<void()>>> resets;
    int nextId = 1;
    float physicsAccumulator = 0.f;
};

State& S() {
    static State s;
    return s;
}

void RunHooks(FramePhase phase) {
    // Copy: a hook may add or remove hooks.
    std::vector<FrameLoop::Hook> toRun;
    for (auto& h : S().hooks) {
        if (h.phase == phase) toRun.push_back(h.hook);
    }
    for (auto& hook : toRun) hook();
}

void RunPhysics() {
    auto& acc = S().physicsAccumulator;
    acc += Time::DeltaTime();
    int steps = 0;
    // With a fixed step of 0.02, a 0.05 frame runs two steps and carries 0.01 over. The small
    // tolerance keeps rounding from delaying a step that is due.
    while (acc >= Time::FixedDeltaTime() - 1e-6f && steps < FrameLoop::kMaxPhysicsSteps) {
        Time::SetInPhysicsStep(true);
        Lifecycle::Dispatch(Lifecycle::PhysicsStep);
        RunHooks(FramePhase::Physics);
        Time::SetInPhysicsStep(false);
        acc -= Time::FixedDeltaTime();
        ++steps;
    }
    // At the cap, at most one step of backlog is kept, so a slow frame doesn't burden the
    // following ones with catching up.
    if (steps == FrameLoop::kMaxPhysicsSteps) acc = std::min(acc, Time::FixedDeltaTime());
    // The tolerance can leave a tiny negative remainder.
    acc = std::max(acc, 0.f);
}

}  // namespace

int FrameLoop::AddHook(FramePhase phase, Hook hook, int order) {
    auto& hooks = S().hooks;
    const int id = S().nextId++;
    // upper_bound inserts after entries of equal order, so those run in the order they were added.
    auto pos = std::upper_bound(hooks.begin(), hooks.end(), order,
                                [](int o, const HookEntry& e) { return o < e.order; });
    hooks.insert(pos, {id, phase, order, std::move(hook)});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    std::erase_if(S().hooks, [id](const HookEntry& e) { return e.id == id; });
}

void FrameLoop::RunFrame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    RunHooks(FramePhase::PlatformEvents);
    // Comes before the pending starts, so components of a scene loaded here can start before this
    // frame's physics and updates.
    SceneManager::ProcessPending();
    Lifecycle::RunPendingStarts();
    RunPhysics();
    Lifecycle::Dispatch(Lifecycle::Update);
    Routines::RunFrame();
    RunHooks(FramePhase::Animation);
    Lifecycle::Dispatch(Lifecycle::LateUpdate);
    RunHooks(FramePhase::Render);
    Routines::RunEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    Lifecycle::TickTimedDestroys(Time::DeltaTime());
    Lifecycle::RunDeferredDestroys();
}

void FrameLoop::RunFrames(int count, float unscaledDelta) {
    for (int i = 0; i < count; ++i) RunFrame(unscaledDelta);
}

void FrameLoop::ResetWorld() {
    // Scenes go first, while routines, assets and time are still there for code that runs during
    // destruction.
    SceneManager::Reset();
    Routines::Reset();
    Lifecycle::Reset();
    Resources::Clear();
    Time::Reset();
    S().physicsAccumulator = 0.f;
    auto resets = S().resets;
    for (auto& [key, reset] : resets) reset();
}

void FrameLoop::AddResetHook(const void* key, std::function<void()> reset) {
    // Registering a key again replaces its callback in place, so each key runs once per reset.
    for (auto& entry : S().resets) {
        if (entry.first == key) {
            entry.second = std::move(reset);
            return;
        }
    }
    S().resets.emplace_back(key, std::move(reset));
}

void FrameLoop::ClearHooks() { S().hooks.clear(); }

}  // namespace engine
