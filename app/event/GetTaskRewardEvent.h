/*
 * Carries a pointer to the claimed task's row, null until Data sets it; the event neither copies
 * nor owns the row.
 */
#pragma once

#include "data/tables/FormTask.h"
#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A task's reward was claimed.
class GetTaskRewardEvent : public EventSubject<GetTaskRewardEvent> {
public:
    const TaskData* TaskDataAgent = nullptr;

    GetTaskRewardEvent() = default;
    GetTaskRewardEvent& Data(const TaskData* data) {
        TaskDataAgent = data;
        return *this;
    }
};

}  // namespace Kettlemoor
