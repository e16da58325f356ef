/*
 * Loads the customer looks that customer rows list by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/CustomerAvatarData.h"
#include "engine/Json.h"

class FormCustomerAvatar : public IdForm<CustomerAvatarData> {};
KM_JSON(FormCustomerAvatar, DataList)
