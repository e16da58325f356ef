#pragma once
// A customer's kind, as its data row gives it: Normal 0, Vip 1, BigBelly 2 (the table's enumeration).

#include "data/tables/ConfigEnums.h"
