#pragma once

#include <memory>
#include <string>

#include "data/tables/FormLanguage.h"
#include "framework/singleton/Singleton.h"

namespace engine {
class Text;
}

/// A second copy of the language table, loaded at start-up, and a way to put a text on screen as it is.
class LanguageManager : public Singleton<LanguageManager> {
public:
    /// Loads the language table; logs an error when it cannot.
    void Init();
    /// Puts `key` itself on the text element, without any lookup.
    void SetLocalization(engine::Text* text, const std::string& key);

    const FormLanguage* FormLanguageAgent() const { return mFormLanguage.get(); }

private:
    friend class Singleton<LanguageManager>;
    LanguageManager() = default;

    std::unique_ptr<FormLanguage> mFormLanguage;
};
