#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/ConfigEnums.h"
#include "engine/Json.h"

/// One customer kind; a level's timeline names it by id.
class CustomerData {
public:
    int Id = 0;
    std::string Msg;
    CustomerEnum CustomerType = CustomerEnum::Normal;
    /// Starting patience; equal to PatienceMax means "start at the level's maximum".
    int PatienceDefault = 0;
    int PatienceMax = 0;
    /// Patience lost per second of waiting.
    float PatienceReduceSpeed = 0.0f;
    /// Tip factor applied to the price total and the patience fraction.
    float PatienceRewardFactor = 0.0f;
    /// Three ascending patience fractions separating the four mood stages.
    std::optional<std::vector<float>> PatienceStepList;
    int CustomerSpeed = 0;
    /// Patience given back when one food of a larger order is served.
    int AddPatience = 0;
    /// The looks (FormCustomerAvatar ids) this kind may wear.
    std::optional<std::vector<int>> CustomerAvatarIdList;
    /// Non-empty: the customer makes a request during its stay.
    std::string RequestInfo;
};
KM_JSON(CustomerData, Id, Msg, CustomerType, PatienceDefault, PatienceMax, PatienceReduceSpeed, PatienceRewardFactor,
        PatienceStepList, CustomerSpeed, AddPatience, CustomerAvatarIdList, RequestInfo)
