#include "meta/hud/TimedButtonSupport.h"

#include <algorithm>

#include "meta/online/UIOnlineReward.h"

namespace TimedButton {

std::string CountDownText(float secondsLeft) {
    // The popup's own text, so the button and the popup never disagree by a second.
    return UIOnlineReward::CountdownText(std::max(secondsLeft, 0.0f));
}

float Progress(float total, float secondsLeft) {
    if (total == 0) return 0;
    return std::clamp((total - secondsLeft) / total, 0.0f, 1.0f);
}

void PlaceFill(engine::Transform* fill, float progress) {
    if (fill) fill->SetLocalPosition({(progress - 1) * FillWidth, 0, 0});
}

void SetActive(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

}  // namespace TimedButton
