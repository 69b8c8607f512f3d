/*
 * Keeps one process-wide list that maps a component type name and a property name to functions
 * that find the component and read or write the value as a vec4. Bind and BindAny pair such an
 * entry with a component found on an object, and callers then use the pair without another lookup.
 * A binding must be tested before use, since a failed lookup gives an empty one.
 */
#include "engine/tween/PropertyRegistry.h"

#include "engine/scene/Transform.h"

#include <deque>

namespace engine {
namespace {

// A deque keeps accessors in place, so bindings may hold pointers to them.
std::deque<PropertyAccessor>& Accessors() {
    static std::deque<PropertyAccessor> list;
    static bool builtIn = false;
    if (!builtIn) {
        builtIn = true;
        auto add = [](std::string_view name, auto get, auto set) {
            PropertyAccessor a;
            a.typeName = Transform::TypeName;
            a.property = name;
            a.type = PropertyType::Vec3;
            a.find = [](const GameObject& o) -> Component* { return o.GetTransform(); };
            a.get = [get](Component& c) { return glm::vec4(get(static_cast<Transform&>(c)), 0.f); };
            a.set = [set](Component& c, glm::vec4 v) { set(static_cast<Transform&>(c), glm::vec3(v)); };
            list.push_back(std::move(a));
        };
        add("localPosition", [](Transform& t) { return t.LocalPosition(); },
            [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); });
        add("localEulerAngles", [](Transform& t) { return t.LocalEulerAngles(); },
            [](Transform& t, glm::vec3 v) { t.SetLocalEulerAngles(v); });
        add("localScale", [](Transform& t) { return t.LocalScale(); },
            [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); });
    }
    return list;
}

}  // namespace

void PropertyRegistry::Register(PropertyAccessor accessor) {
    auto& list = Accessors();
    for (auto& a : list) {
        if (a.typeName == accessor.typeName && a.property == accessor.property) {
            // Overwriting in place keeps the entry's address, so accessor pointers in earlier
            // bindings still hold and reach the new functions.
            a = std::move(accessor);
            return;
        }
    }
    list.push_back(std::move(accessor));
}

const PropertyAccessor* PropertyRegistry::Find(std::string_view typeName, std::string_view property) {
    for (const auto& a : Accessors()) {
        if (a.typeName == typeName && a.property == property) return &a;
    }
    return nullptr;
}

PropertyBinding PropertyRegistry::Bind(const GameObject* object, std::string_view typeName,
                                       std::string_view property) {
    const PropertyAccessor* a = object ? Find(typeName, property) : nullptr;
    if (!a) return {};
    // find may give null when the object has no such component, which makes the binding test
    // false.
    return {a->find(*object), a};
}

PropertyBinding PropertyRegistry::BindAny(const GameObject* object, std::string_view property) {
    if (!object) return {};
    for (const auto& c : object->Components()) {
        for (const auto& a : Accessors()) {
            if (a.property != property) continue;
            // An accessor fits this component only if its own find returns it; get and set cast to
            // the registered type without a check. With components in the outer loop, component
            // order, not registration order, chooses between two types that share a property name.
            if (Component* found = a.find(*object); found == c.get()) return {found, &a};
        }
    }
    return {};
}

}  // namespace engine
