/*
 * Ties a tutorial type to its saved completion mark and to new condition and flow objects owned by
 * the caller; nothing is cached, so each call gives a separate object.
 */
#include "Tutorials/TutorialTypeExtansions.h"

#include "Progression/SavesManager.h"
#include "Tutorials/TutorialFlows.h"
#include "Tutorials/TutorialStartConditions.h"

namespace Corvane::Tutorials::TutorialTypeExtansions {

bool IsCompleted(ETutorialType type) { return Saves::SavesManager::Instance().TutorialsData().IsCompleted(type); }

void SetCompleted(ETutorialType type) { Saves::SavesManager::Instance().TutorialsData().CompleteTutorial(type); }

std::unique_ptr<TutorialStartConditionsBase> GetStartConditions(ETutorialType type) {
    switch (type) {
        case ETutorialType::Inventory: return std::make_unique<InventoryTutorialStartConditions>();
        case ETutorialType::UpgradeTurret: return std::make_unique<UpgradeTurretTutorialStartConditions>();
        case ETutorialType::FuseItems: return std::make_unique<FuseItemsTutorialStartConditions>();
    }
    // Reached only by a value that no case names.
    return nullptr;
}

std::unique_ptr<TutorialFlowBase> GetImplementation(ETutorialType type) {
    using Factory = std::unique_ptr<TutorialFlowBase> (*)();
    // The row is picked by the type's numeric value, so the rows must stay in the order of the
    // enumerators.
    static constexpr Factory kFlows[] = {
        [] { return std::unique_ptr<TutorialFlowBase>(std::make_unique<InventoryTutorialImplementation>()); },
        [] { return std::unique_ptr<TutorialFlowBase>(std::make_unique<UpgradeTurretTutorialImplementation>()); },
        [] { return std::unique_ptr<TutorialFlowBase>(std::make_unique<FuseItemsTutorialImplementation>()); },
    };
    // A negative value wraps to a huge unsigned number, so the single bound below turns away both
    // -1 and 3.
    const auto index = static_cast<unsigned>(type);
    if (index >= std::size(kFlows)) return nullptr;
    return kFlows[index]();
}

}  // namespace Corvane::Tutorials::TutorialTypeExtansions
