/*
 * Defines the journal that the recording components share, and registers the test types, emptying
 * that journal so entries from an earlier test don't leak into the next.
 */
#include "TestComponents.h"

#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::testing {

std::vector<std::string>& Journal() {
    // Built on the first call, so static initialisation order doesn't matter.
    static std::vector<std::string> journal;
    return journal;
}

void TuningAsset::BindFields(FieldBinder& b) {
    Bind(b, "kills", kills);
    Bind(b, "popup", popup);
}

void RegisterTestTypes() {
    ComponentRegistry::Register<Recorder>();
    ComponentRegistry::Register<Fielded>();
    AssetRegistry::Register<TuningAsset>();
    AssetRegistry::Register<OtherAsset>();
    Journal().clear();
}

}  // namespace engine::testing
