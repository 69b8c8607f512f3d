#pragma once
// TutorialTypeExtansions: what a tutorial type maps to: its entry in the saved list of started
// tutorials, a fresh start condition and a fresh flow. Unknown values give none.
#include "Progression/TutorialsData.h"

#include <memory>

namespace Corvane::Tutorials {

class TutorialStartConditionsBase;
class TutorialFlowBase;

namespace TutorialTypeExtansions {

inline constexpr ETutorialType kAllTypes[] = {ETutorialType::Inventory, ETutorialType::UpgradeTurret,
                                              ETutorialType::FuseItems};

// Read from and written to the live saved record; SetCompleted saves it.
bool IsCompleted(ETutorialType type);
void SetCompleted(ETutorialType type);
std::unique_ptr<TutorialStartConditionsBase> GetStartConditions(ETutorialType type);
std::unique_ptr<TutorialFlowBase> GetImplementation(ETutorialType type);

}  // namespace TutorialTypeExtansions
}  // namespace Corvane::Tutorials
