#pragma once
// EmptyClass: a type without members, for generic code that needs a placeholder type.
namespace Corvane {

class EmptyClass {};

}  // namespace Corvane
