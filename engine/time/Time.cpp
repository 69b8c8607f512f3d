/*
 * Holds the one process-wide clock that game code reads and the frame loop advances. Each
 * BeginFrame call moves it, the getters read the result, and SetInPhysicsStep switches DeltaTime
 * to the fixed step until it is called with false.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct State {
    float timeScale = 1.f;
    float delta = 0.f;
    float unscaledDelta = 0.f;
    double scaledTime = 0.0;
    double unscaledTime = 0.0;
    int frame = 0;
    bool inPhysics = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

float Time::DeltaTime() { return S().inPhysics ? FixedDeltaTime() : S().delta; }
float Time::UnscaledDeltaTime() { return S().unscaledDelta; }
float Time::TimeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) {
    // Negative scales become 0; NaN and infinities become 1.
    S().timeScale = std::isfinite(scale) ? std::max(0.f, scale) : 1.f;
}
double Time::ScaledTime() { return S().scaledTime; }
double Time::UnscaledTime() { return S().unscaledTime; }
int Time::FrameCount() { return S().frame; }

bool Time::HasElapsed(double elapsed, double seconds) {
    const double tolerance = 1e-6 * std::max(1.0, std::abs(seconds));
    return elapsed + tolerance >= seconds;
}

void Time::BeginFrame(float unscaledDelta) {
    auto& s = S();
    // The cut comes before scaling: a 0.5 s hitch at time scale 2 counts as 1/3 s real and 2/3 s
    // scaled. NaN or infinity counts as 0.
    s.unscaledDelta = std::clamp(std::isfinite(unscaledDelta) ? unscaledDelta : 0.f, 0.f, kMaxDelta);
    s.delta = s.unscaledDelta * s.timeScale;
    s.scaledTime += s.delta;
    s.unscaledTime += s.unscaledDelta;
    ++s.frame;
}

void Time::SetInPhysicsStep(bool inStep) { S().inPhysics = inStep; }
void Time::Reset() { S() = State{}; }

}  // namespace engine
