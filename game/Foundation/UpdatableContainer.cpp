#include "Foundation/UpdatableContainer.h"

#include <algorithm>

namespace Corvane {

void UpdatableContainer::Update(float deltaTime) {
    objectsToUpdate_.insert(objectsToUpdate_.end(), objectsToAddToUpdate_.begin(), objectsToAddToUpdate_.end());
    objectsToAddToUpdate_.clear();
    for (IUpdatable* object : objectsToRemoveFromUpdate_) {
        auto it = std::find(objectsToUpdate_.begin(), objectsToUpdate_.end(), object);
        if (it != objectsToUpdate_.end()) objectsToUpdate_.erase(it);
    }
    objectsToRemoveFromUpdate_.clear();
    // Requests made during the pass wait in the other lists, so this list stays as it is.
    for (IUpdatable* object : objectsToUpdate_) {
        if (object) object->UpdateObject(layer_, deltaTime);
    }
}

}  // namespace Corvane
