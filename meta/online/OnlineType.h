#pragma once

/// The online-time systems OnlineManager ticks, in tick order.
enum class OnlineType { OnlineReward = 0, OnlineTurnTable = 1 };
