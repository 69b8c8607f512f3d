/*
 * Two triggers share one path: a condition's ConditionsMet event and the end of the running flow
 * both go through OnTutorialStartConditionsAreMet, which fills currentTutorial, and then
 * RunTutorial, which starts that flow or empties the slot again. A filled slot blocks further
 * starts, so it has to be emptied before another type is offered.
 */
#include "Tutorials/TutorialsManager.h"

#include "Progression/SavesManager.h"
#include "Tutorials/TutorialTypeExtansions.h"

#include <algorithm>

namespace Corvane::Tutorials {

void TutorialsManager::Initialize() {
    data = &Saves::SavesManager::Instance().TutorialsData();
    for (ETutorialType type : TutorialTypeExtansions::kAllTypes) {
        // The Find test keeps a type that is already waiting from getting a second entry and a
        // second subscription.
        if (TutorialTypeExtansions::IsCompleted(type) || Find(type)) continue;
        auto conditions = TutorialTypeExtansions::GetStartConditions(type);
        if (!conditions) continue;
        conditions->ConditionsMet.Add(this, &TutorialsManager::OnTutorialStartConditionsAreMet);
        tutorialsStartConditions.emplace_back(type, std::move(conditions));
    }
}

TutorialStartConditionsBase* TutorialsManager::Find(ETutorialType type) const {
    for (const auto& [t, conditions] : tutorialsStartConditions)
        if (t == type) return conditions.get();
    return nullptr;
}

void TutorialsManager::OnTutorialStartConditionsAreMet(ETutorialType type) {
    if (TutorialTypeExtansions::IsCompleted(type)) {
        ReleaseTutorialStartConditions(type);
        return;
    }
    if (currentTutorial) return;
    currentTutorial = TutorialTypeExtansions::GetImplementation(type);
    RunTutorial();
}

void TutorialsManager::RunTutorial() {
    if (!currentTutorial) return;
    TutorialStartConditionsBase* conditions = Find(currentTutorial->TutorialType());
    // The conditions are asked again here, and a type without a waiting entry is refused; clearing
    // the slot in that case keeps it from blocking later offers.
    if (conditions && conditions->AreConditionsMet()) {
        // Released before the flow starts, so a flow that completes inside RunTutorial cannot find
        // its own type still waiting.
        ReleaseTutorialStartConditions(currentTutorial->TutorialType());
        currentTutorial->RunTutorial([this] { OnCurrentTutorialIsCompleted(); });
    } else {
        currentTutorial.reset();
    }
}

void TutorialsManager::ReleaseTutorialStartConditions(ETutorialType type) {
    auto it = std::find_if(tutorialsStartConditions.begin(), tutorialsStartConditions.end(),
                           [type](const Entry& e) { return e.first == type; });
    if (it == tutorialsStartConditions.end()) return;
    // Ownership is taken out first because erase would destroy the conditions that the next lines
    // still use.
    std::unique_ptr<TutorialStartConditionsBase> conditions = std::move(it->second);
    tutorialsStartConditions.erase(it);
    conditions->ConditionsMet.Remove(this, &TutorialsManager::OnTutorialStartConditionsAreMet);
    conditions->Dispose();
    released.push_back(std::move(conditions));
}

void TutorialsManager::OnCurrentTutorialIsCompleted() {
    // The move leaves currentTutorial null; otherwise the offer made below would be dropped.
    if (currentTutorial) ended.push_back(std::move(currentTutorial));
    for (const auto& [type, conditions] : tutorialsStartConditions) {
        if (conditions->AreConditionsMet()) {
            OnTutorialStartConditionsAreMet(type);
            // The loop must end here, since the call may have erased an entry and invalidated its
            // iterators.
            return;
        }
    }
}

}  // namespace Corvane::Tutorials
