/*
 * Keeps one replaceable entry object for each part of the game that this layer calls but cannot
 * name. Callers reach it through SceneEntries, and the owning part swaps in its own. The default
 * steps log a warning and still run their callback at once, so a preload that waits for the
 * callback moves on.
 */
#include "app/fsm/SceneEntries.h"

#include <string>

#include "engine/Log.h"

namespace {

// A missing step of a later part of the game is reported and passed over, so the preload goes on.
void NotThere(const char* what) { engine::Log::Warning(std::string(what) + " is not part of this build yet"); }

// One slot per entry type, filled with the default on first call, so a setter run from a static
// initialiser finds it ready.
template <class T>
std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot = std::make_unique<T>();
    return slot;
}

// The slot is refilled before returning, so callers can dereference it without a null check.
template <class T>
std::unique_ptr<T> Swap(std::unique_ptr<T> entry) {
    std::unique_ptr<T> previous = std::move(Slot<T>());
    Slot<T>() = entry ? std::move(entry) : std::make_unique<T>();
    return previous;
}

}  // namespace

void LevelEntry::PreLoadGuide(Callback callback) {
    NotThere("LevelManager.PreLoadGuide");
    if (callback) callback();
}

void LevelEntry::PreloadCustomers(Callback onLoadedCallback) {
    NotThere("CustomerPool.Preload");
    if (onLoadedCallback) onLoadedCallback();
}

void LevelEntry::PreLoadFoodIcon(const std::vector<FoodData>*, int, Callback callback) {
    NotThere("FoodPool.PreLoadFoodIcon");
    if (callback) callback();
}

void LevelEntry::PreloadFoodGroup(int, Callback callback) {
    NotThere("FoodPool.PreloadFoodGroup");
    if (callback) callback();
}

void LevelEntry::InitGame() { NotThere("LevelManager.InitGame"); }

void WorldMapEntry::Init() { NotThere("WorldMapManager.Init"); }

void WorldMapEntry::PreLoadGuide(Callback callback) {
    NotThere("WorldMapManager.PreLoadGuide");
    if (callback) callback();
}

// The reference follows the object, not the slot: after a SetLevel it still means the previous
// entry, which lives only as long as the pointer that call returned.
LevelEntry& SceneEntries::Level() { return *Slot<LevelEntry>(); }
WorldMapEntry& SceneEntries::WorldMap() { return *Slot<WorldMapEntry>(); }
GuideEntry& SceneEntries::Guide() { return *Slot<GuideEntry>(); }

std::unique_ptr<LevelEntry> SceneEntries::SetLevel(std::unique_ptr<LevelEntry> entry) { return Swap(std::move(entry)); }
std::unique_ptr<WorldMapEntry> SceneEntries::SetWorldMap(std::unique_ptr<WorldMapEntry> entry) {
    return Swap(std::move(entry));
}
std::unique_ptr<GuideEntry> SceneEntries::SetGuide(std::unique_ptr<GuideEntry> entry) { return Swap(std::move(entry)); }
