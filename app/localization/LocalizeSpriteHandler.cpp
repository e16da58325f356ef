/*
 * Puts the picture that LocalizationSystem holds for a key on the image in mImg. SetSprite
 * remembers the key, and the action registered in OnEnable replays it on a locale change until
 * OnDisable removes that action. Awake or Init must have taken an image first, since without one
 * SetSprite returns before it stores the key.
 */
#include "app/localization/LocalizeSpriteHandler.h"

#include "engine/GameObject.h"

KM_REGISTER_COMPONENT(LocalizeSpriteHandler, engine::MonoBehaviour)

void LocalizeSpriteHandler::Awake() { TakeImage(); }

void LocalizeSpriteHandler::OnEnable() {
    LocalizationSystem* system = LocalizationSystem::Instance();
    if (!system) return;
    // Already registered with this same system: a second action would only repeat the refresh.
    if (mRefreshId && mRegisteredOn.Get() == system) return;
    mRefreshId = system->RegisterRefreshAction([self = engine::Ref<LocalizeSpriteHandler>(this)] {
        if (LocalizeSpriteHandler* handler = self.Get()) handler->RefreshLocalizeSprite();
    });
    mRegisteredOn = system;
}

void LocalizeSpriteHandler::OnDisable() {
    if (LocalizationSystem* system = mRegisteredOn.Get()) system->RemoveRefreshAction(mRefreshId);
    mRefreshId = 0;
    mRegisteredOn.Reset();
}

void LocalizeSpriteHandler::TakeImage() {
    if (mImg) return;
    mImg = GetComponent<engine::Image>();
    if (engine::Image* image = mImg.Get()) image->SetPreserveAspect(true);
}

LocalizeSpriteHandler* LocalizeSpriteHandler::Init() {
    TakeImage();
    // TakeImage returns early when an image is already held, so the aspect setting is applied
    // again here.
    if (engine::Image* image = mImg.Get()) image->SetPreserveAspect(true);
    return this;
}

LocalizeSpriteHandler* LocalizeSpriteHandler::SetSprite(const std::string& key) {
    engine::Image* image = mImg.Get();
    if (!image) return this;
    mKey = key;
    LocalizationSystem* system = LocalizationSystem::Instance();
    image->SetSprite(system ? system->SetSpriteLocalization(key) : nullptr);
    return this;
}

void LocalizeSpriteHandler::RefreshLocalizeSprite() { SetSprite(mKey); }
