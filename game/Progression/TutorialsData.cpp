/*
 * Records tutorials in a list that is searched from the front; a type added twice is still simply
 * completed.
 */
#include "Progression/TutorialsData.h"

#include "Progression/SavedRecord.h"

#include <algorithm>

namespace Corvane::Tutorials {

bool TutorialsData::IsCompleted(ETutorialType type) const {
    return std::find(completedTutorials.begin(), completedTutorials.end(), type) != completedTutorials.end();
}

void TutorialsData::CompleteTutorial(ETutorialType type) {
    completedTutorials.push_back(type);
    Saves::SaveRecord();
}

}  // namespace Corvane::Tutorials
