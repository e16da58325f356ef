// The coming-soon and unlock notices on their shipped templates: either button hides them, kept for the
// next open; the unlock notice runs its registered step once when hidden.

#include <gtest/gtest.h>

#include "meta/menu/UIComingSoon.h"
#include "meta/menu/UIUnlock.h"
#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;

// Opens each notice on the top-window root and clicks its buttons through their onClick events.
// Hiding leaves the window registered and alive, so the tests reopen the same object and can check
// what it carried over from the previous show.
class NoticesTest : public MetaFixture {
protected:
    NoticesTest() : MetaFixture(UIRootType::TopWindow) {}
    bool Shown(Window* w) { return w->ObjPanel && w->ObjPanel->activeSelf(); }
};

TEST_F(NoticesTest, EitherButtonHidesTheComingSoonNotice) {
    auto* notice = Open<UIComingSoon>("UIComingSoonPanel");
    ASSERT_NE(notice, nullptr);
    auto* panel = notice->ObjPanel->GetComponent<UIComingSoonPanel>();
    for (engine::Button* button : {panel->BtnComingSoon.Get(), panel->BtnClose.Get()}) {
        ASSERT_NE(button, nullptr);
        // The previous round's click hid the notice, so each button needs a fresh open.
        manager->OpenWindow(UIRootType::TopWindow, "UIComingSoonPanel");
        EXPECT_TRUE(Shown(notice));
        button->onClick().Invoke();
        EXPECT_FALSE(Shown(notice));
        EXPECT_EQ(manager->FindWindow(UIRootType::TopWindow, "UIComingSoonPanel"), notice) << "kept";
    }
}

TEST_F(NoticesTest, TheUnlockNoticeRunsItsStepOnceWhenHidden) {
    auto* notice = Open<UIUnlock>("UIUnlockPanel");
    ASSERT_NE(notice, nullptr);
    int ran = 0;
    notice->RegisterUnlockEvent([&] { ++ran; });
    notice->ObjPanel->GetComponent<UIUnlockPanel>()->BtnUnlock->onClick().Invoke();
    EXPECT_FALSE(Shown(notice));
    EXPECT_EQ(ran, 1);
    // Reopened without registering a step again, so a step that survived the first hide would
    // raise the count to 2.
    manager->OpenWindow(UIRootType::TopWindow, "UIUnlockPanel");
    notice->ObjPanel->GetComponent<UIUnlockPanel>()->BtnClose->onClick().Invoke();
    EXPECT_EQ(ran, 1) << "cleared after it ran";
}

}  // namespace
