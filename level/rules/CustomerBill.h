#pragma once
// One payment on its way to the goal counter: shown over the customer (or the served food), it flies as
// an effect to the game window's goal display and adds its score when it lands. A hungry customer's coin
// bill lands twice; it stays in the level's list until its last landing.

#include <memory>

#include "data/tables/ConfigEnums.h"
#include "engine/Math.h"

class Customer;
class DineArea;
namespace engine {
class GameObject;
}

class CustomerBill : public std::enable_shared_from_this<CustomerBill> {
public:
    CustomerBill(GoalMode goalMode, DineArea* dineArea, int dinePos = -1)
        : mDineArea(dineArea), mGoalMode(goalMode), mDinePos(dinePos) {}

    DineArea* mDineArea = nullptr;
    GoalMode mGoalMode = GoalMode::None;
    int mDinePos = -1;
    bool mIsClosed = false;
    int mScore = 0;
    bool mIsCustomerHungry = false;
    engine::Vector3 OrderPos;
    bool mIsAbort = false;

    int ActualScore() const { return mIsCustomerHungry ? mScore * 2 : mScore; }

    void ShowPayItem(const Customer* customer, int score);
    void ShowPayItem(const Customer* customer, int score, const engine::Vector3& orderPos);
    /// Sends the bill on its way; once only.
    void CloseBill();
    /// The seat is freed and the bill's landings add nothing.
    void AbortBill();
    /// One landing: its score, and off the level's list at the last one.
    void AddScore();
    /// Adds one landing's score to the running level's sheet, unless aborted.
    void SettlementBill();
    /// Landings still to come.
    int PendingLandings() const { return mPendingLandings; }

    /// Seconds a bill flies, and the delay of a hungry customer's second coin.
    static constexpr float kFlyTime = 1.5f;
    static constexpr float kSecondFlyDelay = 0.8f;

private:
    void SetUpLanding(engine::GameObject* obj, const char* effectName);
    void SetUpSecondLanding(engine::GameObject* obj, const char* effectName, const engine::Vector3& target);
    /// Every landing still due, settled now.
    void SettleAtOnce();

    int mPendingLandings = 0;
};
