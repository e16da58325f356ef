/*
 * Keeps one shared spelling for each placement name, so the screens that request an advertisement
 * need not repeat the text.
 */
#pragma once

/// Placement names passed with advertisement show requests (only one channel forwards them).
class AdPlacementConstants {
public:
    // Interstitials
    static constexpr const char* LEVEL_SETTLEMENT = "level_settlement";
    // These are plain character pointers: == between two of them compares addresses, so compare
    // the text through std::string or strcmp.
    static constexpr const char* UI_TASK = "ui_task";
    static constexpr const char* UI_DAILY = "ui_daily";
    // Rewarded
    static constexpr const char* DAILYITEM_DOUBLEREWARD = "dailyitem_doublereward";
    static constexpr const char* DAILYITEM_SUPPLEMENTSIGNIN = "dailyitem_supplementsignin";
    static constexpr const char* UI_BUYENERGY_ENERGY = "ui_buyenergy_energy";
    static constexpr const char* UI_CURRENCYSTORE_DIAMOND = "ui_currencystore_diamond";
    static constexpr const char* UI_CURRENCYSTORE_ENERGY = "ui_currencystore_energy";
    static constexpr const char* UI_EXTRACHANCE_GETPROP = "ui_extrachance_getprop";
    static constexpr const char* UI_GAMEWIN_DOUBLEGOLD = "ui_gamewin_doublegold";
    static constexpr const char* UI_PROPPURCHASE_GETPROP = "ui_proppurchase_getprop";
    // Two rewards share this name, so the placement text alone does not tell them apart.
    static constexpr const char* PASSCHECK_ADREWARD = "passcheck_adreward";  // also the endless reward box
};
