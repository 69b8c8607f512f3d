#pragma once
// IUpdatable: an object driven by the UpdateSystem once per pass of each layer it registered for.
// It must leave the system (RemoveFromUpdate) before it is destroyed.
#include "Foundation/UpdateLayer.h"

namespace Corvane {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void UpdateObject(UpdateLayer layer, float deltaTime) = 0;
};

}  // namespace Corvane
