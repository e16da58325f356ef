/*
 * Serves texts, font sizes and pictures for one current locale and runs registered actions when it
 * is set. Awake leads to Init, which loads the language table, indexes the picture asset and takes
 * the starting locale from the host bridge. Lookups read the locale at the time of the call, so
 * text already on screen changes only when a refresh action asks for it again. The overloads with
 * parameters fetch the text through the plain one and fill it in afterwards.
 */
#include "app/localization/LocalizationSystem.h"

#include <algorithm>

#include "app/host/SSPManager.h"
#include "app/localization/CompositeFormat.h"
#include "data/config/Utils.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

KM_REGISTER_COMPONENT(LocalizationSystem, engine::MonoBehaviour, AssetConfig)

void LocalizationSystem::Awake() {
    MonoSingleton::Awake();
    // The base class must run first, as it settles which object is the instance.
    if (Instance() != this) return;  // a duplicate, on its way out
    Init();
}

void LocalizationSystem::OnDestroy() {
    MonoSingleton::OnDestroy();
    // Dropping the actions also releases whatever their closures hold.
    mRefreshAction.clear();
}

void LocalizationSystem::Init() {
    mFormLanguage = Utils::LoadFormData<FormLanguage>(LanguagePath);
    // On failure Init ends here, so the picture asset is not indexed and no default locale is
    // taken.
    if (!mFormLanguage) {
        engine::Log::Error("本地化数据表为 Null");
        return;
    }
    if (AssetConfig) AssetConfig->Init();

    // The bridge registers itself in its own Awake, so that has to run earlier for its default
    // locale to be used.
    SSPManager* bridge = SSPManager::Instance();
    if (bridge && bridge->BuildConfigAgent) {
        _curLocale = bridge->BuildConfigAgent->DefaultLocale;
    } else {
        // Without the bridge's build configuration there is no default to take; English is the safe one.
        engine::Log::Warning("No build configuration on the host bridge; the locale stays En");
        _curLocale = LocalesEnum::En;
    }
}

// ---------------------------------------------------------------- texts

std::optional<std::string> LocalizationSystem::SetStringLocalization(const std::string& key) {
    if (!mFormLanguage) return std::nullopt;
    const std::string* text = mFormLanguage->FindData(key, _curLocale);
    if (!text) return std::nullopt;
    return *text;
}

std::optional<std::string> LocalizationSystem::SetStringLocalization(const std::string& key,
                                                                     const std::string& param0) {
    return FormatLocalization(key, {param0});
}

std::optional<std::string> LocalizationSystem::SetStringLocalization(const std::string& key, const std::string& param0,
                                                                     const std::string& param1) {
    return FormatLocalization(key, {param0, param1});
}

std::optional<std::string> LocalizationSystem::SetStringLocalization(const std::string& key, const std::string& param0,
                                                                     const std::string& param1,
                                                                     const std::string& param2) {
    return FormatLocalization(key, {param0, param1, param2});
}

std::optional<std::string> LocalizationSystem::FormatLocalization(const std::string& key,
                                                                  const std::vector<std::string>& params) {
    std::optional<std::string> text = SetStringLocalization(key);
    // An empty text counts as missing here, although the plain overload returns it as a value.
    if (!text || text->empty()) return std::nullopt;
    CompositeFormatResult result = CompositeFormat::Format(*text, params);
    // The key is inserted only when something stayed unresolved, and the insertion succeeds once,
    // so each key is reported a single time whatever the locale. The text is still returned, with
    // the placeholder visible.
    if (!result.unresolved.empty() && mReportedFormatKeys.insert(key).second) {
        engine::Log::Warning("Text of " + key + " has a placeholder that cannot be filled: " +
                             result.unresolved.front() + " (" + std::to_string(params.size()) + " parameters)");
    }
    // A member of a local variable is not moved on return by itself; without std::move the text
    // would be copied.
    return std::move(result.text);
}

int LocalizationSystem::GetLanguageFontSize(const std::string& key) const {
    if (!mFormLanguage) return -1;
    return mFormLanguage->FindLanguageFontSize(key, _curLocale);
}

engine::SpritePtr LocalizationSystem::SetSpriteLocalization(const std::string& key) const {
    if (!AssetConfig) return nullptr;
    return AssetConfig->FindData(key, _curLocale);
}

// ---------------------------------------------------------------- locale and refresh

void LocalizationSystem::SetCurLocale(LocalesEnum locale) {
    // The locale must change before SwitchLocale, because the actions look up their texts with it.
    _curLocale = locale;
    // The locale is stored as its number, so reordering the enumerators would change the meaning
    // of saved values.
    engine::Prefs::SetInt(LOCALE_KEY, static_cast<int>(locale));
    SwitchLocale();
}

void LocalizationSystem::SwitchLocale() {
    // A refreshed handler may register or remove actions; run over a copy.
    const auto actions = mRefreshAction;
    for (const auto& [id, action] : actions) {
        // The copy may still hold an action that an earlier one has removed. If action 1 removes
        // action 2, the check skips 2; an action added during the run waits for the next switch.
        const bool stillThere = std::any_of(mRefreshAction.begin(), mRefreshAction.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere && action) action();
    }
}

LocalizationSystem::RefreshActionId LocalizationSystem::RegisterRefreshAction(std::function<void()> action) {
    if (!action) return 0;
    // Ids count upwards and are not handed out again after a removal, so an old id does not match
    // a newer action.
    const RefreshActionId id = mNextActionId++;
    mRefreshAction.emplace_back(id, std::move(action));
    return id;
}

void LocalizationSystem::RemoveRefreshAction(RefreshActionId id) {
    // An unknown or already removed id changes nothing. Calling this from a running action is
    // allowed, since SwitchLocale walks a copy.
    std::erase_if(mRefreshAction, [id](const auto& entry) { return entry.first == id; });
}
