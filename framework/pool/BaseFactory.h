#pragma once
// A name-keyed pool: for each resource name a first-in first-out queue of inactive instances and the
// template loaded from mLoadPath + name. The pool knows an instance only by the name it was taken
// under; the caller keeps that name to return it.
//
// Beyond the plain pool rules:
//   - a queued instance destroyed meanwhile (say its parent's scene was unloaded) is skipped by GetObj
//     and not counted by PrepareObj, instead of being handed out as a dead object;
//   - returning an instance that is already queued is refused with a warning, so it can never be
//     handed out twice;
//   - the routines outlive the pool safely: a warm-up stops when its pool is gone, and the clear queue
//     is shared with its clearing routines, so instances are still destroyed.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/Template.h"
#include "framework/pool/IObjFactory.h"

class BaseFactory : public IObjFactory {
public:
    BaseFactory() = default;
    ~BaseFactory() override = default;
    BaseFactory(const BaseFactory&) = delete;
    BaseFactory& operator=(const BaseFactory&) = delete;

    engine::GameObject* GetObj(const std::string& name, engine::Transform* parent) final;
    void PrepareObj(const std::string& name, int count, engine::Transform* parent, engine::MonoBehaviour* monoPool,
                    bool isDelayCreate) final;
    void RecoverObj(const std::string& name, engine::GameObject* obj, bool resetParent,
                    engine::Transform* recoverParent) final;
    void ClearPool(const std::string& name) final;
    void AllClear() final;
    void AsyncAllClear(ClearRoutineCallback clearCallback, ClearOverCallback clearOverCallback) final;

    const std::string& LoadPath() const { return mLoadPath; }
    /// Live instances queued under the name.
    int QueuedCount(const std::string& name) const;
    /// Instances waiting in the clear queue.
    size_t ClearQueueCount() const { return mClearQueue->size(); }

protected:
    using Queue = std::deque<engine::Ref<engine::GameObject>>;

    std::shared_ptr<engine::Template> GetPrefab(const std::string& name);
    void PreObj(int objCount, const std::string& name, engine::Transform* parent);
    /// One instance now and one per later frame. Takes everything by value: a routine may be started
    /// (or resumed) after its pool is gone, and then simply ends.
    static engine::Routine DelayPreObj(std::weak_ptr<const bool> alive, BaseFactory* self, int objCount,
                                       std::string name, engine::Ref<engine::Transform> parent);
    void PrepareClear(const std::string& name);
    /// Waits a frame, then destroys one instance of the clear queue per frame; calls clearOverCallback
    /// when it finds the queue empty.
    static engine::Routine DelayClear(std::shared_ptr<Queue> clearQueue, ClearOverCallback clearOverCallback);

    std::map<std::string, std::shared_ptr<engine::Template>> mDicPrefab;
    std::map<std::string, Queue> mDicObjPool;  // ordered, so clearing goes name by name in a fixed order
    std::string mLoadPath;

private:
    /// Creates one instance under parent with identity local placement and queues it.
    bool MakeQueued(const std::shared_ptr<engine::Template>& prefab, const std::string& name,
                    engine::Transform* parent);
    void Forget(const engine::GameObject* obj) { mQueuedIds.erase(obj->GetInstanceID()); }

    std::shared_ptr<Queue> mClearQueue = std::make_shared<Queue>();
    std::unordered_set<int> mQueuedIds;  // instance ids of everything queued, to refuse double returns
    std::shared_ptr<const bool> mAlive = std::make_shared<const bool>(true);  // read by the warm-up routine
};
