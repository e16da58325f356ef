#pragma once
// Engine objects and the weak handles game code holds to them.
//
// Every scene object and component is owned by the engine. Game code keeps a Ref<T>: an index and a
// generation into one table of live objects, so a handle to a destroyed object reads as null instead
// of dangling (the "destroyed means null" rule the game relies on).

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

/// Slot table of live objects; generations make stale handles detectable.
class ObjectTable {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

    static ObjectTable& Instance();

    /// Registers an object and returns its slot index; the generation is read from the slot.
    uint32_t Add(Object* object);
    void Remove(uint32_t index);
    Object* Lookup(uint32_t index, uint32_t generation) const {
        if (index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.object : nullptr;
    }
    uint32_t GenerationOf(uint32_t index) const { return slots_[index].generation; }
    size_t LiveCount() const { return slots_.size() - free_.size(); }

private:
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

/// Base of everything the engine owns: scene objects and their components.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    /// Unique for the whole run; never reused.
    int GetInstanceID() const { return instanceId_; }
    uint32_t SlotIndex() const { return slot_; }
    uint32_t SlotGeneration() const { return ObjectTable::Instance().GenerationOf(slot_); }

    /// True once Destroy was asked for (the object still exists until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

protected:
    Object();

    /// Makes every handle to this object read null (the memory is freed later by its owner).
    void Retire();

private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    int instanceId_ = 0;
    uint32_t slot_ = 0;
    bool destroyRequested_ = false;
    bool destroying_ = false;  // destruction steps are running
    bool retired_ = false;     // handles read null; memory waits for a safe point
};

/// Weak handle to an engine object; compares equal to null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit on purpose, handles are taken from raw pointers everywhere
        if (object) {
            index_ = object->SlotIndex();
            generation_ = object->SlotGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(ObjectTable::Instance().Lookup(index_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT: reads like the object itself

    void Reset() {
        index_ = 0;
        generation_ = 0;
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0 = never set
};

}  // namespace engine
