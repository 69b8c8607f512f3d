#pragma once
// TutorialFlowBase: one tutorial as an ordered list of steps run one after the other. RunTutorial
// saves the type as completed before the first step; the completion callback is called once after
// the last. Steps run so far are kept until the flow goes, since a step's own handler is still on
// the stack when the next step starts.
#include "Tutorials/TutorialSteps.h"
#include "Progression/TutorialsData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Tutorials {

class TutorialFlowBase {
public:
    using Callback = std::function<void()>;
    using Steps = std::vector<std::unique_ptr<ITutorialStep>>;

    virtual ~TutorialFlowBase() = default;
    virtual ETutorialType TutorialType() const = 0;

    void RunTutorial(Callback completion);
    int CurrentStepIndex() const { return currentStepIndex; }

protected:
    // A fresh list of fresh steps on every read.
    virtual Steps TutorialSteps() const = 0;
    void CompleteTutorial();

private:
    void RunNextStep();

    Callback completionCallback;
    int currentStepIndex = 0;
    Steps ranSteps;
};

}  // namespace Corvane::Tutorials
