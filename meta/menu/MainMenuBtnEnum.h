#pragma once

/// The main menu's bottom buttons.
enum class MainMenuBtnEnum : int { PassCheck = 0, Dairy = 1, Cooking = 2, Task = 3, Config = 4, Shop = 5, Upgrade = 6 };
