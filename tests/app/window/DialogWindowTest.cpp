// The dialog flow every popup shares, on a bare dialog over the shipped energy popup's view (its mask,
// animator and clip-end relay): the mask over each clip, the kept callbacks run once at the clip's end,
// the "show" layout value, hearing the clip ends only while shown, and closing from the hide callback
// so the window stays registered and opens again; without an animator each end comes at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/event/UIBuyEnergyAnimeHideEvent.h"
#include "app/event/UIBuyEnergyAnimeShowEvent.h"
#include "app/ui/UIManager.h"
#include "app/view/UIBuyEnergyPanel.h"
#include "app/window/DialogWindow.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/SortingLayers.h"
#include "framework/event/EventManager.h"
#include "tests/common/FrameStepper.h"

namespace {

using namespace Kettlemoor;

// Opens a minimal dialog through the UIManager, steps frames past its clips and compares what it
// recorded with the mask, visibility and listener counts. The dialog writes to a journal that the
// fixture owns and lends it through a static pointer. Its other statics choose the layout and
// whether an animator is used; they are read while the window opens, so a test sets them before
// Open. Clip ends arrive as events on the shared bus, which a test can also raise by hand.
constexpr const char* kName = "UIBuyEnergyPanel";

/// The flow and nothing else: shows with a chosen layout and records its callbacks.
class BareDialog : public DialogWindow<UIBuyEnergyAnimeShowEvent, UIBuyEnergyAnimeHideEvent> {
public:
    // The tests never construct the dialog themselves, only register its type, so settings and
    // results pass through statics.
    static inline std::vector<std::string>* journal = nullptr;
    static inline int layout = 1;
    static inline bool withAnimator = true;

    void Awake(const WindowParams& params) override {
        DialogWindow::Awake(params);
        panel = ObjPanel->GetComponent<UIBuyEnergyPanel>();
        // Passing null for the animator selects the path where there is no clip to wait for.
        BindDialogView(panel->ObjMask.Get(), withAnimator ? panel->AnimatorController.Get() : nullptr);
    }
    void OnShow(const WindowParams& params) override {
        DialogWindow::OnShow(params);
        OnAnimePanelShow([] { journal->push_back("shown"); }, layout);
    }
    void OnDisable() override {
        DialogWindow::OnDisable();
        // The hidden entry comes from the window being disabled, so it marks the real end of the
        // hide and not the request for it.
        journal->push_back("hidden");
    }
    bool Masked() const { return panel->ObjMask->activeSelf(); }
    bool Shown() const { return ObjPanel && ObjPanel->activeSelf(); }

    UIBuyEnergyPanel* panel = nullptr;
};

class DialogWindowTest : public ::testing::Test {
protected:
    DialogWindowTest() : oldRoot(engine::Resources::Root()) {
        // Statics outlive a test, so each one is set again here; otherwise a layout or animator
        // choice from one test would carry over to the next.
        BareDialog::journal = &journal;
        BareDialog::layout = 1;
        BareDialog::withAnimator = true;
        // The root has to point at the assets before the UIManager template is loaded below.
        engine::Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
        engine::SortingLayers::Reset();
        engine::Screen::SetResolution(1080, 1920);
        ui = engine::Instantiate(*engine::Resources::Load<engine::Template>("UI/UIManager"))->GetComponent<UIManager>();
        ui->Register<BareDialog>(UIRootType::TopWindow, kName);
        frames.Frames(1);
    }
    ~DialogWindowTest() override {
        engine::Resources::SetRoot(oldRoot);
        BareDialog::journal = nullptr;
    }
    // Gives null when no window opened or when it is of another type.
    BareDialog* Open() { return dynamic_cast<BareDialog*>(ui->OpenWindow(UIRootType::TopWindow, kName)); }
    size_t ShowListeners() { return EventManager::Instance()->ListenerCount<UIBuyEnergyAnimeShowEvent>(); }
    size_t HideListeners() { return EventManager::Instance()->ListenerCount<UIBuyEnergyAnimeHideEvent>(); }
    template <class E>
    static void Raise() {
        EventManager::Instance()->TriggerEvent<E>()->Trigger();
    }

    std::filesystem::path oldRoot;
    // As a member, the engine exists before the constructor body creates the UI and steps the
    // first frame.
    engine::Engine e;
    testkit::FrameStepper frames;
    UIManager* ui = nullptr;
    std::vector<std::string> journal;
};

TEST_F(DialogWindowTest, TheShowClipRunsUnderTheMaskAndItsCallbackOnceAtItsEnd) {
    BareDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Masked());
    EXPECT_EQ(dialog->panel->AnimatorController->GetInteger("show"), 1);
    frames.Seconds(0.1);
    EXPECT_TRUE(journal.empty()) << "not before the clip ends";
    // With the 0.1 s before, 0.6 s or 36 frames have passed, so the show clip must end between 0.1
    // s and 0.6 s.
    frames.Seconds(0.5);
    EXPECT_FALSE(dialog->Masked());
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));

    Raise<UIBuyEnergyAnimeShowEvent>();  // a stray second end
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"})) << "the kept callback runs once";
}

TEST_F(DialogWindowTest, TheShowValueIsTheLayoutAsked) {
    BareDialog::layout = 2;
    BareDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->panel->AnimatorController->GetInteger("show"), 2);
}

TEST_F(DialogWindowTest, HidingClosesFromItsCallbackAndTheNextOpenShowsTheSameWindowAgain) {
    BareDialog* dialog = Open();
    frames.Seconds(0.6);
    // Drops the shown entry, so that the later check sees only what hiding records.
    journal.clear();

    // This call only starts the hide: the window stays visible under its mask until the clip ends.
    dialog->HideAndClose();
    EXPECT_TRUE(dialog->Masked()) << "covered while the hide clip plays";
    EXPECT_TRUE(dialog->Shown());
    frames.Seconds(0.6);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden"}));
    EXPECT_FALSE(dialog->Shown());
    EXPECT_FALSE(dialog->Masked());
    EXPECT_EQ(ui->FindWindow(UIRootType::TopWindow, kName), dialog) << "hidden, still registered on its root";

    journal.clear();
    // The same pointer comes back, so the window is reused and not built a second time.
    EXPECT_EQ(Open(), dialog);
    EXPECT_TRUE(dialog->Shown());
    EXPECT_TRUE(dialog->Masked());
    frames.Seconds(0.6);
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));
}

TEST_F(DialogWindowTest, ItHearsItsClipEndsOnlyWhileShown) {
    // The bus is shared, so listeners are compared with the count before opening and not with
    // fixed numbers.
    const size_t show0 = ShowListeners(), hide0 = HideListeners();
    BareDialog* dialog = Open();
    EXPECT_EQ(ShowListeners(), show0 + 1);
    EXPECT_EQ(HideListeners(), hide0 + 1);
    frames.Seconds(0.6);
    dialog->HideAndClose();
    frames.Seconds(0.6);
    EXPECT_EQ(ShowListeners(), show0);
    EXPECT_EQ(HideListeners(), hide0);

    journal.clear();
    Raise<UIBuyEnergyAnimeHideEvent>();
    EXPECT_TRUE(journal.empty()) << "a hidden dialog ignores clip ends";
}

TEST_F(DialogWindowTest, WithoutAnAnimatorEachEndComesAtOnce) {
    // Read in Awake, so it must be set before the first open.
    BareDialog::withAnimator = false;
    BareDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // No frame is stepped in this test: the callbacks run inside Open and HideAndClose themselves,
    // and the mask is already off when each returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));
    EXPECT_FALSE(dialog->Masked());
    dialog->HideAndClose();
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(dialog->Shown());
    EXPECT_FALSE(dialog->Masked());
    EXPECT_EQ(ui->FindWindow(UIRootType::TopWindow, kName), dialog);
}

}  // namespace
