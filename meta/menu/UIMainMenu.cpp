/*
 * Runs the main menu: it keeps one tab window open by name in mCurSelectedPanel and swaps it when
 * the button bar reports a change. OnShow sets the captions, starts the bar on the map tab, opens
 * that tab, refreshes the red dots and then runs the map's pending sequence. Two events steer the
 * menu from outside while it is shown: one moves the bar's selection, the other gives way to the
 * upgrade panel. Listening begins at the end of OnShow and stops in OnDisable and in the
 * destructor.
 */
#include "meta/menu/UIMainMenu.h"

#include <vector>

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_ActivityCommonClick.h"
#include "app/economy/RedPointManager.h"
#include "app/economy/UpgradeManager.h"
#include "app/fsm/GameFsmMainScene.h"
#include "app/ui/UIManager.h"
#include "app/view/UIMainMenuPanel.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/PassCheckLocalDataManager.h"
#include "data/tables/LevelData.h"
#include "data/world/WorldDataManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ConStrUI.h"
#include "meta/map/WorldMapManager.h"
#include "meta/menu/BottomBtnController.h"

namespace {

void SetCaption(LocalizeStringHandler* handler, const char* key) {
    if (handler) handler->SetText(key);
}

// Gives the word reported for a tab click. Tabs without a word, such as the map and the settings,
// yield null, and ChangeMainMenuUIPanel then sends nothing.
const char* AnalyticsWord(MainMenuBtnEnum btnEnum) {
    switch (btnEnum) {
        case MainMenuBtnEnum::PassCheck:
            return "Reward";
        case MainMenuBtnEnum::Dairy:
            return "Daily";
        case MainMenuBtnEnum::Task:
            return "Task";
        default:
            return nullptr;
    }
}

/// A tab window can open when it is already made or its template ships; a build without one of the
/// tabs (the map overlay in a partial build) slides in nothing rather than logging at every show.
bool TabAvailable(UIManager* ui, const std::string& name) {
    if (ui->FindWindow(UIRootType::Window, name)) return true;
    return engine::Resources::FindFile("UI/Panel/" + name, {".json"}).has_value();
}

}  // namespace

// Covers a menu destroyed without having been disabled, so that the event bus is not left with a
// listener that no longer exists.
UIMainMenu::~UIMainMenu() { StopListening(); }

void UIMainMenu::Awake(const WindowParams& paramList) {
    Window::Awake(paramList);
    if (!mMainPanel && ObjPanel) mMainPanel = ObjPanel->GetComponent<UIMainMenuPanel>();
    if (UIMainMenuPanel* panel = mMainPanel.Get())
        AddButtonClickListener(panel->BtnDebug.Get(), [this] { OnClickDebug(); });
}

void UIMainMenu::OnShow(const WindowParams& paramList) {
    Window::OnShow(paramList);
    UIMainMenuPanel* panel = mMainPanel.Get();
    if (panel) {
        SetCaption(panel->StrRewardOnSelected.Get(), "key_main4");
        SetCaption(panel->StrRewardUnSelected.Get(), "key_main4");
        SetCaption(panel->StrDailyOnSelected.Get(), "key_main5");
        SetCaption(panel->StrDailyUnSelected.Get(), "key_main5");
        SetCaption(panel->StrCookingOnSelected.Get(), "key_main6");
        SetCaption(panel->StrCookingUnSelected.Get(), "key_main6");
        SetCaption(panel->StrTaskOnSelected.Get(), "key_main7");
        SetCaption(panel->StrTaskUnSelected.Get(), "key_main7");
        SetCaption(panel->StrConfigOnSelected.Get(), "key_main8");
        SetCaption(panel->StrConfigUnSelected.Get(), "key_main8");
        if (panel->BtnDebug) panel->BtnDebug->gameObject()->SetActive(GameFsmMainScene::IsDebugMode());
    }
    // The name is emptied before the bar is set up, so a tab change made during that set-up would
    // find no old tab to slide out.
    mCurSelectedPanel.clear();
    if (BottomBtnController* bar = panel ? panel->BottomController.Get() : nullptr)
        bar->Init(this, MainMenuBtnEnum::Cooking);

    mCurSelectedPanel = ConStrUI::WorldMapPanel;
    if (UIManager* ui = UIManager::Current(); ui && TabAvailable(ui, mCurSelectedPanel))
        // Put back in place, not slid: a map tab hidden after sliding out would otherwise show off screen.
        if (Window* map = ui->OpenWindow(UIRootType::Window, mCurSelectedPanel, true))
            map->ShowOpenAnime({0, 0, 0}, {0, 0, 0});

    // CheckMapLogic only hands back the sequence here. It runs further down, after the pass record
    // and the red dots are up to date, so whatever it opens appears over a refreshed menu. Without
    // a map manager, or with nothing to play, it stays null and is skipped.
    WorldMapManager* map = WorldMapManager::Instance();
    WorldMapManager::Action sequence = map ? map->CheckMapLogic() : nullptr;

    LocalData* local = DataManager::CurrentLocalData();
    if (PassCheckLocalDataManager* pass = local ? local->PassCheckLocalDataManagerAgent() : nullptr)
        pass->UpdatePassCheckLocalData(PassedPassCheckId());
    Kettlemoor::RedPointManager* dots = Kettlemoor::RedPointManager::Instance();
    dots->RefreshPassCheckRedPoint();
    dots->RefreshDailyRedPoint();
    dots->RefreshTaskRedPoint();

    if (sequence) sequence();

    EventManager* bus = EventManager::Instance();
    bus->AddListening<Kettlemoor::TriggerMainMenuBtnEvent>(this);
    bus->AddListening<Kettlemoor::OpenUpgradePanelEvent>(this);
}

void UIMainMenu::OnDisable() {
    Window::OnDisable();
    StopListening();
}

void UIMainMenu::OnClose() {
    // The bar was given this menu as its owner in OnShow; it must let go before the window closes,
    // or a later click could reach a closed menu.
    if (UIMainMenuPanel* panel = mMainPanel.Get())
        if (BottomBtnController* bar = panel->BottomController.Get()) bar->ForgetOwner();
    Window::OnClose();
}

void UIMainMenu::StopListening() {
    EventManager* bus = EventManager::Instance();
    bus->RemoveListening<Kettlemoor::TriggerMainMenuBtnEvent>(this);
    bus->RemoveListening<Kettlemoor::OpenUpgradePanelEvent>(this);
}

void UIMainMenu::OnClickDebug() {
    if (UIManager* ui = UIManager::Current()) ui->OpenWindow(UIRootType::TopWindow, ConStrUI::DebugPanel);
}

const char* UIMainMenu::TabWindowName(MainMenuBtnEnum btnEnum) {
    switch (btnEnum) {
        case MainMenuBtnEnum::PassCheck:
            return ConStrUI::PassCheckPanel;
        case MainMenuBtnEnum::Dairy:
            return ConStrUI::DailyPanel;
        case MainMenuBtnEnum::Cooking:
            return ConStrUI::WorldMapPanel;
        case MainMenuBtnEnum::Task:
            return ConStrUI::TaskPanel;
        case MainMenuBtnEnum::Config:
            return ConStrUI::MainMenuConfigPanel;
        default:
            return "";
    }
}

// The direction's sign sets both ends of the slide. With panelMoveDir 1 the old tab goes from its
// place to x = 720 while the new one starts at -720 and ends at 0; with -1 the two sides swap. The
// bar's last button is not needed, because the tab to close is known from mCurSelectedPanel.
void UIMainMenu::ChangeMainMenuUIPanel(MainMenuBtnEnum newBtnEnum, MainMenuBtnEnum /*lastBtnEnum*/, int panelMoveDir) {
    const std::string next = TabWindowName(newBtnEnum);
    if (next.empty()) return;
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    const float distance = TabSlideDistance * static_cast<float>(panelMoveDir);
    if (!mCurSelectedPanel.empty()) {
        if (Window* open = ui->FindWindow(UIRootType::Window, mCurSelectedPanel)) {
            // The name is captured by copy because mCurSelectedPanel already holds the next tab
            // when the slide ends. The manager is looked up again at that moment, since it may be
            // gone by then.
            open->ShowCloseAnime({distance, 0, 0}, [name = mCurSelectedPanel] {
                if (UIManager* manager = UIManager::Current())
                    manager->CloseWindow(UIRootType::Window, name, true, false);
            });
        }
        mCurSelectedPanel.clear();
    }
    // Recorded even when the tab cannot be opened. The next change then finds no window under this
    // name and simply skips the slide out.
    mCurSelectedPanel = next;
    if (TabAvailable(ui, next))
        if (Window* window = ui->OpenWindow(UIRootType::Window, next, true))
            window->ShowOpenAnime({-distance, 0, 0}, {0, 0, 0});
    // The click is reported whether or not the tab's window could be opened.
    if (const char* word = AnalyticsWord(newBtnEnum)) {
        ChannelEventData_ActivityCommonClick data;
        data.SetActioniType(std::string(word));
        if (AdManager* ads = AdManager::Instance()) ads->SendEvent_ActivityCommonClick(&data);
    }
}

// Falls back to the zero vector when the view or its task button is missing.
engine::Vector3 UIMainMenu::GetTaskIconPos() const {
    UIMainMenuPanel* panel = mMainPanel.Get();
    return panel && panel->TransBtnTask ? panel->TransBtnTask->position() : engine::Vector3{};
}

void UIMainMenu::OnNotify(Kettlemoor::TriggerMainMenuBtnEvent& e) {
    UIMainMenuPanel* panel = mMainPanel.Get();
    if (BottomBtnController* bar = panel ? panel->BottomController.Get() : nullptr)
        bar->RefreshBottomBtnUI(e.SelectedBtnType);
}

// The open tab is closed at once, without a slide, and its name cleared, so the menu no longer
// counts a tab as open. The upgrade panel is opened before the menu hides itself, and it is passed
// the menu's panel name.
void UIMainMenu::OnNotify(Kettlemoor::OpenUpgradePanelEvent& e) {
    UIManager* ui = UIManager::Current();
    if (ui && !mCurSelectedPanel.empty()) ui->CloseWindow(UIRootType::Window, mCurSelectedPanel, true, false);
    mCurSelectedPanel.clear();
    Kettlemoor::UpgradeManager::Instance()->OpenUpgradePanel(e.StageId, ConStrUI::MainMenuPanel);
    if (ui) ui->CloseWindow(UIRootType::TopWindow, this, true, false);
}

// Walks the tiers in table order and stops at the first one not reached, so the rows must be
// sorted by rising PassedLevelCount. With tiers at 5, 10 and 15 and level 12, the first two pass,
// the third stops the loop, and the second row's Id is returned. Without a level node the level
// counts as 0, which still reaches a tier that asks for 0.
int UIMainMenu::PassedPassCheckId() {
    const WorldLevelDataInfo* node = WorldDataManager::Instance()->GetLatestLevelDataInfo(true);
    const LevelData* first = node ? node->FirstLevelData() : nullptr;
    const int level = first ? first->Level : 0;
    int passedId = -1;
    if (const std::vector<PassCheckData>* rows = Kettlemoor::CommonFormManager::GetPassCheckDataList())
        for (const PassCheckData& row : *rows) {
            if (level < row.PassedLevelCount) break;
            passedId = row.Id;
        }
    return passedId;
}
