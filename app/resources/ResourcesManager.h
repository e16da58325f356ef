#pragma once
// The one door to the name-keyed pools: window views, UI items, stations, characters, foods, effects
// and map pieces are taken from and returned to the pools through here. Owns the only FactoryManager.
//
// LoadContentAsync and LoadCharacter hand back components of level play's classes, which this layer
// only declares: their callbacks are instantiated where the caller has the class, and the component
// is found by its registered type name.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "framework/pool/FactoryManager.h"
#include "framework/singleton/MonoSingletonPersistent.h"

namespace engine {
class AudioClip;
}
class AudioData;
class Content;     // a cooking station of the running level (level play)
class RoleRender;  // a character's renderer (level play)

class ResourcesManager : public MonoSingletonPersistent<ResourcesManager> {
    KM_COMPONENT(ResourcesManager)
    static constexpr const char* TypeFullName = "ResourcesManager";

    ResourcesManager();
    ~ResourcesManager() override;

    /// An object of that name from that pool (reused, or new under `parent`); null when none can be had.
    engine::GameObject* GetObj(FactoryType factoryType, const std::string& path, engine::Transform* parent = nullptr);
    /// Deactivates obj and queues it under name; with resetParent it moves under recoverParent.
    void RecycleObj(FactoryType factoryType, const std::string& name, engine::GameObject* obj, bool resetParent = false,
                    engine::Transform* recoverParent = nullptr);

    /// A window view from the panel pool ("UI/Panel/" + name).
    engine::GameObject* GetUIPanel(const std::string& uiName, engine::Transform* parent = nullptr);
    /// Returns a window view to the panel pool; its parent is kept.
    void RecycleUIPanel(const std::string& name, engine::GameObject* objPanel);
    /// Destroys the pooled views of that name and drops the cached template.
    void ClearUIPanel(const std::string& uiName);
    /// A UI item from the item pool ("UI/Item/" + name).
    engine::GameObject* GetUIItem(const std::string& uiItemName, engine::Transform* parent = nullptr);
    /// Returns a UI item to the item pool; it moves under recoverParent only when one is given.
    void RecycleUIItem(const std::string& name, engine::GameObject* objUIItem,
                       engine::Transform* recoverParent = nullptr);

    void ClearPool(FactoryType factoryType, const std::string& name);
    /// Destroys every pooled object of the pool at once and drops its templates.
    void ClearFactory(FactoryType factoryType);
    /// Empties the pool at once and destroys its objects one per frame on this behaviour; then unloads
    /// the resources no longer referenced.
    void AsyncClearFactory(FactoryType factoryType);
    /// Starts the routine on this behaviour.
    void DelayClear(engine::Routine routine);
    /// Unloads every resource no longer referenced (not awaited).
    static void CleanMemory();

    /// Takes a station from the Content pool; when it carries a Content, calls back at once with it.
    /// No object: the error "没有获取到对象：" + path and no call.
    template <class TContent = Content>
    void LoadContentAsync(const std::string& path, std::function<void(std::type_identity_t<TContent>*)> callback) {
        LoadComponent(FactoryType::Content, path, "Content", "没有获取到对象：", false,
                      callback
                          ? ComponentCallback([callback](engine::Component* c) { callback(static_cast<TContent*>(c)); })
                          : ComponentCallback());
    }
    /// Takes an avatar from the Character pool and calls back at once with its RoleRender (null when
    /// it has none). No object: the error "没有找到角色，AssetPath：" + path and no call.
    template <class TRole = RoleRender>
    void LoadCharacter(const std::string& assetPath, std::function<void(std::type_identity_t<TRole>*)> onLoaded) {
        LoadComponent(FactoryType::Character, assetPath, "RoleRender", "没有找到角色，AssetPath：", true,
                      onLoaded
                          ? ComponentCallback([onLoaded](engine::Component* c) { onLoaded(static_cast<TRole*>(c)); })
                          : ComponentCallback());
    }

    /// Loads "Audio/" + the row's AudioName and calls back at once with it (null when there is no such clip).
    void GetAudioClip(const AudioData& audioData, std::function<void(std::shared_ptr<engine::AudioClip>)> callback);

    /// A new copy of the template (or of a live object); null with the error "预制体为 Null！！！" for none.
    engine::GameObject* CreateObj(const std::shared_ptr<engine::Template>& prefab);
    engine::GameObject* CreateObj(engine::GameObject* prefab);

    FactoryManager* GetFactoryManager() const { return mFactoryManager.get(); }

private:
    using ComponentCallback = std::function<void(engine::Component*)>;
    /// Takes an object from the pool and hands its component of the named type to the callback.
    void LoadComponent(FactoryType factoryType, const std::string& path, const char* typeName, const char* missingError,
                       bool callWithoutComponent, const ComponentCallback& callback);

    std::unique_ptr<FactoryManager> mFactoryManager;
};
