#pragma once

class TimeNodeData;

/// One timeline node with its arrival time on the level clock.
struct CustomerTimeNodeData {
    /// The node (the stage's timeline row owns it).
    const TimeNodeData* Data = nullptr;
    /// Seconds on the level clock at which the customer is due.
    float TimeNode = 0.0f;
};
