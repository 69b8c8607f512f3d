#pragma once
// Object: the base of everything a Ref<T> can point at (game objects and components).
//
// Each live object owns one slot of a process-wide table. A slot's generation grows when its object
// is deleted, so a Ref made earlier reads as none from then on, even if the slot is reused.
#include <cstdint>
#include <cstddef>
#include <string>
#include <type_traits>

namespace engine {

struct ObjectId {
    uint32_t index = 0;  // 0 means none
    uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object;

namespace detail {
// The object table's slots as IsAlive reads them: kept in step by Object.cpp whenever the table
// grows, so the check a Ref makes on every use is a bounds test and one load, inline.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct ObjectSlotView {
    const ObjectSlot* slots = nullptr;
    size_t count = 0;
};
inline constinit ObjectSlotView g_objectSlots{};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // True while the object with this id has not been deleted.
    static bool IsAlive(ObjectId id) {
        const detail::ObjectSlotView& view = detail::g_objectSlots;
        return id.index != 0 && id.index < view.count && view.slots[id.index].generation == id.generation &&
               view.slots[id.index].object != nullptr;
    }
    static Object* Find(ObjectId id);
    static size_t LiveCount();

private:
    ObjectId id_;
    std::string name_;
};

// Weak handle: reads as none once its object is deleted.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), id_(object ? object->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (ptr_ && Object::IsAlive(id_)) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { *this = Ref(); }

    // Two refs are equal when they name the same object (both none counts as equal).
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    ObjectId id_;
};

template <class T> Ref(T*) -> Ref<T>;

}  // namespace engine
