#pragma once
// The rule of the running level (a customer-count limit or a time limit): owns the score sheet and the
// customer manager, drives the customers once the level runs, and holds the money rules.

#include <memory>

#include "engine/Math.h"

class Customer;
class CustomerManagerBase;
class LevelData;
class LevelResult;
namespace Kettlemoor {
class StageFormManager;
}

class GameBehaviourController {
public:
    GameBehaviourController() = default;
    virtual ~GameBehaviourController();

    virtual void OnGameInit(const LevelData* levelData, int levelId);
    /// Opens the game window, then the goal window.
    virtual void OnGameShowBeginUI();
    virtual void OnGameStart() { mIsGameStart = true; }
    virtual void OnGameRunning(float dt);
    virtual void OnGameEnd();
    /// The customers are cleared and the manager forgotten (restart, abandon).
    virtual void OnGameFinish();
    virtual void ForceAllCustomerLeave() {}
    virtual void OnTouchBegan(const engine::Vector3&) {}
    virtual void OnTouchEnded(const engine::Vector3&) {}
    virtual void OnDoubleTap(const engine::Vector3&) {}

    CustomerManagerBase* GetCustomerManager() const { return mCustomerManager.get(); }
    LevelResult* GetLevelResult() const { return mLevelResult.get(); }
    /// The sheet shared with the run state, which keeps it after the scene.
    const std::shared_ptr<LevelResult>& GetLevelResultShared() const { return mLevelResult; }
    const LevelData* GetLevelData() const { return mLevelData; }
    bool IsGameStart() const { return mIsGameStart; }
    /// The running stage's tables; null without a level manager or stage data.
    static const Kettlemoor::StageFormManager* StageFormAgent();

    void TimelinePause();
    void TimelineResume();
    void CustomerPause(bool isAnimationPaused);
    void CustomerResume(bool isAnimationResume);
    void CustomerAIPause();
    bool IsAllCustomerLeaved() const;
    bool CheckGameEnd() const;

    /// The coins a customer pays: the food's price and its patience bonus.
    int OnCheckout(const Customer* customer) const;
    /// What a customer at the bar is expected to add to the goal.
    int EstimateBillScore_AtBar(const Customer* customer) const;
    /// The estimates of every ordering customer at the bar.
    int GetUncheckedValue() const;
    /// f × p × q in single precision, to the nearest whole number, halves to the even one.
    static int PatienceBonus(float factor, int price, float patiencePercent);

protected:
    const LevelData* mLevelData = nullptr;
    std::unique_ptr<CustomerManagerBase> mCustomerManager;
    std::shared_ptr<LevelResult> mLevelResult;
    bool mIsGameStart = false;
};
