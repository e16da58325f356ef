/*
 * Turns a queued tap into a cooking call. The constructor notes which part of the station was
 * touched, and Start points the station back at that part before asking it to cook. With no
 * station the task fails.
 */
#include "level/cooking/CookTask.h"

#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "level/station/ContentGroup.h"

namespace {

/// The station of the area, pointed at the part that was touched when the task was queued.
Content* StationFor(const std::shared_ptr<AreaBase>& area, Content* touched) {
    Content* station = area ? area->CookContent() : nullptr;
    if (!station) return nullptr;
    // The group's touched child may have changed while the task waited in the queue, so the noted
    // one is set again.
    if (auto* group = dynamic_cast<ContentGroup*>(station); group && touched && touched != station)
        group->SetTouchedContent(touched);
    return station;
}

}  // namespace

CookTask::CookTask(LevelTaskManagement* queue, std::shared_ptr<AreaBase> area)
    : TaskBase(queue), Area(std::move(area)) {
    if (Area && Area->CookContent()) TouchedContent = Area->CookContent()->GetTouchedContent();
}

TaskResult CookTask::Start() {
    Content* station = StationFor(Area, TouchedContent.Get());
    if (!station) return TaskResult::FAILED;
    station->HideClickCheck();
    return station->StartCookTask(TaskManagement()) ? TaskResult::SUCCESS : TaskResult::FAILED;
}
