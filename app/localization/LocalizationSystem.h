#pragma once
// Texts, font sizes and pictures of the current locale.
//
// Lives in the start scene on an object kept across scene loads:
//   { "type": "LocalizationSystem", "AssetConfig": "Config/LocalizationAsset" }
// On creation it loads the language table, indexes the picture asset and takes the build configuration's
// default locale from the host bridge. Handlers register a refresh action while they are enabled, so a
// change of locale re-applies every text and picture on screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/localization/LocalizationAsset.h"
#include "data/tables/FormLanguage.h"
#include "data/tables/LocalesEnum.h"
#include "engine/render/Sprite.h"
#include "framework/singleton/MonoSingleton.h"

class LocalizationSystem : public MonoSingleton<LocalizationSystem> {
    KM_COMPONENT(LocalizationSystem)
    static constexpr const char* TypeFullName = "LocalizationSystem";
    using LocalesEnum = ::LocalesEnum;
    /// Identifies a registered refresh action.
    using RefreshActionId = uint64_t;

    static constexpr const char* LOCALE_KEY = "kettlemoor_locale_key";
    static constexpr const char* LanguagePath = "Settings/Common/Json/FormLanguage";

    /// The picture asset; set in the scene.
    std::shared_ptr<LocalizationAsset> AssetConfig;

    /// The key's text in the current locale; nothing when the table is missing or lacks the key.
    std::optional<std::string> SetStringLocalization(const std::string& key);
    /// The key's text with {0}, {1}, {2} replaced by the parameters; nothing when the table is missing or the
    /// text is absent or empty. A placeholder that cannot be filled stays as written (logged once per key).
    std::optional<std::string> SetStringLocalization(const std::string& key, const std::string& param0);
    std::optional<std::string> SetStringLocalization(const std::string& key, const std::string& param0,
                                                     const std::string& param1);
    std::optional<std::string> SetStringLocalization(const std::string& key, const std::string& param0,
                                                     const std::string& param1, const std::string& param2);
    /// The key's font size in the current locale; -1 when the table is missing or lacks the key.
    int GetLanguageFontSize(const std::string& key) const;
    /// The key's picture in the current locale; null without an asset or for an unknown key.
    engine::SpritePtr SetSpriteLocalization(const std::string& key) const;

    LocalesEnum CurLocale() const { return _curLocale; }
    /// Stores the locale, saves it under LOCALE_KEY and refreshes every registered handler.
    void SetCurLocale(LocalesEnum locale);
    /// Runs the refresh actions.
    void SwitchLocale();

    RefreshActionId RegisterRefreshAction(std::function<void()> action);
    void RemoveRefreshAction(RefreshActionId id);
    size_t RefreshActionCount() const { return mRefreshAction.size(); }

    /// The language table; null when it failed to load.
    const FormLanguage* FormLanguageAgent() const { return mFormLanguage.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    std::optional<std::string> FormatLocalization(const std::string& key, const std::vector<std::string>& params);

    std::unique_ptr<FormLanguage> mFormLanguage;
    std::vector<std::pair<RefreshActionId, std::function<void()>>> mRefreshAction;
    RefreshActionId mNextActionId = 1;
    LocalesEnum _curLocale = LocalesEnum::En;
    // Keys whose text had a placeholder that could not be filled; each is reported once.
    std::unordered_set<std::string> mReportedFormatKeys;
};
