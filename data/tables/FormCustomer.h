#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/ConfigEnums.h"
#include "data/tables/CustomerData.h"
#include "engine/Json.h"

class FormCustomer : public IdForm<CustomerData> {
public:
    /// The first row in table order whose kind is Vip, or null.
    const CustomerData* FindVipCustomerData() const {
        for (const CustomerData& row : DataList) {
            if (row.CustomerType == CustomerEnum::Vip) return &row;
        }
        return nullptr;
    }
};
KM_JSON(FormCustomer, DataList)
