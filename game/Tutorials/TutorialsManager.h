#pragma once
// TutorialsManager: decides when the lobby tutorials run. Initialize (once, at start-up, after the
// saved record) gives every tutorial type not yet started a start condition; the first condition
// met while no flow runs releases its condition and starts its flow; an offer made while a flow
// runs is dropped, and the end of a flow starts the first waiting type whose conditions hold then.
// Released conditions and ended flows are kept for the rest of the run, since their handlers may
// still be on the stack when they are let go.
#include "Foundation/Singleton.h"
#include "Tutorials/TutorialFlowBase.h"
#include "Tutorials/TutorialStartConditions.h"
#include "Progression/TutorialsData.h"

#include <memory>
#include <utility>
#include <vector>

namespace Corvane::Tutorials {

class TutorialsManager : public Singleton<TutorialsManager> {
public:
    void Initialize();

    TutorialsData* Data() const { return data; }
    TutorialFlowBase* CurrentTutorial() const { return currentTutorial.get(); }
    // Whether the type's start conditions are still waiting.
    bool IsWaiting(ETutorialType type) const { return Find(type) != nullptr; }

private:
    using Entry = std::pair<ETutorialType, std::unique_ptr<TutorialStartConditionsBase>>;

    void OnTutorialStartConditionsAreMet(ETutorialType type);
    void ReleaseTutorialStartConditions(ETutorialType type);
    void RunTutorial();
    void OnCurrentTutorialIsCompleted();
    TutorialStartConditionsBase* Find(ETutorialType type) const;

    TutorialsData* data = nullptr;
    // In type order; released entries leave the list.
    std::vector<Entry> tutorialsStartConditions;
    std::unique_ptr<TutorialFlowBase> currentTutorial;
    std::vector<std::unique_ptr<TutorialStartConditionsBase>> released;
    std::vector<std::unique_ptr<TutorialFlowBase>> ended;
};

}  // namespace Corvane::Tutorials
