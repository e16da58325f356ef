// The app shell's own windows that the game states register by class name.
#include "app/fsm/GameWindowClasses.h"
#include "app/window/UIBuyEnergy.h"
#include "app/window/UIPropPurchase.h"

namespace {

const bool kAppWindowClassesAdded = [] {
    GameWindowClasses::Add<Kettlemoor::UIBuyEnergy>("UIBuyEnergy");
    GameWindowClasses::Add<Kettlemoor::UIPropPurchase>("UIPropPurchase");
    return true;
}();

}  // namespace
