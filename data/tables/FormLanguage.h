#pragma once

#include <string>

#include "data/config/KeyedForm.h"
#include "data/tables/LanguageData.h"
#include "data/tables/LocalesEnum.h"
#include "engine/Json.h"

/// Indexed by Key. Init turns every backslash-n pair of the texts into a line break.
class FormLanguage : public KeyedForm<LanguageData, std::string, &LanguageData::Key> {
public:
    using KeyedForm::FindData;

    void Init() override;
    /// The key's text for the locale; null for a key not indexed, a row without that text, or
    /// another locale value.
    const std::string* FindData(const std::string& languageKey, LocalesEnum locale) const;
    /// The key's font size for the locale; -1 for a key not indexed or another locale value.
    int FindLanguageFontSize(const std::string& languageKey, LocalesEnum locale) const;

protected:
    void ReportDuplicate(const LanguageData& row) const override;
};
KM_JSON(FormLanguage, DataList)
