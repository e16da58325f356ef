#pragma once

#include <memory>
#include <vector>

#include "data/tables/ConfigEnums.h"
#include "data/tables/CookingMethodData.h"
#include "level/cooking/CookingMethodStateType.h"

class Content;
class Food;
class StageLocalData;
using FoodPtr = std::shared_ptr<Food>;

/// One process a station can run, made from one row of the stage's method table. This base serves a
/// method type without a kind of its own and refuses every request.
class CookingMethodBase {
public:
    CookingMethodBase(const CookingMethodData* row, Content* station);
    virtual ~CookingMethodBase() = default;
    CookingMethodBase(const CookingMethodBase&) = delete;
    CookingMethodBase& operator=(const CookingMethodBase&) = delete;

    Content* ContentAgent = nullptr;
    CookingMethodType MethodType = CookingMethodType::Take;
    const CookingMethodData* CookingMethodDataAgent() const { return mRow; }

    virtual int OutputFoodId() const { return -1; }
    virtual int OutputCount() const { return 0; }
    virtual bool CanBurn() const { return false; }
    virtual void Update(float) {}
    virtual void ResetState(bool) {}
    virtual void Reset() {}
    virtual void OnNextContentStart() {}
    virtual void StartFromPreCookDoneEnd() {}
    virtual bool IsAutoMethod() const { return false; }
    virtual bool IsDefaultMethod() const { return false; }
    virtual bool CanThrowRubbish() { return false; }
    virtual bool ThrowRubbish() { return false; }
    virtual bool BeginCook() { return false; }
    virtual void OnCookPrepare() {}
    virtual void OnCookStart() {}
    virtual void OnCooking(float) {}
    virtual void OnCookingDone() {}
    virtual bool IsCookingDone() const { return GetCurrentStateType() == CookingMethodStateType::Done; }
    virtual bool IsBurned() const { return GetCurrentStateType() == CookingMethodStateType::Burn; }
    virtual void OnBurnDone() {}
    virtual void OnBurning(float) {}
    virtual bool HaveOutput() const { return false; }
    virtual void TakeOutput(const FoodPtr&) {}
    virtual void AddOutput(int) {}
    virtual void MinusOutput(int) {}
    virtual CookingMethodStateType GetCurrentStateType() const { return CookingMethodStateType::Invalid; }
    virtual bool CheckAndStartNextMethod() { return false; }
    virtual bool CanStartMethod() { return false; }
    virtual bool CheckInputComplete() const { return false; }
    /// Takes one food pushed by another station when idle (or preparing), holding no output, and needing it.
    virtual bool StartMethod(int inputFoodId, int inputFoodCount, int& useCount);
    virtual bool CanAddInputFoodId(int, bool) { return false; }
    virtual void ChangeToNextState() {}
    virtual bool CanDishFood(const Food*) { return false; }
    /// A new food describing the output (burnt when the method is); null without stage data.
    virtual FoodPtr GetFood();
    virtual void ReloadData(const StageLocalData*) {}

    /// Appends the id to the station's held ingredients.
    void AddInputFoodId(int foodId);

    /// The method of the row's kind, ready to run; null without a row.
    static std::unique_ptr<CookingMethodBase> CreateCookingMethod(const CookingMethodData* row, Content* station);

protected:
    const CookingMethodData* mRow = nullptr;
};
