/*
 * Keeps a language table that stays null when loading fails, which Init only logs, and sets given
 * text directly, skipping a null text element.
 */
#include "app/localization/LanguageManager.h"

#include "app/localization/LocalizationSystem.h"
#include "data/config/Utils.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

void LanguageManager::Init() {
    mFormLanguage = Utils::LoadFormData<FormLanguage>(LocalizationSystem::LanguagePath);
    if (!mFormLanguage) engine::Log::Error("本地化数据表为 Null");
}

void LanguageManager::SetLocalization(engine::Text* text, const std::string& key) {
    if (text) text->SetText(key);
}
