#pragma once
// The customers of the running level: the level clock with its pauses and the cake's hold, the queue
// of due customers, the customers on stage with their behaviour-tree agents, and the level's questions
// about them (is the supply used up, who gets a dish, has everyone gone).

#include <memory>
#include <vector>

#include "level/customer/DineNumberPool.h"

class AICustomer;
class Customer;
class CustomerQueue;
class DineNumber;
class ExtraCustomerQueue;
class FixCustomerQueue;
class Food;
class LevelData;
class LevelTimelineData;
class TimeNodeData;
struct GuideCustomerConfig;

class CustomerManagerBase {
public:
    CustomerManagerBase();
    virtual ~CustomerManagerBase();
    CustomerManagerBase(const CustomerManagerBase&) = delete;
    CustomerManagerBase& operator=(const CustomerManagerBase&) = delete;

    // ------------------------------------------------------------ set-up
    /// Takes the timeline (none: an error line and nothing else) and starts from zero.
    void Init(const LevelTimelineData* timeLineData);
    /// A fresh queue, clock and counters.
    void OnStart();
    void OnStop() {}
    /// Every customer goes at once (seat freed, bubble closed, avatar back), then all back to zero.
    void Clear();
    /// One level frame: the clock, at most one new customer, then every customer's tree.
    void OnUpdate(float deltaTime);

    // ------------------------------------------------------------ clock and counts
    /// The level clock (seconds).
    virtual float ElapsedTime() const { return mElapsedTime; }
    virtual void SetElapsedTime(float value) { mElapsedTime = value; }
    /// Customers made so far.
    virtual int ComeCustomerCount() const { return mComeCustomerCount; }
    virtual void SetComeCustomerCount(int value) { mComeCustomerCount = value; }
    /// An extra chance was taken.
    virtual void StartExtra() {}
    /// A timeline customer begins to leave.
    virtual void OnCustomerBeginLeave() {}
    /// The level's customers or time have run out.
    virtual bool IsGameEnd() const { return false; }
    /// Makes the queue for the level's kind.
    virtual void InitCustomerQueue() {}
    /// Makes the due customer of this frame, if any.
    virtual void TryCreateCustomer();
    /// Some customer needs this food.
    virtual bool CanServed(const Food* food) const;

    /// Number of customers on the timeline.
    int GetTotalCustomerCount();
    bool IsInExtra() const { return mIsInExtra; }

    // ------------------------------------------------------------ spawning
    /// Makes the due head of the queue when a seat is free; true while one is due (a due customer
    /// without a seat keeps the queue waiting).
    bool TryPopCustomer(CustomerQueue* queue);
    void CreateDineCustomer(const TimeNodeData* data, std::shared_ptr<DineNumber> dineNumber);
    void CustomerEnter(std::shared_ptr<AICustomer> agent);
    void RemoveCustomer(const AICustomer* agent);
    /// The tutorial's seated customer; none without a set-up or when its seat is not free.
    std::shared_ptr<AICustomer> CreateGuideCustomer(const GuideCustomerConfig* config);

    // ------------------------------------------------------------ pauses
    void PauseTimeline();
    void ResumeTimeline(float elapsedTime);
    bool IsTimelinePaused() const { return mIsTimelinePaused; }
    void PauseCustomer(bool isAnimationPaused);
    void ResumeCustomer(bool isAnimationResume);
    bool IsCustomerPaused() const { return mIsCustomerPaused; }
    void PauseAI() { mIsAIPaused = true; }
    void ResumeAI() { mIsAIPaused = false; }
    bool IsAIPaused() const { return mIsAIPaused; }

    // ------------------------------------------------------------ customers
    /// Sends every customer away (the level is over).
    void ForceAllCustomerLeave(bool isAngry);
    /// No customer is still coming in or sitting at the bar; those walking out count as gone.
    bool IsAllCustomerLeaved() const;
    /// The customers sitting at the bar, in arrival order.
    std::vector<Customer*> GetBarCustomerList() const;
    /// Of the customers that need the food, the one with the least patience (the earliest on ties).
    Customer* GetCustomerServed(const Food* food) const;
    /// The cake would fill someone: it is not running and a waiting customer is not full.
    bool CanUsePatienceFullProp() const;
    /// The cake: every waiting customer is filled and held full for `fullPatienceTime` seconds, and
    /// the level clock stands meanwhile.
    void SetCustomerPatienceFull(int fullPatienceTime);
    bool IsUseFullPatienceProp() const { return mIsUseFullPatienceProp; }
    float FullPatienceTime() const { return mFullPatienceTime; }
    /// The try-again revive of an all-happy failure refills the waiting customers.
    void ResetPatienceFull();

    // ------------------------------------------------------------ fields
    /// Agents of the customers on stage, in arrival order.
    std::vector<std::shared_ptr<AICustomer>> mAICustomerList;
    std::unique_ptr<FixCustomerQueue> mFixCustomerQueue;
    std::unique_ptr<ExtraCustomerQueue> mExtraCustomerQueue;
    const LevelTimelineData* TimeLineData = nullptr;
    const LevelData* LevelDataAgent = nullptr;
    /// The arrival number that would be a VIP; never matched.
    int mVipTimeNodeDataIndex = -1;

protected:
    bool mIsInExtra = false;
    bool mIsTimelinePaused = false;
    float mPausedTime = 0.0f;
    bool mIsCustomerPaused = false;
    bool mIsAIPaused = false;
    bool mIsUseFullPatienceProp = false;
    float mFullPatienceTime = 0.0f;
    int mTotalCustomerCount = 0;
    int mLeaveCustomerCount = 0;
    int mCustomerInStageCount = 0;
    /// Made and never used: seats use the seat manager's pool.
    DineNumberPool mDineNumberPool;
    int mVipIndex = -1;

private:
    float mElapsedTime = 0.0f;
    int mComeCustomerCount = 0;
    /// The list as it stood when this frame's ticks began (a tree may drop its own agent).
    std::vector<std::shared_ptr<AICustomer>> mTickList;
};
