#include "framework/pool/BaseFactory.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;

namespace {
// Drops destroyed entries from the front of a queue.
void SkipDead(std::deque<Ref<GameObject>>& queue) {
    while (!queue.empty() && !queue.front()) queue.pop_front();
}
}  // namespace

// ---------------------------------------------------------------- templates

std::shared_ptr<engine::Template> BaseFactory::GetPrefab(const std::string& name) {
    const std::string path = mLoadPath + name;
    auto it = mDicPrefab.find(name);
    if (it == mDicPrefab.end()) it = mDicPrefab.emplace(name, engine::Template::Load(path)).first;
    if (!it->second) engine::Log::Error(path + " 的资源获取失败");
    return it->second;
}

// ---------------------------------------------------------------- get and return

GameObject* BaseFactory::GetObj(const std::string& name, Transform* parent) {
    GameObject* instance = nullptr;
    auto queue = mDicObjPool.find(name);
    if (queue != mDicObjPool.end()) {
        SkipDead(queue->second);
        if (!queue->second.empty()) {
            instance = queue->second.front().Get();
            queue->second.pop_front();
            Forget(instance);
            instance->SetActive(true);
        }
    }
    if (!instance) {
        if (auto prefab = GetPrefab(name)) {
            instance = engine::Instantiate(*prefab);
            if (instance && parent) instance->transform()->SetParent(parent, true);
        }
    }
    if (!instance) {
        engine::Log::Error(name + " 的实例获取失败");
        return nullptr;
    }
    return instance;
}

void BaseFactory::RecoverObj(const std::string& name, GameObject* obj, bool resetParent, Transform* recoverParent) {
    if (!obj) return;
    if (mQueuedIds.count(obj->GetInstanceID())) {
        engine::Log::Warning("对象已在对象池中，不再重复回收：" + name);
        return;
    }
    obj->SetActive(false);
    if (resetParent) obj->transform()->SetParent(recoverParent, true);
    mDicObjPool[name].emplace_back(obj);
    mQueuedIds.insert(obj->GetInstanceID());
}

int BaseFactory::QueuedCount(const std::string& name) const {
    auto it = mDicObjPool.find(name);
    if (it == mDicObjPool.end()) return 0;
    int live = 0;
    for (const Ref<GameObject>& r : it->second)
        if (r) ++live;
    return live;
}

// ---------------------------------------------------------------- warm-up

bool BaseFactory::MakeQueued(const std::shared_ptr<engine::Template>& prefab, const std::string& name,
                             Transform* parent) {
    if (!prefab) return false;
    GameObject* instance = engine::Instantiate(*prefab);
    if (!instance) return false;
    Transform* t = instance->transform();
    if (parent) t->SetParent(parent, true);
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    RecoverObj(name, instance, false, nullptr);
    return true;
}

void BaseFactory::PrepareObj(const std::string& name, int count, Transform* parent, engine::MonoBehaviour* monoPool,
                             bool isDelayCreate) {
    int queued = 0;
    if (auto it = mDicObjPool.find(name); it != mDicObjPool.end()) {
        std::erase_if(it->second, [](const Ref<GameObject>& r) { return !r; });
        queued = static_cast<int>(it->second.size());
    }
    if (queued >= count) return;
    const int missing = count - queued;
    if (isDelayCreate) {
        if (monoPool) {
            monoPool->StartCoroutine(DelayPreObj(mAlive, this, missing, name, parent));
            return;
        }
        engine::Log::Warning("预生成没有协程宿主，改为立即生成：" + name);
    }
    PreObj(missing, name, parent);
}

void BaseFactory::PreObj(int objCount, const std::string& name, Transform* parent) {
    std::shared_ptr<engine::Template> prefab = GetPrefab(name);
    for (int i = 0; i < objCount; ++i)
        if (!MakeQueued(prefab, name, parent)) return;
}

engine::Routine BaseFactory::DelayPreObj(std::weak_ptr<const bool> alive, BaseFactory* self, int objCount,
                                         std::string name, Ref<Transform> parent) {
    if (alive.expired()) co_return;
    std::shared_ptr<engine::Template> prefab = self->GetPrefab(name);
    for (int made = 0; made < objCount; ++made) {
        if (alive.expired()) co_return;
        if (!self->MakeQueued(prefab, name, parent.Get())) co_return;
        co_await engine::WaitForNextFrame();
    }
}

// ---------------------------------------------------------------- clearing

void BaseFactory::ClearPool(const std::string& name) {
    auto it = mDicObjPool.find(name);
    if (it != mDicObjPool.end()) {
        for (const Ref<GameObject>& r : it->second) {
            if (GameObject* go = r.Get()) {
                Forget(go);
                engine::Destroy(go);
            }
        }
        mDicObjPool.erase(it);
    }
    mDicPrefab.erase(name);
}

void BaseFactory::AllClear() {
    for (auto& [name, queue] : mDicObjPool) {
        for (const Ref<GameObject>& r : queue)
            if (GameObject* go = r.Get()) engine::Destroy(go);
        queue.clear();
    }
    mDicObjPool.clear();
    mDicPrefab.clear();
    mQueuedIds.clear();
}

void BaseFactory::PrepareClear(const std::string& name) {
    auto it = mDicObjPool.find(name);
    if (it != mDicObjPool.end()) {
        for (Ref<GameObject>& r : it->second) {
            if (GameObject* go = r.Get()) {
                Forget(go);
                mClearQueue->push_back(r);
            }
        }
        mDicObjPool.erase(it);
    }
    mDicPrefab.erase(name);
}

void BaseFactory::AsyncAllClear(ClearRoutineCallback clearCallback, ClearOverCallback clearOverCallback) {
    std::vector<std::string> names;
    names.reserve(mDicObjPool.size());
    for (const auto& [name, queue] : mDicObjPool) names.push_back(name);
    for (const std::string& name : names) PrepareClear(name);
    mDicObjPool.clear();
    mDicPrefab.clear();
    if (clearCallback) clearCallback(DelayClear(mClearQueue, std::move(clearOverCallback)));
}

engine::Routine BaseFactory::DelayClear(std::shared_ptr<Queue> clearQueue, ClearOverCallback clearOverCallback) {
    co_await engine::WaitForNextFrame();
    for (;;) {
        SkipDead(*clearQueue);
        if (clearQueue->empty()) {
            if (clearOverCallback) clearOverCallback();
            co_return;
        }
        GameObject* next = clearQueue->front().Get();
        clearQueue->pop_front();
        engine::Destroy(next);
        co_await engine::WaitForNextFrame();
    }
}
