#include "Foundation/UpdatableContainer.h"

#include <algorithm>

namespace Corvane {

void UpdatableContainer::Update(float deltaTime) {
    objectsToUpdate.insert(objectsToUpdate.end(), objectsToAddToUpdate.begin(), objectsToAddToUpdate.end());
    objectsToAddToUpdate.clear();
    for (IUpdatable* object : objectsToRemoveFromUpdate) {
        auto it = std::find(objectsToUpdate.begin(), objectsToUpdate.end(), object);
        if (it != objectsToUpdate.end()) objectsToUpdate.erase(it);
    }
    objectsToRemoveFromUpdate.clear();
    // Requests made during the pass wait in the other lists, so this list stays as it is.
    for (IUpdatable* object : objectsToUpdate) {
        if (object) object->UpdateObject(layer, deltaTime);
    }
}

}  // namespace Corvane
