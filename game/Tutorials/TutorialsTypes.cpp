/*
 * Enters the tuning asset's class in the engine's asset registry and forwards the state reset to
 * the foundation.
 */
#include "Tutorials/TutorialsTypes.h"

#include "Foundation/FoundationTypes.h"
#include "Tutorials/TutorialsParameters.h"

#include "engine/assets/Asset.h"

namespace Corvane {

void RegisterTutorialsTypes() { engine::AssetRegistry::Register<Tutorials::TutorialsParameters>(); }

void ResetTutorialsState() { ResetFoundationState(); }

}  // namespace Corvane
