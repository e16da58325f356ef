#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"
#include "level/overlay/CanvasItemPosFitter.h"

/// A customer's request bubble: it reports its close after CloseDuration and stays until its owner closes it.
class UIRequestItem : public CanvasItemPosFitter {
    KM_COMPONENT(UIRequestItem)

    using Action = std::function<void()>;
    static constexpr const char* ItemName = "UIRequestItem";

    float CloseDuration = 1.2f;
    Action mOnClosedCallback;

    void ShowRequest(const std::string& msg, Action onClosedCallback);
    /// Back to the UI-item pool.
    void Close();

private:
    engine::Routine CloseLater();
};
