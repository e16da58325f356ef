#pragma once
// The show and hide flow every dialog window shares (the purchase popups, the level's dialogs, the
// meta game's popups).
//
// Showing turns the view's input mask on, sets the animator's integer "show" (1, or the layout asked
// for) and keeps one callback; the window's show-end event (raised by the view's animation relay at
// the end of the clip) turns the mask off and runs the kept callback once. Hiding is the same with the
// trigger "hide" and the hide-end event. Without a running animator the end is reported at once, so a
// dialog never waits for an end that will not come. The window hears its two events from OnShow to
// OnDisable, and closes itself from the hide callback through the window manager, hidden and kept
// registered, so the next open shows it again.
//
//   class UIPause : public DialogWindow<UIPauseAnimeShowEvent, UIPauseAnimeHideEvent> { ... };
//   Awake:        BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
//   OnShow:       DialogWindow::OnShow(params); ... OnAnimePanelShow(nullptr);
//   close button: HideAndClose();

#include <functional>

#include "app/window/DialogFlow.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "framework/event/EventManager.h"
#include "framework/event/IEventHandler.h"
#include "framework/ui/Window.h"

namespace Kettlemoor {

/// The flow without its event classes: mask, animations, kept callbacks and the close step.
class DialogWindowBase : public Window {
public:
    /// Mask on, animator integer "show" = showValue; the callback runs once when the show clip ends.
    void OnAnimePanelShow(std::function<void()> callback, int showValue = 1);
    /// Mask on, trigger "hide"; the callback runs once when the hide clip ends.
    void OnAnimePanelHide(std::function<void()> callback);
    /// The end of the show clip: mask off, then the kept callback (once).
    void OnAnimePanelShowCallback();
    /// The end of the hide clip: mask off, then the kept callback (once).
    void OnAnimePanelHideCallback();
    void ShowMask();
    void HideMask();

    /// Hide clip, then the close step.
    void HideAndClose();
    /// Hidden through the window manager, on the root that holds the window, kept registered. Without a
    /// manager the window hides itself.
    void CloseDialog();

    /// Forgets the kept callbacks (a hidden dialog has no clip ending for them).
    void OnDisable() override;

protected:
    /// The view's input mask and animator; either may be missing (no mask to switch, ends at once).
    void BindDialogView(engine::GameObject* mask, engine::Animator* animator);

private:
    DialogFlow mDialogFlow;
};

/// A dialog hearing its own show-end and hide-end events.
template <class ShowEvent, class HideEvent>
class DialogWindow : public DialogWindowBase, public IEventHandler<ShowEvent>, public IEventHandler<HideEvent> {
public:
    ~DialogWindow() override { StopDialogListening(); }

    /// Shows the view and starts hearing the two clip ends.
    void OnShow(const WindowParams& paramList) override {
        DialogWindowBase::OnShow(paramList);
        EventManager* bus = EventManager::Instance();
        bus->AddListening<ShowEvent>(this);
        bus->AddListening<HideEvent>(this);
    }
    /// Stops hearing them, then hides the view.
    void OnDisable() override {
        StopDialogListening();
        DialogWindowBase::OnDisable();
    }

    void OnNotify(ShowEvent&) override { OnAnimePanelShowCallback(); }
    void OnNotify(HideEvent&) override { OnAnimePanelHideCallback(); }

private:
    void StopDialogListening() {
        EventManager* bus = EventManager::Instance();
        bus->RemoveListening<ShowEvent>(this);
        bus->RemoveListening<HideEvent>(this);
    }
};

}  // namespace Kettlemoor
