#pragma once
// UpdatableContainer: the objects of one update layer. Additions and removals wait for the start of
// the next pass, so a pass never sees its list change; duplicates are allowed (an object added
// twice is driven twice per pass).
#include "Foundation/IUpdatable.h"

#include <vector>

namespace Corvane {

class UpdatableContainer {
public:
    using List = std::vector<IUpdatable*>;

    explicit UpdatableContainer(UpdateLayer updateLayer) : layer(updateLayer) {}

    UpdateLayer Layer() const { return layer; }
    const List& ObjectsToAddToUpdate() const { return objectsToAddToUpdate; }
    const List& ObjectsToUpdate() const { return objectsToUpdate; }
    const List& ObjectsToRemoveFromUpdate() const { return objectsToRemoveFromUpdate; }

    void Add(IUpdatable* object) { objectsToAddToUpdate.push_back(object); }
    void Remove(IUpdatable* object) { objectsToRemoveFromUpdate.push_back(object); }
    // Applies the waiting additions, then the waiting removals, then drives every object in order.
    void Update(float deltaTime);

private:
    UpdateLayer layer;
    List objectsToAddToUpdate;
    List objectsToUpdate;
    List objectsToRemoveFromUpdate;
};

}  // namespace Corvane
