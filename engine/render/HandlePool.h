#pragma once
// HandlePool<H, T>: the slots behind one kind of RenderHandle. Add stores a value and returns its
// handle; Get answers none for a released or stale handle; Remove frees the slot for reuse with a
// new generation. Both renderers keep their resources in these pools.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

template <class H, class T>
class HandlePool {
public:
    H Add(T value) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            if (slots_.empty()) slots_.emplace_back();  // slot 0 stands for "none"
            index = uint32_t(slots_.size());
            slots_.emplace_back();
        }
        Slot& s = slots_[index];
        s.value = std::move(value);
        return H{index, s.generation};
    }

    T* Get(H h) {
        if (h.index == 0 || h.index >= slots_.size()) return nullptr;
        Slot& s = slots_[h.index];
        return s.generation == h.generation && s.value ? &*s.value : nullptr;
    }
    const T* Get(H h) const { return const_cast<HandlePool*>(this)->Get(h); }

    // Returns the value it held (none for a dead handle), so the owner can free device memory.
    std::optional<T> Remove(H h) {
        T* v = Get(h);
        if (!v) return std::nullopt;
        Slot& s = slots_[h.index];
        std::optional<T> out = std::move(s.value);
        s.value.reset();
        ++s.generation;
        free_.push_back(h.index);
        return out;
    }

    size_t Count() const { return slots_.empty() ? 0 : slots_.size() - 1 - free_.size(); }

    template <class F> void ForEach(F&& f) {
        for (Slot& s : slots_)
            if (s.value) f(*s.value);
    }

private:
    struct Slot {
        std::optional<T> value;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace engine
