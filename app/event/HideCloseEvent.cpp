/*
 * Logs an info line and returns the event itself, storing nothing.
 */
#include "app/event/HideCloseEvent.h"

#include "engine/Log.h"

namespace Kettlemoor {

HideCloseEvent& HideCloseEvent::Data() {
    engine::Log::Info("发送事件隐藏 UI 的闭店标志");
    return *this;
}

}  // namespace Kettlemoor
