#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "level/cooking/CookingMethodBase.h"
#include "level/cooking/CookingMethodStateBase.h"

/// The common part of every kind of method: times and batch from the upgrade rows, ingredients,
/// output bookkeeping, the hand-on to the next stations and the state machine.
class CookingMethod : public CookingMethodBase {
public:
    CookingMethod(const CookingMethodData* row, Content* station);

    int mCurMethodId = 0;
    int mNextMethodId = -1;
    std::optional<std::vector<int>> mInputFoodIdList;
    std::vector<engine::Ref<Content>> mNextContentList;
    int CookTime = 0;
    int BurnTime = 0;
    int mCanOutputCount = 1;

    int OutputFoodId() const override { return mOutputFoodId; }
    void SetOutputFoodId(int id) { mOutputFoodId = id; }
    int OutputCount() const override { return mOutputCount; }
    void SetOutputCount(int count) { mOutputCount = count; }

    virtual void ShowCookFood();
    void ShowAutoCookFood();

    // --- output
    bool HaveOutput() const override { return mOutputCount > 0; }
    void AddOutput(int addCount) override { mOutputCount += addCount; }
    void MinusOutput(int minusCount) override { mOutputCount -= minusCount; }
    /// The shared take step: guide marks cleared and the take animation.
    void TakeOutput(const FoodPtr& food) override;

    // --- ingredients and hand-on
    bool CheckInputComplete() const override;
    bool CanAddInputFoodId(int inputFoodId, bool addInputFoodId) override;
    bool CheckAndStartNextMethod() override;
    void OnNextContentStart() override;
    /// Whether the row names a next method other than itself.
    bool HasNextMethod() const { return mNextMethodId > 0 && mNextMethodId != mCurMethodId; }

    void ReloadData(const StageLocalData* stageLocalData) override;

    // --- state machine
    /// Registers the states of the kind, then resets at once.
    void InitCookingMethodState();
    void RegisterCookingMethodState(CookingMethodStateType type);
    void ChangeCookingMethodState(CookingMethodStateType type);
    void ChangeToNextState() override;
    void ResetState(bool immediately) override;
    void Reset() override;
    void Update(float deltaTime) override;
    CookingMethodStateType GetCurrentStateType() const override;
    /// The state asked for, which the next update enters (Invalid when none).
    CookingMethodStateType GetNextStateType() const;
    const std::vector<CookingMethodStateType>& StateTypes() const { return mStateTypeList; }
    CookingMethodStateBase* GetState(CookingMethodStateType type) const;

protected:
    /// Times and batch for the station at that level.
    void ApplyUpgrade(int level);
    /// A tap on a method that serves customers: its output goes to a customer who can take it, and the
    /// method resets once the batch is gone. False when nothing was served.
    bool ServeOutputToCustomer();
    /// The take step of such a method: the batch goes down and the food flies to its customer.
    void TakeServedOutput(const FoodPtr& food);

    int mOutputFoodId = -1;
    int mOutputCount = 0;

    CookingMethodStateBase* mCurMethodState = nullptr;
    CookingMethodStateBase* mNextMethodState = nullptr;
    std::map<CookingMethodStateType, std::unique_ptr<CookingMethodStateBase>> mDicMethodState;
    std::vector<CookingMethodStateType> mStateTypeList;
    int mStateTypeIndex = 0;
    bool mIsResetState = false;
};
