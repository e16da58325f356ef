/*
 * Runs the life of the windows on one layer. PopUpWindow builds a window from its registered class
 * and a pooled view, records it in both mDicWindow and mWindowList, then shows it; CloseWindow
 * hides it and, when closing for good, removes it from both and parks the controller in mReleased
 * until LateUpdate. The map serves lookup by name and the list keeps creation order, so the two
 * must change together. Init supplies the camera that the canvases and position conversions use,
 * and a null camera is tolerated by the conversions.
 */
#include "app/ui/UIRoot.h"

#include <algorithm>

#include "app/resources/ResourcesManager.h"
#include "engine/TypeRegistry.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

KM_REGISTER_COMPONENT(UIRoot, engine::MonoBehaviour)

UIRoot::~UIRoot() = default;

// ---------------------------------------------------------------- cached parts

engine::RectTransform* UIRoot::WindowRoot() {
    // Looked up on first use and again whenever the reference is empty; on a plain transform the
    // cast gives null, so each call retries.
    if (!_windowRoot) _windowRoot = dynamic_cast<engine::RectTransform*>(transform());
    return _windowRoot.Get();
}

engine::Camera* UIRoot::UICamera() const { return _uiCamera.Get(); }

engine::Canvas* UIRoot::CanvasCached() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    return _canvas.Get();
}

engine::Transform* UIRoot::Parent() {
    if (engine::RectTransform* rect = WindowRoot()) return rect;
    return transform();
}

// ---------------------------------------------------------------- registry and live windows

void UIRoot::UnRegister(const std::string& uiName) {
    auto it = mDicRegistedWindowClass.find(uiName);
    // An unregistered name returns here, before any closing. Erasing the class first does not
    // hinder the close, which finds the window through mDicWindow.
    if (it == mDicRegistedWindowClass.end()) return;
    mDicRegistedWindowClass.erase(it);
    CloseWindow(uiName, false, true);
}

Window* UIRoot::FindWindow(const std::string& uiName) const {
    auto it = mDicWindow.find(uiName);
    return it == mDicWindow.end() ? nullptr : it->second.get();
}

// Turns a raw pointer into a share of the ownership, so the caller can keep the window alive
// through its callbacks. Gives null for a window that has already left the list.
std::shared_ptr<Window> UIRoot::Owned(const Window* window) const {
    for (const auto& w : mWindowList)
        if (w.get() == window) return w;
    return nullptr;
}

// The pointers carry no ownership, so they should not be kept beyond the frame in which a window
// is closed.
std::vector<Window*> UIRoot::LiveWindows() const {
    std::vector<Window*> out;
    for (const auto& w : mWindowList) out.push_back(w.get());
    return out;
}

// ---------------------------------------------------------------- opening and closing

Window* UIRoot::PopUpWindow(const std::string& uiName, bool isTop, const WindowParams& paramList) {
    // Holding a share here keeps the controller valid even if its own Awake or OnShow closes it.
    std::shared_ptr<Window> window;
    if (auto live = mDicWindow.find(uiName); live != mDicWindow.end()) {
        // A live window is reused whether shown or hidden: Awake does not run again, and paramList
        // reaches it through OnShow only.
        window = live->second;
    } else {
        auto registered = mDicRegistedWindowClass.find(uiName);
        if (registered == mDicRegistedWindowClass.end()) {
            engine::Log::Error("当前 UI 还没有进行注册：" + uiName);
            return nullptr;
        }
        const WindowClass& windowClass = registered->second;
        window = windowClass.make();
        ResourcesManager* resources = ResourcesManager::Instance();
        engine::GameObject* view = resources ? resources->GetUIPanel(uiName) : nullptr;
        // Nothing has been recorded yet, so the new controller is simply dropped and a later open
        // starts afresh.
        if (!view) {
            engine::Log::Error("创建 UI 窗口失败：" + uiName);
            return nullptr;
        }
        // Without it the window waits for buttons and clip ends that never come; say why.
        if (windowClass.hasView && !windowClass.hasView(view))
            engine::Log::Error("Window template \"UI/Panel/" + uiName + "\" lacks the window component " +
                               windowClass.viewType + " (another window's template in its place?)");
        // A view starts hidden, so the window's first Show really shows it (and marks it shown).
        view->SetActive(false);
        // Recorded and given its view and name before Awake runs, so code in Awake can find the
        // window by name and use its panel.
        mDicWindow.emplace(uiName, window);
        mWindowList.push_back(window);
        window->ObjPanel = view;
        window->TransPanel = view->transform();
        window->Name = uiName;
        view->transform()->SetParent(Parent(), false);
        window->Awake(paramList);
    }
    ShowWindow(window.get(), isTop, paramList);
    return window.get();
}

void UIRoot::ShowWindow(Window* window, bool isTop, const WindowParams& paramList) {
    if (!window) return;
    // OnShow may close this very window; the share keeps it alive until the call returns.
    std::shared_ptr<Window> keep = Owned(window);
    // The last sibling is drawn over the earlier ones; without isTop the view keeps its place in
    // the order.
    if (isTop)
        if (engine::Transform* view = window->TransPanel.Get()) view->SetAsLastSibling();
    window->OnShow(paramList);
}

void UIRoot::ShowWindow(const std::string& uiName, bool isTop, const WindowParams& paramList) {
    ShowWindow(FindWindow(uiName), isTop, paramList);
}

void UIRoot::HideWindow(Window* window) {
    if (!window) return;
    engine::GameObject* view = window->ObjPanel.Get();
    // The active check keeps OnDisable from running again for a view that is already hidden, and
    // skips one that no longer exists.
    if (view && view->activeSelf()) window->OnDisable();
}

void UIRoot::HideWindow(const std::string& uiName) { HideWindow(FindWindow(uiName)); }

void UIRoot::CloseWindow(Window* window, bool isHide, bool isDestroy) {
    if (!window) return;
    std::shared_ptr<Window> keep = Owned(window);  // alive until this call is over, whatever its steps do
    HideWindow(window);
    // With isHide the window stays registered, live and reusable, and isDestroy has no effect.
    if (isHide) return;
    window->OnClose();
    // The name alone is not enough: the entry must hold this same window, or another one living
    // under that name would be dropped.
    if (auto it = mDicWindow.find(window->Name); it != mDicWindow.end() && it->second.get() == window) {
        mDicWindow.erase(it);
        std::erase_if(mWindowList, [window](const std::shared_ptr<Window>& w) { return w.get() == window; });
    }
    // The view goes before the name is cleared below, because the resource calls need that name.
    if (engine::GameObject* view = window->ObjPanel.Get()) {
        ResourcesManager* resources = ResourcesManager::Instance();
        if (isDestroy) {
            engine::Destroy(view);
            if (resources) resources->ClearUIPanel(window->Name);
        } else if (resources) {
            resources->RecycleUIPanel(window->Name, view);
        }
    }
    // The controller lives on in mReleased for a while, so it must let go of a view that is
    // destroyed or may be handed to another window.
    window->ObjPanel.Reset();
    window->TransPanel.Reset();
    window->Name.clear();
    if (keep) mReleased.push_back(std::move(keep));
}

void UIRoot::CloseWindow(const std::string& uiName, bool isHide, bool isDestroy) {
    CloseWindow(FindWindow(uiName), isHide, isDestroy);
}

void UIRoot::PreLoadWindow(const std::string& uiName, const WindowParams& paramList) {
    // A failed open gives null, which CloseWindow ignores. Both OnShow and OnDisable run, and a
    // window that was already open ends up hidden too.
    CloseWindow(PopUpWindow(uiName, true, paramList), true, false);
}

engine::GameObject* UIRoot::CreateUIItem(const std::string& uiItemName, engine::Transform* parent) {
    ResourcesManager* resources = ResourcesManager::Instance();
    engine::GameObject* item = resources ? resources->GetUIItem(uiItemName) : nullptr;
    if (!item) return nullptr;
    item->transform()->SetParent(parent, false);
    // Position and scale are set explicitly, so values left on a pooled item do not carry over.
    item->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    item->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    return item;
}

// Drops the closed controllers once the frame's updates are over, when their callbacks have
// returned.
void UIRoot::LateUpdate() { mReleased.clear(); }

// ---------------------------------------------------------------- camera, event system, ticking

void UIRoot::Init(engine::Camera* uiCamera, engine::EventSystem* eventSystem, const std::string& sortingLayerName) {
    if (engine::Canvas* canvas = CanvasCached()) {
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(uiCamera);
        canvas->SetSortingLayerName(sortingLayerName);
    }
    _uiCamera = uiCamera;
    mEventSystem = eventSystem;
    ResetUICamera();
}

void UIRoot::ResetUICamera() {
    // The true argument includes inactive objects, so hidden windows also get the new camera and
    // do not keep the previous scene's.
    for (engine::Canvas* canvas : GetComponentsInChildren<engine::Canvas>(true))
        canvas->SetWorldCamera(_uiCamera.Get());
}

void UIRoot::OnUpdate() {
    // The copy also shares ownership, so a window closed during the pass stays valid; one opened
    // during it waits for the next call.
    const std::vector<std::shared_ptr<Window>> windows = mWindowList;  // a window may open or close others
    for (const auto& w : windows)
        if (w && w->IsActive) w->OnUpdate();
}

// ---------------------------------------------------------------- messages, selection, positions

void UIRoot::SetNormalSelectObj(engine::GameObject* obj) {
    // Falls back to the current event system when Init supplied none or the bound one is gone.
    if (!mEventSystem) mEventSystem = engine::EventSystem::current();
    if (engine::EventSystem* es = mEventSystem.Get()) es->SetFirstSelectedGameObject(obj);
}

bool UIRoot::SendMessageToUI(const std::string& uiName, UIEvent eventId, const WindowParams& paramList) {
    // None counts as delivered even when no such window is live; for other events a missing window
    // gives false.
    if (eventId == UIEvent::None) return true;
    Window* window = FindWindow(uiName);
    return window ? window->SendUIMessage(eventId, paramList) : false;
}

// Goes from world to screen, then through the UI camera into the rectangle's local space. With no
// cameras, worldPos (3, 4, 5) is taken as screen point (3, 4); a rectangle at (1, 1) without
// rotation or scaling then gives (2, 3).
engine::Vector2 UIRoot::SetWorldToUIPos(const engine::Vector3& worldPos, engine::Camera* worldCamera) {
    if (!worldCamera) worldCamera = engine::Camera::main();
    engine::Vector3 screen = worldCamera ? worldCamera->WorldToScreenPoint(worldPos) : worldPos;
    engine::Transform* rect = Parent();
    // The UI camera looks straight down its axis: the screen point lies on the rectangle's plane.
    engine::Vector3 onPlane = _uiCamera ? _uiCamera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0))
                                        : engine::Vector3(screen.x, screen.y, 0);
    onPlane.z = rect->position().z;
    const engine::Vector3 local = rect->InverseTransformPoint(onPlane);
    return {local.x, local.y};
}

engine::Vector3 UIRoot::SetUIPosToWorld(const engine::Vector3& uiPos, engine::Camera* camera, float zPos) {
    // Only x and y of the screen point are used; its depth is replaced by zPos.
    const engine::Vector3 screen = _uiCamera ? _uiCamera->WorldToScreenPoint(uiPos) : uiPos;
    if (!camera) camera = engine::Camera::main();
    if (!camera) return {screen.x, screen.y, zPos};
    return camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, zPos));
}
