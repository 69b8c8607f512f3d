#pragma once
// FieldBinder: the one description of a type's serialised fields, used both to read designer data
// and saved records from JSON and to write records back. A type lists its fields once:
//
//     void BindFields(engine::FieldBinder& b) override {
//         engine::Bind(b, "killsForSoftCurrency", killsForSoftCurrency);
//         engine::Bind(b, "floatingTextTemplate", floatingTextTemplate);   // asset by path
//         engine::Bind(b, "closeButton", closeButton);                     // "@Panel/Close" in the tree
//     }
//
// Reading never throws: an absent key keeps the field's current value, a value of the wrong type is
// reported (file and field path) and keeps the current value too; a list element of the wrong type
// is reported and dropped from the list; a whole number beyond the field's range is reported and
// clamped into it. Plain records bind through a member `void Bind(engine::FieldBinder&)`.
#include "engine/assets/Asset.h"
#include "engine/core/DataLimits.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class FieldBinder {
public:
    virtual ~FieldBinder() = default;

    virtual bool IsReading() const = 0;
    // Reading: whether the key is present (the empty key names the current node itself, which a
    // null array element is not).
    virtual bool Has(std::string_view key) const = 0;

    // The empty key binds the current node itself (array elements).
    virtual void Value(std::string_view key, bool& v) = 0;
    virtual void Value(std::string_view key, int& v) = 0;
    virtual void Value(std::string_view key, int64_t& v) = 0;
    virtual void Value(std::string_view key, float& v) = 0;
    virtual void Value(std::string_view key, double& v) = 0;
    virtual void Value(std::string_view key, std::string& v) = 0;
    virtual void Value(std::string_view key, glm::vec2& v) = 0;
    virtual void Value(std::string_view key, glm::vec3& v) = 0;
    // Colours: [r, g, b, a] in 0..1 or "#RRGGBB" / "#RRGGBBAA".
    virtual void Value(std::string_view key, glm::vec4& v) = 0;
    virtual void Value(std::string_view key, glm::ivec2& v) = 0;

    virtual void Struct(std::string_view key, const std::function<void(FieldBinder&)>& bind) = 0;
    // Reading: resize(n) for the n elements, then element(binder, i) for each kept one, i counting
    // the kept elements; when elements were dropped, resize(kept) at the end.
    virtual void Array(std::string_view key, size_t size, const std::function<void(size_t)>& resize,
                       const std::function<void(FieldBinder&, size_t)>& element) = 0;
    // An asset held by its resource path; `accepts` checks the loaded asset's type.
    virtual void AssetPath(std::string_view key, std::shared_ptr<Asset>& asset,
                           const std::function<bool(const Asset&)>& accepts, std::string_view expected) = 0;
    // An object of the same tree by relative path ("@Panel/Close"); `assign` runs once the whole
    // tree is built, with none when the path finds nothing.
    virtual void ObjectPath(std::string_view key, const std::function<bool(GameObject*)>& assign,
                            std::string_view expected) = 0;

    // Reports a content problem with this binder's file and field path.
    virtual void Report(std::string_view key, std::string_view problem) = 0;
};

template <class T> void Bind(FieldBinder& b, std::string_view key, T& value);

namespace detail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> concept HasBind = requires(T& t, FieldBinder& b) { t.Bind(b); };
template <class T> concept HasBindFields = requires(T& t, FieldBinder& b) { t.BindFields(b); };

template <class T> void BindRecord(FieldBinder& b, std::string_view key, T& value) {
    b.Struct(key, [&value](FieldBinder& s) {
        if constexpr (HasBind<T>) {
            value.Bind(s);
        } else {
            value.BindFields(s);
        }
    });
}

template <class U> void BindRef(FieldBinder& b, std::string_view key, Ref<U>& ref, std::string_view expected) {
    b.ObjectPath(key, [&ref](GameObject* go) -> bool {
        if constexpr (std::is_same_v<U, GameObject>) {
            ref = go;
            return true;
        } else {
            U* c = go ? go->template GetComponent<U>() : nullptr;
            ref = c;
            return c != nullptr || go == nullptr;
        }
    }, expected);
}
}  // namespace detail

template <class T> void Bind(FieldBinder& b, std::string_view key, T& value) {
    if constexpr (std::is_enum_v<T>) {
        auto i = static_cast<int>(value);
        b.Value(key, i);
        if (b.IsReading()) value = static_cast<T>(i);
    } else if constexpr (detail::IsVector<T>::value) {
        b.Array(key, value.size(), [&value](size_t n) { value.resize(n); },
                [&value](FieldBinder& e, size_t i) { Bind(e, "", value[i]); });
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        if constexpr (std::is_base_of_v<Asset, E>) {
            std::shared_ptr<Asset> a = value;
            b.AssetPath(key, a, [](const Asset& x) { return dynamic_cast<const E*>(&x) != nullptr; }, E::TypeName);
            if (b.IsReading()) value = std::dynamic_pointer_cast<E>(a);
        } else {
            if (!value && b.IsReading()) value = std::make_shared<E>();
            if (value) detail::BindRecord(b, key, *value);
        }
    } else if constexpr (detail::IsRef<T>::value) {
        using U = std::remove_cvref_t<decltype(*value.Get())>;
        detail::BindRef<U>(b, key, value, U::TypeName);
    } else if constexpr (detail::HasBind<T> || detail::HasBindFields<T>) {
        detail::BindRecord(b, key, value);
    } else {
        b.Value(key, value);
    }
}

// Reading and writing JSON text through a binding (the saved record, tests, tools).
struct JsonReadOptions {
    std::string source = "<text>";  // named in messages
    bool reportUnknownKeys = false;
    std::size_t maxBytes = kMaxContentFileBytes;  // longer text is refused, with an error line
    int* problemCount = nullptr;  // when set, receives how many values were reported (dropped or changed)
};
// Returns false, with an error line, when the text is not a JSON object; the bound values keep
// whatever was read before the problem (nothing for a parse error).
bool ReadJsonText(std::string_view text, const std::function<void(FieldBinder&)>& bind,
                  const JsonReadOptions& options = {});
// Compact JSON in binding order (no whitespace).
std::string WriteJsonText(const std::function<void(FieldBinder&)>& bind);

template <class T> bool FromJson(std::string_view text, T& record, const JsonReadOptions& options = {}) {
    return ReadJsonText(text, [&record](FieldBinder& b) {
        if constexpr (detail::HasBind<T>) record.Bind(b); else record.BindFields(b);
    }, options);
}
template <class T> std::string ToJson(T& record) {
    return WriteJsonText([&record](FieldBinder& b) {
        if constexpr (detail::HasBind<T>) record.Bind(b); else record.BindFields(b);
    });
}

}  // namespace engine
