/*
 * Gives windows their default steps: opening and hiding go through the virtual Show and Hide, so a
 * subclass that overrides those changes OnShow, OnDisable and ShowCloseAnime too. Buttons and
 * toggles pass through the Add...ClickListener methods, which record them in two lists; OnClose
 * uses the lists to detach the listeners again.
 */
#include "framework/ui/Window.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

bool Window::SendUIMessage(UIEvent, const WindowParams&) { return true; }
void Window::Awake(const WindowParams&) {}
void Window::OnShow(const WindowParams&) { Show(); }
void Window::OnUpdate() {}
void Window::OnDisable() { Hide(); }

void Window::OnClose() {
    // The listeners go first, because the removal walks the lists that are cleared next.
    RemoveAllBtnListener();
    RemoveAllToggleListener();
    mRegisterBtnList.clear();
    mRegisterToggleList.clear();
}

Window* Window::ShowOpenAnime(const engine::Vector3&, const engine::Vector3&) { return this; }

void Window::ShowCloseAnime(const engine::Vector3&, std::function<void()> callback) {
    Hide();
    // The view is already hidden when callback runs. The test matters because calling an empty
    // std::function throws.
    if (callback) callback();
}

void Window::Show() {
    engine::GameObject* view = ObjPanel.Get();
    // IsActive changes only together with a real switch of the view, here and in Hide.
    if (!view || view->activeSelf()) return;
    view->SetActive(true);
    IsActive = true;
}

void Window::Hide() {
    engine::GameObject* view = ObjPanel.Get();
    if (!view || !view->activeSelf()) return;
    view->SetActive(false);
    IsActive = false;
}

void Window::AddButtonClickListener(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Registering a button again keeps its single entry, but its listeners are still replaced
    // below.
    if (std::find(mRegisterBtnList.begin(), mRegisterBtnList.end(), engine::Ref<engine::Button>(button)) ==
        mRegisterBtnList.end())
        mRegisterBtnList.emplace_back(button);
    // Clearing before adding keeps a second registration from making one click run two actions.
    button->onClick().RemoveAllListeners();
    if (action) button->onClick().AddListener(std::move(action));
    button->onClick().AddListener([] { PlayButtonSound(); });
}

void Window::AddToggleClickListener(engine::Toggle* toggle, std::function<void(bool)> action) {
    if (!toggle) return;
    if (std::find(mRegisterToggleList.begin(), mRegisterToggleList.end(), engine::Ref<engine::Toggle>(toggle)) ==
        mRegisterToggleList.end())
        mRegisterToggleList.emplace_back(toggle);
    toggle->onValueChanged().RemoveAllListeners();
    if (action) toggle->onValueChanged().AddListener(std::move(action));
    toggle->onValueChanged().AddListener([](bool value) { PlayToggleSound(value); });
}

void Window::RemoveAllBtnListener() {
    for (const engine::Ref<engine::Button>& b : mRegisterBtnList)
        if (engine::Button* button = b.Get()) button->onClick().RemoveAllListeners();
}

void Window::RemoveAllToggleListener() {
    for (const engine::Ref<engine::Toggle>& t : mRegisterToggleList)
        if (engine::Toggle* toggle = t.Get()) toggle->onValueChanged().RemoveAllListeners();
}

void Window::PlayToggleSound(bool) { engine::Log::Info("PlayToggleSound"); }

bool Window::ChangeImageSprite(const std::string& path, engine::Image* image, bool setNativeSize) {
    if (!image) return false;
    // Both failing returns come before SetSprite, so a failed change leaves the image's present
    // sprite in place.
    engine::SpritePtr sprite = engine::Sprites::Load(path);
    // A missing picture would load as a labelled placeholder; here it counts as no sprite.
    if (!sprite || sprite->placeholder) return false;
    if (image->sprite()) image->SetSprite(nullptr);
    image->SetSprite(sprite);
    if (setNativeSize) image->SetNativeSize();
    return true;
}
