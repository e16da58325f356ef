#pragma once
// Base of every window controller: a plain object that owns one view (the scene object built from the
// window's template) and is driven by its UI root through the virtual steps below.
//
// Life cycle (driven by the root): created on the first open -> Awake(params) once -> OnShow(params) on
// every open -> OnUpdate() each tick while shown -> OnDisable() when hidden -> on closing OnDisable()
// then OnClose(), after which the controller is dropped (a later open makes a new one).
//
// Parameters are a list of values of any type, read by position with GetParam<T>, which checks the
// position and the type and gives null rather than failing.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "framework/ui/UIEvent.h"

namespace engine {
class Button;
class Toggle;
class Image;
}  // namespace engine

using WindowParams = std::vector<std::any>;

class Window {
public:
    Window() = default;
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The view; set by the root at creation, null once closed.
    engine::Ref<engine::GameObject> ObjPanel;
    engine::Ref<engine::Transform> TransPanel;
    /// The window's name; empty once closed.
    std::string Name;
    /// True while the view is shown through Show.
    bool IsActive = false;

    virtual bool SendUIMessage(UIEvent uiEvent, const WindowParams& paramList);
    /// Once, right after the window is created, with the parameters of that first open.
    virtual void Awake(const WindowParams& paramList);
    /// On every open; shows the view.
    virtual void OnShow(const WindowParams& paramList);
    /// Each tick while shown.
    virtual void OnUpdate();
    /// When hidden (and first when closed); hides the view.
    virtual void OnDisable();
    /// When closed: removes every run-time listener of the buttons and toggles this window registered
    /// and forgets them.
    virtual void OnClose();
    /// Returns the window itself; tab windows override it with a slide.
    virtual Window* ShowOpenAnime(const engine::Vector3& showPos, const engine::Vector3& toPos);
    /// Hides the view at once, then calls callback if given.
    virtual void ShowCloseAnime(const engine::Vector3& closePos, std::function<void()> callback);

    /// Replaces the button's run-time click listeners with action (plus the button-sound hook) and
    /// remembers the button. Nothing for a null button.
    void AddButtonClickListener(engine::Button* button, std::function<void()> action);
    /// The same for a toggle's value change; its sound hook writes "PlayToggleSound".
    void AddToggleClickListener(engine::Toggle* toggle, std::function<void(bool)> action);
    /// Removes the run-time click listeners of every remembered button (the list stays).
    void RemoveAllBtnListener();
    void RemoveAllToggleListener();
    void RemoveAllBtnTapListener() {}
    /// Puts the sprite at path on the image (native size if asked); false when the image is null or
    /// no picture exists at path.
    bool ChangeImageSprite(const std::string& path, engine::Image* image, bool setNativeSize);

    /// The parameter at `index` when it holds a T; null otherwise.
    template <class T>
    static const T* GetParam(const WindowParams& paramList, size_t index) {
        return index < paramList.size() ? std::any_cast<T>(&paramList[index]) : nullptr;
    }
    /// The parameter at `index` when it holds a T; `fallback` otherwise.
    template <class T>
    static T GetParamOr(const WindowParams& paramList, size_t index, T fallback) {
        const T* value = GetParam<T>(paramList, index);
        return value ? *value : fallback;
    }

    const std::vector<engine::Ref<engine::Button>>& RegisteredButtons() const { return mRegisterBtnList; }
    const std::vector<engine::Ref<engine::Toggle>>& RegisteredToggles() const { return mRegisterToggleList; }

protected:
    /// Activates the view if it is not active.
    virtual void Show();
    /// Deactivates the view if it is active.
    virtual void Hide();

    std::vector<engine::Ref<engine::Button>> mRegisterBtnList;
    std::vector<engine::Ref<engine::Toggle>> mRegisterToggleList;

private:
    // Static: a listener must not outlive-reference its window (the button may outlive it).
    static void PlayButtonSound() {}
    static void PlayToggleSound(bool value);
};
