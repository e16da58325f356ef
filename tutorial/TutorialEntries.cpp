// The tutorial as the app shell reaches it: the guide manager's start-up step, and the guide windows the
// game states register by class name.
#include <memory>

#include "app/fsm/GameWindowClasses.h"
#include "app/fsm/SceneEntries.h"
#include "tutorial/GuideManager.h"
#include "tutorial/window/UIGuideGame.h"
#include "tutorial/window/UIGuideProp.h"
#include "tutorial/window/UIGuideUpgrade.h"

namespace {

class TutorialGuideEntry : public GuideEntry {
public:
    bool InitGuideManager() override {
        GuideManager* guide = GuideManager::Instance();
        if (!guide) return false;
        guide->Init();
        return true;
    }
};

const bool kGuideEntryAdded = [] {
    SceneEntries::SetGuide(std::make_unique<TutorialGuideEntry>());
    return true;
}();

}  // namespace

KM_REGISTER_WINDOW_CLASS(UIGuideProp)
KM_REGISTER_WINDOW_CLASS(UIGuideUpgrade)
KM_REGISTER_WINDOW_CLASS(UIGuideGame)
