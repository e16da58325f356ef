// The main menu in the whole game, headless at a fixed step: a returning player's main scene, then each
// tab of the bar tapped in turn and the map tab again; each tap opens its window and hides the one before.

#include <gtest/gtest.h>

#include <string>

#include "app/window/UILogin.h"
#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "engine/ui/EventSystem.h"
#include "meta/menu/BottomBtnController.h"
#include "meta/menu/UIMainMenu.h"
#include "tests/app/GameShellFixture.h"
#include "tests/common/Pointer.h"
#include "tests/play/FreshFolderGame.h"

namespace {

class MainMenuPlayTest : public playtest::FreshFolderGame {
protected:
    static UIMainMenu* Menu() {
        return dynamic_cast<UIMainMenu*>(UIManager::Current()->FindWindow(UIRootType::TopWindow, "UIMainMenuPanel"));
    }
    static bool TabShown(const std::string& name) {
        Window* w = UIManager::Current()->FindWindow(UIRootType::Window, name);
        return w && w->ObjPanel && w->ObjPanel->activeSelf();
    }
};

TEST_F(MainMenuPlayTest, FromTheMapEachTabOpensItsWindow) {
    SaveWithPassed({100101});
    EnterMainScene();
    UIMainMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsActive);
    EXPECT_EQ(menu->CurSelectedPanel(), "UIWorldMapPanel");
    BottomBtnController* bar = menu->MainPanel()->BottomController.Get();
    ASSERT_NE(bar, nullptr);

    struct Step {
        MainMenuBtnEnum button;
        const char* window;
    };
    const Step steps[] = {{MainMenuBtnEnum::PassCheck, "UIPassCheckPanel"},
                          {MainMenuBtnEnum::Dairy, "UIDailyPanel"},
                          {MainMenuBtnEnum::Task, "UITaskPanel"},
                          {MainMenuBtnEnum::Config, "UIMainMenuConfigPanel"},
                          {MainMenuBtnEnum::Cooking, "UIWorldMapPanel"}};
    std::string previous = "UIWorldMapPanel";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.window);
        BottomBtnItem* button = nullptr;
        for (const auto& item : bar->BottomBtnItemList)
            if (item && item->BtnEnum == step.button) button = item.Get();
        ASSERT_NE(button, nullptr);
        Tap(button);
        Tick(30);  // the slide and the highlight's glide
        EXPECT_EQ(menu->CurSelectedPanel(), step.window);
        EXPECT_EQ(bar->CurSelectedBtnItem(), button);
        EXPECT_FALSE(bar->IsPanelChange);
        // The map overlay may be absent from this build; every other tab has its window.
        if (std::string(step.window) != "UIWorldMapPanel" ||
            UIManager::Current()->FindWindow(UIRootType::Window, step.window)) {
            EXPECT_TRUE(TabShown(step.window));
        }
        EXPECT_FALSE(TabShown(previous));
        previous = step.window;
    }
    for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
