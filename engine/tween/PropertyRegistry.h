#pragma once
// PropertyRegistry: named float and vector properties of component types, so that tween
// components and animation clips can drive values of modules they do not depend on (the UI
// registers "RectTransform.anchoredPosition", "FadeGroup.alpha", "Image.color", ...). A property
// is found by the C++ type, so a registered base type also serves its derived types. Values travel
// packed in a vec4 (float in x, vec2 in xy, vec3 in xyz). Transform's "localPosition",
// "localEulerAngles" and "localScale" are built in. Registration is process-wide and is not reset.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Component;
class GameObject;

enum class PropertyType { Float, Vec2, Vec3, Vec4 };

struct PropertyAccessor {
    std::string typeName;
    std::string property;
    PropertyType type = PropertyType::Float;
    std::function<Component*(const GameObject&)> find;
    std::function<glm::vec4(Component&)> get;
    std::function<void(Component&, glm::vec4)> set;
};

// One property of one live component.
struct PropertyBinding {
    Component* component = nullptr;
    const PropertyAccessor* accessor = nullptr;

    explicit operator bool() const { return component && accessor; }
    glm::vec4 Get() const { return accessor->get(*component); }
    void Set(glm::vec4 v) const { accessor->set(*component, v); }
};

class PropertyRegistry {
public:
    template <class C, class V>
    static void Register(std::string_view typeName, std::string_view property, std::function<V(C&)> get,
                         std::function<void(C&, V)> set);

    static void Register(PropertyAccessor accessor);
    // The property on the first component of `typeName`'s type on the object.
    static PropertyBinding Bind(const GameObject* object, std::string_view typeName, std::string_view property);
    // The property on the first component (in component order) that has one of that name.
    static PropertyBinding BindAny(const GameObject* object, std::string_view property);
    static const PropertyAccessor* Find(std::string_view typeName, std::string_view property);

    template <class V> static PropertyType TypeOf();
    template <class V> static glm::vec4 Pack(V v);
    template <class V> static V Unpack(glm::vec4 v);
};

template <class V> PropertyType PropertyRegistry::TypeOf() {
    if constexpr (std::is_same_v<V, float>) return PropertyType::Float;
    else if constexpr (std::is_same_v<V, glm::vec2>) return PropertyType::Vec2;
    else if constexpr (std::is_same_v<V, glm::vec3>) return PropertyType::Vec3;
    else return PropertyType::Vec4;
}

template <class V> glm::vec4 PropertyRegistry::Pack(V v) {
    if constexpr (std::is_same_v<V, float>) return {v, 0.f, 0.f, 0.f};
    else if constexpr (std::is_same_v<V, glm::vec2>) return {v, 0.f, 0.f};
    else if constexpr (std::is_same_v<V, glm::vec3>) return {v, 0.f};
    else return v;
}

template <class V> V PropertyRegistry::Unpack(glm::vec4 v) {
    if constexpr (std::is_same_v<V, float>) return v.x;
    else if constexpr (std::is_same_v<V, glm::vec2>) return glm::vec2(v);
    else if constexpr (std::is_same_v<V, glm::vec3>) return glm::vec3(v);
    else return v;
}

}  // namespace engine

#include "engine/scene/GameObject.h"

template <class C, class V>
void engine::PropertyRegistry::Register(std::string_view typeName, std::string_view property,
                                        std::function<V(C&)> get, std::function<void(C&, V)> set) {
    PropertyAccessor a;
    a.typeName = typeName;
    a.property = property;
    a.type = TypeOf<V>();
    a.find = [](const GameObject& o) -> Component* { return o.GetComponent<C>(); };
    a.get = [get](Component& c) { return Pack<V>(get(static_cast<C&>(c))); };
    a.set = [set](Component& c, glm::vec4 v) { set(static_cast<C&>(c), Unpack<V>(v)); };
    Register(std::move(a));
}
