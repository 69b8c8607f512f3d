#pragma once
// TutorialsData: the saved list of tutorials that have been started (a tutorial counts as done as
// soon as it starts), in the order they were started.
#include "engine/assets/FieldBinder.h"

#include <vector>

namespace Corvane::Tutorials {

enum class ETutorialType : int { Inventory = 0, UpgradeTurret = 1, FuseItems = 2 };

class TutorialsData {
public:
    bool IsCompleted(ETutorialType type) const;
    // Appends the type (no duplicate test) and saves the record.
    void CompleteTutorial(ETutorialType type);
    const std::vector<ETutorialType>& CompletedTutorials() const { return completedTutorials; }

    void Bind(engine::FieldBinder& b) { engine::Bind(b, "completedTutorials", completedTutorials); }

private:
    std::vector<ETutorialType> completedTutorials;
};

}  // namespace Corvane::Tutorials
