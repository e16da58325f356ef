#pragma once
// One UI layer: a behaviour on a canvas that keeps the windows registered on it (name -> class), the
// windows created so far, and the conversions between world and UI positions. Used through UIManager.
//
// A window controller stays owned by its root while it is live; one that is closed for good is kept
// until the end of the frame, so a window may close itself from inside its own callbacks.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIEvent.h"
#include "framework/ui/Window.h"

namespace engine {
class Camera;
class Canvas;
class EventSystem;
}  // namespace engine

class UIRoot : public engine::MonoBehaviour {
    KM_COMPONENT(UIRoot)
    UIRoot() = default;
    ~UIRoot() override;

    /// The root's own rectangle transform; windows and UI items are placed under it.
    engine::RectTransform* WindowRoot();
    /// The camera the root's canvas renders with (set by Init).
    engine::Camera* UICamera() const;
    /// The canvas on the root's own object.
    engine::Canvas* CanvasCached();

    /// Registers window class T under uiName; a name registered already keeps its first class. A window
    /// that names its view component (`using ViewType = UILoginPanel;`) has each new view checked for it.
    template <class T>
    void Register(const std::string& uiName) {
        static_assert(std::is_base_of_v<Window, T>, "windows derive from Window");
        if (mDicRegistedWindowClass.count(uiName)) {
            engine::Log::Error("已经注册过当前 UI：" + uiName);
            return;
        }
        WindowClass entry{[] { return std::shared_ptr<Window>(std::make_shared<T>()); }, nullptr, nullptr};
        if constexpr (requires { typename T::ViewType; }) {
            entry.viewType = T::ViewType::TypeFullName;
            entry.hasView = [](engine::GameObject* view) {
                return view->GetComponent<typename T::ViewType>() != nullptr;
            };
        }
        mDicRegistedWindowClass.emplace(uiName, std::move(entry));
    }
    /// Forgets the registration and closes the window for good (its view is destroyed).
    void UnRegister(const std::string& uiName);
    bool IsRegistered(const std::string& uiName) const { return mDicRegistedWindowClass.count(uiName) != 0; }

    /// The live window of that name, or null.
    Window* FindWindow(const std::string& uiName) const;
    /// The live window of that name when it is a T, or null.
    template <class T>
    T* FindWindow(const std::string& uiName) const {
        return dynamic_cast<T*>(FindWindow(uiName));
    }

    /// Creates the window on its first open (its view from the panel pool, then Awake), then shows it.
    Window* PopUpWindow(const std::string& uiName, bool isTop, const WindowParams& paramList);
    void ShowWindow(Window* window, bool isTop, const WindowParams& paramList);
    void ShowWindow(const std::string& uiName, bool isTop, const WindowParams& paramList);
    /// OnDisable of the window when its view is active.
    void HideWindow(Window* window);
    void HideWindow(const std::string& uiName);
    /// Hides; unless isHide, also closes: OnClose, forgotten, and the view destroyed (isDestroy) or pooled.
    void CloseWindow(Window* window, bool isHide, bool isDestroy);
    void CloseWindow(const std::string& uiName, bool isHide, bool isDestroy);
    /// Creates the window if needed, shows it and hides it again at once.
    void PreLoadWindow(const std::string& uiName, const WindowParams& paramList);
    /// A UI item from the item pool under parent, at local position 0 and scale 1; null when none.
    engine::GameObject* CreateUIItem(const std::string& uiItemName, engine::Transform* parent);

    /// Renders the root's canvas in camera space with uiCamera on that sorting layer.
    void Init(engine::Camera* uiCamera, engine::EventSystem* eventSystem, const std::string& sortingLayerName);
    /// Gives every canvas under the root (the windows' own included) the UI camera.
    void ResetUICamera();
    /// OnUpdate of every shown window, in creation order.
    void OnUpdate();

    void SetNormalSelectObj(engine::GameObject* obj);
    bool SendMessageToUI(const std::string& uiName, UIEvent eventId, const WindowParams& paramList);
    /// A world point (seen by worldCamera, else the main camera) as a local point of the root's rectangle.
    engine::Vector2 SetWorldToUIPos(const engine::Vector3& worldPos, engine::Camera* worldCamera = nullptr);
    /// A world point of the UI camera as the world point of `camera` at the same screen point, depth zPos.
    engine::Vector3 SetUIPosToWorld(const engine::Vector3& uiPos, engine::Camera* camera, float zPos);

    /// Live windows in creation order (diagnostics and tests).
    std::vector<Window*> LiveWindows() const;

protected:
    void LateUpdate() override;

private:
    /// Where windows and items go: the rectangle, else the plain transform.
    engine::Transform* Parent();
    std::shared_ptr<Window> Owned(const Window* window) const;

    engine::Ref<engine::RectTransform> _windowRoot;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::EventSystem> mEventSystem;
    struct WindowClass {
        std::function<std::shared_ptr<Window>()> make;
        /// The view component the window needs, when it names one.
        const char* viewType;
        std::function<bool(engine::GameObject*)> hasView;
    };
    std::map<std::string, WindowClass> mDicRegistedWindowClass;
    std::map<std::string, std::shared_ptr<Window>> mDicWindow;
    std::vector<std::shared_ptr<Window>> mWindowList;
    /// Closed controllers, dropped at the end of the frame.
    std::vector<std::shared_ptr<Window>> mReleased;
};
