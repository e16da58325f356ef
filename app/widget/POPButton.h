#pragma once
// A button that reports press and release to its listeners (the press effects hook in here). The
// button's own pressed look does not play; its click works as usual.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/Button.h"

namespace Kettlemoor {

class POPButton : public engine::Button {
    KM_COMPONENT(POPButton)
    POPButton() = default;

    using CallbackId = uint64_t;

    /// Adds a press listener; the id removes it again.
    CallbackId AddPressDownCallback(std::function<void()> callback);
    CallbackId AddPressUpCallback(std::function<void()> callback);
    void RemovePressDownCallback(CallbackId id);
    void RemovePressUpCallback(CallbackId id);
    void RemoveAllPressDownCallback() { mPressDownCallback.clear(); }
    void RemoveAllPressUpCallback() { mPressUpCallback.clear(); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    using Callbacks = std::vector<std::pair<CallbackId, std::function<void()>>>;
    static void Invoke(const Callbacks& callbacks);

    Callbacks mPressDownCallback;
    Callbacks mPressUpCallback;
    CallbackId mNextId = 1;
};

}  // namespace Kettlemoor
