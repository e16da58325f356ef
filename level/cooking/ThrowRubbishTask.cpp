/*
 * Carries out a queued throw-away tap: it remembers the touched content when made and asks the
 * station to throw the food away when started.
 */
#include "level/cooking/ThrowRubbishTask.h"

#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "level/station/ContentGroup.h"

ThrowRubbishTask::ThrowRubbishTask(LevelTaskManagement* queue, std::shared_ptr<AreaBase> area)
    : TaskBase(queue), Area(std::move(area)) {
    // Kept from the moment of the tap, since a later tap may touch another part of the group
    // before this task starts.
    if (Area && Area->CookContent()) TouchedContent = Area->CookContent()->GetTouchedContent();
}

TaskResult ThrowRubbishTask::Start() {
    Content* station = Area ? Area->CookContent() : nullptr;
    if (!station) return TaskResult::FAILED;
    if (auto* group = dynamic_cast<ContentGroup*>(station); group && TouchedContent && TouchedContent.Get() != station)
        group->SetTouchedContent(TouchedContent.Get());
    station->HideClickCheck();
    return station->StartThrowRubbishTask(TaskManagement()) ? TaskResult::SUCCESS : TaskResult::FAILED;
}
