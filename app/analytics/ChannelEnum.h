#pragma once

/// The distribution channel a build is made for; it picks the analytics implementation.
enum class ChannelEnum : int {
    None = -1,
    Zov = 0,
    GP = 1,
    Jelk = 2,
    Quaz = 3,  // the only channel whose advertisement requests carry their placement
    Pallix = 4,
    Zov_TopOn = 5,
    GP_Zov = 6,
};
