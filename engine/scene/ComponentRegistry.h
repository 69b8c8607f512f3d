#pragma once
// ComponentRegistry: factories of component types by their type name, used by templates and scenes.
// Each module registers its types once at start-up (see the module's Register function).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    template <class T> static void Register() {
        Register(T::TypeName, [] { return std::unique_ptr<Component>(new T()); });
    }
    static void Register(std::string_view typeName, Factory factory);
    static std::unique_ptr<Component> Create(std::string_view typeName);
    // The factory registered under the name (it stays where it is while the process runs), or none.
    static const Factory* Find(std::string_view typeName);
    // Counts registrations: prepared templates made before a change are made again.
    static unsigned Generation();
    static bool Has(std::string_view typeName);
    static std::vector<std::string> Names();
};

// Registers the engine's own component and asset types (Transform, Template, ...).
void RegisterRuntimeTypes();

}  // namespace engine
