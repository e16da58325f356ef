#pragma once

#include <memory>

#include "engine/Object.h"
#include "level/cooking/TaskBase.h"

class AreaBase;
class Content;

/// A tap on a station: its station is asked to cook (take, start, plate or serve).
class CookTask : public TaskBase {
public:
    /// Remembers the part of the station touched now (a group's child), so the task acts on it.
    CookTask(LevelTaskManagement* queue, std::shared_ptr<AreaBase> area);
    std::shared_ptr<AreaBase> Area;
    engine::Ref<Content> TouchedContent;
    TaskResult Start() override;
};
