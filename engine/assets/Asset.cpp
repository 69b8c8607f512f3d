/*
 * Splits an asset's path into its identity and keeps the table of factories that create assets by
 * type name.
 */
#include "engine/assets/Asset.h"

#include <map>

namespace engine {

void Asset::SetIdentity(std::string path) {
    const size_t slash = path.find_last_of('/');
    // "Anim/ShowClip" gives "ShowClip". This must precede the move of path below.
    name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    path_ = std::move(path);
}

namespace {
std::map<std::string, AssetRegistry::Factory, std::less<>>& Factories() {
    // Built on first use, so registering during static initialisation is fine.
    static std::map<std::string, AssetRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void AssetRegistry::Register(std::string_view typeName, Factory factory) {
    // A repeated name replaces the earlier factory.
    Factories()[std::string(typeName)] = std::move(factory);
}

std::shared_ptr<Asset> AssetRegistry::Create(std::string_view typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool AssetRegistry::Has(std::string_view typeName) { return Factories().count(typeName) > 0; }

}  // namespace engine
