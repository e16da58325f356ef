/*
 * Runs one guide step on the world map or in a main-scene window. OnStepBegin looks up the target
 * named by the step's action and asks the handler to cut the mask and place the finger there. The
 * step ends when mIsStepFinished is raised: by the handler, by OnStepEvent, by the unlock callback
 * or by PassMissing. Several actions apply only to a particular guide, so the handler sets
 * mGuideType before the step begins.
 */
#include "tutorial/outside/GameOutsideGuideStepRunner.h"

#include <charconv>
#include <string_view>

#include "app/ui/UIManager.h"
#include "app/ui/UIRootType.h"
#include "data/tables/GuideStepDataBase.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "level/window/UILevelSelected.h"
#include "meta/map/NextAndPrevWorldRoot.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "meta/map/point/LevelPoint.h"
#include "meta/map/point/UpgradePointItem.h"
#include "meta/upgrade/UIUpgrade.h"
#include "meta/upgrade/UIUpgradeItem.h"
#include "tutorial/outside/GameOutsideGuideHandler.h"
#include "tutorial/window/UIGuideBase.h"

namespace {

// The text must be a number from start to end: "4" gives 4, "4x" gives the fallback.
int ReadInt(std::string_view s, int fallback) {
    int value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    return (s.empty() || ec != std::errc() || ptr != end) ? fallback : value;
}

// Only these three guides point at a booster in the level-select window.
bool IsPropGuide(UIGuideEnum id) {
    return id == UIGuideEnum::SuperCooker || id == UIGuideEnum::DoubleCoins || id == UIGuideEnum::FastCooking;
}

// Null when the window is not found or is of another type; the step then passes.
UILevelSelected* LevelSelect() {
    UIManager* ui = UIManager::Instance();
    return ui ? dynamic_cast<UILevelSelected*>(ui->FindWindow(UIRootType::TopWindow, "UILevelSelectedPanel")) : nullptr;
}

// Finding the window is not enough: one that exists but is inactive counts as closed, so nothing
// is marked in it.
Window* OpenUpgradeWindow() {
    UIManager* ui = UIManager::Instance();
    Window* upgrade = ui ? ui->FindWindow(UIRootType::Window, "UIUpgradePanel") : nullptr;
    return upgrade && upgrade->IsActive ? upgrade : nullptr;
}

bool UpgradeWindowOpen() { return OpenUpgradeWindow() != nullptr; }

// Narrower than UpgradeWindowOpen: it is also null when the open window is not a UIUpgrade.
UIUpgrade* UpgradeWindow() { return dynamic_cast<UIUpgrade*>(OpenUpgradeWindow()); }

}  // namespace

void GameOutsideGuideStepRunner::PassMissing(const std::string& target) {
    // Raises the shared finish flag directly, so the step is over as soon as its target is found
    // missing.
    mIsStepFinished = true;
    engine::Log::Warning("Guide " + std::to_string(static_cast<int>(mGuideType)) + " step " +
                         std::to_string(mGuideStepData ? mGuideStepData->Id : -1) + ": " + target +
                         " not found; the step passes");
}

void GameOutsideGuideStepRunner::OnStepBegin(GuideHandlerBase& handler) {
    mGuideHandler = static_cast<GameOutsideGuideHandler*>(&handler);
    // Raised before anything else, so callbacks from earlier steps no longer match the serial.
    ++mStepSerial;
    const GuideStepDataBase& step = *mGuideStepData;
    // The table's offsets shift the mark in x and y; z stays that of the target.
    auto mark = [&](engine::Vector3 p) {
        mGuideHandler->GuidePoint({p.x + step.MarkPosOffsetX, p.y + step.MarkPosOffsetY, p.z}, step.UnmaskWidth,
                                  step.UnmaskHeight, step.ShowFinger);
    };
    WorldMapManager* map = WorldMapManager::Instance();
    // Null away from the map; the world and level-node actions below then pass as missing.
    WorldMapController* controller = map ? map->MapController() : nullptr;
    switch (step.GuideActionType) {
        case GuideActionEnum::MarkPropUnlock:
        case GuideActionEnum::GuidePropUse: {
            // For any other guide the action marks nothing and logs nothing.
            if (!IsPropGuide(mGuideType)) break;
            UILevelSelected* select = LevelSelect();
            if (!select) {
                PassMissing("the level-select window");
                break;
            }
            const int guide = static_cast<int>(mGuideType);
            if (step.GuideActionType == GuideActionEnum::MarkPropUnlock) {
                // Tied to this step: a call back after the step is over must not end a later one.
                const int serial = mStepSerial;
                GameOutsideGuideHandler* owner = mGuideHandler;
                // The callback holds the handler through a Ref instead of a plain pointer, so it
                // can find the handler gone.
                engine::Ref<GameOutsideGuideHandler> ref(owner);
                select->ShowPropUnlock(guide, [this, ref, serial] {
                    GameOutsideGuideHandler* h = ref.Get();
                    // The order matters: the runner may have been destroyed by now, so its address
                    // is compared with the handler's current runner before mStepSerial is read. A
                    // callback from step 3 that arrives during step 4 compares 3 with 4 and does
                    // nothing.
                    if (h && h->StepRunner() == this && mStepSerial == serial) mIsStepFinished = true;
                });
            }
            // Runs for both actions; GuidePropUse differs only in skipping the unlock display.
            mark(select->GetPropPos(guide));
            break;
        }
        case GuideActionEnum::GuideOpenUpgrade: {
            if (mGuideType != UIGuideEnum::UpgradeFirstShop) break;
            // The action value is the stage id, so "2" looks for the marker of stage 2; unreadable
            // text looks for 0.
            UpgradePointItem* item = map ? map->GetUpgradePointItem(ReadInt(step.GuideActionValue, 0)) : nullptr;
            if (!item) {
                PassMissing("the upgrade marker of stage " + step.GuideActionValue);
                break;
            }
            mark(item->GetWorldPosition());
            break;
        }
        case GuideActionEnum::GuideSelectUpgrade: {
            UIUpgrade* upgrade = UpgradeWindow();
            // The card can only be looked up in an open upgrade window, so a closed window and a
            // missing card end the same way but are logged apart.
            UIUpgradeItem* card = upgrade ? upgrade->GetUpgradeItem(ReadInt(step.GuideActionValue, 0)) : nullptr;
            if (!card) {
                PassMissing(upgrade ? "upgrade card " + step.GuideActionValue : "the upgrade window");
                break;
            }
            mark(card->transform()->position());
            break;
        }
        case GuideActionEnum::GuideUpgrade: {
            UIUpgrade* upgrade = UpgradeWindow();
            // The button's position is read only once the level-up dialog is known to exist.
            if (!upgrade || !upgrade->LevelUp()) {
                PassMissing(upgrade ? "the level-up dialog" : "the upgrade window");
                break;
            }
            mark(upgrade->GetLevelUpBtnPos());
            break;
        }
        case GuideActionEnum::GuideClickNextWorld: {
            if (mGuideType != UIGuideEnum::ClickNextWorld) break;
            // The button hangs off the map controller, so a missing controller and a missing
            // button are reported alike.
            NextAndPrevWorldRoot* next = controller ? controller->GoNextWorld.Get() : nullptr;
            if (!next) {
                PassMissing("the next-world button");
                break;
            }
            mark(next->GetWorldPosition());
            break;
        }
        case GuideActionEnum::GuideClickLevelPoint: {
            if (mGuideType != UIGuideEnum::ClickLevelPoint) break;
            // The action value is the level to look for: "15" marks the node of level 15.
            LevelPoint* point = controller ? controller->FindLevelPoint(ReadInt(step.GuideActionValue, 0)) : nullptr;
            if (!point) {
                PassMissing("level node " + step.GuideActionValue);
                break;
            }
            mark(point->GetWorldPosition());
            break;
        }
        default:
            // Actions without a target here show the mask alone, with no hole or finger.
            if (UIGuideBase* window = mGuideHandler->UIGuide()) window->ShowMask();
            break;
    }
    // A condition the upgrade window ends cannot end without it: the step passes rather than hold the map.
    const GuideFinishConditionEnum condition = step.StepFinishCondition;
    // The flag test keeps a step that has already passed from logging a second warning.
    // OpenedUpgrade is left out because that step waits for the window to open.
    if (!mIsStepFinished &&
        (condition == GuideFinishConditionEnum::SelectedUpgradeItem ||
         condition == GuideFinishConditionEnum::PanelOpened || condition == GuideFinishConditionEnum::Upgraded) &&
        !UpgradeWindowOpen())
        PassMissing("the upgrade window");
}

void GameOutsideGuideStepRunner::OnStepEvent(GuideHandlerBase& handler, const Kettlemoor::GuideEvent& msg) {
    mGuideHandler = static_cast<GameOutsideGuideHandler*>(&handler);
    // Only the kind of condition is compared, not the step's value; events that carry a value are
    // matched in the handler.
    if (mGuideStepData && msg.FinishCondition == mGuideStepData->StepFinishCondition) mIsStepFinished = true;
}
