#pragma once
// One guest of the running level: made from a timeline node, it gets an avatar, walks to a seat,
// orders, loses patience while it waits, is served by the plates, pays through a bill and leaves.
// Its behaviour tree decides when each step happens; this class holds the data and the rules.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "level/customer/CustomerAtBarState.h"
#include "level/customer/CustomerBase.h"
#include "level/customer/PatienceStage.h"
#include "level/food/Food.h"

class CakeFly;
class CustomerAtBarStateManager;
class CustomerAvatarData;
class CustomerData;
class CustomerManagerBase;
class CustomerRender;
class DineArea;
class InOutData;
class TimeNodeData;
class UICustomerOrderItem;
class UIFullPatientEffect;
class UIRequestItem;

class Customer : public CustomerBase, public std::enable_shared_from_this<Customer> {
public:
    /// Made by the customer manager from one timeline node. Without manager or node: an error line
    /// and the customer stays unset.
    Customer(CustomerManagerBase* customerManager, const ::TimeNodeData* timeNodeData, bool isVip);
    ~Customer() override;
    Customer(const Customer&) = delete;
    Customer& operator=(const Customer&) = delete;

    // ------------------------------------------------------------ fields
    /// The seat it walks to or sits at; none before it sets off and after it has left the seat.
    DineArea* DineAreaAgent = nullptr;
    const CustomerData* CustomerDataAgent = nullptr;
    /// The stage's entry/exit pair chosen for it; none when the stage has none.
    const InOutData* InOutDataAgent = nullptr;
    /// The timeline node it came from.
    const ::TimeNodeData* TimeNodeData = nullptr;
    /// Its look (asset path and sound keys).
    const CustomerAvatarData* AvatarData = nullptr;
    std::unique_ptr<CustomerAtBarStateManager> mAtBarStateManager;
    engine::Ref<UICustomerOrderItem> mUIOrderItem;
    engine::Ref<UIRequestItem> mUIRequestItem;
    engine::Ref<UIFullPatientEffect> mUIFullPatientEffect;
    /// The request bubble has not closed yet.
    bool mIsRequesting = false;
    /// Never below 0; may start above the maximum's default.
    float CurPatience = 0.0f;
    float PatienceReduceSpeed = 0.0f;
    /// Weight of the patience bonus at checkout.
    float PatienceRewardFactor = 0.0f;
    PatienceStage CurPatienceStage = PatienceStage::Happy;
    int _patienceMax = 0;
    /// The try-again revive has refilled this customer.
    bool mUseTryAgain = false;
    /// It has left the stage for good.
    bool mIsLeaveEnd = false;
    bool _isVip = false;
    /// Foods still to serve, in order (served ones stay until they land, marked IsServed).
    std::vector<FoodPtr> OrderFoodList;
    /// Food ids as ordered.
    std::vector<int> OriginalOrderFoodIdList;
    /// Kept for callers; nothing reads it.
    engine::Vector3 CustomerPosition;
    /// Sum of the prices of the foods served so far.
    int FoodPriceTotal = 0;
    /// The cake holds this customer's patience full.
    bool mUseFullPatienceProp = false;
    /// Seconds the cake still holds.
    float mFullPatiencePropTime = 0.0f;
    /// Seated: it may order.
    bool mCanCustomerOrder = false;
    /// The level sent it away.
    bool mIsForceLeaved = false;
    /// This run-out of patience has been counted unhappy; cleared when patience is refilled above 0,
    /// so a customer waiting at 0 (try-again) is counted once.
    bool mIsLosePatienceCounted = false;

    // ------------------------------------------------------------ derived
    /// The data row's CustomerSpeed, tiles per second.
    float Speed() const override;
    /// The avatar's depth, then the full-patience effect's.
    void SetSortingOrder(int value) override;
    int PatienceMax() const { return _patienceMax; }
    bool IsVip() const { return _isVip; }
    /// A big-belly customer: any food fills any slot of its order.
    virtual bool IsHungry() const;
    /// The patience fraction reaches the like ratio.
    bool IsLike() const;
    bool IsPatienceFull() const;
    /// Current patience over maximum patience; 0 for a maximum of 0 or less.
    virtual float GetPatiencePercent() const;
    /// The avatar as a customer's avatar; null without one.
    CustomerRender* GetCustomerRender() const;

    // ------------------------------------------------------------ patience
    /// One step of draining (or of the cake's hold); answers the patience after it.
    float DecreasePatience(float deltaTime);
    void OnPatienceChanged();
    void UpdatePatienceStage(float patientPercent);
    /// Patience to 0 (sent away); with isAngry the face turns angry.
    void PatienceOut(bool isAngry);
    /// Counts the customer unhappy, once per run-out, unless it was sent away.
    void OnLosePatience();
    bool IsTriggeredFailCondition_AllHappy() const;
    void OnEmotionChanged(bool forceNormal, bool isIdle);
    /// Patience to `patience` (the maximum for a value of 0 or less) and the face follows.
    void SetPatienceFull(int patience);
    void ResetPatienceFull();

    // ------------------------------------------------------------ order and serving
    void Order();
    virtual bool IsCustomerOrderEmpty() const;
    /// At least one food was served.
    bool NeedCheckout() const;
    /// Waiting for this food (patience left, ordering, an unserved entry it fits).
    bool IsNeedFood(const Food* food) const;
    /// The slot the dish flies to, then the entry it fills is marked served.
    void MarkOrderFood(const Food* food, engine::Vector3& toPos);
    /// The dish has landed: price, entry removed, slot hidden, refill, combo and goal display.
    bool OnServedSuccess(const Food* food, const engine::Vector3& orderFoodPos);
    void FixOrderItemPos();
    void RefreshOrderItemPos();
    /// Ordered and its bubble shown.
    virtual bool IsOrderState() const;
    void AskToCheckout();
    void CancelOrder();
    bool IsFoodInOrder(const Food* food) const;

    // ------------------------------------------------------------ request bubble
    void OnRequestBegin();
    bool IsCustomerRequesting() const;
    void HideRequestUI();
    void OnRequestEnd() { HideRequestUI(); }

    // ------------------------------------------------------------ arrival and leaving
    /// Takes an avatar and places it at the tile (beyond the screen edge when isOutOfScreen).
    void OnBorn(const Tile2& tilePos, bool isOutOfScreen);
    Tile2 GetEnterTilePos() const;
    Tile2 GetExitTilePos() const;
    void OnLeaveBegin();
    /// Plays the check-order clip (victory or not); the avatar sits again when it ends.
    void CheckCelebrate();
    /// Off the stage: bubbles and effect closed, lists emptied, avatar back to the pool.
    void OnLeaveEnd();
    /// The level sends it away while it is at the bar.
    void ForceLeave(bool isAngry);
    /// The level is cleared: everything shown closes at once and the avatar and foods go back.
    void Clear();

    // ------------------------------------------------------------ bubbles and effects
    void ShowOrderUI();
    void HideOrderUI(bool playAnimation);
    void ShowRequestUI();
    /// The cake flies from the game window's button to the customer, then the glow shows.
    void ShowPatiencePropFly();
    void ShowFullPatienceEffect();
    void HideFullPatientEffect();

    // ------------------------------------------------------------ positions (world)
    engine::Vector3 GetOrderFramePos() const;
    /// The order bubble's centre object, else the bubble's, else the avatar's; null without any.
    virtual engine::GameObject* GetOrderFrameObj() const;
    virtual engine::Vector3 GetOrderLikePos() const;
    virtual engine::Vector3 GetOrderComboPos() const;
    /// The avatar's order anchor (its own position without one).
    virtual engine::Vector3 GetOrderAnchorPos() const;
    engine::Vector3 GetOrderFoodPos(const Food* food) const;
    /// The customer's position raised by two tile heights.
    engine::Vector3 GetCustomerCenter() const;

    // ------------------------------------------------------------ small queries
    void ChangeAtBarState(CustomerAtBarState state);
    CustomerAtBarState CurAtBarState() const;
    bool IsLeaved() const { return mIsLeaveEnd; }
    bool UseTryAgain() const { return mUseTryAgain; }
    bool CanCustomerOrder() const { return mCanCustomerOrder; }
    /// Seated: may order, and the avatar sits.
    void Sit();
    /// The avatar is not in its check-order clip.
    bool IsCelebrateEnd() const;
    CustomerManagerBase* GetCustomerManager() const { return mCustomerManager; }
    /// The seat's number in the layout (its bills name it); -1 without one.
    static int SeatNumberOf(const DineArea* seat);
    /// Expires when the customer is destroyed: callbacks that outlive a step (a dish in flight) check it.
    std::weak_ptr<const int> LifeToken() const { return mLifeToken; }
    /// The customer still exists (token alive) and has not left the stage.
    static bool IsPresent(const std::weak_ptr<const int>& token, const Customer* customer) {
        return customer && !token.expired() && !customer->mIsLeaveEnd;
    }

protected:
    /// A stand-in customer with no data (for doubles that set the values the rules read).
    Customer();

private:
    /// A callback made now runs only while this customer still exists and has not left.
    /// Wraps a step that runs later so that it does nothing once the customer is gone or has left.
    std::function<void()> Guarded(std::function<void(Customer&)> step);
    void OnAvatarLoaded(RoleRender* role, const Tile2& tilePos, bool isOutOfScreen);
    /// The avatar back to the avatar pool (the character pool without one); forgotten.
    void GiveBackAvatar();
    /// Each problem of the data row is reported once per customer kind and level.
    void ReportRowProblem(int problem, const std::string& message) const;

    CustomerManagerBase* mCustomerManager = nullptr;
    std::shared_ptr<int> mLifeToken = std::make_shared<int>(0);
};
