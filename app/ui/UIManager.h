#pragma once
// The window manager: holds the seven UI roots (the children "WindowRoot" ... "MaskRoot" of its own
// object) and is the one entry point the game uses to register, open, find, hide and close windows by
// name on a root. A root value outside the seven, or a root missing from the object, makes every call
// do nothing and answer null, 0 or the fallback named below.
//
// After every scene load the roots are bound to the new scene's main camera and to its "EventSystem"
// object (the scene switch also asks for it; binding twice changes nothing).

#include <string>

#include "app/event/SSP_RefreshScreenSize.h"
#include "app/ui/UIEffectRoot.h"
#include "app/ui/UIGuideRoot.h"
#include "app/ui/UILoadingRoot.h"
#include "app/ui/UIMaskRoot.h"
#include "app/ui/UIRoot.h"
#include "app/ui/UIRootType.h"
#include "app/ui/UITipsRoot.h"
#include "app/ui/UITopWindowRoot.h"
#include "app/ui/UIWindowRoot.h"
#include "engine/SceneManager.h"
#include "framework/event/IEventHandler.h"
#include "framework/singleton/MonoSingletonPersistent.h"

class UIManager : public MonoSingletonPersistent<UIManager>, public IEventHandler<Kettlemoor::SSP_RefreshScreenSize> {
    KM_COMPONENT(UIManager)
    static constexpr const char* TypeFullName = "UIManager";

    UIManager() = default;
    ~UIManager() override;

    /// The manager that exists now, without creating one (null when none).
    static UIManager* Current() { return _instance.Get(); }

    template <class T>
    void Register(UIRootType rootType, const std::string& uiName) {
        if (UIRoot* root = GetRoot(rootType)) root->Register<T>(uiName);
    }
    /// Forgets the registration and closes the window for good (its view is destroyed).
    void UnRegister(UIRootType rootType, const std::string& uiName);
    /// Creates the window on its first open, then shows it (on top of the root's windows with isTop).
    Window* OpenWindow(UIRootType rootType, const std::string& uiName, bool isTop = true,
                       const WindowParams& paramList = {});
    /// The game only hides (isHide true); closing for good is UnRegister's.
    void CloseWindow(UIRootType rootType, const std::string& uiName, bool isHide = true, bool isDestroy = false);
    void CloseWindow(UIRootType rootType, Window* window, bool isHide = true, bool isDestroy = false);
    Window* FindWindow(UIRootType rootType, const std::string& uiName);
    /// Creates the window if needed, shows it and hides it again at once.
    void PreloadWindow(UIRootType rootType, const std::string& uiName, const WindowParams& paramList = {});
    /// A UI item from the item pool under the root, at local position 0 and scale 1.
    engine::GameObject* CreateUIItem(UIRootType rootType, const std::string& uiItemName);
    /// The root's rectangle transform; this manager's own transform for an unknown or missing root.
    engine::Transform* GetUIRoot(UIRootType rootType);
    /// The sorting order of the root's canvas; 0 for an unknown or missing root.
    int GetUIRootSortingOrder(UIRootType rootType);
    /// The root's UI-to-world conversion; zero for a missing root, no UI camera for an unknown one.
    engine::Vector3 SetUIPosToWorld(UIRootType rootType, const engine::Vector3& uiPos, engine::Camera* camera,
                                    float zPos);

    /// Ticks the roots in UIRootType order (the running level calls it every frame).
    void OnUpdate();
    /// Binds the seven roots to the camera and the scene's "EventSystem".
    void ResetUIConfig(engine::Camera* uiCamera);
    /// ResetUIConfig with the scene's main camera.
    void ResetUICamera();
    void ShowMask();

    /// The root of that kind, or null.
    UIRoot* GetRoot(UIRootType rootType) const;

    void OnNotify(Kettlemoor::SSP_RefreshScreenSize& msg) override;

protected:
    void SingletonAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<UIWindowRoot> mUIWindowController;
    engine::Ref<UITopWindowRoot> mUITopWindowController;
    engine::Ref<UIEffectRoot> mUIEffectController;
    engine::Ref<UIGuideRoot> mUIGuideController;
    engine::Ref<UILoadingRoot> mUILoadingController;
    engine::Ref<UITipsRoot> mUITipsController;
    engine::Ref<UIMaskRoot> mUIMaskController;
    engine::SceneManager::CallbackId mSceneLoaded = 0;
};
