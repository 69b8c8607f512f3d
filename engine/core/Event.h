#pragma once
// Event<Args...>: an ordered list of listeners called synchronously by Raise.
//
// - Listeners run in the order they were added; adding the same handler twice calls it twice.
// - A raise works on a snapshot: listeners added or removed during a raise take effect from the
//   next raise on.
// - A listener is removed by (owner, handler): member functions are bound with their object, and
//   lambdas with an owner key, so removal never compares lambdas.
// - When the owner is an engine Object, a listener whose owner was deleted is skipped and dropped.
#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Member function bound to its object.
    template <class T, class... P>
    void Add(T* object, void (T::*method)(P...)) {
        Push(object, KeyOf(method), [object, method](Args... a) { (object->*method)(a...); });
    }
    template <class T, class... P>
    void Remove(T* object, void (T::*method)(P...)) {
        Erase(object, KeyOf(method), true);
    }

    // Lambda or other callable kept under an owner key; removed with RemoveAll(owner).
    template <class O, class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    void Add(O* owner, F&& handler) {
        Push(owner, Key{}, Handler(std::forward<F>(handler)));
    }

    // Removes every listener of the owner, whatever the handler.
    void RemoveAll(const void* owner) { Erase(owner, Key{}, false); }

    void Raise(Args... args) const {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        bool sawDead = false;
        for (auto& l : snapshot) {
            if (l.isObject && !Object::IsAlive(l.objectId)) {
                sawDead = true;
                continue;
            }
            l.handler(args...);
        }
        if (sawDead) const_cast<Event*>(this)->DropDead();
    }

    size_t Count() const { return listeners_.size(); }
    bool HasListeners() const { return !listeners_.empty(); }
    void Clear() { listeners_.clear(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Listener {
        const void* owner;
        Key key;
        bool isObject;
        ObjectId objectId;
        Handler handler;
    };

    template <class M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        key[key.size() - 1] ^= 0x5a;  // a member key never equals the empty lambda key
        return key;
    }

    template <class O>
    void Push(O* owner, Key key, Handler handler) {
        Listener l{owner, key, false, {}, std::move(handler)};
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<O>>) {
            if (owner) {
                l.isObject = true;
                l.objectId = owner->Id();
            }
        }
        listeners_.push_back(std::move(l));
    }

    void Erase(const void* owner, const Key& key, bool matchKey) {
        std::erase_if(listeners_, [&](const Listener& l) {
            return l.owner == owner && (!matchKey || l.key == key);
        });
    }

    void DropDead() {
        std::erase_if(listeners_, [](const Listener& l) { return l.isObject && !Object::IsAlive(l.objectId); });
    }

    std::vector<Listener> listeners_;
};

}  // namespace engine
