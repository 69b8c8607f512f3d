#pragma once
// ScreenParameters: the record a caller hands to a screen's Show. It has no fields of its own; a
// screen that takes a record nests a subclass (Parameters / PopUpParameters) and reads it with a
// type test, so a record of any other type reads as none.
#include <memory>

namespace Corvane::UI {

class ScreenParameters {
public:
    virtual ~ScreenParameters() = default;
};

using ScreenParametersPtr = std::shared_ptr<ScreenParameters>;

// The record as the screen's own type, or none for none or a record of another type.
template <class P> std::shared_ptr<P> ParametersAs(const ScreenParametersPtr& record) {
    return std::dynamic_pointer_cast<P>(record);
}

}  // namespace Corvane::UI
