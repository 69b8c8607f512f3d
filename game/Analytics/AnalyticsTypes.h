#pragma once
// RegisterAnalyticsTypes: registers FB_Analytics and, once per process, adds the two start-up
// hooks (the service activation and the "[Analytics]" object) that the application runs before
// the first scene. ResetAnalyticsState: both services back to off and the default file backend
// (also on every world reset; the collector itself clears with ResetFoundationState).
namespace Corvane {

void RegisterAnalyticsTypes();
void ResetAnalyticsState();

}  // namespace Corvane
