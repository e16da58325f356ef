/*
 * Fills a text element with a key's localised text and font size, and keeps what it needs to do so
 * again in another locale. Each SetText overload stores the key in mKey; those with parameters go
 * through SetParamText, which also stores the values in mParams. While the handler is enabled,
 * LocalizationSystem holds an action that leads to RefreshLocalizeString, which picks the overload
 * by the length of mParams and runs it with the stored values.
 */
#include "app/localization/LocalizeStringHandler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

KM_REGISTER_COMPONENT(LocalizeStringHandler, engine::MonoBehaviour)

void LocalizeStringHandler::Awake() { TakeText(); }

void LocalizeStringHandler::OnEnable() {
    LocalizationSystem* system = LocalizationSystem::Instance();
    if (!system) return;
    if (mRefreshId && mRegisteredOn.Get() == system) return;
    // The action captures a Ref and checks it on each run, so it does not rely on the handler
    // still being there.
    mRefreshId = system->RegisterRefreshAction([self = engine::Ref<LocalizeStringHandler>(this)] {
        if (LocalizeStringHandler* handler = self.Get()) handler->RefreshLocalizeString();
    });
    mRegisteredOn = system;
}

void LocalizeStringHandler::OnDisable() {
    // Removal goes to the system that gave out the id, which need not be the one Instance()
    // returns now.
    if (LocalizationSystem* system = mRegisteredOn.Get()) system->RemoveRefreshAction(mRefreshId);
    // 0 stands for no registration; the system's id counter starts at 1.
    mRefreshId = 0;
    mRegisteredOn.Reset();
}

void LocalizeStringHandler::TakeText() {
    if (!mTxt) mTxt = GetComponent<engine::Text>();
}

LocalizeStringHandler* LocalizeStringHandler::Init(int paramCount) {
    TakeText();
    // A new array drops earlier values and starts with empty strings; a count of 0 or less leaves
    // the present array as it is.
    if (paramCount > 0) mParams = std::vector<std::string>(static_cast<size_t>(paramCount));
    return this;
}

LocalizeStringHandler* LocalizeStringHandler::SetText(const std::string& key) {
    TakeText();  // a handler on an object never shown yet has not woken
    engine::Text* text = mTxt.Get();
    if (!text) return this;
    mKey = key;
    LocalizationSystem* system = LocalizationSystem::Instance();
    std::optional<std::string> value = system ? system->SetStringLocalization(key) : std::nullopt;
    text->SetText(value ? std::move(*value) : std::string());
    SetFontSize(key);
    return this;
}

LocalizeStringHandler* LocalizeStringHandler::SetText(const std::string& key, const std::string& param0) {
    SetParamText(key, {param0});
    return this;
}

LocalizeStringHandler* LocalizeStringHandler::SetText(const std::string& key, const std::string& param0,
                                                      const std::string& param1) {
    SetParamText(key, {param0, param1});
    return this;
}

LocalizeStringHandler* LocalizeStringHandler::SetText(const std::string& key, const std::string& param0,
                                                      const std::string& param1, const std::string& param2) {
    SetParamText(key, {param0, param1, param2});
    return this;
}

// Takes params by value because a refresh passes elements of mParams itself: the copies stay
// unchanged while the array is resized and written below.
void LocalizeStringHandler::SetParamText(const std::string& key, std::vector<std::string> params) {
    TakeText();
    engine::Text* text = mTxt.Get();
    if (!text) return;
    mKey = key;
    // For example, after Init(1) a call with two parameters finds 1 < 2, logs the warning and
    // grows the array to two.
    if (!mParams || mParams->size() < params.size()) {
        // Init should have made room; grow the array so the refresh still has every parameter.
        engine::Log::Warning("LocalizeStringHandler on " + gameObject()->name() + ": SetText with " +
                             std::to_string(params.size()) + " parameters before Init(" +
                             std::to_string(params.size()) + ")");
        if (!mParams) mParams.emplace();
        mParams->resize(params.size());
    }
    for (size_t i = 0; i < params.size(); ++i) (*mParams)[i] = params[i];

    LocalizationSystem* system = LocalizationSystem::Instance();
    std::optional<std::string> value;
    if (system) {
        switch (params.size()) {
            case 1:
                value = system->SetStringLocalization(key, params[0]);
                break;
            case 2:
                value = system->SetStringLocalization(key, params[0], params[1]);
                break;
            // The callers pass one, two or three parameters, so this case is three.
            default:
                value = system->SetStringLocalization(key, params[0], params[1], params[2]);
                break;
        }
    }
    // A missing system or a lookup without a result clears the element, so no text of an earlier
    // key stays on screen.
    text->SetText(value ? std::move(*value) : std::string());
    SetFontSize(key);
}

void LocalizeStringHandler::SetFontSize(const std::string& key) {
    engine::Text* text = mTxt.Get();
    LocalizationSystem* system = LocalizationSystem::Instance();
    if (!text || !system) return;
    const int size = system->GetLanguageFontSize(key);
    // -1 means the table gave no size, so the element keeps the one it has.
    if (size != -1) text->SetFontSize(size);
}

std::optional<std::string> LocalizeStringHandler::GetTxtMsg() const {
    engine::Text* text = mTxt.Get();
    if (!text) return std::nullopt;
    return text->text();
}

void LocalizeStringHandler::RefreshLocalizeString() {
    // After SetText("key_tips4", "3") with one slot the count is 1, so the refresh puts "3" into
    // the new locale's text.
    const size_t count = mParams ? mParams->size() : 0;
    switch (count) {
        case 0:
            SetText(mKey);
            break;
        case 1:
            SetText(mKey, (*mParams)[0]);
            break;
        case 2:
            SetText(mKey, (*mParams)[0], (*mParams)[1]);
            break;
        case 3:
            SetText(mKey, (*mParams)[0], (*mParams)[1], (*mParams)[2]);
            break;
        default:
            break;
    }
}
