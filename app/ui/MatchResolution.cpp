/*
 * Finds the root through the existing manager and sets its scaler from the current screen shape.
 */
#include "app/ui/MatchResolution.h"

#include "app/ui/UIManager.h"
#include "engine/Time.h"
#include "engine/ui/CanvasScaler.h"

namespace Utils {

void MatchResolution(UIRootType rootType) {
    UIManager* manager = UIManager::Current();
    UIRoot* root = manager ? manager->GetRoot(rootType) : nullptr;
    engine::CanvasScaler* scaler = root ? root->GetComponent<engine::CanvasScaler>() : nullptr;
    // The height check also keeps the division below from dividing by zero.
    if (!scaler || engine::Screen::height() <= 0) return;
    const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // 1080 by 1920 is exactly 0.5625, not above it, so it gives 1.
    scaler->SetMatchWidthOrHeight(ratio > 0.5625f ? 0.0f : 1.0f);
}

}  // namespace Utils
