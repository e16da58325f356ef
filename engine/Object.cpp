/*
 * Each object takes a table slot when constructed and gives it back once, in Retire or at the
 * latest its destructor. A reused slot keeps its raised generation, so old handles stay null.
 */
#include "engine/Object.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}

ObjectTable& ObjectTable::Instance() {
    static ObjectTable table;
    return table;
}

uint32_t ObjectTable::Add(Object* object) {
    if (!free_.empty()) {
        uint32_t index = free_.back();
        free_.pop_back();
        slots_[index].object = object;
        return index;
    }
    slots_.push_back(Slot{object, 1});
    return static_cast<uint32_t>(slots_.size() - 1);
}

void ObjectTable::Remove(uint32_t index) {
    Slot& s = slots_[index];
    s.object = nullptr;
    // Skip 0 on wrap-around: it marks a handle that was never set.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(index);
}

Object::Object() : instanceId_(nextInstanceId++), slot_(ObjectTable::Instance().Add(this)) {}

void Object::Retire() {
    // Without this, the destructor after an earlier Retire would free the slot twice and two
    // objects could share it.
    if (retired_) return;
    retired_ = true;
    ObjectTable::Instance().Remove(slot_);
}

Object::~Object() { Retire(); }

}  // namespace engine
