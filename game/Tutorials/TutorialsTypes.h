#pragma once
// Registration of the tutorials' asset type, and the reset of their static state for test fixtures.
namespace Corvane {

void RegisterTutorialsTypes();
// The manager and the tuning asset are dropped by the foundation's state reset; this runs it.
void ResetTutorialsState();

}  // namespace Corvane
