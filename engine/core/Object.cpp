/*
 * Hands each Object a table slot on construction and takes it back on destruction, reusing freed
 * slots last in, first out. IsAlive reads the table through g_objectSlots, which must match it.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

using Slot = detail::ObjectSlot;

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
        // Growth may move the array, so the view is renewed; reusing a slot moves nothing.
        detail::g_objectSlots = {t.slots.data(), t.slots.size()};
    }
    t.slots[index].object = this;
    id_ = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    auto& t = Table();
    Slot& slot = t.slots[id_.index];
    slot.object = nullptr;
    // Makes ids already handed out for this slot stale before it is reused.
    ++slot.generation;
    t.freeList.push_back(id_.index);
    --t.live;
}

Object* Object::Find(ObjectId id) { return IsAlive(id) ? Table().slots[id.index].object : nullptr; }

size_t Object::LiveCount() { return Table().live; }

}  // namespace engine
