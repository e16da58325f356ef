/*
 * Carries a customer from creation to leaving. Construction picks the row, avatar and order,
 * OnBorn asks the pool for an avatar that arrives by callback, and the at-bar states mark
 * ordering, checkout and leaving. Patience feeds OnPatienceChanged, which derives the mood stage
 * and passes both to the order bubble. Serving takes two steps: MarkOrderFood reserves an entry
 * when a dish sets off, and OnServedSuccess settles it on landing. Avatars, bubbles and effects
 * are pooled and may vanish, so they are tested before use, and delayed steps check a life token
 * first.
 */
#include "level/customer/Customer.h"

#include <algorithm>
#include <string>

#include "app/audio/AudioManager.h"
#include "app/event/CustomerEvent.h"
#include "app/event/RefreshReslutValueEvent.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "data/config/GlobalConfig.h"
#include "data/registry/CommonFormManager.h"
#include "data/tables/CustomerAvatarData.h"
#include "data/tables/CustomerData.h"
#include "data/tables/FailureConditionData.h"
#include "data/tables/LevelData.h"
#include "data/tables/TimeNodeData.h"
#include "engine/Log.h"
#include "engine/twod/Renderer.h"
#include "framework/base/TransformExtension.h"
#include "framework/event/EventManager.h"
#include "level/LevelBuffManager.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerAtBarStateManager.h"
#include "level/customer/CustomerPool.h"
#include "level/customer/CustomerRender.h"
#include "level/customer/DineArea.h"
#include "level/customer/RoleEventListener.h"
#include "level/food/FoodPool.h"
#include "level/overlay/CakeFly.h"
#include "level/overlay/UICustomerOrderItem.h"
#include "level/overlay/UIFullPatientEffect.h"
#include "level/overlay/UIRequestItem.h"
#include "level/rules/LevelEndInfo.h"
#include "level/rules/LevelResult.h"
#include "level/stage/InOutData.h"
#include "level/stage/StageManager.h"
#include "level/stage/StageUtils.h"
#include "level/window/UIGame.h"

using Kettlemoor::CommonFormManager;

namespace {

// Kinds of row fault; the number goes to FirstReport with the row id, so the two kinds are
// reported separately.
enum RowProblem { kShortStepList = 1, kNoPatienceMax = 2 };

LevelManager* Level() { return LevelManager::Instance(); }
LevelResult* Result() {
    GameBehaviourController* controller = LevelManager::mGameController.get();
    return controller ? controller->GetLevelResult() : nullptr;
}

void PlaySound(const std::string& key) {
    if (key.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffectMusic(key, false);
}

engine::Vector3 PositionOf(const engine::GameObject* obj) {
    return obj ? obj->transform()->position() : engine::Vector3();
}

/// Where the cake starts: the game window's cake button, else its panel.
template <class Game>
engine::Vector3 CakeButtonPos(Game* game) {
    // Decided at compile time. Because Game is a template parameter, the branch that doesn't fit
    // the window type is dropped and need not compile.
    if constexpr (requires { game->GetCakePropPos(); })
        return game->GetCakePropPos();
    else
        return game->TransPanel ? game->TransPanel->position() : engine::Vector3();
}

}  // namespace

// ============================================================ making

Customer::Customer() = default;

Customer::Customer(CustomerManagerBase* customerManager, const ::TimeNodeData* timeNodeData, bool isVip)
    : mCustomerManager(customerManager) {
    // Each missing piece logs and returns early, which leaves the later members unfilled. That is
    // why other methods test CustomerDataAgent and mAtBarStateManager before using them.
    if (!customerManager) {
        engine::Log::Error("没有获取到顾客管理器！");
        return;
    }
    if (!timeNodeData) {
        engine::Log::Error("时间轴数据为 Null");
        return;
    }
    _isVip = isVip;
    TimeNodeData = timeNodeData;
    mAtBarStateManager = std::make_unique<CustomerAtBarStateManager>(this);

    // A VIP without a VIP row falls through to the ordinary row named by the time node.
    if (isVip) CustomerDataAgent = CommonFormManager::GetVipCustomerData();
    if (!CustomerDataAgent) CustomerDataAgent = CommonFormManager::GetCustomerData(timeNodeData->CustomerId);
    if (!CustomerDataAgent) {
        engine::Log::Error("没有获取到 CustomerData, Id: " + std::to_string(timeNodeData->CustomerId));
        return;
    }
    const CustomerData& row = *CustomerDataAgent;

    const std::vector<int>* avatars = row.CustomerAvatarIdList ? &*row.CustomerAvatarIdList : nullptr;
    if (!avatars || avatars->empty()) {
        engine::Log::Error("当前 CustomerData 没有 Avatar 样式，Id: " + std::to_string(row.Id));
        return;
    }
    LevelManager* level = Level();
    CustomerPool* pool = level ? level->CustomerPoolAgent.get() : nullptr;
    // Without a pool, or when the pool gives a negative id, the first avatar of the list is used.
    int avatarId = pool ? pool->GetRandomAvatarId(avatars) : -1;
    if (avatarId < 0) avatarId = avatars->front();
    AvatarData = CommonFormManager::GetAvatarData(avatarId);
    if (!AvatarData) {
        engine::Log::Error("没有获取到 CustomerAvatarData, Id: " + std::to_string(avatarId));
        return;
    }

    const GameBehaviourController* controller = LevelManager::mGameController.get();
    const LevelData* levelData = controller ? controller->GetLevelData() : nullptr;
    const int levelDefault = levelData ? levelData->PatienceLevelDefault : 0;
    // A level default of 1 or more replaces the row's own maximum, and the buff is applied to
    // whichever was chosen.
    _patienceMax =
        LevelBuffManager::Instance()->GetPatienceBuffedValue(levelDefault >= 1 ? levelDefault : row.PatienceMax);
    // A row that starts full stays full after the buff: 100 of 100 with a buffed maximum of 120
    // starts at 120, while 50 of 100 starts at 50.
    CurPatience = static_cast<float>(row.PatienceDefault == row.PatienceMax ? _patienceMax : row.PatienceDefault);
    PatienceReduceSpeed = row.PatienceReduceSpeed;
    PatienceRewardFactor = row.PatienceRewardFactor;
    if (_patienceMax <= 0)
        ReportRowProblem(kNoPatienceMax,
                         "顾客耐心上限不大于 0，耐心比例按 0 计算，CustomerData Id: " + std::to_string(row.Id));
    if (!row.PatienceStepList || row.PatienceStepList->size() < 3)
        ReportRowProblem(kShortStepList, "顾客 PatienceStepList 不足 3 个，缺少的阶段不会匹配，CustomerData Id: " +
                                             std::to_string(row.Id));

    FoodPool* foods = level ? level->FoodPoolAgent.get() : nullptr;
    if (!OrderFoodList.empty()) {
        engine::Log::Error("订单列表有残留信息！");
        if (foods)
            for (const FoodPtr& food : OrderFoodList) foods->RecoveryFoodClass(food);
        OrderFoodList.clear();
    }
    if (timeNodeData->FoodIdList && foods) {
        for (int foodId : *timeNodeData->FoodIdList) {
            FoodPtr food = foods->GetFoodClass(foodId);
            // An id for which the pool has no food is left out of the order, and the customer
            // simply wants fewer dishes.
            if (!food) continue;
            food->IsScorched = false;
            OrderFoodList.push_back(std::move(food));
        }
    }
    // Built from the dishes really created, not from the time node, so NeedCheckout compares equal
    // sizes until a dish leaves the order.
    OriginalOrderFoodIdList.clear();
    for (const FoodPtr& food : OrderFoodList) OriginalOrderFoodIdList.push_back(food->Id());

    // No avatar or bubble exists yet, so this only settles the starting stage.
    OnPatienceChanged();
}

Customer::~Customer() = default;

void Customer::ReportRowProblem(int problem, const std::string& message) const {
    LevelManager* level = Level();
    CustomerPool* pool = level ? level->CustomerPoolAgent.get() : nullptr;
    const int rowId = CustomerDataAgent ? CustomerDataAgent->Id : 0;
    // Logs just the first time the pool meets this row and problem, as many customers can share a
    // row; without a pool it logs on each call.
    if (!pool || pool->FirstReport(rowId, problem)) engine::Log::Error(message);
}

std::function<void()> Customer::Guarded(std::function<void(Customer&)> step) {
    // The raw pointer doesn't keep the customer alive. IsPresent judges it together with the token
    // before it is dereferenced, so a late call does nothing once the customer is gone.
    return [token = LifeToken(), self = this, step = std::move(step)] {
        if (IsPresent(token, self)) step(*self);
    };
}

// ============================================================ derived

float Customer::Speed() const {
    return CustomerDataAgent ? static_cast<float>(CustomerDataAgent->CustomerSpeed) : 0.0f;
}

void Customer::SetSortingOrder(int value) {
    CustomerBase::SetSortingOrder(value);
    // The effect is a separate object, so it must be given the new order as well or it would be
    // drawn at the old depth.
    if (UIFullPatientEffect* effect = mUIFullPatientEffect.Get()) effect->SetSortingOrder(value);
}

bool Customer::IsHungry() const {
    return CustomerDataAgent && CustomerDataAgent->CustomerType == CustomerEnum::BigBelly;
}

bool Customer::IsLike() const {
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    // The ratio is inclusive: with a LikeRatio of 0.5 and a maximum of 80, a patience of 40 still
    // counts.
    return config && _patienceMax > 0 && config->LikeRatio <= CurPatience / static_cast<float>(_patienceMax);
}

bool Customer::IsPatienceFull() const {
    // The exact comparison works because a full CurPatience is converted from this same integer;
    // the first decrease ends it.
    return mUseFullPatienceProp || CurPatience == static_cast<float>(_patienceMax);
}

float Customer::GetPatiencePercent() const {
    // A broken row's maximum of 0 or less reads as no patience rather than a division by zero.
    return _patienceMax > 0 ? CurPatience / static_cast<float>(_patienceMax) : 0.0f;
}

CustomerRender* Customer::GetCustomerRender() const { return dynamic_cast<CustomerRender*>(RoleRenderAgent.Get()); }

// ============================================================ patience

float Customer::DecreasePatience(float deltaTime) {
    // While the prop runs, only its timer falls and CurPatience stands still. In the frame it
    // expires the surplus is dropped: 0.1 left and a step of 0.3 costs no patience.
    if (mUseFullPatienceProp) {
        mFullPatiencePropTime -= deltaTime;
        if (mFullPatiencePropTime <= 0.0f) {
            mFullPatiencePropTime = 0.0f;
            mUseFullPatienceProp = false;
            HideFullPatientEffect();
        }
        OnPatienceChanged();
    } else {
        // Held at 0: a patience of 1 with speed 2 over a step of 1 gives 0, not -1. After that
        // nothing changes, so the stage and bubble aren't refreshed each frame.
        const float next = std::max(0.0f, CurPatience - PatienceReduceSpeed * deltaTime);
        if (next != CurPatience) {
            CurPatience = next;
            OnPatienceChanged();
        }
    }
    return CurPatience;
}

void Customer::OnPatienceChanged() {
    // Patience above 0 again arms OnLosePatience, so a customer who was refilled can be counted
    // once more.
    if (CurPatience > 0.0f) mIsLosePatienceCounted = false;
    const float p = GetPatiencePercent();
    UpdatePatienceStage(p);
    if (UICustomerOrderItem* bubble = mUIOrderItem.Get()) bubble->OnPatienceChanged(p, CurPatienceStage);
}

void Customer::UpdatePatienceStage(float patientPercent) {
    static const std::vector<float> kNoSteps;
    const std::vector<float>& steps =
        CustomerDataAgent && CustomerDataAgent->PatienceStepList ? *CustomerDataAgent->PatienceStepList : kNoSteps;
    // A missing step never matches, so a short list simply has fewer stages.
    auto atOrBelow = [&](size_t i) { return i < steps.size() && patientPercent <= steps[i]; };
    // The steps are tested from the first, so they must rise: with 0.2, 0.5 and 0.8, a share of
    // 0.4 is Upset, 0.8 is Normal and 0.9 stays Happy.
    PatienceStage next = PatienceStage::Happy;
    if (atOrBelow(0))
        next = PatienceStage::Angry;
    else if (atOrBelow(1))
        next = PatienceStage::Upset;
    else if (atOrBelow(2))
        next = PatienceStage::Normal;
    // An unchanged stage ends here, so the animator is written only when the mood moves.
    if (next == CurPatienceStage) return;
    CurPatienceStage = next;
    OnEmotionChanged(false, false);
}

void Customer::PatienceOut(bool isAngry) {
    // A customer without a dine area, or with nothing left to wait for, can't run out of patience.
    if (!DineAreaAgent || IsCustomerOrderEmpty()) return;
    CurPatience = 0.0f;
    DecreasePatience(0.0f);
    // The step of 0 above finds nothing to lower, so unless the full-patience prop is running,
    // stage and bubble change only here. A calm exit therefore keeps the mood it had.
    if (isAngry) OnPatienceChanged();
}

void Customer::OnLosePatience() {
    // One loss counts once, though this may be called repeatedly while patience is 0, and
    // customers sent away by ForceLeave don't count.
    if (mIsForceLeaved || mIsLosePatienceCounted) return;
    mIsLosePatienceCounted = true;
    LevelResult* result = Result();
    if (!result) return;
    ++result->UnHappyCount;
    result->UnHappyCustomer = weak_from_this();
}

bool Customer::IsTriggeredFailCondition_AllHappy() const {
    const LevelResult* result = Result();
    return result && result->CurLevelFailureCondition &&
           result->CurLevelFailureCondition->TargetType == LevelTargetType::AllHappy && !mIsForceLeaved;
}

void Customer::OnEmotionChanged(bool forceNormal, bool) {
    CustomerRender* render = GetCustomerRender();
    // A mood set before the avatar arrives isn't lost, because OnAvatarLoaded calls this again.
    if (!render) return;
    render->mPatience = CustomerRender::EmotionValue(static_cast<int>(CurPatienceStage), forceNormal);
    render->SetAnimeFloat(render->mHashId_Patience, render->mPatience);
}

void Customer::SetPatienceFull(int patience) {
    // An amount of 0 or less means the whole maximum; a positive one is taken as it is, even above
    // the maximum.
    CurPatience = static_cast<float>(patience > 0 ? patience : _patienceMax);
    OnPatienceChanged();
}

void Customer::ResetPatienceFull() {
    // Ends the prop only; CurPatience keeps its value and starts to fall again with the next
    // decrease.
    mUseFullPatienceProp = false;
    mFullPatiencePropTime = 0.0f;
    HideFullPatientEffect();
}

// ============================================================ order and serving

void Customer::Order() {
    mCanCustomerOrder = false;
    if (LevelManager* level = Level(); level && level->LevelEndInfoAgent) {
        // Both totals grow with each call, so an order must be placed only once per customer.
        ++level->LevelEndInfoAgent->CustomerOrderCount;
        level->LevelEndInfoAgent->FoodTotalCount += static_cast<int>(OrderFoodList.size());
    }
    ChangeAtBarState(CustomerAtBarState::Ordered);
    EventManager::Instance()
        ->TriggerEvent<Kettlemoor::CustomerEvent>()
        ->Data(this, Kettlemoor::CustomerEvent::CustomerState::Order)
        .Trigger();
    if (AvatarData) PlaySound(AvatarData->SoundOrder);
}

bool Customer::IsCustomerOrderEmpty() const { return OrderFoodList.empty(); }

// True once a dish has left the order: 3 ordered and 2 remaining gives true, 3 and 3 gives false.
bool Customer::NeedCheckout() const { return OrderFoodList.size() != OriginalOrderFoodIdList.size(); }

bool Customer::IsNeedFood(const Food* food) const {
    // A customer whose patience is out is on its way out: a dish sent to it would be lost.
    if (!food || OrderFoodList.empty() || !IsOrderState() || CurPatience <= 0.0f) return false;
    const bool hungry = IsHungry();
    return std::any_of(OrderFoodList.begin(), OrderFoodList.end(), [&](const FoodPtr& entry) {
        // A hungry customer takes any dish, others only a matching id. Entries marked as served
        // already have a dish on its way and don't ask for a second.
        return entry && !entry->IsServed && (hungry || entry->Id() == food->Id());
    });
}

void Customer::MarkOrderFood(const Food* food, engine::Vector3& toPos) {
    toPos = GetOrderFoodPos(food);
    if (!food) return;
    const bool hungry = IsHungry();
    for (const FoodPtr& entry : OrderFoodList) {
        if (entry && !entry->IsServed && (hungry || entry->Id() == food->Id())) {
            // Marks one entry and stops, so of two equal dishes the second stays open for the next
            // serving. The entry remains in the list; only its flag changes.
            entry->IsServed = true;
            return;
        }
    }
}

bool Customer::OnServedSuccess(const Food* food, const engine::Vector3& orderFoodPos) {
    // Patience can run out while the dish is in flight; the landing then no longer counts.
    if (CurPatience <= 0.0f) {
        engine::Log::Warning("Serve fail, CurPatience = 0");
        return false;
    }
    UICustomerOrderItem* bubble = mUIOrderItem.Get();
    if (!bubble) return false;
    return bubble->OnServedSuccess(this, food, orderFoodPos);
}

void Customer::FixOrderItemPos() {
    if (UICustomerOrderItem* bubble = mUIOrderItem.Get()) bubble->FixOrderItemPos();
}

void Customer::RefreshOrderItemPos() {
    if (UICustomerOrderItem* bubble = mUIOrderItem.Get()) bubble->RefreshOrderItemPos();
}

// Both are needed: without a live bubble there is no place to serve to, and IsNeedFood refuses
// dishes.
bool Customer::IsOrderState() const { return CurAtBarState() == CustomerAtBarState::Ordered && mUIOrderItem; }

void Customer::AskToCheckout() { ChangeAtBarState(CustomerAtBarState::CheckingOut); }

void Customer::CancelOrder() { ChangeAtBarState(CustomerAtBarState::Leaved); }

bool Customer::IsFoodInOrder(const Food* food) const {
    // Asks only about the id: unlike IsNeedFood it ignores served marks, patience, state and a
    // hungry customer's wider taste.
    return food && std::any_of(OrderFoodList.begin(), OrderFoodList.end(),
                               [&](const FoodPtr& entry) { return entry && entry->Id() == food->Id(); });
}

// ============================================================ request bubble

void Customer::OnRequestBegin() {
    if (!CustomerDataAgent || CustomerDataAgent->RequestInfo.empty()) return;
    // Must be set before the call below, which clears it again when no bubble can be made. In the
    // other order the customer would keep requesting with nothing on screen to end it.
    mIsRequesting = true;
    ShowRequestUI();
}

bool Customer::IsCustomerRequesting() const {
    if (!CustomerDataAgent || CustomerDataAgent->RequestInfo.empty()) return false;
    return mIsRequesting;
}

void Customer::HideRequestUI() {
    if (UIRequestItem* item = mUIRequestItem.Get()) item->Close();
    mUIRequestItem = nullptr;
}

// ============================================================ arrival and leaving

void Customer::OnBorn(const Tile2& tilePos, bool isOutOfScreen) {
    mCanCustomerOrder = false;
    LevelManager* level = Level();
    CustomerPool* pool = level ? level->CustomerPoolAgent.get() : nullptr;
    if (!pool) return;
    // The avatar may arrive after the customer is destroyed, and the token lets the callback find
    // out before it touches this.
    auto token = LifeToken();
    pool->Create(AvatarData, [this, token, tilePos, isOutOfScreen](RoleRender* role) {
        if (token.expired()) {
            // Its customer is gone: the avatar goes straight back.
            if (role)
                ResourcesManager::Instance()->RecycleObj(FactoryType::Character, role->AssetPath, role->gameObject());
            return;
        }
        OnAvatarLoaded(role, tilePos, isOutOfScreen);
    });
}

void Customer::OnAvatarLoaded(RoleRender* role, const Tile2& tilePos, bool isOutOfScreen) {
    if (!role) {
        engine::Log::Error("没有获取到角色实例，AvatarData 为空");
        return;
    }
    if (AvatarData) role->AssetPath = AvatarData->AssetPath;
    LevelManager* level = Level();
    // The customer left before its avatar came, so GiveBackAvatar had nothing to return then and
    // the avatar goes back here instead.
    if (mIsLeaveEnd) {
        CustomerPool* pool = level ? level->CustomerPoolAgent.get() : nullptr;
        if (pool)
            pool->Recycle(role, AvatarData);
        else
            ResourcesManager::Instance()->RecycleObj(FactoryType::Character, role->AssetPath, role->gameObject());
        return;
    }
    // Set before the calls below, because OnEmotionChanged finds the avatar through it.
    RoleRenderAgent = role;
    role->gameObject()->SetActive(true);
    if (level) level->AddCharacter(role->transform());
    engine::Vector3 pos = level ? level->GetPosByTile(tilePos) : engine::Vector3();
    if (isOutOfScreen) pos = Utils::FixScreenEdge(pos);
    SetPos(pos);
    OnPatienceChanged();
    // OnPatienceChanged skips an unchanged stage, so the new avatar needs this direct call to show
    // the mood settled earlier.
    OnEmotionChanged(false, false);
}

Tile2 Customer::GetEnterTilePos() const { return InOutDataAgent ? InOutDataAgent->InPos : Tile2(); }

Tile2 Customer::GetExitTilePos() const { return InOutDataAgent ? InOutDataAgent->OutPos : Tile2(); }

void Customer::OnLeaveBegin() {
    EventManager::Instance()
        ->TriggerEvent<Kettlemoor::CustomerEvent>()
        ->Data(this, Kettlemoor::CustomerEvent::CustomerState::Leave)
        .Trigger();
}

void Customer::CheckCelebrate() {
    HideFullPatientEffect();
    // A forced exit may leave dishes open, so it is judged by mood: Normal or Happy celebrates,
    // Upset or Angry doesn't. Otherwise an empty order decides, whatever the mood.
    const bool victory = mIsForceLeaved
                             ? CurPatienceStage != PatienceStage::Upset && CurPatienceStage != PatienceStage::Angry
                             : IsCustomerOrderEmpty();
    if (RoleRender* render = RoleRenderAgent.Get()) {
        if (RoleEventListener* listener = render->EventListener.Get()) {
            engine::Ref<RoleRender> avatar = render;
            // The avatar may be back in the pool (or another customer's) when the clip ends.
            listener->RegisterCheckOrderCallback(Guarded([avatar](Customer& self) {
                if (avatar && self.RoleRenderAgent == avatar) avatar->Sit();
            }));
        }
        render->Celebrate(victory);
    }
    if (AvatarData) PlaySound(victory ? AvatarData->SoundHappy : AvatarData->SoundAngry);
}

void Customer::GiveBackAvatar() {
    RoleRender* render = RoleRenderAgent.Get();
    // Cleared first, so a second call, as when Clear follows OnLeaveEnd, finds no avatar and can't
    // return it twice.
    RoleRenderAgent = nullptr;
    if (!render) return;
    // The avatar will serve other customers, so this one's clip callback must not travel with it
    // into the pool.
    if (RoleEventListener* listener = render->EventListener.Get()) listener->RegisterCheckOrderCallback(nullptr);
    LevelManager* level = Level();
    if (CustomerPool* pool = level ? level->CustomerPoolAgent.get() : nullptr)
        pool->Recycle(render, AvatarData);
    else
        ResourcesManager::Instance()->RecycleObj(FactoryType::Character, render->AssetPath, render->gameObject());
}

void Customer::OnLeaveEnd() {
    HideFullPatientEffect();
    HideRequestUI();
    OrderFoodList.clear();
    OriginalOrderFoodIdList.clear();
    GiveBackAvatar();
    mIsLeaveEnd = true;
}

void Customer::ForceLeave(bool isAngry) {
    // Set first, since OnLosePatience and the AllHappy check read it: dropping patience to 0 below
    // must not count as an unhappy customer.
    mIsForceLeaved = true;
    HideFullPatientEffect();
    if (IsCustomerOrderEmpty()) return;
    OnEmotionChanged(!isAngry, false);
    PatienceOut(isAngry);
}

void Customer::Clear() {
    HideRequestUI();
    // Unlike OnLeaveEnd, this also closes the order bubble, and without its animation.
    HideOrderUI(false);
    HideFullPatientEffect();
    OrderFoodList.clear();
    OriginalOrderFoodIdList.clear();
    GiveBackAvatar();
    mIsLeaveEnd = true;
}

// ============================================================ bubbles and effects

namespace {

/// A pooled bubble on the game canvas over the avatar's order anchor.
engine::GameObject* TakeBubble(const char* name, RoleRender* render) {
    LevelManager* level = Level();
    // One above the avatar's sorting order, so the bubble is drawn over it; without an avatar or
    // level the bubble gets no parent.
    engine::GameObject* canvas = level && render ? level->GetGameCanvas(render->SortingOrder() + 1) : nullptr;
    return ResourcesManager::Instance()->GetUIItem(name, canvas ? canvas->transform() : nullptr);
}

void PinOverAnchor(CanvasItemPosFitter* item, RoleRender* render) {
    // A pooled item can carry the scale and offset of its last use, so it is reset before being
    // pinned.
    TransformExtension::Reset(item->transform());
    auto* customerRender = dynamic_cast<CustomerRender*>(render);
    // Falls back from the order anchor to the avatar's own transform, and to null when there is no
    // avatar.
    engine::Transform* anchor = customerRender && customerRender->OrderPos ? customerRender->OrderPos.Get() : nullptr;
    item->FixPos(anchor ? anchor : (render ? render->transform() : nullptr), engine::Vector3());
}

}  // namespace

void Customer::ShowOrderUI() {
    // A second call keeps the bubble already shown; replacing it would lose track of the old one.
    if (mUIOrderItem) return;
    engine::GameObject* obj = TakeBubble(UICustomerOrderItem::ItemName, RoleRenderAgent.Get());
    if (!obj) {
        engine::Log::Error("没有获取到 UICustomerOrderItem 实例");
        return;
    }
    auto* bubble = obj->GetComponent<UICustomerOrderItem>();
    if (!bubble) {
        engine::Log::Error("UICustomerOrderItem 实例上没有 UICustomerOrderItem 脚本");
        ResourcesManager::Instance()->RecycleUIItem(UICustomerOrderItem::ItemName, obj);
        return;
    }
    PinOverAnchor(bubble, RoleRenderAgent.Get());
    mUIOrderItem = bubble;
    // Set before OnShow, so the bubble knows it while filling itself with the dishes.
    bubble->IsCustomerHungry = IsHungry();
    bubble->OnShow(this, OrderFoodList, GetPatiencePercent(), CurPatienceStage);
}

void Customer::HideOrderUI(bool playAnimation) {
    UICustomerOrderItem* bubble = mUIOrderItem.Get();
    // The reference goes first, so whatever closing sets off already sees a customer without a
    // bubble.
    mUIOrderItem = nullptr;
    if (bubble) bubble->Close(playAnimation);
}

void Customer::ShowRequestUI() {
    if (mUIRequestItem) return;
    RoleRender* render = RoleRenderAgent.Get();
    engine::GameObject* obj = render ? TakeBubble(UIRequestItem::ItemName, render) : nullptr;
    auto* item = obj ? obj->GetComponent<UIRequestItem>() : nullptr;
    if (!item) {
        engine::Log::Error("No UIRequestItem");
        if (obj) ResourcesManager::Instance()->RecycleUIItem(UIRequestItem::ItemName, obj);
        // No bubble will ever report its close: the customer must not wait for one.
        mIsRequesting = false;
        return;
    }
    PinOverAnchor(item, render);
    mUIRequestItem = item;
    // The bubble may close after the customer is gone, so clearing the flag goes through Guarded.
    item->ShowRequest(CustomerDataAgent ? CustomerDataAgent->RequestInfo : std::string(),
                      Guarded([](Customer& self) { self.mIsRequesting = false; }));
}

void Customer::ShowPatiencePropFly() {
    UIManager* ui = UIManager::Current();
    engine::GameObject* obj = ui ? ui->CreateUIItem(UIRootType::Effect, CakeFly::ItemName) : nullptr;
    if (!obj) {
        engine::Log::Error("没有获取到指定对象的实例：CakeFly");
        return;
    }
    // From here ui can't be null, because obj came from it. The item is already taken, so each
    // early exit below gives it back.
    auto* game = dynamic_cast<UIGame*>(ui->FindWindow(UIRootType::Window, "UIGamePanel"));
    if (!game || !game->IsActive) {
        ResourcesManager::Instance()->RecycleUIItem(CakeFly::ItemName, obj);
        return;
    }
    const engine::Vector3 from = CakeButtonPos(game);
    obj->transform()->SetPosition(from);
    auto* fly = obj->GetComponent<CakeFly>();
    if (!fly) {
        engine::Log::Error("没有获取到 CakeFly 脚本");
        ResourcesManager::Instance()->RecycleUIItem(CakeFly::ItemName, obj);
        return;
    }
    if (engine::SortingGroup* group = fly->SortingGroupAgent.Get())
        group->sortingOrder = ui->GetUIRootSortingOrder(UIRootType::Effect);
    // The effect appears when the cake lands, not when it sets off, and is dropped if the customer
    // has gone by then.
    fly->mFlyEndCallback = Guarded([](Customer& self) { self.ShowFullPatienceEffect(); });
    fly->StartFly(from, Pos());
}

void Customer::ShowFullPatienceEffect() {
    if (mUIFullPatientEffect) return;
    UIManager* ui = UIManager::Current();
    engine::GameObject* obj = ui ? ui->CreateUIItem(UIRootType::Effect, UIFullPatientEffect::ItemName) : nullptr;
    auto* effect = obj ? obj->GetComponent<UIFullPatientEffect>() : nullptr;
    if (!effect) {
        engine::Log::Error("没有获取到特效实例：UIFullPatientEffect");
        if (obj) ResourcesManager::Instance()->RecycleUIItem(UIFullPatientEffect::ItemName, obj);
        return;
    }
    RoleRender* render = RoleRenderAgent.Get();
    // Checked at landing: during the flight the prop may have run out or the avatar been given
    // back, and the effect would have no end or nothing to follow.
    if (!mUseFullPatienceProp || !render) {
        ResourcesManager::Instance()->RecycleUIItem(UIFullPatientEffect::ItemName, obj);
        return;
    }
    mUIFullPatientEffect = effect;
    effect->SetSortingOrder(render->SortingOrder());
    effect->Period = 0.1f;
    effect->Follow(render->transform(), engine::Vector3());
}

void Customer::HideFullPatientEffect() {
    UIFullPatientEffect* effect = mUIFullPatientEffect.Get();
    // Clearing the reference lets the many exit paths call this freely; repeated calls do nothing.
    mUIFullPatientEffect = nullptr;
    if (effect) effect->Recovery();
}

// ============================================================ positions

engine::Vector3 Customer::GetOrderFramePos() const { return PositionOf(GetOrderFrameObj()); }

engine::GameObject* Customer::GetOrderFrameObj() const {
    // Prefers the bubble's centre, then the bubble itself, then the avatar. With none of them the
    // result is null, which GetOrderFramePos turns into a default vector.
    if (UICustomerOrderItem* bubble = mUIOrderItem.Get())
        return bubble->ObjCenter ? bubble->ObjCenter.Get() : bubble->gameObject();
    RoleRender* render = RoleRenderAgent.Get();
    return render ? render->gameObject() : nullptr;
}

engine::Vector3 Customer::GetOrderLikePos() const {
    // Without a bubble or its icon, the order frame's position stands in.
    if (UICustomerOrderItem* bubble = mUIOrderItem.Get(); bubble && bubble->ObjLikeIcon)
        return PositionOf(bubble->ObjLikeIcon.Get());
    return GetOrderFramePos();
}

engine::Vector3 Customer::GetOrderComboPos() const {
    if (UICustomerOrderItem* bubble = mUIOrderItem.Get(); bubble && bubble->ObjCombo)
        return PositionOf(bubble->ObjCombo.Get());
    return GetOrderFramePos();
}

engine::Vector3 Customer::GetOrderAnchorPos() const {
    CustomerRender* render = GetCustomerRender();
    if (render && render->OrderPos) return render->OrderPos->position();
    return Pos();
}

engine::Vector3 Customer::GetOrderFoodPos(const Food* food) const {
    // The bubble knows where each dish is drawn; without one, the customer's own position is the
    // nearest answer.
    if (UICustomerOrderItem* bubble = mUIOrderItem.Get()) return bubble->GetOrderFoodPos(this, food);
    engine::Log::Error("没有发现顾客的订单");
    return Pos();
}

engine::Vector3 Customer::GetCustomerCenter() const {
    engine::Vector3 pos = Pos();
    const StageManager* stage = StageManager::Current();
    // Two tile heights above Pos(): a height of 0.5 adds 1.0, and without a stage nothing is
    // added.
    pos.y += 2.0f * static_cast<float>(stage ? stage->TileHeight() : 0);
    return pos;
}

// ============================================================ small queries

void Customer::ChangeAtBarState(CustomerAtBarState state) {
    // The manager is missing when construction stopped early; changes are then ignored and
    // CurAtBarState reads None.
    if (mAtBarStateManager) mAtBarStateManager->ChangeState(state);
}

CustomerAtBarState Customer::CurAtBarState() const {
    return mAtBarStateManager ? mAtBarStateManager->CurState : CustomerAtBarState::None;
}

void Customer::Sit() {
    // Sitting opens the way to ordering, and Order closes it again.
    mCanCustomerOrder = true;
    if (RoleRender* render = RoleRenderAgent.Get()) render->Sit();
}

bool Customer::IsCelebrateEnd() const {
    RoleRender* render = RoleRenderAgent.Get();
    // A missing avatar counts as finished, since it has no clip that could ever end.
    return !render || !render->IsAnimeState(RoleAnimeState::CheckOrder);
}
