#pragma once
// The map overlay on the main menu's shared fixture: the shipped overlay template on the window root,
// the energy manager bound to the fresh save, and the feature windows it opens replaced by plain ones
// that only count their opens.
#include <map>
#include <string>

#include "app/economy/PlayerEnergyManager.h"
#include "app/view/UIWorldMapPanel.h"
#include "meta/hud/UIWorldMap.h"
#include "tests/meta/MetaFixture.h"

namespace hudtest {
using namespace metatest;

inline std::map<std::string, int>& Opens() {
    static std::map<std::string, int> opens;
    return opens;
}

/// A feature window without a view of its own: it notes that it was opened.
class CountingWindow : public Window {
public:
    void OnShow(const WindowParams& params) override {
        Window::OnShow(params);
        ++Opens()[Name];
    }
};

class HudFixture : public MetaFixture {
protected:
    static constexpr const char* OverlayName = "UIWorldMapPanel";

    void SetUp() override {
        MetaFixture::SetUp();
        Opens().clear();
        Kettlemoor::PlayerEnergyManager::Instance()->Init();
    }
    void TearDown() override {
        Kettlemoor::PlayerEnergyManager::Instance()->StopRecoverEnergyCountDown();
        Opens().clear();
        MetaFixture::TearDown();
    }

    /// The feature windows as plain views of their own names on the top-window root.
    void StandInFeatureWindows() {
        for (const char* name : {"UICurrencyStorePanel", "UIShopPanel", "UITurnTablePanel", "UIOnlineRewardPanel",
                                 "UIEndlessRewardBoxPanel"}) {
            Override(std::string("UI/Panel/") + name + ".json",
                     std::string(R"({"name": ")") + name +
                         R"(", "active": false, "components": [{"type": "RectTransform"}]})");
            manager->Register<CountingWindow>(UIRootType::TopWindow, name);
        }
    }

    UIWorldMap* OpenOverlay() {
        overlay = Open<UIWorldMap>(OverlayName);
        frames.Frames(1);
        return overlay;
    }
    void ShowAgain() {
        manager->OpenWindow(UIRootType::Window, OverlayName, true);
        frames.Frames(1);
    }
    UIWorldMapPanel& Panel() { return *overlay->MainPanel(); }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }

    UIWorldMap* overlay = nullptr;
};

}  // namespace hudtest
