/*
 * Prepares the localised texts and answers lookups by key and locale. Init edits the texts inside
 * DataList and then indexes the rows; both lookups first find the row by key and then pick the
 * locale's field.
 */
#include "data/tables/FormLanguage.h"

#include "engine/Log.h"

namespace {

void ReplaceEscapedLineBreaks(std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds test keeps a lone backslash at the end of the text as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Skips the "n" too, so the four characters a\nb become three.
            ++i;
        } else {
            out += text[i];
        }
    }
    text = std::move(out);
}

}  // namespace

void FormLanguage::Init() {
    mDicData.clear();
    for (std::size_t i = 0; i < DataList.size(); ++i) {
        LanguageData& row = DataList[i];
        // A row missing a text keeps it absent; lookups then answer nothing for that locale.
        if (row.EN) {
            ReplaceEscapedLineBreaks(*row.EN);
        } else {
            engine::Log::Error("FormLanguage row Id " + std::to_string(row.Id) + " Key " + row.Key + " has no EN text");
        }
        if (row.RU) {
            ReplaceEscapedLineBreaks(*row.RU);
        } else {
            engine::Log::Error("FormLanguage row Id " + std::to_string(row.Id) + " Key " + row.Key + " has no RU text");
        }
        // A row lacking a text is still indexed, so its other locale and font sizes stay
        // reachable.
        Index(i);
    }
}

const std::string* FormLanguage::FindData(const std::string& languageKey, LocalesEnum locale) const {
    const LanguageData* row = FindData(languageKey);
    if (!row) return nullptr;
    const std::optional<std::string>* text = nullptr;
    switch (locale) {
        case LocalesEnum::En:
            text = &row->EN;
            break;
        case LocalesEnum::RU:
            text = &row->RU;
            break;
    }
    // The first test covers a locale no case matched, the second an absent text. The pointer leads
    // into the row itself.
    return text && *text ? &**text : nullptr;
}

// Does not check that the text exists: a row without it still returns its stored size, 0 by
// default.
int FormLanguage::FindLanguageFontSize(const std::string& languageKey, LocalesEnum locale) const {
    const LanguageData* row = FindData(languageKey);
    if (!row) return -1;
    switch (locale) {
        case LocalesEnum::En:
            return row->EN_FontSize;
        case LocalesEnum::RU:
            return row->RU_FontSize;
    }
    return -1;
}

void FormLanguage::ReportDuplicate(const LanguageData& row) const {
    engine::Log::Error("已存在当前 Key：" + row.Key + " Id: " + std::to_string(row.Id));
}
