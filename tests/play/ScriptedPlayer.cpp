#include "tests/play/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/ui/UIManager.h"
#include "app/ui/UIRoot.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/Window.h"
#include "level/LevelManager.h"
#include "level/cooking/CookingMethod.h"
#include "level/cooking/CookingMethodDish.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/ai/AICustomer.h"
#include "level/food/Food.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/LevelResult.h"
#include "level/stage/StageManager.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "level/station/ContentGroup.h"
#include "tests/common/Pointer.h"

namespace play {
namespace {

using State = CookingMethodStateType;

// The burger stand's dishes and the station a player starts for each: the patty box for a burger
// (a cheeseburger is a burger with cheese), the fries box for fries.
constexpr int kBurger = 1101, kCheeseburger = 1102, kFries = 1105;
constexpr int kPattyBox = 101, kCheeseTray = 104, kFriesBox = 105;
constexpr int kGrilledPatty = 1002, kFriedFries = 1006;
// Long enough after a tap that the next tap on the same station is not read as a double tap.
constexpr int kTapGap = 30;
// How long a press waits for a covered button to come on top (a show clip, a fading mask).
constexpr int kPressWait = 90;

CustomerManagerBase* Customers() {
    return LevelManager::mGameController ? LevelManager::mGameController->GetCustomerManager() : nullptr;
}

/// Every station a finger can tap: the areas' own, a group's open members in its place.
std::vector<Content*> Stations(const StageManager* stage) {
    std::vector<Content*> out;
    for (Content* station : stage->GetAreaContents()) {
        if (auto* group = dynamic_cast<ContentGroup*>(station)) {
            for (const auto& member : group->OpenContents())
                if (member) out.push_back(member.Get());
        } else {
            out.push_back(station);
        }
    }
    return out;
}

CookingMethodDish* Dish(const Content* station) {
    return station->CookingMethodList.empty()
               ? nullptr
               : dynamic_cast<CookingMethodDish*>(station->CookingMethodList.front().get());
}
CookingMethod* Cook(const Content* station) {
    return station->CookingMethodList.empty() ? nullptr
                                              : dynamic_cast<CookingMethod*>(station->CookingMethodList.front().get());
}

}  // namespace

// ---------------------------------------------------------------- time

void ScriptedPlayer::Frames(int frames) {
    for (int i = 0; i < frames; ++i) {
        step_();
        ++frames_;
    }
}

void ScriptedPlayer::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

bool ScriptedPlayer::WaitFor(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Frames(1);
    }
    return condition();
}

// ---------------------------------------------------------------- the stage

StageManager* ScriptedPlayer::Stage() {
    LevelManager* level = LevelManager::Instance();
    return level ? level->StageManagerAgent.Get() : nullptr;
}

void ScriptedPlayer::TapWorld(const engine::Vector3& world) {
    StageManager* stage = Stage();
    const engine::Camera* camera = stage && stage->GameCamera ? stage->GameCamera.Get() : engine::Camera::main();
    ASSERT_NE(camera, nullptr) << "no camera to tap through";
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    engine::Input::EnsureAttached();
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {s.x, s.y});
    Frames(1);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {s.x, s.y});
    Frames(1);
}

void ScriptedPlayer::TapContent(const Content* content) {
    ASSERT_NE(content, nullptr) << "no station to tap";
    TapWorld(content->transform()->position());
}

void ScriptedPlayer::TapArea(int areaId) {
    StageManager* stage = Stage();
    ASSERT_NE(stage, nullptr) << "no stage";
    AreaBase* area = stage->GetArea(areaId);
    ASSERT_TRUE(area && area->CookContent()) << "no station on area " << areaId;
    TapContent(area->CookContent());
}

void ScriptedPlayer::DoubleTapArea(int areaId) {
    TapArea(areaId);
    TapArea(areaId);
}

void ScriptedPlayer::TapCustomer(const Customer* customer) {
    ASSERT_NE(customer, nullptr) << "no customer to tap";
    TapWorld(customer->CustomerPosition);
}

// ---------------------------------------------------------------- windows

Window* ScriptedPlayer::OpenWindow(UIRootType root, const std::string& uiName) {
    UIManager* ui = UIManager::Current();
    Window* window = ui ? ui->FindWindow(root, uiName) : nullptr;
    return window && window->IsActive ? window : nullptr;
}

engine::Button* ScriptedPlayer::FindButton(UIRootType root, const std::string& uiName, const std::string& field) {
    Window* window = OpenWindow(root, uiName);
    if (!window || !window->ObjPanel) return nullptr;
    for (engine::Button* button : window->ObjPanel->GetComponentsInChildren<engine::Button>(false))
        if (button->gameObject()->name() == field && button->gameObject()->activeInHierarchy()) return button;
    return nullptr;
}

std::string ScriptedPlayer::TopAt(const engine::Button* button) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!button || !events) return "<no event system>";
    engine::PointerEventData data;
    data.position = testkit::ScreenCentre(button);
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    if (hits.empty() || !hits.front().gameObject) return "<nothing>";
    std::string path;
    for (const engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

bool ScriptedPlayer::IsOnTop(const engine::Button* button) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!button || !events) return false;
    engine::PointerEventData data;
    data.position = testkit::ScreenCentre(button);
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    if (hits.empty() || !hits.front().gameObject) return false;
    // The front-most hit is the button or a picture or label inside it.
    for (const engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent())
        if (t == button->transform()) return true;
    return false;
}

void ScriptedPlayer::InjectPress(const engine::Button* button, int pointerId) {
    const engine::Vector2 centre = testkit::ScreenCentre(button);
    engine::EventSystem::InjectPointerDown(pointerId, centre);
    engine::EventSystem::InjectPointerUp(pointerId, centre);
}

void ScriptedPlayer::Press(UIRootType root, const std::string& uiName, const std::string& field) {
    engine::Button* button = FindButton(root, uiName, field);
    if (!button) {
        ADD_FAILURE() << "no active button " << uiName << "." << field;
        return;
    }
    // A finger waits for a window's show clip and its mask to go.
    for (int i = 0; i < kPressWait && !IsOnTop(button); ++i) {
        Frames(1);
        button = FindButton(root, uiName, field);
        if (!button) {
            ADD_FAILURE() << "button " << uiName << "." << field << " went away";
            return;
        }
    }
    if (!IsOnTop(button)) {
        ADD_FAILURE() << "button " << uiName << "." << field << " is covered by " << TopAt(button);
        return;
    }
    InjectPress(button, 0);
    Frames(1);
}

bool ScriptedPlayer::TryPress(UIRootType root, const std::string& uiName, const std::string& field, bool step) {
    engine::Button* button = FindButton(root, uiName, field);
    if (!button) return false;
    const bool onTop = IsOnTop(button);
    InjectPress(button, 0);
    if (step) Frames(1);
    return onTop;
}

// ---------------------------------------------------------------- readers

LevelFsmState ScriptedPlayer::LevelState() {
    LevelManager* level = LevelManager::Instance();
    return level && level->LevelStateManager ? level->LevelStateManager->CurState : LevelFsmState::None;
}

bool ScriptedPlayer::LevelRunning() {
    // Play goes on in the extra time or customers and after a revive as in the first run.
    const LevelFsmState state = LevelState();
    return state == LevelFsmState::Running || state == LevelFsmState::Extra || state == LevelFsmState::Revive;
}

LevelResult* ScriptedPlayer::Sheet() {
    return LevelManager::mGameController ? LevelManager::mGameController->GetLevelResult() : nullptr;
}

std::vector<std::string> ScriptedPlayer::OpenWindows(UIRootType root) {
    std::vector<std::string> names;
    UIManager* ui = UIManager::Current();
    UIRoot* r = ui ? ui->GetRoot(root) : nullptr;
    if (!r) return names;
    for (Window* window : r->LiveWindows())
        if (window && window->IsActive) names.push_back(window->Name);
    return names;
}

// ---------------------------------------------------------------- playing

void ScriptedPlayer::NoteCustomers() {
    if (CustomerManagerBase* customers = Customers())
        for (const auto& agent : customers->mAICustomerList)
            if (agent && agent->CustomerAgent &&
                std::none_of(seen_.begin(), seen_.end(),
                             [&](const std::weak_ptr<Customer>& c) { return c.lock() == agent->CustomerAgent; }))
                seen_.push_back(agent->CustomerAgent);
}

void ScriptedPlayer::PlayStep() {
    NoteCustomers();
    LevelManager* level = LevelManager::Instance();
    StageManager* stage = Stage();
    if (!level || !stage || !LevelRunning()) {
        Frames(1);
        return;
    }
    const std::vector<Content*> stations = Stations(stage);

    // Serve a done dish a waiting customer ordered.
    for (Content* station : stations) {
        CookingMethodDish* dish = Dish(station);
        if (dish && dish->CurFood && level->GetCustomerServed(dish->CurFood.get())) {
            TapContent(station);
            return;
        }
    }
    // Burnt food goes in the bin (a double tap on its station).
    for (Content* station : stations) {
        if (station->IsBurned() && station->Area) {
            DoubleTapArea(station->Area->Id());
            Frames(kTapGap);
            return;
        }
    }

    // What the orders lack, against what is on the plates and on the fire.
    std::map<int, int> wanted, plated;
    int freePlates = 0, grilling = 0, frying = 0, idleGrills = 0, idleFryers = 0;
    if (CustomerManagerBase* customers = Customers())
        for (const auto& agent : customers->mAICustomerList) {
            const Customer* customer = agent ? agent->CustomerAgent.get() : nullptr;
            if (!customer || !customer->IsOrderState()) continue;
            for (const FoodPtr& food : customer->OrderFoodList)
                if (food && !food->IsServed) ++wanted[food->Id()];
        }
    Content* doneCooker = nullptr;
    for (Content* station : stations) {
        if (CookingMethodDish* dish = Dish(station)) {
            if (dish->CurFood)
                ++plated[dish->CurFood->Id()];
            else
                ++freePlates;
            continue;
        }
        CookingMethod* cook = Cook(station);
        if (!cook) continue;
        const State state = cook->GetCurrentStateType();
        const bool busy = state == State::Prepare || state == State::Cooking || state == State::Done;
        if (state == State::Done && !doneCooker) doneCooker = station;
        if (cook->OutputFoodId() == kGrilledPatty) {
            grilling += busy ? 1 : 0;
            idleGrills += state == State::Idle ? 1 : 0;
        } else if (cook->OutputFoodId() == kFriedFries) {
            frying += busy ? 1 : 0;
            idleFryers += state == State::Idle ? 1 : 0;
        }
    }
    auto find = [&](int id) -> Content* {
        for (Content* s : stations)
            if (s->Id == id && !s->IsLocked) return s;
        return nullptr;
    };
    // Done food moves onto a free plate.
    if (doneCooker && freePlates > 0) {
        TapContent(doneCooker);
        return;
    }
    // A burger nobody takes as it is gets the cheese a cheeseburger order lacks.
    if (plated[kBurger] > 0 && wanted[kCheeseburger] > plated[kCheeseburger]) {
        if (Content* tray = find(kCheeseTray)) {
            TapContent(tray);
            Frames(kTapGap);
            return;
        }
    }
    const int burgersShort =
        wanted[kBurger] + wanted[kCheeseburger] - plated[kBurger] - plated[kCheeseburger] - grilling;
    const int friesShort = wanted[kFries] - plated[kFries] - frying;
    const int platesLeft = freePlates - grilling - frying;
    if (burgersShort > 0 && idleGrills > 0 && platesLeft > 0) {
        if (Content* box = find(kPattyBox)) {
            TapContent(box);
            Frames(kTapGap);
            return;
        }
    }
    if (friesShort > 0 && idleFryers > 0 && platesLeft > 0) {
        if (Content* box = find(kFriesBox)) {
            TapContent(box);
            Frames(kTapGap);
            return;
        }
    }
    Frames(1);
}

void ScriptedPlayer::PlayToWin(float maxSeconds) {
    const int budget = frames_ + static_cast<int>(maxSeconds * 60);
    while (frames_ < budget && LevelRunning()) PlayStep();
}

void ScriptedPlayer::Idle(float maxSeconds) {
    const int budget = frames_ + static_cast<int>(maxSeconds * 60);
    while (frames_ < budget && LevelRunning()) {
        NoteCustomers();
        Frames(1);
    }
}

}  // namespace play
