#pragma once

#include "engine/Object.h"

class Content;

/// The score sheet of one level. The run state keeps the one of the level just finished.
class LevelResult {
public:
    LevelResult() = default;
    virtual ~LevelResult() = default;

    int CoinCount = 0;
    /// Food burnt on a station, and the last station it burnt on.
    int BurnCount = 0;
    engine::Ref<Content> BurnContent;
    /// Food thrown away, and the last station that threw it.
    int GabageFoodCount = 0;
    engine::Ref<Content> GabageFoodContent;
};
