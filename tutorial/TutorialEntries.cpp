// The tutorial as the app shell, level play and the map reach it: the guide manager's start-up step,
// the guide entry that level play and the map call, and the guide windows the game states register by
// class name. Without a guide manager every call falls back to the no-guide answers.
#include <memory>
#include <utility>

#include "app/fsm/GameWindowClasses.h"
#include "app/fsm/SceneEntries.h"
#include "level/LevelGuideEntry.h"
#include "tutorial/GuideManager.h"
#include "tutorial/window/UIGuideGame.h"
#include "tutorial/window/UIGuideProp.h"
#include "tutorial/window/UIGuideUpgrade.h"

namespace {

// Start-up hook for the app shell. False means there is no manager; true means Init was called,
// even if it logged errors.
class TutorialGuideEntry : public GuideEntry {
public:
    bool InitGuideManager() override {
        GuideManager* guide = GuideManager::Instance();
        if (!guide) return false;
        // Must run after the save records are loaded, because Init takes the guide record from
        // them.
        guide->Init();
        return true;
    }
};

// Hands each call to the manager, which is looked up anew every time and not kept, so a call made
// before it exists does no harm to later ones.
class TutorialLevelGuideEntry : public LevelGuideEntry {
public:
    void PreLoadGuideHandler(Callback callback) override {
        // Without a manager the base class takes over the callback, so what happens to it is
        // decided there and not here.
        if (GuideManager* m = GuideManager::Instance())
            m->PreLoadGuideHandler(GuideEnum::GameInside, std::move(callback));
        else
            LevelGuideEntry::PreLoadGuideHandler(std::move(callback));
    }
    void CheckStartGameInsideGuide(int stageId, int levelId, GuideTriggerEnum trigger) override {
        if (GuideManager* m = GuideManager::Instance()) m->CheckStartGameInsideGuide(stageId, levelId, trigger);
    }
    void GuideEnd() override {
        if (GuideManager* m = GuideManager::Instance()) m->GuideEnd();
    }
    bool IsInGuide() const override {
        GuideManager* m = GuideManager::Instance();
        return m && m->IsInGuide();
    }
    bool IsTriggerGameOutsideGuide(int guideId, const WorldLevelDataInfo* node) const override {
        GuideManager* m = GuideManager::Instance();
        // Level play and the map pass plain ints; the cast relies on the enum's numbers being the
        // guide ids.
        return m && m->IsTriggerGameOutsideGuide(static_cast<UIGuideEnum>(guideId), node);
    }
    void CheckOutsideGuide(int guideId) override {
        if (GuideManager* m = GuideManager::Instance()) m->CheckOutsideGuide(static_cast<UIGuideEnum>(guideId));
    }
    void PreLoadOutsideGuideHandler(Callback callback) override {
        if (GuideManager* m = GuideManager::Instance())
            m->PreLoadGuideHandler(GuideEnum::GameOutside, std::move(callback));
        else
            LevelGuideEntry::PreLoadOutsideGuideHandler(std::move(callback));
    }
    void SetGuideOverCallback(Callback callback) override {
        // Without a manager the callback is dropped unrun, as no guide will ever be recorded to
        // release it.
        if (GuideManager* m = GuideManager::Instance()) m->SetGuideOverCallback(std::move(callback));
    }
    void SetOwnedGuideOverCallback(Callback callback, const engine::Object* owner) override {
        if (GuideManager* m = GuideManager::Instance()) m->SetGuideOverCallback(std::move(callback), owner);
    }
    void StartGameOutsideGuide(int guideId, Callback callback) override {
        if (GuideManager* m = GuideManager::Instance())
            m->StartGameOutsideGuide(static_cast<UIGuideEnum>(guideId), std::move(callback));
    }
    // Same order as the manager's StartGameOutsideGuide, callback first and check second, but tied
    // to an owner: if the owner is gone when the guide is recorded, the callback is skipped.
    void StartOwnedGameOutsideGuide(int guideId, Callback callback, const engine::Object* owner) override {
        GuideManager* m = GuideManager::Instance();
        if (!m) return;
        m->SetGuideOverCallback(std::move(callback), owner);
        m->CheckOutsideGuide(static_cast<UIGuideEnum>(guideId));
    }
};

// Runs during static initialisation, so both entries are in place without the app shell or level
// play naming this code. The bool exists to give the lambda something to initialise.
const bool kGuideEntryAdded = [] {
    SceneEntries::SetGuide(std::make_unique<TutorialGuideEntry>());
    LevelGuideEntry::Set(std::make_unique<TutorialLevelGuideEntry>());
    return true;
}();

}  // namespace

KM_REGISTER_WINDOW_CLASS(UIGuideProp)
KM_REGISTER_WINDOW_CLASS(UIGuideUpgrade)
KM_REGISTER_WINDOW_CLASS(UIGuideGame)
