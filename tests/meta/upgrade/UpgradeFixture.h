#pragma once
// The upgrade window on the shipped stage tables and template, opened the way the game opens it
// (UpgradeManager), with helpers for the save's progress and coins and the cards' state.

#include <string>
#include <vector>

#include "app/economy/UpgradeManager.h"
#include "data/save/StageLocalData.h"
#include "meta/upgrade/UILevelUp.h"
#include "meta/upgrade/UIUpgrade.h"
#include "meta/upgrade/UIUpgradeItem.h"
#include "tests/meta/MetaFixture.h"

namespace upgradetest {

class UpgradeFixture : public metatest::MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        manager->Register<UIUpgrade>(UIRootType::Window, "UIUpgradePanel");
    }

    StageLocalData* Stage(int stageId) { return Data().StageLocalDataManagerAgent()->GetData(stageId, true); }
    void Pass(std::initializer_list<int> levelIds) {
        for (int id : levelIds) Stage(id / 100000)->SetLevelPassed(id);
    }
    void SetCoins(int coins) { Data().CurrencyLocalDataAgent()->SetCoin(coins); }

    /// Opens the stage's window as the map's marker does, and lets the cards pop in.
    UIUpgrade* OpenStage(int stageId, float settleSeconds = 1.0f) {
        Kettlemoor::UpgradeManager::Instance()->OpenUpgradePanel(stageId, "UIMainMenuPanel");
        auto* window = dynamic_cast<UIUpgrade*>(manager->FindWindow(UIRootType::Window, "UIUpgradePanel"));
        EXPECT_NE(window, nullptr);
        if (settleSeconds > 0) frames.Seconds(settleSeconds);
        return window;
    }
    void HideWindow() { manager->CloseWindow(UIRootType::Window, "UIUpgradePanel", true, false); }

    static std::vector<UIUpgradeItem*> Cards(UIUpgrade* window) {
        std::vector<UIUpgradeItem*> out;
        for (const auto& ref : window->MainPanel()->UpgradeItemList) out.push_back(ref.Get());
        return out;
    }
    static bool Active(engine::GameObject* go) { return go && go->activeSelf(); }
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static int StarsShown(const std::vector<engine::Ref<UpgradeStarItem>>& stars) {
        int n = 0;
        for (const auto& star : stars)
            if (star && Active(star->ObjStar.Get())) ++n;
        return n;
    }
    static void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick().Invoke();
    }
    bool Tipped(const std::string& key) const { return log.Contains(engine::LogLevel::Info, "Tip: " + key); }
};

}  // namespace upgradetest
