/*
 * Maps class names to functions that register the matching window type, so a state can ask for a
 * window by text alone.
 */
#include "app/fsm/GameWindowClasses.h"

#include <map>

#include "engine/Log.h"

namespace {

// The map is built on first use: registrars are added from static initialisers in other source
// files, whose order against a global map here would be unspecified.
std::map<std::string, GameWindowClasses::Registrar>& Classes() {
    static std::map<std::string, GameWindowClasses::Registrar> classes;
    return classes;
}

}  // namespace

bool GameWindowClasses::Add(const std::string& className, Registrar registrar) {
    // A null registrar is dropped, so Has stays false for that name although the result is still
    // true.
    if (registrar) Classes()[className] = registrar;
    return true;
}

bool GameWindowClasses::Has(const std::string& className) { return Classes().count(className) != 0; }

bool GameWindowClasses::Register(const std::string& className, UIRootType rootType, const std::string& uiName) {
    auto it = Classes().find(className);
    if (it == Classes().end()) {
        engine::Log::Error("No window class " + className + " in this build; \"" + uiName + "\" is not registered");
        return false;
    }
    UIManager* manager = UIManager::Instance();
    if (!manager) return false;
    it->second(*manager, rootType, uiName);
    return true;
}
