/*
 * Holds the single entry in a function-local static that starts as the do-nothing default, so
 * Current has an object to refer to before Set is first called.
 */
#include "level/LevelGuideEntry.h"

namespace {

std::unique_ptr<LevelGuideEntry>& Slot() {
    static std::unique_ptr<LevelGuideEntry> slot = std::make_unique<LevelGuideEntry>();
    return slot;
}

}  // namespace

LevelGuideEntry& LevelGuideEntry::Current() { return *Slot(); }

// A reference taken earlier from Current lives only as long as the pointer returned here is kept.
std::unique_ptr<LevelGuideEntry> LevelGuideEntry::Set(std::unique_ptr<LevelGuideEntry> entry) {
    std::unique_ptr<LevelGuideEntry> previous = std::move(Slot());
    Slot() = entry ? std::move(entry) : std::make_unique<LevelGuideEntry>();
    return previous;
}
