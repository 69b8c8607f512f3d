/*
 * Runs a tutorial as a chain of callbacks: each step's finish handler disposes that step and
 * starts the next, until the index passes the end of the list.
 */
#include "Tutorials/TutorialFlowBase.h"

#include "Tutorials/TutorialTypeExtansions.h"

namespace Corvane::Tutorials {

void TutorialFlowBase::RunTutorial(Callback completion) {
    completionCallback = std::move(completion);
    TutorialTypeExtansions::SetCompleted(TutorialType());
    RunNextStep();
}

void TutorialFlowBase::RunNextStep() {
    Steps steps = TutorialSteps();
    if (currentStepIndex >= int(steps.size())) {
        CompleteTutorial();
        return;
    }
    // The rest of this fresh list is destroyed on return; the step moved out survives.
    ranSteps.push_back(std::move(steps[currentStepIndex++]));
    ITutorialStep* step = ranSteps.back().get();
    step->Execute([this, step] {
        step->Dispose();
        RunNextStep();
    });
}

void TutorialFlowBase::CompleteTutorial() {
    if (completionCallback) completionCallback();
}

}  // namespace Corvane::Tutorials
