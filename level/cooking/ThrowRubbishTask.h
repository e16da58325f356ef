#pragma once

#include <memory>

#include "engine/Object.h"
#include "level/cooking/TaskBase.h"

class AreaBase;
class Content;

/// The second tap of a double tap: the station throws its food away.
class ThrowRubbishTask : public TaskBase {
public:
    ThrowRubbishTask(LevelTaskManagement* queue, std::shared_ptr<AreaBase> area);
    std::shared_ptr<AreaBase> Area;
    engine::Ref<Content> TouchedContent;
    TaskResult Start() override;
};
