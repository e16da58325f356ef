#pragma once
// Puts the localised picture of a key on the image of its object, and again when the locale changes
// (while enabled). Calls chain: handler->Init()->SetSprite("logo").

#include <string>

#include "app/localization/LocalizationSystem.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

class LocalizeSpriteHandler : public engine::MonoBehaviour {
    KM_COMPONENT(LocalizeSpriteHandler)
    LocalizeSpriteHandler() = default;

    /// Takes the object's image if none is held and makes it keep the picture's aspect.
    LocalizeSpriteHandler* Init();
    /// The key's picture in the current locale; an unknown key leaves the image without one.
    LocalizeSpriteHandler* SetSprite(const std::string& key);

    const std::string& Key() const { return mKey; }
    engine::Image* ImageAgent() const { return mImg.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeImage();
    void RefreshLocalizeSprite();

    engine::Ref<engine::Image> mImg;
    std::string mKey;
    LocalizationSystem::RefreshActionId mRefreshId = 0;
    engine::Ref<LocalizationSystem> mRegisteredOn;
};
