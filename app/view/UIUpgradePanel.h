#pragma once

#include <vector>

#include "app/localization/LocalizeSpriteHandler.h"
#include "app/view/LateComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIUpgradePanel" for `UIUpgrade` (Window root); its elements are bound in the template.
class UIUpgradePanel : public UIMonoBase {
    KM_COMPONENT(UIUpgradePanel)
    static constexpr const char* TypeFullName = "UIUpgradePanel";

    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Image> ImgCountry;
    LateRef<UIShowResItem> CoinItem;
    std::vector<LateRef<UIUpgradeItem>> UpgradeItemList;
    LateRef<UILevelUp> LevelUpAgent;
    engine::Ref<LocalizeSpriteHandler> SPTitle;
};
