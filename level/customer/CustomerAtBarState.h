#pragma once

/// Where a customer's order stands at the bar.
enum class CustomerAtBarState : int { None = 0, Request = 1, Ordered = 2, CheckingOut = 3, Leaved = 4 };
