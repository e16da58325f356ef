#pragma once
// The main menu on the shipped templates: the menu on the top-window root, its tab windows on the window
// root, the map tab and the upgrade window as plain stand-ins (their own windows come with the map
// overlay and the upgrade features).

#include <string>

#include "app/economy/UpgradeManager.h"
#include "app/view/UIMainMenuPanel.h"
#include "meta/daily/UIDaily.h"
#include "meta/menu/BottomBtnController.h"
#include "meta/menu/MainMenuTabWindow.h"
#include "meta/menu/UIMainMenu.h"
#include "meta/menu/UIMainMenuConfig.h"
#include "meta/pass/UIPassCheck.h"
#include "meta/task/UITask.h"
#include "tests/meta/MetaFixture.h"

namespace menutest {

using namespace metatest;

/// The map tab: slides like every tab.
class StandInMapTab : public MainMenuTabWindow {};
/// The upgrade window: shows and hides only.
class StandInUpgrade : public Window {};

inline const char* kPlainWindow = R"({"name": "%s", "active": false, "components": [{"type": "RectTransform",
  "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}}]})";

class MenuFixture : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        Override("UI/Panel/UIWorldMapPanel.json", Plain("UIWorldMapPanel"));
        Override("UI/Panel/UIUpgradePanel.json", Plain("UIUpgradePanel"));
        manager->Register<UIMainMenu>(UIRootType::TopWindow, "UIMainMenuPanel");
        manager->Register<StandInMapTab>(UIRootType::Window, "UIWorldMapPanel");
        manager->Register<UIPassCheck>(UIRootType::Window, "UIPassCheckPanel");
        manager->Register<UIDaily>(UIRootType::Window, "UIDailyPanel");
        manager->Register<UITask>(UIRootType::Window, "UITaskPanel");
        manager->Register<UIMainMenuConfig>(UIRootType::Window, "UIMainMenuConfigPanel");
        manager->Register<StandInUpgrade>(UIRootType::Window, "UIUpgradePanel");
    }
    static std::string Plain(const std::string& name) {
        std::string text = kPlainWindow;
        text.replace(text.find("%s"), 2, name);
        return text;
    }
    UIMainMenu* OpenMenu() {
        menu = dynamic_cast<UIMainMenu*>(manager->OpenWindow(UIRootType::TopWindow, "UIMainMenuPanel", true));
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    BottomBtnController* Bar() const { return menu->MainPanel()->BottomController.Get(); }
    BottomBtnItem* Button(MainMenuBtnEnum btn) const {
        for (const auto& item : Bar()->BottomBtnItemList)
            if (item && item->BtnEnum == btn) return item.Get();
        return nullptr;
    }
    Window* Tab(const std::string& name) const { return manager->FindWindow(UIRootType::Window, name); }
    bool Shown(const std::string& name) const {
        Window* w = Tab(name);
        return w && w->ObjPanel && w->ObjPanel->activeSelf();
    }
    float TabX(const std::string& name) const { return Tab(name)->TransPanel->localPosition().x; }
    /// The analytics clicks the host was told of.
    size_t Clicks() const { return host.CallCount("RecordBrevantonEvent"); }

    UIMainMenu* menu = nullptr;
};

}  // namespace menutest
