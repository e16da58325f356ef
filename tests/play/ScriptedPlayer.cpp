#include "tests/play/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "app/ui/UIManager.h"
#include "app/ui/UIRoot.h"
#include "data/tables/CookingMethodData.h"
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
#include "level/station/DishManager.h"
#include "tests/common/Pointer.h"

namespace play {
namespace {

using State = CookingMethodStateType;

// Long enough after a tap that the next tap on the same station is not read as a double tap.
constexpr int kTapGap = 30;
// How long a press waits for a covered button to come on top (a show clip, a fading mask).
constexpr int kPressWait = 90;

CustomerManagerBase* Customers() {
    return LevelManager::mGameController ? LevelManager::mGameController->GetCustomerManager() : nullptr;
}

/// Every station a finger can tap: the areas' own, a group's open members in its place.
void Stations(const StageManager* stage, std::vector<Content*>& out) {
    out.clear();
    for (Content* station : stage->GetAreaContents()) {
        if (auto* group = dynamic_cast<ContentGroup*>(station)) {
            for (const auto& member : group->OpenContents())
                if (member) out.push_back(member.Get());
        } else {
            out.push_back(station);
        }
    }
}

CookingMethodDish* Dish(const Content* station) {
    return station->CookingMethodList.empty()
               ? nullptr
               : dynamic_cast<CookingMethodDish*>(station->CookingMethodList.front().get());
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

namespace {

/// One station a finger can tap, with its first method read once for this decision.
struct Station {
    Content* content = nullptr;
    CookingMethod* method = nullptr;
    const CookingMethodData* row = nullptr;
    State state = State::Invalid;
    CookingMethodType type() const { return row->MethodType; }
    bool busy() const { return state == State::Prepare || state == State::Cooking || state == State::Done; }
};

/// Counts by food id in a flat list that keeps its storage between decisions.
class Counts {
public:
    void clear() { items_.clear(); }
    int& operator[](int id) {
        for (auto& item : items_)
            if (item.first == id) return item.second;
        items_.emplace_back(id, 0);
        return items_.back().second;
    }
    bool contains(int id) const {
        return std::any_of(items_.begin(), items_.end(), [id](const auto& item) { return item.first == id; });
    }
    std::vector<std::pair<int, int>>::const_iterator begin() const { return items_.begin(); }
    std::vector<std::pair<int, int>>::const_iterator end() const { return items_.end(); }

private:
    std::vector<std::pair<int, int>> items_;
};

bool Contains(const std::optional<std::vector<int>>& list, int id) {
    return list && std::find(list->begin(), list->end(), id) != list->end();
}
int IndexIn(const std::optional<std::vector<int>>& list, int id) {
    if (!list) return -1;
    auto it = std::find(list->begin(), list->end(), id);
    return it == list->end() ? -1 : static_cast<int>(it - list->begin());
}
int At(const std::optional<std::vector<int>>& list, int index) {
    return list && index >= 0 && index < static_cast<int>(list->size()) ? (*list)[static_cast<size_t>(index)] : -1;
}

}  // namespace

struct ScriptedPlayer::Scratch {
    std::vector<Content*> contents;
    std::vector<Station> stations;
    Counts wanted, plated, dishOf, baseOf, need, onTheWay;
    std::vector<int> orderQueue, tried;

    /// How many of a dish must be plated: the orders for it, and the ones a topping still has to make
    /// something else of (toppings chain, so the topped dishes are counted first).
    int NeedOf(int food, int depth = 0) {
        if (need.contains(food)) return need[food];
        int n = wanted[food];
        if (depth < 8)
            for (const auto& [topped, base] : baseOf)  // the recursion adds to the other counts only
                if (base == food && topped != food) n += std::max(0, NeedOf(topped, depth + 1) - plated[topped]);
        need[food] = n;
        return n;
    }
};

ScriptedPlayer::ScriptedPlayer(Stepper step) : step_(std::move(step)), scratch_(std::make_unique<Scratch>()) {}
ScriptedPlayer::~ScriptedPlayer() = default;

void ScriptedPlayer::PlayStep() {
    NoteCustomers();
    LevelManager* level = LevelManager::Instance();
    StageManager* stage = Stage();
    if (!level || !stage || !LevelRunning()) {
        Frames(1);
        return;
    }
    // The recipes come from the stations' own method rows, so every stage plays: a source (a box to
    // take from, or a press) hands raw food to a cooker, a plate makes a dish of what is cooked, a
    // topping turns a plated dish into another, and a machine pours what it serves by itself.
    Scratch& scratch = *scratch_;
    std::vector<Station>& stations = scratch.stations;
    stations.clear();
    Stations(stage, scratch.contents);
    for (Content* content : scratch.contents) {
        if (content->IsLocked || content->CookingMethodList.empty()) continue;
        Station station;
        station.content = content;
        station.method = dynamic_cast<CookingMethod*>(content->CookingMethodList.front().get());
        station.row = content->CookingMethodList.front()->CookingMethodDataAgent();
        if (!station.row) continue;
        station.state = station.method ? station.method->GetCurrentStateType() : State::Invalid;
        stations.push_back(station);
    }

    // What the waiting customers ordered, oldest order first.
    Counts& wanted = scratch.wanted;
    Counts& plated = scratch.plated;
    std::vector<int>& orderQueue = scratch.orderQueue;
    wanted.clear();
    plated.clear();
    orderQueue.clear();
    if (CustomerManagerBase* customers = Customers())
        for (const auto& agent : customers->mAICustomerList) {
            const Customer* customer = agent ? agent->CustomerAgent.get() : nullptr;
            if (!customer || !customer->IsOrderState()) continue;
            for (const FoodPtr& food : customer->OrderFoodList)
                if (food && !food->IsServed) {
                    ++wanted[food->Id()];
                    orderQueue.push_back(food->Id());
                }
        }

    // Serve a done dish, or a machine's drink, that a waiting customer ordered.
    for (const Station& s : stations) {
        if (s.type() == CookingMethodType::Dish) {
            const CookingMethodDish* dish = Dish(s.content);
            if (dish && dish->CurFood && level->GetCustomerServed(dish->CurFood.get())) {
                TapContent(s.content);
                return;
            }
        } else if (s.type() == CookingMethodType::AutoMachine && s.state == State::Done && s.method &&
                   s.method->HaveOutput() && wanted[s.method->OutputFoodId()] > 0) {
            TapContent(s.content);
            Frames(kTapGap);
            return;
        }
    }
    // Burnt food goes in the bin (a double tap on its station).
    for (const Station& s : stations) {
        if (s.content->IsBurned() && s.content->Area) {
            DoubleTapArea(s.content->Area->Id());
            Frames(kTapGap);
            return;
        }
    }

    // The recipe graph of what stands on the stage.
    Counts& dishOf = scratch.dishOf;  // cooked food -> the dish a plate makes of it
    Counts& baseOf = scratch.baseOf;  // topped dish -> the plated dish it tops
    dishOf.clear();
    baseOf.clear();
    for (const Station& s : stations) {
        if (s.type() == CookingMethodType::Dish && s.row->InputFoodIdList)
            for (size_t i = 0; i < s.row->InputFoodIdList->size(); ++i)
                dishOf[(*s.row->InputFoodIdList)[i]] = At(s.row->DishOutputFoodIdList, static_cast<int>(i));
        if (s.type() == CookingMethodType::Extra && s.row->InputFoodIdList)
            for (size_t i = 0; i < s.row->InputFoodIdList->size(); ++i)
                baseOf[At(s.row->ExtraOutputFoodIdList, static_cast<int>(i))] = (*s.row->InputFoodIdList)[i];
    }
    int freePlates = 0;
    for (const Station& s : stations)
        if (const CookingMethodDish* dish = s.type() == CookingMethodType::Dish ? Dish(s.content) : nullptr) {
            if (dish->CurFood)
                ++plated[dish->CurFood->Id()];
            else
                ++freePlates;
        }
    scratch.need.clear();
    auto needOf = [&scratch](int food) { return scratch.NeedOf(food); };

    // A topping goes on the oldest plated dish it takes, when what it makes is wanted and the dish is spare.
    for (const Station& s : stations) {
        if (s.type() != CookingMethodType::Extra || !level->mDishManager) continue;
        for (const CookingMethodDish* dish : level->mDishManager->DishMethodQueue) {
            if (!dish || !dish->CurFood) continue;
            const int index = IndexIn(s.row->InputFoodIdList, dish->CurFood->Id());
            if (index < 0) continue;
            const int base = dish->CurFood->Id();
            const int topped = At(s.row->ExtraOutputFoodIdList, index);
            if (topped > 0 && needOf(topped) > plated[topped] && plated[base] > wanted[base]) {
                TapContent(s.content);
                Frames(kTapGap);
                return;
            }
            break;  // the station tops this one or nothing
        }
    }

    // Cooked food moves onto a free plate that takes it.
    auto plateFor = [&](int cooked) {
        for (const Station& s : stations)
            if (s.type() == CookingMethodType::Dish && Contains(s.row->InputFoodIdList, cooked))
                if (const CookingMethodDish* dish = Dish(s.content); dish && !dish->CurFood) return true;
        return false;
    };
    for (const Station& s : stations)
        if (s.type() == CookingMethodType::Cook && s.state == State::Done && s.method &&
            plateFor(s.method->OutputFoodId())) {
            TapContent(s.content);
            return;
        }

    // Food on its way to a plate, by the cooked food it becomes: on a cooker, or made by a press.
    auto cookerOf = [&](int raw, int methodId) {
        for (const Station& s : stations)
            if (s.type() == CookingMethodType::Cook && s.row->Id == methodId && Contains(s.row->InputFoodIdList, raw))
                return &s;
        return static_cast<const Station*>(nullptr);
    };
    Counts& onTheWay = scratch.onTheWay;
    onTheWay.clear();
    int cooking = 0;
    for (const Station& s : stations) {
        if (s.type() == CookingMethodType::Cook && s.busy()) {
            ++onTheWay[s.row->OutputFoodId];
            ++cooking;
        } else if (s.type() == CookingMethodType::ManueMachine && s.busy()) {
            if (const Station* cooker = cookerOf(s.row->OutputFoodId, s.row->NextMethodId)) {
                ++onTheWay[cooker->row->OutputFoodId];
                ++cooking;
            }
        }
    }
    // A press's batch that found no free cooker is offered again once one is idle.
    for (const Station& s : stations)
        if (s.type() == CookingMethodType::ManueMachine && s.state == State::Done && s.method &&
            s.method->HaveOutput()) {
            for (const Station& c : stations)
                if (c.type() == CookingMethodType::Cook && c.row->Id == s.row->NextMethodId && c.state == State::Idle) {
                    TapContent(s.content);
                    Frames(kTapGap);
                    return;
                }
        }

    // Start what the oldest orders lack, while a plate is left for it.
    const int platesLeft = freePlates - cooking;
    if (platesLeft <= 0) {
        Frames(1);
        return;
    }
    std::vector<int>& tried = scratch.tried;
    tried.clear();
    for (int ordered : orderQueue) {
        // Down the toppings to the dish a plate makes, then to the food cooked for it.
        int dishId = ordered;
        for (int guard = 0; baseOf.contains(dishId) && guard < 8; ++guard) dishId = baseOf[dishId];
        int cooked = -1;
        for (const auto& [food, dish] : dishOf)
            if (dish == dishId) cooked = food;
        if (cooked < 0 || std::find(tried.begin(), tried.end(), cooked) != tried.end()) continue;
        tried.push_back(cooked);
        if (needOf(dishId) - plated[dishId] - onTheWay[cooked] <= 0) continue;
        for (const Station& source : stations) {
            const bool takes = source.type() == CookingMethodType::Take;
            const bool presses = source.type() == CookingMethodType::ManueMachine && source.state == State::Idle;
            if (!takes && !presses) continue;
            const Station* cooker = cookerOf(source.row->OutputFoodId, source.row->NextMethodId);
            const bool direct = takes && source.row->NextMethodId <= 0 && source.row->OutputFoodId == cooked;
            if (!direct && !(cooker && cooker->row->OutputFoodId == cooked)) continue;
            // A box hands its food on at once, so it needs an idle cooker; a press works while the
            // cooker is busy and hands on its batch when it is done.
            if (!direct && takes) {
                bool idleCooker = false;
                for (const Station& c : stations)
                    idleCooker |=
                        c.type() == CookingMethodType::Cook && c.row->Id == cooker->row->Id && c.state == State::Idle;
                if (!idleCooker) continue;
            }
            TapContent(source.content);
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
