// A configuration table's file, loaded by the table's registry as at start-up.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/config/OnlineRewardConfig.h"
#include "data/config/TurnTableConfig.h"
#include "data/config/Utils.h"
#include "data/registry/CommonFormManager.h"
#include "data/registry/StageFormManager.h"
#include "data/tables/FormLanguage.h"
#include "engine/Resources.h"
#include "tests/fuzz/FuzzEntries.h"

namespace {

struct TableKind {
    std::string path;
    std::function<void()> load;  // as the game loads it
};

// The position in this list is part of the input format: the first byte of a buffer picks an entry
// modulo the size. With 30 entries, byte 35 gives index 5, FormProp. Adding, removing or moving an
// entry sends the kept inputs to other tables.
const std::vector<TableKind>& TableKinds() {
    static const std::vector<TableKind> kinds = [] {
        std::vector<TableKind> list;
        const auto common = [] { Kettlemoor::CommonFormManager::Init(); };
        for (const char* name :
             {"FormWorld", "FormStage", "FormFailureConditions", "FormCustomer", "FormCustomerAvatar", "FormProp",
              "FormReward", "FormCombo", "FormKeyTask", "FormUnlockLevels", "FormTask", "FormPassCheck", "FormDaily",
              "FormShop", "FormGuide", "FormGuideStep", "FormAudio", "FormTurnTable", "FormEndlessRewardBox"})
            list.push_back({std::string("Settings/Common/Json/") + name, common});
        list.push_back({"Settings/GlobalConfig", common});
        // Built for stage 1, the stage of the paths below, and destroyed as soon as its
        // constructor has loaded.
        const auto stage = [] { Kettlemoor::StageFormManager manager(1); };
        for (const char* name : {"FormCookingContent", "FormCookingMethod", "FormLevel", "FormTimeline", "FormUpgrade",
                                 "FormFood", "FormFoodIcon"})
            list.push_back({std::string("Settings/Stages/Json/Stage1/") + name, stage});
        list.push_back({"Settings/Common/Json/FormLanguage",
                        [] { (void)Utils::LoadFormData<FormLanguage>("Settings/Common/Json/FormLanguage"); }});
        list.push_back({OnlineRewardConfig::Path, [] { (void)OnlineRewardConfig::Load(); }});
        list.push_back({TurnTableConfig::Path, [] { (void)TurnTableConfig::Load(); }});
        return list;
    }();
    return kinds;
}

void ConfigTable(const uint8_t* data, size_t size) {
    // The first byte is the selector, so an empty buffer has no table to pick. A single byte is
    // valid and writes an empty file.
    if (size == 0) return;
    fuzz::World();
    const TableKind& kind = TableKinds()[data[0] % TableKinds().size()];
    const std::filesystem::path file = fuzz::Scratch() / (kind.path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // loader opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    engine::Resources::SetRoot(fuzz::Scratch());
    // Cleared before the load, which replaces the packaged tables; the save record target then
    // knows to bring them back.
    fuzz::PackagedTablesLoaded() = false;
    kind.load();
    // Without this the next input's loader would also find this table, and its result would depend
    // on the inputs before it.
    std::filesystem::remove(file);
}

const bool kRegistered = fuzz::Register("config_table", ConfigTable);

}  // namespace
