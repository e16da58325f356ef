/*
 * Keeps loaded sprites in one function-local map of maps that is built on first use. Load fills
 * the inner map of a path, while GetSpriteByName only searches, so a lookup neither loads a sheet
 * nor adds an entry.
 */
#include "framework/util/SpriteSheetManager.h"

std::map<std::string, std::map<std::string, engine::SpritePtr>>& SpriteSheetManager::spriteSheets() {
    static std::map<std::string, std::map<std::string, engine::SpritePtr>> sheets;
    return sheets;
}

void SpriteSheetManager::Load(const std::string& path) {
    // Indexing creates the path's entry even if the sheet then yields no sprite.
    std::map<std::string, engine::SpritePtr>& sheet = spriteSheets()[path];
    for (const engine::SpritePtr& sprite : engine::Sprites::LoadAll(path))
        if (sprite) sheet.emplace(sprite->name, sprite);  // keeps the first picture of a name
}

engine::SpritePtr SpriteSheetManager::GetSpriteByName(const std::string& path, const std::string& name) {
    auto sheet = spriteSheets().find(path);
    if (sheet == spriteSheets().end()) return nullptr;
    auto sprite = sheet->second.find(name);
    return sprite == sheet->second.end() ? nullptr : sprite->second;
}
