/*
 * Routes calls by root kind: GetRoot turns the kind into a UIRoot, and the window calls hand the
 * rest of the work to it. SingletonAwake looks the roots up once and subscribes to screen-size
 * messages and scene loads; OnDestroy undoes both subscriptions. A scene load runs ResetUICamera,
 * then ResetUIConfig, which calls Init on the roots that are present. No window state is kept
 * here: registrations and live windows belong to the roots.
 */
#include "app/ui/UIManager.h"

#include "app/ui/MatchResolution.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/event/EventManager.h"

KM_REGISTER_COMPONENT(UIManager, engine::MonoBehaviour)

namespace {

// Gives null both when the child is missing and when it lacks the component T. The lookup runs
// once, from SingletonAwake, so a root added to the object later is not picked up.
template <class T>
T* RootChild(engine::Transform* self, const char* name) {
    engine::Transform* child = self->Find(name);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

UIManager::~UIManager() = default;

// ---------------------------------------------------------------- life cycle

void UIManager::SingletonAwake() {
    engine::Transform* self = transform();
    mUIWindowController = RootChild<UIWindowRoot>(self, "WindowRoot");
    mUITopWindowController = RootChild<UITopWindowRoot>(self, "TopWindowRoot");
    mUIEffectController = RootChild<UIEffectRoot>(self, "EffectRoot");
    mUIGuideController = RootChild<UIGuideRoot>(self, "GuideRoot");
    mUILoadingController = RootChild<UILoadingRoot>(self, "LoadingRoot");
    mUITipsController = RootChild<UITipsRoot>(self, "TipsRoot");
    mUIMaskController = RootChild<UIMaskRoot>(self, "MaskRoot");
    EventManager::Instance()->AddListening<Kettlemoor::SSP_RefreshScreenSize>(this);
    // The callback is stored in a static event, so it captures a Ref instead of this and does
    // nothing once the manager is gone.
    engine::Ref<UIManager> weak(this);
    mSceneLoaded = engine::SceneManager::sceneLoaded.Add([weak](engine::Scene*, engine::LoadSceneMode) {
        if (UIManager* manager = weak.Get()) manager->ResetUICamera();
    });
}

// Needs the Loading root that SingletonAwake stored, because MatchResolution reaches it through
// Current() and GetRoot.
void UIManager::Start() { Utils::MatchResolution(UIRootType::Loading); }

void UIManager::OnDestroy() {
    EventManager::Instance()->RemoveListening<Kettlemoor::SSP_RefreshScreenSize>(this);
    // Id 0 means no subscription is held; resetting it below keeps a second pass from removing the
    // callback again.
    if (mSceneLoaded) engine::SceneManager::sceneLoaded.Remove(mSceneLoaded);
    mSceneLoaded = 0;
}

// The message only signals a change; MatchResolution reads the sizes from Screen itself.
void UIManager::OnNotify(Kettlemoor::SSP_RefreshScreenSize&) { Utils::MatchResolution(UIRootType::Loading); }

// ---------------------------------------------------------------- roots

UIRoot* UIManager::GetRoot(UIRootType rootType) const {
    switch (rootType) {
        case UIRootType::Window:
            return mUIWindowController.Get();
        case UIRootType::TopWindow:
            return mUITopWindowController.Get();
        case UIRootType::Effect:
            return mUIEffectController.Get();
        case UIRootType::Guide:
            return mUIGuideController.Get();
        case UIRootType::Loading:
            return mUILoadingController.Get();
        case UIRootType::Tips:
            return mUITipsController.Get();
        case UIRootType::Mask:
            return mUIMaskController.Get();
    }
    // Reached when a number cast to UIRootType matches none of the cases.
    return nullptr;
}

// ---------------------------------------------------------------- windows

void UIManager::UnRegister(UIRootType rootType, const std::string& uiName) {
    if (UIRoot* root = GetRoot(rootType)) root->UnRegister(uiName);
}

Window* UIManager::OpenWindow(UIRootType rootType, const std::string& uiName, bool isTop,
                              const WindowParams& paramList) {
    UIRoot* root = GetRoot(rootType);
    return root ? root->PopUpWindow(uiName, isTop, paramList) : nullptr;
}

void UIManager::CloseWindow(UIRootType rootType, const std::string& uiName, bool isHide, bool isDestroy) {
    if (UIRoot* root = GetRoot(rootType)) root->CloseWindow(uiName, isHide, isDestroy);
}

void UIManager::CloseWindow(UIRootType rootType, Window* window, bool isHide, bool isDestroy) {
    if (UIRoot* root = GetRoot(rootType)) root->CloseWindow(window, isHide, isDestroy);
}

Window* UIManager::FindWindow(UIRootType rootType, const std::string& uiName) {
    UIRoot* root = GetRoot(rootType);
    return root ? root->FindWindow(uiName) : nullptr;
}

void UIManager::PreloadWindow(UIRootType rootType, const std::string& uiName, const WindowParams& paramList) {
    if (UIRoot* root = GetRoot(rootType)) root->PreLoadWindow(uiName, paramList);
}

engine::GameObject* UIManager::CreateUIItem(UIRootType rootType, const std::string& uiItemName) {
    UIRoot* root = GetRoot(rootType);
    // This check cannot be left to GetUIRoot, which falls back to the manager's own transform
    // instead of giving null.
    if (!root) return nullptr;
    return root->CreateUIItem(uiItemName, GetUIRoot(rootType));
}

engine::Transform* UIManager::GetUIRoot(UIRootType rootType) {
    UIRoot* root = GetRoot(rootType);
    if (!root) return transform();
    // Prefers the rectangle, as windows and items are laid out under it; a root on a plain
    // transform still gives a usable parent.
    if (engine::RectTransform* rect = root->WindowRoot()) return rect;
    return root->transform();
}

int UIManager::GetUIRootSortingOrder(UIRootType rootType) {
    UIRoot* root = GetRoot(rootType);
    engine::Canvas* canvas = root ? root->CanvasCached() : nullptr;
    // A missing canvas also gives 0, so callers cannot tell it from a real order of 0.
    return canvas ? canvas->sortingOrder() : 0;
}

engine::Vector3 UIManager::SetUIPosToWorld(UIRootType rootType, const engine::Vector3& uiPos, engine::Camera* camera,
                                           float zPos) {
    // Splits an unknown kind from a known kind whose root is missing: the first still converts
    // through a camera, the second gives the zero vector below. With no camera at all, an unknown
    // kind, uiPos (10, 20, 5) and zPos 3 give (10, 20, 3).
    const int value = static_cast<int>(rootType);
    if (value < 0 || value > static_cast<int>(UIRootType::Mask)) {
        // No root to see through: the UI point is taken as a screen point.
        if (!camera) camera = engine::Camera::main();
        if (!camera) return {uiPos.x, uiPos.y, zPos};
        return camera->ScreenToWorldPoint(engine::Vector3(uiPos.x, uiPos.y, zPos));
    }
    UIRoot* root = GetRoot(rootType);
    return root ? root->SetUIPosToWorld(uiPos, camera, zPos) : engine::Vector3(0, 0, 0);
}

// ---------------------------------------------------------------- ticking and binding

void UIManager::OnUpdate() {
    // Counts from 0 to Mask, so the enum values must stay contiguous with Mask as the highest; a
    // kind added after it would not be ticked.
    for (int type = 0; type <= static_cast<int>(UIRootType::Mask); ++type)
        if (UIRoot* root = GetRoot(static_cast<UIRootType>(type))) root->OnUpdate();
}

void UIManager::ResetUIConfig(engine::Camera* uiCamera) {
    // Looked up once for all roots. When nothing is found the roots get null, and
    // SetNormalSelectObj later falls back to the current event system.
    engine::GameObject* eventObject = engine::GameObject::Find("EventSystem");
    engine::EventSystem* eventSystem = eventObject ? eventObject->GetComponent<engine::EventSystem>() : nullptr;
    for (int type = 0; type <= static_cast<int>(UIRootType::Mask); ++type) {
        const auto rootType = static_cast<UIRootType>(type);
        // Only the Window layer sorts on "UI"; the other six share "TopWindow", so a new kind
        // lands there unless this choice is extended.
        if (UIRoot* root = GetRoot(rootType))
            root->Init(uiCamera, eventSystem, rootType == UIRootType::Window ? "UI" : "TopWindow");
    }
}

void UIManager::ResetUICamera() { ResetUIConfig(engine::Camera::main()); }

void UIManager::ShowMask() { engine::Log::Info("TODO：显示遮罩！！！"); }
