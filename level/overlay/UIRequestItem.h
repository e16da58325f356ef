#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "level/overlay/CanvasItemPosFitter.h"

class LocalizeStringHandler;

/// A customer's request bubble: it reports its close after CloseDuration and stays until its owner closes it.
class UIRequestItem : public CanvasItemPosFitter {
    KM_COMPONENT(UIRequestItem)

    using Action = std::function<void()>;
    static constexpr const char* ItemName = "UIRequestItem";

    engine::Ref<engine::Text> TxtRequest;
    engine::Ref<LocalizeStringHandler> StrRequest;
    float CloseDuration = 1.2f;
    Action mOnClosedCallback;

    void ShowRequest(const std::string& msg, Action onClosedCallback);
    /// Back to the UI-item pool.
    void Close();

private:
    engine::Routine CloseLater();
};
