#pragma once
// Puts the localised text of a key on the text element of its object, and puts it there again when
// the locale changes (while enabled). Calls chain: handler->Init(1)->SetText("key_tips4", "3").

#include <optional>
#include <string>
#include <vector>

#include "app/localization/LocalizationSystem.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class LocalizeStringHandler : public engine::MonoBehaviour {
    KM_COMPONENT(LocalizeStringHandler)
    LocalizeStringHandler() = default;

    /// Takes the object's text element if none is held; a count above 0 makes a new parameter array of that length.
    LocalizeStringHandler* Init(int paramCount);
    /// The key's text (empty when it has none) and its font size (kept when the table has none).
    LocalizeStringHandler* SetText(const std::string& key);
    LocalizeStringHandler* SetText(const std::string& key, const std::string& param0);
    LocalizeStringHandler* SetText(const std::string& key, const std::string& param0, const std::string& param1);
    LocalizeStringHandler* SetText(const std::string& key, const std::string& param0, const std::string& param1,
                                   const std::string& param2);
    /// The text element's current text; nothing without a text element.
    std::optional<std::string> GetTxtMsg() const;

    const std::string& Key() const { return mKey; }
    engine::Text* TextAgent() const { return mTxt.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeText();
    void SetParamText(const std::string& key, std::vector<std::string> params);
    void SetFontSize(const std::string& key);
    void RefreshLocalizeString();

    engine::Ref<engine::Text> mTxt;
    std::string mKey;
    std::optional<std::vector<std::string>> mParams;
    LocalizationSystem::RefreshActionId mRefreshId = 0;
    engine::Ref<LocalizationSystem> mRegisteredOn;
};
