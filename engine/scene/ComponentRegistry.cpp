/*
 * Maps type names to factories, so that components can be created from a name alone. Register
 * fills the map and advances a counter that holders of prepared data can compare.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <map>

namespace engine {
namespace {
// Built on first use, so registration does not depend on the order of static initialisation. The
// transparent comparison lets lookups take a string_view without making a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
unsigned generation = 0;
}  // namespace

void ComponentRegistry::Register(std::string_view typeName, Factory factory) {
    // Registering a name again replaces the factory in place: pointers from Find stay valid and
    // then reach the new one.
    Factories()[std::string(typeName)] = std::move(factory);
    ++generation;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : &it->second;
}

unsigned ComponentRegistry::Generation() { return generation; }

bool ComponentRegistry::Has(std::string_view typeName) { return Factories().count(typeName) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

void RegisterRuntimeTypes() {
    ComponentRegistry::Register<Transform>();
    AssetRegistry::Register<Template>();
}

}  // namespace engine
