/*
 * Builds the right kind of method from a table row and supplies the defaults the kinds share. The
 * factory picks a class by method type, then sets up its states before handing it over. A food
 * pushed by another station is accepted or refused here according to the method's state, output
 * and ingredient needs. Output foods are made on request from the current output id, so they are
 * descriptions of the output and not the stock itself.
 */
#include "level/cooking/CookingMethodBase.h"

#include "engine/Log.h"
#include "level/cooking/CookingMethodAuto.h"
#include "level/cooking/CookingMethodCook.h"
#include "level/cooking/CookingMethodCookPanel.h"
#include "level/cooking/CookingMethodDish.h"
#include "level/cooking/CookingMethodExtra.h"
#include "level/cooking/CookingMethodGarbage.h"
#include "level/cooking/CookingMethodManu.h"
#include "level/cooking/CookingMethodTake.h"
#include "level/food/Food.h"
#include "level/food/FoodPool.h"
#include "level/stage/StageContext.h"
#include "level/station/Content.h"

CookingMethodBase::CookingMethodBase(const CookingMethodData* row, Content* station)
    : ContentAgent(station), MethodType(row ? row->MethodType : CookingMethodType::Take), mRow(row) {}

// At most one food is used per call, whatever count is offered. The ingredient check comes last
// because it is asked to add the food, which must not happen while output is still held.
bool CookingMethodBase::StartMethod(int inputFoodId, int, int& useCount) {
    useCount = 0;
    const CookingMethodStateType state = GetCurrentStateType();
    if (state != CookingMethodStateType::Idle && state != CookingMethodStateType::Prepare) return false;
    if (HaveOutput() || !CanAddInputFoodId(inputFoodId, true)) return false;
    useCount = 1;
    return true;
}

FoodPtr CookingMethodBase::GetFood() {
    if (!StageContext::Tables()) {
        engine::Log::Error("No WorldStageDataInfo");
        return nullptr;
    }
    FoodPool* pool = StageContext::Pool();
    FoodPtr food = pool ? pool->GetFoodClass(OutputFoodId()) : std::make_shared<Food>(OutputFoodId());
    // Written on every call, burnt or not, so a food from the pool cannot carry over an earlier
    // value.
    food->IsScorched = GetCurrentStateType() == CookingMethodStateType::Burn;
    return food;
}

void CookingMethodBase::AddInputFoodId(int foodId) {
    if (ContentAgent) ContentAgent->InputFoodIdList.push_back(foodId);
}

std::unique_ptr<CookingMethodBase> CookingMethodBase::CreateCookingMethod(const CookingMethodData* row,
                                                                          Content* station) {
    if (!row) return nullptr;
    std::unique_ptr<CookingMethod> method;
    switch (row->MethodType) {
        case CookingMethodType::Garbage:
            method = std::make_unique<CookingMethodGarbage>(row, station);
            break;
        case CookingMethodType::Take:
            method = std::make_unique<CookingMethodTake>(row, station);
            break;
        case CookingMethodType::AutoMachine:
            method = std::make_unique<CookingMethodAuto>(row, station);
            break;
        case CookingMethodType::ManueMachine:
            method = std::make_unique<CookingMethodManu>(row, station);
            break;
        case CookingMethodType::Cook:
            // Two or more inputs give the panel cooker; one input, or no list, gives the plain
            // one.
            if (row->InputFoodIdList && row->InputFoodIdList->size() > 1)
                method = std::make_unique<CookingMethodCookPanel>(row, station);
            else
                method = std::make_unique<CookingMethodCook>(row, station);
            break;
        case CookingMethodType::Extra:
            method = std::make_unique<CookingMethodExtra>(row, station);
            break;
        case CookingMethodType::Dish:
            method = std::make_unique<CookingMethodDish>(row, station);
            break;
        default:
            // The plain base has no state machine, so it leaves before the state setup below.
            return std::make_unique<CookingMethodBase>(row, station);
    }
    // The kind's states exist only once the object is complete.
    method->InitCookingMethodState();
    // The station gets a plain pointer while the caller owns the method, so the method must
    // outlive that use.
    if (method->MethodType == CookingMethodType::AutoMachine && station) station->CurrentMethod = method.get();
    return method;
}
