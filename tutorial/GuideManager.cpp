/*
 * Turns a trigger into a running guide and a finished guide into a save record. A start check
 * looks up the guide row, copies it into mGuideDataInfo, stops if the save already holds that
 * guide, and otherwise hands the data to the current handler or to a new one that has preloaded.
 * When a handler finishes a guide unaborted it calls back into GuideOver, which records the id and
 * then runs the waiting callbacks. Init has to come first: until it has taken the save record
 * every guide counts as finished and none starts. The functions after GuideEnd check the guide
 * tables and affect nothing but the log.
 */
#include "tutorial/GuideManager.h"

#include <charconv>
#include <optional>
#include <set>
#include <string_view>

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_TutorialBegin.h"
#include "app/analytics/ChannelEventData_TutorialEnd.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/save/GuideLocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/tables/FormGuide.h"
#include "data/tables/FormGuideStep.h"
#include "data/world/LevelInfo.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldLevelDataInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tutorial/GuideHandlerBase.h"
#include "tutorial/inside/GameInsideGuideHandler.h"
#include "tutorial/outside/GameOutsideGuideHandler.h"

KM_REGISTER_COMPONENT(GuideManager, engine::MonoBehaviour)

using Kettlemoor::CommonFormManager;

namespace {

// Level id for the tutorial analytics events; 0 stands in when the save data or its global record
// is not there.
int CurrentLevelId() {
    DataManager* data = DataManager::Current();
    GlobalData* global = data ? data->GlobalDataAgent() : nullptr;
    return global ? global->LevelId : 0;
}

}  // namespace

// A missing save record or a faulty table row is logged and start-up goes on. The record belongs
// to the save data; this class just keeps the pointer.
void GuideManager::Init() {
    LocalData* localData = DataManager::CurrentLocalData();
    mGuideLocalData = localData ? localData->GuideLocalDataAgent() : nullptr;
    if (!mGuideLocalData) engine::Log::Error("GuideManager.Init: no guide save record (save data not loaded)");
    const FormGuide* guides = CommonFormManager::GetFormGuide();
    const FormGuideStep* steps = CommonFormManager::GetFormGuideStep();
    // The check needs both tables, since each guide row names its steps by id, so it is skipped
    // when either failed to load.
    if (guides && steps)
        for (const std::string& line : ValidateGuideData(*guides, *steps)) engine::Log::Error(line);
}

// With no record a finished guide could not be saved, so treating them all as done keeps the start
// checks from opening one.
bool GuideManager::IsFinished(int guideId) const {
    // Without a record every guide counts as finished.
    return !mGuideLocalData || mGuideLocalData->IsGuideComplete(guideId);
}

// A handler already marked for destruction counts as no guide, even if its running flag is still
// set.
bool GuideManager::IsInGuide() const {
    GuideHandlerBase* handler = mCurGuideHandler.Get();
    return handler && !handler->IsDestroyRequested() && handler->IsRunning();
}

GuideHandlerBase* GuideManager::MakeHandler(GuideEnum kind) {
    // At once, not at the end of the frame: two handlers must never both take one event.
    if (GuideHandlerBase* old = mCurGuideHandler.Get()) engine::DestroyImmediate(old->gameObject());
    // No handler is current from here until the new one has preloaded; both callers set the
    // reference again from their preload callback. Events or queries in between see no guide.
    mCurGuideHandler = nullptr;
    if (kind == GuideEnum::GameInside) {
        engine::GameObject* obj = engine::GameObject::Create("GameInsideGuideHandler");
        return obj ? obj->AddComponent<GameInsideGuideHandler>() : nullptr;
    }
    if (kind == GuideEnum::GameOutside) {
        engine::GameObject* obj = engine::GameObject::Create("GameOutsideGuideHandler");
        return obj ? obj->AddComponent<GameOutsideGuideHandler>() : nullptr;
    }
    // Any other kind yields null, and by then the old handler is already gone.
    return nullptr;
}

// Prepares a handler without starting a guide, so a later start check finds it current and begins
// at once. If no handler can be made, the callback is not called.
void GuideManager::PreLoadGuideHandler(GuideEnum kind, Callback callback) {
    GuideHandlerBase* handler = MakeHandler(kind);
    if (!handler) return;
    // The preload may finish later, so the lambda holds a weak reference; a handler destroyed
    // meanwhile reads as null instead of dangling.
    engine::Ref<GuideHandlerBase> ref(handler);
    handler->PreLoad([this, ref, callback = std::move(callback)] {
        mCurGuideHandler = ref;
        if (callback) callback();
    });
}

void GuideManager::CheckStartGameInsideGuide(int stageId, int levelId, GuideTriggerEnum trigger) {
    const GuideDataBase* row = CommonFormManager::GetGuideData(stageId, levelId, trigger);
    if (!row) return;
    // Stored before the finished check, so LastGuideDataInfo names the guide last looked up, even
    // one that does not start.
    mGuideDataInfo = GuideDataInfo::Build(row);
    if (IsFinished(row->Id)) {
        engine::Log::Info("TODO, 当前引导已经完成，关闭引导遮罩");
        return;
    }
    StartOnHandler(GuideEnum::GameInside);
}

// Looks the guide up by trigger alone, whatever the stage and level; the burnt-food guide comes in
// this way.
void GuideManager::CheckStartGameInsideGuide(GuideTriggerEnum trigger) {
    const GuideDataBase* row = CommonFormManager::GetGuideData(trigger);
    if (!row) return;
    mGuideDataInfo = GuideDataInfo::Build(row);
    if (IsFinished(row->Id)) return;
    // Pairs with the end event in GuideOver, which tests the same trigger. It is sent after the
    // finished check, so a guide already done reports no second beginning.
    if (trigger == GuideTriggerEnum::FoodBurn) {
        if (AdManager* ads = AdManager::Instance()) {
            ChannelEventData_TutorialBegin event;
            event.SetLevel(CurrentLevelId());
            ads->SendEvent_TutorialBegin(&event);
        }
    }
    StartOnHandler(GuideEnum::GameInside);
}

// The map's counterpart of the in-level checks: same order of lookup, store and finished check,
// but keyed by guide id and started on an outside handler.
void GuideManager::CheckOutsideGuide(UIGuideEnum guideId) {
    const GuideDataBase* row = CommonFormManager::GetGuideData(guideId);
    if (!row) return;
    mGuideDataInfo = GuideDataInfo::Build(row);
    if (IsFinished(row->Id)) {
        engine::Log::Info("TODO，当前引导已经完成，关闭引导遮罩");
        return;
    }
    StartOnHandler(GuideEnum::GameOutside);
}

// An existing handler is used whatever its kind, so the scene is expected to have preloaded the
// right one; kind matters just when a new handler must be made.
void GuideManager::StartOnHandler(GuideEnum kind) {
    if (GuideHandlerBase* handler = mCurGuideHandler.Get()) {
        handler->StartGuide(&mGuideDataInfo);
        return;
    }
    // On this path the guide starts from the preload callback, and mGuideDataInfo is read at that
    // moment, not copied here.
    GuideHandlerBase* handler = MakeHandler(kind);
    if (!handler) return;
    engine::Ref<GuideHandlerBase> ref(handler);
    // Current before its guide starts, so the first window finds its step.
    handler->PreLoad([this, ref] {
        mCurGuideHandler = ref;
        // Null when the handler was destroyed during its preload; the guide then does not start.
        if (GuideHandlerBase* h = ref.Get()) h->StartGuide(&mGuideDataInfo);
    });
}

void GuideManager::StartGameOutsideGuide(UIGuideEnum guideId, Callback callback) {
    // Queued before the check so that it is already waiting however soon the guide ends. If the
    // check starts nothing, the callback stays queued for the next guide that is recorded.
    SetGuideOverCallback(std::move(callback));
    CheckOutsideGuide(guideId);
}

void GuideManager::SetGuideOverCallback(Callback callback) {
    if (!callback) return;
    mGuideOverCallback.push_back({std::move(callback), false, nullptr});
}

void GuideManager::SetGuideOverCallback(Callback callback, const engine::Object* owner) {
    if (!callback) return;
    // HasOwner tells "never had an owner" from "the owner is gone", as the reference is null in
    // both cases. A null owner therefore behaves like the overload without one.
    mGuideOverCallback.push_back(
        {std::move(callback), owner != nullptr, engine::Ref<engine::Object>(const_cast<engine::Object*>(owner))});
}

// Tells whether the guide is due at a map node without starting it. The guide must be unfinished
// and have a row, and its stage must have save data.
bool GuideManager::IsTriggerGameOutsideGuide(UIGuideEnum guideId, const WorldLevelDataInfo* levelNode) {
    if (!mGuideLocalData) return false;
    // The enum's number is the guide id used in the save record, hence the cast.
    if (mGuideLocalData->IsGuideComplete(static_cast<int>(guideId))) return false;
    const GuideDataBase* row = CommonFormManager::GetGuideData(guideId);
    if (!row) return false;
    LocalData* local = DataManager::CurrentLocalData();
    StageLocalDataManager* stages = local ? local->StageLocalDataManagerAgent() : nullptr;
    if (!stages || !stages->GetData(row->StageId, true)) return false;
    // The level number comes out of the row's level id. With a node given, that node must carry
    // this number; without one, the stage's latest level must. For a row whose number is 5, a node
    // with Level 5 answers true and one with Level 6 false.
    const int node = LevelInfo::Parse(row->LevelId).Level();
    if (levelNode) return levelNode->Level == node;
    const WorldLevelDataInfo* latest =
        WorldDataManager::Instance()->GetLatestLevelDataInfo(row->StageId, row->IsLevelPassed);
    return latest && latest->Level == node;
}

// Called for a guide that ran to its end; an aborted one does not come here. An id without a row
// sends no event but is still recorded.
void GuideManager::GuideOver(int guideId) {
    const GuideDataBase* row = CommonFormManager::GetGuideData(guideId);
    if (row && row->GuideTriggerType == GuideTriggerEnum::FoodBurn) {
        if (AdManager* ads = AdManager::Instance()) {
            ChannelEventData_TutorialEnd event;
            event.SetLevel(CurrentLevelId());
            event.Action = row->Note;
            ads->SendEvent_TutorialEnd(&event);
        }
    }
    // Recorded before the callbacks run, so one that asks whether this guide is still due already
    // gets no.
    if (mGuideLocalData) mGuideLocalData->RecordGuideComplete(guideId);
    // From a snapshot: one added while these run waits for nothing and is dropped with them.
    std::vector<GuideOverCallback> callbacks = std::move(mGuideOverCallback);
    // A moved-from vector has no guaranteed contents, so it is emptied before a callback may add
    // to it.
    mGuideOverCallback.clear();
    for (GuideOverCallback& entry : callbacks) {
        // Skipped unrun, as whatever the callback captured may have gone with its owner.
        if (entry.HasOwner && !entry.Owner) continue;
        entry.Run();
    }
    mGuideOverCallback.clear();
}

// Aborts the running guide. The in-level handler then skips GuideOver, so the guide can start
// again another time and the waiting callbacks stay queued.
void GuideManager::GuideEnd() {
    GuideHandlerBase* handler = mCurGuideHandler.Get();
    if (handler && handler->IsRunning()) handler->OnGuideComplete(true);
}

// ---------------------------------------------------------------- table check

namespace {

// Accepts the text only if all of it is one int: "12" gives 12, while "12a", " 12", "+12", an
// empty text and a number too large for int give nothing.
std::optional<int> ReadInt(std::string_view s) {
    int value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    if (s.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Two ints around exactly one underscore: "12_3" passes, "12", "12_3_4" and "_3" fail. The
// optionals are tested for presence, not value, so "0_0" passes too.
bool ReadPair(std::string_view s) {
    const size_t cut = s.find('_');
    if (cut == std::string_view::npos || s.find('_', cut + 1) != std::string_view::npos) return false;
    return ReadInt(s.substr(0, cut)) && ReadInt(s.substr(cut + 1));
}

bool KnownAction(GuideActionEnum a) {
    const int v = static_cast<int>(a);
    return v >= 0 && v <= 16;
}

// Conditions run from 0 to 19, with 6 and 10 not in use. Extend this, and the switches below,
// together with the enum.
bool KnownCondition(GuideFinishConditionEnum c) {
    const int v = static_cast<int>(c);
    return v >= 0 && v <= 19 && v != 6 && v != 10;
}

// What a step's condition needs to be read, and whether anything of that guide kind ever ends it.
bool EndsInLevel(GuideFinishConditionEnum c) {
    using C = GuideFinishConditionEnum;
    switch (c) {
        case C::Auto:
        case C::TouchAny:
        case C::TouchMask:
        case C::ServeFood:
        case C::DishFood:
        case C::ServeDish:
        case C::CustomerOrdered:
        case C::ContentHasOutput:
        case C::ContentCooking:
        case C::ContentHasInput:
        case C::ThrowRubbish:
        case C::ClickItem:
            return true;
        default:
            return false;
    }
}

bool EndsOutside(const GuideStepDataBase& step) {
    using C = GuideFinishConditionEnum;
    using A = GuideActionEnum;
    // These conditions end a step by themselves; for the others the step's action decides below.
    switch (step.StepFinishCondition) {
        case C::PanelOpened:
        case C::OpenedUpgrade:
        case C::SelectedUpgradeItem:
        case C::Upgraded:
        case C::ClickLevelPoint:
            return true;
        default:
            break;
    }
    // The booster's unlock, its selection and the next-world button end whatever step is current.
    return step.GuideActionType == A::MarkPropUnlock || step.GuideActionType == A::GuidePropUse ||
           step.GuideActionType == A::GuideClickNextWorld;
}

// Checks that the finish value has the shape its condition needs: a pair, a single int or a
// non-empty name. Conditions that need no value pass with any text.
bool ValueParses(const GuideStepDataBase& step) {
    using C = GuideFinishConditionEnum;
    const std::string& v = step.StepFinishValue;
    switch (step.StepFinishCondition) {
        case C::ServeFood:
        case C::ContentHasInput:
        case C::SelectedUpgradeItem:
        case C::Upgraded:
            return ReadPair(v);
        case C::DishFood:
        case C::ServeDish:
        case C::ContentHasOutput:
        case C::ContentCooking:
        case C::OpenedUpgrade:
        case C::ClickLevelPoint:
            return ReadInt(v).has_value();
        case C::PanelOpened:
            return !v.empty();
        default:
            return true;
    }
}

bool ActionValueParses(const GuideStepDataBase& step) {
    using A = GuideActionEnum;
    const std::string& v = step.GuideActionValue;
    switch (step.GuideActionType) {
        case A::MarkContent:
            return v == "burn" || ReadInt(v).has_value();
        case A::CreateCustomer: {
            // Wants two ints and a non-empty rest, split by exactly two underscores. In "12_3_4"
            // the cuts are a = 2 and b = 4, giving "12", "3" and "4"; "12_3_" fails because b + 1
            // equals the size.
            const size_t a = v.find('_');
            const size_t b = a == std::string::npos ? a : v.find('_', a + 1);
            if (b == std::string::npos || v.find('_', b + 1) != std::string::npos) return false;
            const std::string_view text(v);
            return ReadInt(text.substr(0, a)) && ReadInt(text.substr(a + 1, b - a - 1)) && b + 1 < v.size();
        }
        case A::GuideOpenUpgrade:
        case A::GuideSelectUpgrade:
        case A::GuideClickLevelPoint:
            return ReadInt(v).has_value();
        default:
            return true;
    }
}

}  // namespace

std::vector<std::string> GuideManager::ValidateGuideData(const FormGuide& guides, const FormGuideStep& steps) {
    std::vector<std::string> lines;
    for (const GuideDataBase& guide : guides.DataList) {
        const std::string name = "Guide " + std::to_string(guide.Id);
        // These two triggers make a guide an in-level one; any other is checked by the outside
        // rules.
        const bool inLevel = guide.GuideTriggerType == GuideTriggerEnum::EnterLevel ||
                             guide.GuideTriggerType == GuideTriggerEnum::FoodBurn;
        if (!guide.GuideStepDataIdList) continue;
        for (int stepId : *guide.GuideStepDataIdList) {
            const GuideStepDataBase* step = steps.FindData(stepId);
            const std::string where = name + " step " + std::to_string(stepId);
            if (!step) {
                lines.push_back(where + ": no such step row; it is left out");
                // The remaining checks read the row, so the next step is taken up.
                continue;
            }
            const std::string& panel = step->GuideUIPanelName;
            // An in-level guide draws on one window, an outside guide on either of two; the names
            // must match exactly, including case.
            if (inLevel ? panel != "UIGuideGamePanel" : (panel != "UIGuidePropPanel" && panel != "UIGuideUpgradePanel"))
                lines.push_back(where + ": window \"" + panel + "\" is not a guide window of its kind");
            if (!KnownAction(step->GuideActionType))
                lines.push_back(where + ": unknown action " + std::to_string(static_cast<int>(step->GuideActionType)));
            else if (!ActionValueParses(*step))
                lines.push_back(where + ": action value \"" + step->GuideActionValue + "\" does not parse");
            if (!KnownCondition(step->StepFinishCondition)) {
                lines.push_back(where + ": unknown finish condition " +
                                std::to_string(static_cast<int>(step->StepFinishCondition)));
                // Without a known condition neither its value nor what ends it can be judged. An
                // unknown action does not stop the checks, so one step can yield several lines.
                continue;
            }
            if (!ValueParses(*step))
                lines.push_back(where + ": finish value \"" + step->StepFinishValue + "\" does not parse");
            // A value may parse and the step still never end: PanelOpened with a panel name is
            // fine outside, but in a level no event meets it, so the step gets a line here.
            if (inLevel ? !EndsInLevel(step->StepFinishCondition) : !EndsOutside(*step))
                lines.push_back(where + ": nothing ends finish condition " +
                                std::to_string(static_cast<int>(step->StepFinishCondition)) + " in this kind of guide");
        }
    }
    return lines;
}
