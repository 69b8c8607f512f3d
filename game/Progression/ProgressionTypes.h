#pragma once
// Registration of the progression's asset types (banks, tuning assets, the reward widget table),
// and the reset of its static state for test fixtures.
namespace Corvane {

void RegisterProgressionTypes();
// Drops the saved record's cached instance (the managers, tuning assets and banks are cleared by
// the foundation's state reset).
void ResetProgressionState();

}  // namespace Corvane
