#pragma once

/// The score sheet of one level. The run state keeps the one of the level just finished.
class LevelResult {
public:
    LevelResult() = default;
    virtual ~LevelResult() = default;
};
