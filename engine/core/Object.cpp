#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty: it means none
    std::vector<uint32_t> freeList;
    size_t live = 0;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].object = this;
    id_ = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    auto& t = Table();
    Slot& slot = t.slots[id_.index];
    slot.object = nullptr;
    ++slot.generation;
    t.freeList.push_back(id_.index);
    --t.live;
}

bool Object::IsAlive(ObjectId id) {
    const auto& t = Table();
    return id.index != 0 && id.index < t.slots.size() && t.slots[id.index].generation == id.generation &&
           t.slots[id.index].object != nullptr;
}

Object* Object::Find(ObjectId id) { return IsAlive(id) ? Table().slots[id.index].object : nullptr; }

size_t Object::LiveCount() { return Table().live; }

}  // namespace engine
