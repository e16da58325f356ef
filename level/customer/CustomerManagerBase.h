#pragma once
// The level's customers: the level clock with its pauses, the timeline's customer count and the end of
// the level. Spawning, seats and behaviour trees grow here with the customers themselves.

#include <memory>
#include <vector>

class Customer;
class Food;
class LevelTimelineData;

class CustomerManagerBase {
public:
    virtual ~CustomerManagerBase() = default;

    /// Takes the timeline (none: an error line and nothing else) and starts from zero.
    void Init(const LevelTimelineData* timeLineData);
    /// Clock and counters back to zero.
    void OnStart();
    /// Sends every customer away at once (restart, abandon).
    void Clear();
    /// One level frame: the clock advances unless paused.
    void OnUpdate(float deltaTime);

    // The level clock (seconds); the time limit shows it as it runs.
    virtual float ElapsedTime() const { return mElapsedTime; }
    virtual void SetElapsedTime(float value) { mElapsedTime = value; }
    virtual int ComeCustomerCount() const { return mComeCustomerCount; }
    virtual void SetComeCustomerCount(int value) { mComeCustomerCount = value; }

    /// An extra chance was taken.
    virtual void StartExtra() {}
    /// A timeline customer begins to leave.
    virtual void OnCustomerBeginLeave() {}
    /// The level's customers or time have run out.
    virtual bool IsGameEnd() const { return false; }

    /// Number of customers on the timeline.
    int GetTotalCustomerCount();

    void PauseTimeline() { mIsTimelinePaused = true; }
    void ResumeTimeline(float elapsedTime) {
        (void)elapsedTime;
        mIsTimelinePaused = false;
    }
    bool IsTimelinePaused() const { return mIsTimelinePaused; }
    void PauseCustomer(bool isAnimationPaused);
    void ResumeCustomer(bool isAnimationResume);
    bool IsCustomerPaused() const { return mIsCustomerPaused; }
    void PauseAI() { mIsAIPaused = true; }
    void ResumeAI() { mIsAIPaused = false; }
    bool IsAIPaused() const { return mIsAIPaused; }
    bool IsInExtra() const { return mIsInExtra; }

    void ForceAllCustomerLeave(bool isAngry);
    /// No customer is still coming in or sitting at the bar.
    bool IsAllCustomerLeaved() const { return mCustomerList.empty(); }
    /// The customers sitting at the bar, in arrival order.
    std::vector<Customer*> GetBarCustomerList() const;
    bool CanServed(const Food* food) const;
    Customer* GetCustomerServed(const Food* food) const;
    /// The try-again revive of an all-happy failure refills the waiting customers.
    void ResetPatienceFull() {}
    /// The cake may be used: no cake runs and some waiting customer is below full patience.
    bool CanUsePatienceFullProp() const { return false; }
    /// The cake: every waiting customer held at full patience for that many seconds.
    void SetCustomerPatienceFull(int fullPatienceTime) { (void)fullPatienceTime; }

    /// The customers on stage, in arrival order.
    std::vector<std::shared_ptr<Customer>>& CustomerList() { return mCustomerList; }

protected:
    const LevelTimelineData* mTimeLineData = nullptr;
    std::vector<std::shared_ptr<Customer>> mCustomerList;
    bool mIsInExtra = false;
    bool mIsTimelinePaused = false;
    bool mIsCustomerPaused = false;
    bool mIsAIPaused = false;
    int mTotalCustomerCount = 0;
    int mLeaveCustomerCount = 0;
    int mCustomerInStageCount = 0;

private:
    float mElapsedTime = 0.0f;
    int mComeCustomerCount = 0;
};
