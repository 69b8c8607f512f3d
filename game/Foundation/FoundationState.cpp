#include "Foundation/FoundationState.h"

#include <utility>
#include <vector>

namespace Corvane {
namespace {

struct StateReset {
    const void* key;
    std::function<void()> reset;
};

std::vector<StateReset>& Resets() {
    static std::vector<StateReset> resets;
    return resets;
}

}  // namespace

void AddStateReset(const void* key, std::function<void()> reset) {
    for (auto& r : Resets()) {
        if (r.key == key) {
            r.reset = std::move(reset);
            return;
        }
    }
    Resets().push_back({key, std::move(reset)});
}

void RunStateResets() {
    // A reset may touch another cache and so add a reset: walk by index over a growing list.
    for (size_t i = 0; i < Resets().size(); ++i) {
        auto reset = Resets()[i].reset;
        if (reset) reset();
    }
}

}  // namespace Corvane
