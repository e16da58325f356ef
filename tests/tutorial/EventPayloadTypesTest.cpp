// The event classes carry enumerations that level play, the meta game and the tutorial own; the
// declarations the events use must agree with the owners' definitions.
#include <gtest/gtest.h>

#include "app/event/GuidePropEvent.h"
#include "app/event/StartGuideEvent.h"
#include "app/event/TriggerMainMenuBtnEvent.h"
#include "framework/event/EventManager.h"
#include "level/LevelExternalPropEnum.h"
#include "meta/menu/MainMenuBtnEnum.h"
#include "tutorial/GuideEnum.h"

namespace {

TEST(EventPayloadTypesTest, OwnersEnumerationsTravelInTheEvents) {
    // The listener writes to this local by reference, so it has to be removed before the test
    // returns; the event manager is reached through a shared instance.
    GuideEnum received = GuideEnum::None;
    auto* listener = EventManager::Instance()->AddListening<Kettlemoor::StartGuideEvent>(
        std::function<void(Kettlemoor::StartGuideEvent&)>(
            [&](Kettlemoor::StartGuideEvent& e) { received = e.GuideType; }));
    // Data fills the payload and Trigger delivers it before returning, so the result can be
    // checked on the next line without a tick.
    EventManager::Instance()->TriggerEvent<Kettlemoor::StartGuideEvent>()->Data(GuideEnum::GameInside, 7).Trigger();
    EXPECT_EQ(received, GuideEnum::GameInside);
    EventManager::Instance()->RemoveListening<Kettlemoor::StartGuideEvent>(listener);

    // This event and the next are filled but not triggered; only their payloads are looked at.
    auto prop = EventManager::Instance()->TriggerEvent<Kettlemoor::GuidePropEvent>();
    EXPECT_EQ(static_cast<int>(prop->PropType), 0) << "payloads start zeroed";
    prop->Data(LevelExternalPropEnum::None);
    EXPECT_EQ(prop->PropType, LevelExternalPropEnum::None);
    auto button = EventManager::Instance()->TriggerEvent<Kettlemoor::TriggerMainMenuBtnEvent>();
    button->Data(MainMenuBtnEnum::Task);
    // Comparing the number shows that the event's declaration and the owner's definition give Task
    // the same value.
    EXPECT_EQ(static_cast<int>(button->SelectedBtnType), 3);
}

}  // namespace
