/*
 * Sets a row's level number and fills its bar from the window's LatestLevel. The first row's bar
 * measures progress from 0 to its own count, while later ones measure from their count to the next
 * row's.
 */
#include "meta/pass/PassCheckLevelPoint.h"

#include <algorithm>
#include <string>

#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "meta/pass/UIPassCheck.h"

using Kettlemoor::CommonFormManager;

KM_REGISTER_COMPONENT(PassCheckLevelPoint, UIMonoBase, TxtLevel, Slider)

void PassCheckLevelPoint::Init(const PassCheckData& data, const UIPassCheck* uiPassCheck) {
    if (!uiPassCheck) {
        engine::Log::Error("没有获取到通行证 UI 脚本");
        return;
    }
    PassCheckSlider* slider = Slider.Get();
    // The last row has no next row to lead to, so its bar is hidden.
    if (slider) slider->gameObject()->SetActive(!CommonFormManager::IsLastPassCheckData(data.Id));
    if (engine::Text* text = TxtLevel.Get()) text->SetText(std::to_string(data.PassedLevelCount));
    if (!slider) return;

    const int latest = uiPassCheck->LatestLevel;
    const int count = data.PassedLevelCount;
    if (CommonFormManager::IsFirstPassCheckData(data.Id)) {
        // A first count of 0 is outside what the track handles; its bar shows full rather than dividing by 0.
        slider->SetSliderValue(count > 0 ? static_cast<float>(std::min(std::max(latest, 0), count)) / count : 1.0f);
    } else if (latest < count) {
        // The player has not reached this row yet, so its bar is empty.
        slider->SetSliderValue(0);
    } else if (const PassCheckData* next = CommonFormManager::GetPassCheckData(data.Id + 1)) {
        // With counts 10 and 15, level 12 gives 2 / 5 = 0.4, and level 20 is capped at a full bar.
        const int span = next->PassedLevelCount - count;
        if (span > 0) slider->SetSliderValue(static_cast<float>(std::min(std::max(latest - count, 0), span)) / span);
    }
}
