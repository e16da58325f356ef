/*
 * Forwards requests for pooled objects to one FactoryManager, choosing the pool by FactoryType and
 * the entry by name. Callers take an object, use it, and return it under the same pool and name so
 * that it can be found again. The panel and item methods are the same calls with the pool fixed.
 * LoadComponent builds on GetObj and passes on a component instead of the object. Audio clips and
 * CreateObj copies bypass the pools.
 */
#include "app/resources/ResourcesManager.h"

#include "data/tables/AudioData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"

KM_REGISTER_COMPONENT(ResourcesManager, engine::MonoBehaviour)

namespace {
// Differs from the next text only in the case of NULL; the clear methods that take a FactoryType
// log the second one.
constexpr const char* kNoManager = "工厂管理器为 NULL！！！";
constexpr const char* kNoManagerClear = "工厂管理器为 Null！！！";
}  // namespace

// The manager is created here and not replaced anywhere in this class, so the null checks below
// are guards rather than a normal state.
ResourcesManager::ResourcesManager() : mFactoryManager(std::make_unique<FactoryManager>()) {}

// Pooled objects are not cleared at the end of the run: the engine destroys them with their scenes.
ResourcesManager::~ResourcesManager() = default;

engine::GameObject* ResourcesManager::GetObj(FactoryType factoryType, const std::string& path,
                                             engine::Transform* parent) {
    // Silent, unlike the panel and item getters: the caller sees the same null as for an object
    // that cannot be had.
    if (!mFactoryManager) return nullptr;
    return mFactoryManager->GetObj(factoryType, path, parent);
}

void ResourcesManager::RecycleObj(FactoryType factoryType, const std::string& name, engine::GameObject* obj,
                                  bool resetParent, engine::Transform* recoverParent) {
    if (!mFactoryManager) {
        engine::Log::Error("Error: 工厂不存在！！！");
        return;
    }
    mFactoryManager->RecoverObj(factoryType, name, obj, resetParent, recoverParent);
}

engine::GameObject* ResourcesManager::GetUIPanel(const std::string& uiName, engine::Transform* parent) {
    if (!mFactoryManager) {
        engine::Log::Error(kNoManager);
        return nullptr;
    }
    return mFactoryManager->GetObj(FactoryType::UIPanel, uiName, parent);
}

void ResourcesManager::RecycleUIPanel(const std::string& name, engine::GameObject* objPanel) {
    if (!mFactoryManager) {
        engine::Log::Error(kNoManager);
        return;
    }
    mFactoryManager->RecoverObj(FactoryType::UIPanel, name, objPanel, false, nullptr);
}

void ResourcesManager::ClearUIPanel(const std::string& uiName) {
    if (!mFactoryManager) {
        engine::Log::Error(kNoManager);
        return;
    }
    mFactoryManager->ClearPool(FactoryType::UIPanel, uiName);
}

engine::GameObject* ResourcesManager::GetUIItem(const std::string& uiItemName, engine::Transform* parent) {
    if (!mFactoryManager) {
        engine::Log::Error(kNoManager);
        return nullptr;
    }
    return mFactoryManager->GetObj(FactoryType::UIItem, uiItemName, parent);
}

void ResourcesManager::RecycleUIItem(const std::string& name, engine::GameObject* objUIItem,
                                     engine::Transform* recoverParent) {
    if (!mFactoryManager) {
        engine::Log::Error(kNoManager);
        return;
    }
    // The reparent flag is derived from the pointer, so a null recoverParent gives false and the
    // item stays where it is.
    mFactoryManager->RecoverObj(FactoryType::UIItem, name, objUIItem, recoverParent != nullptr, recoverParent);
}

void ResourcesManager::ClearPool(FactoryType factoryType, const std::string& name) {
    if (!mFactoryManager) {
        engine::Log::Error(kNoManagerClear);
        return;
    }
    mFactoryManager->ClearPool(factoryType, name);
}

void ResourcesManager::ClearFactory(FactoryType factoryType) {
    if (!mFactoryManager) {
        engine::Log::Error(kNoManagerClear);
        return;
    }
    mFactoryManager->ClearFactory(factoryType);
}

void ResourcesManager::AsyncClearFactory(FactoryType factoryType) {
    if (!mFactoryManager) {
        engine::Log::Error(kNoManagerClear);
        return;
    }
    // The factory manager receives a Ref instead of this, because it may hand over the routine
    // later; if this component is gone by then, Get returns null and the routine is not started.
    engine::Ref<ResourcesManager> self(this);
    mFactoryManager->AsyncClearFactory(
        factoryType,
        [self](engine::Routine routine) {
            if (ResourcesManager* host = self.Get()) host->DelayClear(std::move(routine));
        },
        [] { CleanMemory(); });
}

void ResourcesManager::DelayClear(engine::Routine routine) { StartCoroutine(std::move(routine)); }

void ResourcesManager::CleanMemory() { engine::Resources::UnloadUnusedAssets(); }

void ResourcesManager::LoadComponent(FactoryType factoryType, const std::string& path, const char* typeName,
                                     const char* missingError, bool callWithoutComponent,
                                     const ComponentCallback& callback) {
    engine::GameObject* obj = GetObj(factoryType, path, nullptr);
    if (!obj) {
        engine::Log::Error(missingError + path);
        return;
    }
    // Tested after the object is taken, so a missing object is logged even when there is no
    // callback.
    if (!callback) return;
    // The header's callbacks static_cast this pointer, so typeName must name the very class they
    // cast to.
    engine::Component* component = obj->GetComponentByTypeName(typeName);
    // With no component found, LoadCharacter passes true and its callback gets null, while
    // LoadContentAsync passes false and its callback is skipped.
    if (component || callWithoutComponent) callback(component);
}

void ResourcesManager::GetAudioClip(const AudioData& audioData,
                                    std::function<void(std::shared_ptr<engine::AudioClip>)> callback) {
    // An AudioName of "click" loads "Audio/click"; the load runs even when callback is empty.
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load("Audio/" + audioData.AudioName);
    if (callback) callback(std::move(clip));
}

engine::GameObject* ResourcesManager::CreateObj(const std::shared_ptr<engine::Template>& prefab) {
    if (!prefab) {
        engine::Log::Error("预制体为 Null！！！");
        return nullptr;
    }
    // The copy belongs to no pool entry, as the factory manager is not involved.
    return engine::Instantiate(*prefab);
}

engine::GameObject* ResourcesManager::CreateObj(engine::GameObject* prefab) {
    if (!prefab) {
        engine::Log::Error("预制体为 Null！！！");
        return nullptr;
    }
    return engine::Instantiate(prefab);
}
