/*
 * Loads the game's tables with the game's own loaders, checks them against each other and against
 * the templates, pictures and clips they name, and returns the findings as lines of text.
 * CheckContent runs a Checker, which loads first and then goes through one area of the content
 * after another. A finding never ends the run; it is added to the report, and a table that did not
 * load is mostly skipped later because loading has already reported it. Two free functions compare
 * the picture and audio credit lists with the files on disk, and the Checker adds their findings
 * to its own.
 */
#include "tests/data/ContentCheck.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "data/config/OnlineRewardConfig.h"
#include "data/config/TurnTableConfig.h"
#include "data/config/Utils.h"
#include "data/registry/CommonFormManager.h"
#include "data/registry/StageFormManager.h"
#include "data/tables/FormLanguage.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace datatest {
namespace {

using Kettlemoor::CommonFormManager;
using Kettlemoor::StageFormManager;

// A std::string, so that kCommon + "FormWorld" joins the two; two plain literals could not be
// added.
const std::string kCommon = "Settings/Common/Json/";
// The sector cells of the wheel's window.
constexpr size_t kWheelCells = 8;

// The localisation keys the windows name in code.
const char* const kUiKeys[] = {
    "key_NO",         "key_Reward1",    "key_Task1",        "key_Task2",          "key_Task3",
    "key_adshop",     "key_condition1", "key_condition2",   "key_condition3",     "key_condition4",
    "key_condition5", "key_condition6", "key_config_title", "key_countdown_spin", "key_customer",
    "key_daily1",     "key_daily2",     "key_daily3",       "key_daily4",         "key_daily5",
    "key_daily6",     "key_daily7",     "key_failed1",      "key_failed2",        "key_failed3",
    "key_gotreward1", "key_gotreward2", "key_itemshop1",    "key_itemshop9",      "key_level1",
    "key_level2",     "key_loading",    "key_main1",        "key_main2",          "key_main3",
    "key_main4",      "key_main5",      "key_main6",        "key_main7",          "key_main8",
    "key_map1",       "key_map2",       "key_online_title", "key_playing3",       "key_playing4",
    "key_playing5",   "key_playing9",   "key_playingbuy1",  "key_playingbuy2",    "key_proppurchase_get",
    "key_quit",       "key_spin1",      "key_spin2",        "key_task_title",     "key_tips1",
    "key_tips2",      "key_tips3",      "key_tips4",        "key_tips5",          "key_ultrapack1",
    "key_ultrapack2", "key_upgrade1",   "key_upgrade2",     "key_upgrade3",       "key_upgrade4",
    "key_upgrade5",   "key_yes"};

// Audio keys the code plays by name.
const char* const kCodeAudioKeys[] = {"BtnClick", "Win", "Fail", "shouqian", "zhuanpan", "zhuanpanjiangli"};

// Accepts only text that is one whole int from its first to its last character: "12" and "-3"
// pass, while "", "12a", " 12", "+5" and a number too large for int give nothing. Callers often
// turn nothing into 0 or -1 and let their own test reject that value.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    if (text.empty()) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "12a" the conversion succeeds with 12 and stops at the letter, so only the comparison
    // with the end of the text rejects it.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Keeps empty parts, so that a missing piece shows up later as a wrong count or an unreadable
// number. "5_7" gives "5" and "7", "5__7" gives an empty part in the middle, and an empty text
// gives no parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline yields nothing after a final separator, so "5_" would come back as "5" alone; the
    // empty last part is added here.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// Collects the numbered marks as a set, so neither order nor repetition counts: "{1} of {0}, {1}"
// gives {0} and {1}, the same as "{0} {1}".
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    // Static, so the expression is compiled on the first call only and not once per text.
    static const std::regex placeholder(R"(\{[0-9]+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// Keeps enum values as plain ints and each value once. The order is that of the rows met so far;
// Run sorts the lists at the end.
template <class T>
void AddUnique(std::vector<int>& list, T value) {
    const int v = static_cast<int>(value);
    if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}

// Owns the loaded tables for the whole run, because the checks hand around raw pointers to their
// rows. The report is public so that CheckContent can move it out once Run is done.
class Checker {
public:
    ContentReport report;

    // Loading must come first, since the other checks look rows up in the members it fills. The
    // sorting must come last, since the customer, prop and stage checks are what fill those lists.
    void Run() {
        LoadEverything();
        CheckGlobalConfig();
        CheckWorldsAndStages();
        CheckGatesAndTasks();
        CheckCustomers();
        CheckCombosAndConditions();
        CheckPropsRewardsShop();
        CheckRewardFeatures();
        CheckAudioAndLanguage();
        for (Stage& stage : stages) {
            CheckStage(stage);
            CheckStageAssets(stage);
        }
        CheckIdsAcrossStages();
        CheckGuides();
        // The loop keeps the returned vector alive until it ends, so its strings can be moved into
        // the report and need no copy.
        for (std::string& problem : CheckArtAttribution()) report.problems.push_back(std::move(problem));
        for (std::string& problem : CheckAudioCredits()) report.problems.push_back(std::move(problem));
        // The kinds were noted in the order the rows came up; sorted, the lists no longer depend
        // on the order of the tables.
        std::sort(report.customerKinds.begin(), report.customerKinds.end());
        std::sort(report.propKinds.begin(), report.propKinds.end());
        std::sort(report.failureKinds.begin(), report.failureKinds.end());
        std::sort(report.modes.begin(), report.modes.end());
        std::sort(report.goals.begin(), report.goals.end());
    }

private:
    // What was loaded for one FormStage row. It can be moved but not copied, because it owns its
    // tables, and a table pointer is null when that table did not load.
    struct Stage {
        int id = 0;
        std::string name;  // "Stage<id>", the folder the tables come from
        // The stage's own registry, kept beside the separate tables below. Recipes are looked up
        // through it, so the checks find the same method for a food as level play does.
        std::unique_ptr<StageFormManager> tables;
        std::unique_ptr<FormCookingContent> contents;
        std::unique_ptr<FormCookingMethod> methods;
        std::unique_ptr<FormLevel> levels;
        std::unique_ptr<FormTimeline> timelines;
        std::unique_ptr<FormUpgrade> upgrades;
        std::unique_ptr<FormFood> foods;
        std::unique_ptr<FormFoodIcon> icons;
        // Filled by CheckStage from the upgrade rows, before the orders of the levels are priced.
        // A food without an entry counts as 0.
        std::map<int, int> rawPrice;  // raw food -> level-1 price
        std::string layoutPath;       // the stage row's StageInfoDataPath
        std::string assetsPath;       // the stage row's StageAssetsPath
        std::string upgradeAtlas;     // the stage row's UpgradeAtlas
        std::string nationalFlag;     // the stage row's NationalFlag, a picture of that atlas
    };

    // Only records the finding and returns, so a check goes on and one run can report many
    // problems.
    void Problem(const std::string& where, const std::string& what) { report.problems.push_back(where + ": " + what); }

    // Row("FormProp", 7) gives "FormProp row Id 7".
    static std::string Row(const std::string& table, int id) { return table + " row Id " + std::to_string(id); }

    // A failed load is reported here once and then passed on as null, so later checks can test the
    // pointer and skip without a word.
    template <class T>
    std::unique_ptr<T> Load(const std::string& path) {
        auto table = Utils::LoadFormData<T>(path);
        if (!table) Problem(path, "the table does not load");
        return table;
    }

    // -----------------------------------------------------------------------------------------
    // Loading
    // -----------------------------------------------------------------------------------------

    void LoadEverything() {
        // Opened before the first load and read at the end of this function, so it gathers what
        // the loaders log in between.
        engine::LogCapture capture;
        // The registry loads its tables for itself, and its complaints land in the capture too.
        // The loads below keep tables of the checker's own, whose rows can be walked from first to
        // last.
        CommonFormManager::Init();
        // Loaded without a report of its own; CheckGlobalConfig says so when it is null. The same
        // goes for online and wheelConfig below.
        global = Utils::LoadGlobalConfig("Settings/GlobalConfig");
        worlds = Load<FormWorld>(kCommon + "FormWorld");
        stageRows = Load<FormStage>(kCommon + "FormStage");
        failures = Load<FormFailureConditions>(kCommon + "FormFailureConditions");
        customers = Load<FormCustomer>(kCommon + "FormCustomer");
        avatars = Load<FormCustomerAvatar>(kCommon + "FormCustomerAvatar");
        props = Load<FormProp>(kCommon + "FormProp");
        rewards = Load<FormReward>(kCommon + "FormReward");
        combos = Load<FormCombo>(kCommon + "FormCombo");
        keyTasks = Load<FormKeyTask>(kCommon + "FormKeyTask");
        gates = Load<FormUnlockLevels>(kCommon + "FormUnlockLevels");
        tasks = Load<FormTask>(kCommon + "FormTask");
        passes = Load<FormPassCheck>(kCommon + "FormPassCheck");
        daily = Load<FormDaily>(kCommon + "FormDaily");
        shop = Load<FormShop>(kCommon + "FormShop");
        guides = Load<FormGuide>(kCommon + "FormGuide");
        guideSteps = Load<FormGuideStep>(kCommon + "FormGuideStep");
        audio = Load<FormAudio>(kCommon + "FormAudio");
        wheel = Load<FormTurnTable>(kCommon + "FormTurnTable");
        boxes = Load<FormEndlessRewardBox>(kCommon + "FormEndlessRewardBox");
        language = Load<FormLanguage>(kCommon + "FormLanguage");
        online = OnlineRewardConfig::Load();
        wheelConfig = TurnTableConfig::Load();
        // Stage folders are known only from the rows of FormStage. Without that table the list of
        // stages stays empty and the checks of single stages have nothing to walk.
        if (stageRows) {
            for (const StageData& row : stageRows->DataList) {
                Stage stage;
                stage.id = row.Id;
                stage.name = "Stage" + std::to_string(row.Id);
                // Row Id 2 leads to "Settings/Stages/Json/Stage2/", so a stage's folder follows
                // from its id and from no field of the row.
                const std::string folder = "Settings/Stages/Json/" + stage.name + "/";
                stage.tables = std::make_unique<StageFormManager>(row.Id);
                stage.contents = Load<FormCookingContent>(folder + "FormCookingContent");
                stage.methods = Load<FormCookingMethod>(folder + "FormCookingMethod");
                stage.levels = Load<FormLevel>(folder + "FormLevel");
                stage.timelines = Load<FormTimeline>(folder + "FormTimeline");
                stage.upgrades = Load<FormUpgrade>(folder + "FormUpgrade");
                stage.foods = Load<FormFood>(folder + "FormFood");
                stage.icons = Load<FormFoodIcon>(folder + "FormFoodIcon");
                stage.layoutPath = row.StageInfoDataPath;
                stage.assetsPath = row.StageAssetsPath;
                stage.upgradeAtlas = row.UpgradeAtlas;
                stage.nationalFlag = row.NationalFlag;
                // The list grows only in this loop. FindStage hands out pointers into it later,
                // and those would dangle if a stage were added after that.
                stages.push_back(std::move(stage));
            }
        }
        // Every complaint of the loaders (duplicates, malformed texts, box texts...) is a problem.
        for (const engine::LogLine& line : capture.Lines()) {
            // Any line that is not Info counts, so a mere warning of a loader becomes a problem of
            // the content as well.
            if (line.level != engine::LogLevel::Info) Problem("load", line.text);
        }
    }

    // -----------------------------------------------------------------------------------------
    // Lookups
    // -----------------------------------------------------------------------------------------

    bool HasAudio(const std::string& key) const { return audio && audio->FindData(key); }
    bool HasText(const std::string& key) const { return language && language->FindData(key); }
    // Null for an unknown id and also for a table that did not load, so callers need one test
    // only. Reward below works the same way.
    const PropData* Prop(int id) const { return props ? props->FindData(id) : nullptr; }
    const RewardData* Reward(int id) const { return rewards ? rewards->FindData(id) : nullptr; }
    // Null when no stage has the id. The pointer leads into the stages list and stays good because
    // the list no longer changes once loading is done.
    Stage* FindStage(int id) {
        for (Stage& stage : stages) {
            if (stage.id == id) return &stage;
        }
        return nullptr;
    }
    // The stage is worked out from the level id itself, so callers need only the level. The result
    // is null if the stage is unknown, its FormLevel did not load or the row is absent.
    const LevelData* FindLevel(int levelId) {
        Stage* stage = FindStage(Utils::GetStageId(levelId));
        return stage && stage->levels ? stage->levels->FindData(levelId) : nullptr;
    }

    // An empty key passes, so a table may leave a sound out. A key that is given must exist.
    void CheckAudioKey(const std::string& where, const std::string& field, const std::string& key) {
        if (!key.empty() && !HasAudio(key)) Problem(where, field + " \"" + key + "\" is no FormAudio key");
    }
    // Makes no exception for an empty key, unlike the audio check above. Where a text is optional,
    // as with the Description of a guide step, the caller tests for empty first.
    void CheckTextKey(const std::string& where, const std::string& field, const std::string& key) {
        if (!HasText(key)) Problem(where, field + " \"" + key + "\" is no FormLanguage key");
    }
    // Some callers come here after their own lookup has failed, so that a missing reward is worded
    // the same everywhere.
    void CheckReward(const std::string& where, const std::string& field, int id) {
        if (!Reward(id)) Problem(where, field + " " + std::to_string(id) + " is no FormReward row");
    }
    void CheckRewards(const std::string& where, const std::string& field, const std::optional<std::vector<int>>& ids,
                      bool mayBeEmpty = false) {
        // An absent list is a problem in either case; mayBeEmpty excuses only a list that is there
        // and empty. The return keeps the loop below from reading an absent list.
        if (!ids || (ids->empty() && !mayBeEmpty)) {
            Problem(where, field + " is missing or empty");
            return;
        }
        for (int id : *ids) CheckReward(where, field, id);
    }
    // Without a kind the prop only has to exist. With one, a prop that exists but has another
    // PropType is reported in different words, so the two mistakes can be told apart.
    void CheckProp(const std::string& where, const std::string& field, int id, std::optional<PropEnum> kind = {}) {
        const PropData* prop = Prop(id);
        if (!prop) {
            Problem(where, field + " " + std::to_string(id) + " is no FormProp row");
        } else if (kind && prop->PropType != *kind) {
            Problem(where, field + " " + std::to_string(id) + " is a prop of the wrong kind");
        }
    }
    // A propId of 0 or more must be the very prop the shop row sells. A negative one leaves only
    // the test that the row exists.
    void CheckShop(const std::string& where, const std::string& field, int id, int propId) {
        const ShopItemData* item = shop ? shop->FindData(id) : nullptr;
        if (!item) {
            Problem(where, field + " " + std::to_string(id) + " is no FormShop row");
        } else if (propId >= 0 && item->PropId != propId) {
            Problem(where, field + " " + std::to_string(id) + " sells prop " + std::to_string(item->PropId) +
                               ", expected " + std::to_string(propId));
        }
    }

    // -----------------------------------------------------------------------------------------
    // Global configuration and the two assets
    // -----------------------------------------------------------------------------------------

    void CheckGlobalConfig() {
        const std::string where = "GlobalConfig";
        // Nothing below can be checked without the configuration, and the return also passes over
        // the online reward and the wheel configuration at the end of this function.
        if (!global) {
            Problem(where, "does not load");
            return;
        }
        const GlobalConfig& g = *global;
        if (!FindLevel(g.FirstLevelId))
            Problem(where, "FirstLevelId " + std::to_string(g.FirstLevelId) + " is no level");
        if (g.InitLevelId >= g.FirstLevelId) Problem(where, "InitLevelId must lie below FirstLevelId");
        // A rule apart from the one above: an id below FirstLevelId could still be a level of some
        // stage, and then it would be playable.
        if (FindLevel(g.InitLevelId)) Problem(where, "InitLevelId must not be a playable level");
        // The stage comparison is reached only for a level that exists. An existing level of
        // another stage is reported just like an unknown one.
        if (!FindLevel(g.VipCustomerUnlock_LevelId) ||
            Utils::GetStageId(g.VipCustomerUnlock_LevelId) != g.VipCustomerUnlock_StageId) {
            Problem(where, "VipCustomerUnlock_LevelId is no level of VipCustomerUnlock_StageId");
        }
        CheckProp(where, "EngeryPropId", g.EngeryPropId, PropEnum::Energy);
        // Each id travels with its field name, so one loop can check them all and still name the
        // field at fault.
        const std::pair<const char*, int> gameProps[] = {{"AddExtraCustomerPropId", g.AddExtraCustomerPropId},
                                                         {"AddExtraTimePropId", g.AddExtraTimePropId},
                                                         {"TryAgainPropId", g.TryAgainPropId},
                                                         {"SupperCookPropId", g.SupperCookPropId},
                                                         {"DoubleCoinsPropId", g.DoubleCoinsPropId},
                                                         {"FastCookingPropId", g.FastCookingPropId},
                                                         {"CakePropId", g.CakePropId}};
        for (const auto& [field, id] : gameProps) CheckProp(where, field, id, PropEnum::GameProp);
        // These four need a number above 0. The other game props may hold 0, which
        // CheckPropsRewardsShop accepts because there the Value only has to be a whole number.
        for (int id : {g.AddExtraCustomerPropId, g.AddExtraTimePropId, g.FastCookingPropId, g.CakePropId}) {
            const PropData* prop = Prop(id);
            // Unreadable text is folded into 0, so "", "abc" and "0" all fail the same test. A
            // prop that does not exist was reported by the loop above and is passed over here.
            if (prop && ParseInt(prop->Value).value_or(0) <= 0) {
                Problem(Row("FormProp", id), "Value must be a positive whole number");
            }
        }
        // The id is looked up among the FormShop rows, not among the props; the prop that the row
        // sells must then be an energy prop.
        const ShopItemData* energyOffer = shop ? shop->FindData(g.BuyEnergy_PropId) : nullptr;
        if (!energyOffer) {
            Problem(where, "BuyEnergy_PropId " + std::to_string(g.BuyEnergy_PropId) + " is no FormShop row");
        } else {
            CheckProp(where, "BuyEnergy_PropId's prop", energyOffer->PropId, PropEnum::Energy);
        }
        // The last argument ties the offer to its prop. If the shop ids of two props were swapped,
        // both rows would still exist, and only this comparison would notice.
        CheckShop(where, "AddExtraCustomerShopId", g.AddExtraCustomerShopId, g.AddExtraCustomerPropId);
        CheckShop(where, "AddExtraTimeShopId", g.AddExtraTimeShopId, g.AddExtraTimePropId);
        CheckShop(where, "TryAgainShopId", g.TryAgainShopId, g.TryAgainPropId);
        CheckShop(where, "SupperCookShopId", g.SupperCookShopId, g.SupperCookPropId);
        CheckShop(where, "DoubleCoinsShopId", g.DoubleCoinsShopId, g.DoubleCoinsPropId);
        CheckShop(where, "FastCookingShopId", g.FastCookingShopId, g.FastCookingPropId);
        CheckShop(where, "CakeShopId", g.CakeShopId, g.CakePropId);
        // The reward row leads to the prop whose kind matters, so a missing row is reported first
        // and the kind is judged only when there is a row. The energy reward below goes the same
        // way.
        const RewardData* diamonds = Reward(g.GetDiamondRewardId);
        if (!diamonds)
            CheckReward(where, "GetDiamondRewardId", g.GetDiamondRewardId);
        else
            CheckProp(where, "GetDiamondRewardId's prop", diamonds->PropId, PropEnum::Diamond);
        const RewardData* energy = Reward(g.GetEnergyRewardId);
        if (!energy) {
            CheckReward(where, "GetEnergyRewardId", g.GetEnergyRewardId);
        } else {
            CheckProp(where, "GetEnergyRewardId's prop", energy->PropId, PropEnum::Energy);
            const PropData* prop = Prop(energy->PropId);
            if (prop && ParseInt(prop->Value).value_or(0) <= 0) {
                Problem(where, "GetEnergyRewardId's prop Value must be the energy amount");
            }
        }
        // The cost may equal the maximum but not exceed it: with EnergyMax 5, a cost of 5 passes,
        // while 6 could not be met even by a full store.
        if (g.EnergyMax <= 0 || g.EnergyCost <= 0 || g.EnergyCost > g.EnergyMax) {
            Problem(where, "EnergyCost must be above 0 and at most EnergyMax");
        }
        if (g.EnergyRecoveryTime <= 0 || g.EnergyPrice <= 0)
            Problem(where, "energy recovery time and price must be above 0");
        // The lower end is shut out and the upper end allowed: 0 fails, 0.5 and 1 pass.
        if (g.LikeRatio <= 0.0f || g.LikeRatio > 1.0f) Problem(where, "LikeRatio must lie in (0, 1]");
        if (g.GarbagePunishRatio < 0.0f) Problem(where, "GarbagePunishRatio must not be negative");
        if (g.TimeWarning <= 0) Problem(where, "TimeWarning must be above 0");

        if (!online) {
            Problem(OnlineRewardConfig::Path, "does not load");
        } else {
            const RewardData* coin = Reward(online->RewardId);
            if (!coin)
                CheckReward(OnlineRewardConfig::Path, "RewardId", online->RewardId);
            else
                CheckProp(OnlineRewardConfig::Path, "RewardId's prop", coin->PropId, PropEnum::Coin);
            // At MinCoin == MaxCoin the pot would never become collectable.
            if (online->MinCoin <= 0 || online->MinCoin >= online->MaxCoin) {
                Problem(OnlineRewardConfig::Path, "MinCoin must lie in (0, MaxCoin)");
            }
            if (online->RewardTime <= 0 || online->AddCoinTime <= 0 || online->AddCoinCount <= 0) {
                Problem(OnlineRewardConfig::Path, "times and step must be above 0");
            }
        }
        if (!wheelConfig) {
            Problem(TurnTableConfig::Path, "does not load");
        } else {
            CheckReward(TurnTableConfig::Path, "FinalRewardId", wheelConfig->FinalRewardId);
            // Equal neighbours and an empty list count as sorted: 60, 60, 120 passes, 120, 60 does
            // not.
            if (!std::is_sorted(wheelConfig->TimeList.begin(), wheelConfig->TimeList.end())) {
                Problem(TurnTableConfig::Path, "TimeList must ascend");
            }
            if (wheelConfig->MinFreeCount < 0) Problem(TurnTableConfig::Path, "MinFreeCount must not be negative");
        }
    }

    // -----------------------------------------------------------------------------------------
    // Worlds, stages, gates, tasks
    // -----------------------------------------------------------------------------------------

    void CheckWorldsAndStages() {
        // Worlds and stages are checked against each other, so both tables are needed. If either
        // is null, the two counts in the report are not set here.
        if (!worlds || !stageRows) return;
        report.worldCount = static_cast<int>(worlds->DataList.size());
        report.stageCount = static_cast<int>(stageRows->DataList.size());
        if (worlds->DataList.empty()) Problem("FormWorld", "has no rows");
        // Stage id to the first world that lists it. The loop over the worlds fills it and the
        // loop over the stages reads it, so the two cannot change places.
        std::map<int, int> worldOfStage;
        for (const WorldData& world : worlds->DataList) {
            const std::string where = Row("FormWorld", world.Id);
            CheckAudioKey(where, "BGM", world.BGM);
            if (world.BgName.empty()) Problem(where, "BgName is empty");
            if (!world.StageIdList || world.StageIdList->empty()) {
                Problem(where, "StageIdList is missing or empty");
                // Goes on to the next world because there is no list to walk. A stage that should
                // have been named here then shows up below as belonging to no world.
                continue;
            }
            for (int stageId : *world.StageIdList) {
                if (!stageRows->FindData(stageId))
                    Problem(where, "stage " + std::to_string(stageId) + " is no FormStage row");
                // emplace does not replace an entry, so the first world keeps the stage: with
                // stage 2 in worlds 1 and 3, the problem is noted at world 3. A stage named twice
                // by one world is caught as well.
                if (!worldOfStage.emplace(stageId, world.Id).second) {
                    Problem(where, "stage " + std::to_string(stageId) + " already belongs to another world");
                }
            }
        }
        for (const StageData& row : stageRows->DataList) {
            const std::string where = Row("FormStage", row.Id);
            if (worldOfStage.count(row.Id) == 0) Problem(where, "belongs to no world");
            CheckAudioKey(where, "BGM", row.BGM);
            if (row.StageInfoDataPath.empty() || row.StageAssetsPath.empty() || row.UpgradeAtlas.empty()) {
                Problem(where, "StageInfoDataPath, StageAssetsPath and UpgradeAtlas must be given");
            }
            if (row.Id <= 0) Problem(where, "stage ids start at 1");
        }
    }

    /// Levels of a stage (table order) whose id lies in [min, max].
    std::vector<const LevelData*> LevelsIn(int stageId, int min, int max) {
        // Points at rows owned by the stage's table, so the list stays good for as long as the
        // checker holds its stages.
        std::vector<const LevelData*> list;
        Stage* stage = FindStage(stageId);
        // An unknown stage gives an empty list, which the gate check then reports as a range
        // without levels.
        if (!stage || !stage->levels) return list;
        for (const LevelData& row : stage->levels->DataList) {
            if (row.Id >= min && row.Id <= max) list.push_back(&row);
        }
        return list;
    }

    // Besides the references between the tables, this balances keys. A gate's TotalKeyCount must
    // match the key levels in its range, its tasks must not cost more than those keys, and the
    // key-task groups, summed in order, must not cost more than the stages so far give.
    void CheckGatesAndTasks() {
        if (!gates || !tasks || !keyTasks) return;
        // Starting from 0 means the first gate's id must be above 0. Equal neighbours are reported
        // too.
        int previousId = 0;
        std::set<int> gatedStages;
        for (const UnlockLevelsData& gate : gates->DataList) {
            const std::string where = Row("FormUnlockLevels", gate.Id);
            if (gate.Id <= previousId) Problem(where, "gate ids must ascend in table order");
            previousId = gate.Id;
            gatedStages.insert(gate.StageId);
            if (!FindStage(gate.StageId)) Problem(where, "StageId " + std::to_string(gate.StageId) + " is no stage");
            const WorldData* world = worlds ? worlds->FindData(gate.WorldId) : nullptr;
            if (!world) {
                Problem(where, "WorldId " + std::to_string(gate.WorldId) + " is no world");
            } else if (!world->StageIdList || std::find(world->StageIdList->begin(), world->StageIdList->end(),
                                                        gate.StageId) == world->StageIdList->end()) {
                Problem(where, "its stage is not in its world");
            }
            // Both ends have to carry the gate's stage, so a range cannot reach into the next
            // stage. A range of a single level, where both ends are equal, is allowed.
            if (Utils::GetStageId(gate.UnlockLevelId_Min) != gate.StageId ||
                Utils::GetStageId(gate.UnlockLevelId_Max) != gate.StageId ||
                gate.UnlockLevelId_Min > gate.UnlockLevelId_Max) {
                Problem(where, "the level range must lie inside its stage");
            }
            const auto levels = LevelsIn(gate.StageId, gate.UnlockLevelId_Min, gate.UnlockLevelId_Max);
            if (levels.empty()) Problem(where, "no level lies in its range");
            const int keys =
                static_cast<int>(std::count_if(levels.begin(), levels.end(), [](auto* l) { return l->HasKey; }));
            // Must match exactly: for a range with four key levels, a TotalKeyCount of 3 is
            // reported and so is one of 5.
            if (gate.TotalKeyCount != keys) {
                Problem(where, "TotalKeyCount " + std::to_string(gate.TotalKeyCount) + " but its range has " +
                                   std::to_string(keys) + " key levels");
            }
            CheckTextKey(where, "Describe", gate.Describe);
            CheckRewards(where, "RewardIdList", gate.RewardIdList);
            if (!gate.TaskIdList || gate.TaskIdList->empty()) {
                Problem(where, "TaskIdList is missing or empty");
                continue;
            }
            int price = 0;
            for (int taskId : *gate.TaskIdList) {
                const TaskData* task = tasks->FindData(taskId);
                if (!task)
                    Problem(where, "task " + std::to_string(taskId) + " is no FormTask row");
                else
                    price += task->TargetCount;
            }
            // Spending all the keys is fine. Tasks with target counts 2, 1 and 3 need 6 keys, so a
            // range with six key levels is enough and one with five is reported.
            if (price > keys) {
                Problem(where, "its tasks need " + std::to_string(price) + " keys but its levels give " +
                                   std::to_string(keys));
            }
        }
        for (const Stage& stage : stages) {
            if (gatedStages.count(stage.id) == 0) Problem(Row("FormStage", stage.id), "has no unlock gate");
        }
        // Task id to the first group that holds it. The last loop of this function uses it again
        // to find tasks that are in no group.
        std::map<int, int> groupOfTask;
        for (const KeyTaskData& group : keyTasks->DataList) {
            const std::string where = Row("FormKeyTask", group.Id);
            if (!group.TaskIdList || group.TaskIdList->empty()) {
                Problem(where, "TaskIdList is missing or empty");
                continue;
            }
            for (int taskId : *group.TaskIdList) {
                if (!tasks->FindData(taskId)) Problem(where, "task " + std::to_string(taskId) + " is no FormTask row");
                if (!groupOfTask.emplace(taskId, group.Id).second) {
                    Problem(where, "task " + std::to_string(taskId) + " is already in another group");
                }
            }
        }
        // The key tasks spend the keys of the key levels: the groups up to the k-th need no more keys than
        // the first k stages give.
        int price = 0, keys = 0;
        // Group and stage are paired by their place in the tables, not by id, and both sums run
        // on. If the first two stages give 6 and 5 keys, the first group may cost up to 6 and the
        // first two together up to 11, so keys left over carry on.
        size_t stageIndex = 0;
        for (const KeyTaskData& group : keyTasks->DataList) {
            // There may be more groups than stages. A group past the last stage brings no new
            // keys, but its cost is still added.
            if (stageIndex < stages.size() && stages[stageIndex].levels) {
                for (const LevelData& level : stages[stageIndex].levels->DataList) keys += level.HasKey ? 1 : 0;
            }
            ++stageIndex;
            // An absent list was reported in the loop above; here it just adds nothing to the
            // cost.
            for (int taskId : group.TaskIdList.value_or(std::vector<int>{}))
                if (const TaskData* task = tasks->FindData(taskId)) price += task->TargetCount;
            if (price > keys) {
                Problem(Row("FormKeyTask", group.Id), "the groups so far cost " + std::to_string(price) +
                                                          " keys but the stages so far give " + std::to_string(keys));
            }
        }
        for (const TaskData& task : tasks->DataList) {
            const std::string where = Row("FormTask", task.Id);
            if (task.TargetCount <= 0) Problem(where, "TargetCount must be above 0");
            if (groupOfTask.count(task.Id) == 0) Problem(where, "is in no key-task group");
            CheckRewards(where, "RewardIdList", task.RewardIdList);
        }
    }

    // -----------------------------------------------------------------------------------------
    // Customers, combos, failure conditions
    // -----------------------------------------------------------------------------------------

    void CheckCustomers() {
        if (!customers || !avatars) return;
        for (const CustomerData& row : customers->DataList) {
            const std::string where = Row("FormCustomer", row.Id);
            AddUnique(report.customerKinds, row.CustomerType);
            // A customer may start at full patience: with PatienceMax 60, a PatienceDefault of 60
            // passes and 61 is reported.
            if (row.PatienceMax <= 0 || row.PatienceDefault <= 0 || row.PatienceDefault > row.PatienceMax) {
                Problem(where, "patience must satisfy 0 < PatienceDefault <= PatienceMax");
            }
            if (row.PatienceReduceSpeed <= 0.0f) Problem(where, "PatienceReduceSpeed must be above 0");
            // A customer of no speed never reaches its seat.
            if (row.CustomerSpeed <= 0) Problem(where, "CustomerSpeed must be above 0");
            const auto& steps = row.PatienceStepList;
            // The size is tested before front and back are read, as both need a list that is not
            // empty. The steps 0.25, 0.5, 0.75 pass, while 0, 0.5, 1 fails because the ends
            // themselves are shut out. Two equal steps still count as sorted.
            if (!steps || steps->size() != 3 || !std::is_sorted(steps->begin(), steps->end()) ||
                steps->front() <= 0.0f || steps->back() >= 1.0f) {
                Problem(where, "PatienceStepList needs three ascending fractions inside (0, 1)");
            }
            if (!row.CustomerAvatarIdList || row.CustomerAvatarIdList->empty()) {
                Problem(where, "CustomerAvatarIdList is missing or empty");
            } else {
                for (int id : *row.CustomerAvatarIdList) {
                    if (!avatars->FindData(id))
                        Problem(where, "avatar " + std::to_string(id) + " is no FormCustomerAvatar row");
                }
            }
        }
        for (const CustomerAvatarData& row : avatars->DataList) {
            const std::string where = Row("FormCustomerAvatar", row.Id);
            if (row.AssetPath.empty()) {
                Problem(where, "AssetPath is empty");
            } else if (auto avatar = Document(where, "Prefabs/Character/" + row.AssetPath)) {
                // Only the root node is searched, so a CustomerRender on a child of the template
                // does not count.
                if (!ComponentOf(*avatar, "CustomerRender"))
                    Problem(where, "its avatar template has no CustomerRender on its root");
            }
            CheckAudioKey(where, "SoundOrder", row.SoundOrder);
            CheckAudioKey(where, "SoundHappy", row.SoundHappy);
            CheckAudioKey(where, "SoundAngry", row.SoundAngry);
        }
    }

    void CheckCombosAndConditions() {
        if (combos) {
            int expected = 1;
            int previousCount = 0;
            for (const ComboData& row : combos->DataList) {
                const std::string where = Row("FormCombo", row.Id);
                // The expected id moves on with every row, whatever the row holds. Ids 1, 3, 4 are
                // therefore reported twice, at 3 where 2 was due and at 4 where 3 was due.
                if (row.Id != expected++) Problem(where, "combo levels must run 1, 2, 3... in table order");
                if (row.ComboCount < previousCount) Problem(where, "ComboCount must not fall");
                // The level's combo wraps at the largest ComboCount and looks rows up by level.
                if (row.ComboCount != row.Id) Problem(where, "ComboCount must equal the combo level (Id)");
                previousCount = row.ComboCount;
                if (row.Time <= 0.0f) Problem(where, "Time must be above 0");
                CheckAudioKey(where, "AudioEffect", row.AudioEffect);
            }
        }
        if (failures) {
            for (const FailureConditionData& row : failures->DataList) {
                // Compared as a number because the value comes from a table and need not be one
                // the enum names.
                const int type = static_cast<int>(row.TargetType);
                if (type < 0 || type > 3) Problem(Row("FormFailureConditions", row.Id), "TargetType is no condition");
                // Some dialogs read a level's FailureConditionsId as the condition itself: 1 all happy,
                // 2 no garbage, 3 no burn. Those ids must be the rows of those types.
                static const char* const kTypeOfId[] = {"", "AllHappy", "NoGarbage", "NoBurn"};
                // Only the ids 1 to 3 are bound, and each must have the type of the same number:
                // row 2 needs TargetType 2. The range test also keeps the index inside the array
                // of names. A row with another id may have any valid type.
                if (row.Id >= 1 && row.Id <= 3 && type != row.Id)
                    Problem(Row("FormFailureConditions", row.Id), std::string("must be the ") + kTypeOfId[row.Id] +
                                                                      " condition (TargetType " +
                                                                      std::to_string(row.Id) + ")");
            }
        }
    }

    // -----------------------------------------------------------------------------------------
    // Props, rewards, shop
    // -----------------------------------------------------------------------------------------

    void CheckPropsRewardsShop() {
        if (props) {
            for (const PropData& prop : props->DataList) {
                const std::string where = Row("FormProp", prop.Id);
                AddUnique(report.propKinds, prop.PropType);
                CheckTextKey(where, "Name", prop.Name);
                // Each prop needs a second text under its name with "_0" added: a prop named
                // "key_cake" also needs "key_cake_0".
                CheckTextKey(where, "Name + \"_0\"", prop.Name + "_0");
                switch (prop.PropType) {
                    // Both energy kinds need an amount above 0. For a game prop further down, any
                    // whole number will do, including 0.
                    case PropEnum::Energy:
                    case PropEnum::InfiniteEnergy:
                        if (ParseInt(prop.Value).value_or(0) <= 0)
                            Problem(where, "Value must be a positive whole number");
                        break;
                    case PropEnum::GiftPack:
                        CheckGiftPack(where, prop.Value);
                        break;
                    case PropEnum::GameProp:
                        if (!ParseInt(prop.Value)) Problem(where, "Value must be a whole number");
                        if (prop.InitCount < 0) Problem(where, "InitCount must not be negative");
                        break;
                    default:
                        break;
                }
                // An OpenLevelId of 0 or below names no level and is left alone. A level that is
                // named may lie in any stage.
                if (prop.OpenLevelId > 0 && !FindLevel(prop.OpenLevelId)) {
                    Problem(where, "OpenLevelId " + std::to_string(prop.OpenLevelId) + " is no level");
                }
            }
        }
        if (rewards) {
            for (const RewardData& row : rewards->DataList) {
                const std::string where = Row("FormReward", row.Id);
                CheckProp(where, "PropId", row.PropId);
                if (row.PropCount <= 0) Problem(where, "PropCount must be above 0");
                // Only the file of the template is looked for here; its components are not read,
                // as they are for the wheel and the reward boxes.
                if (row.PropPath.empty())
                    Problem(where, "PropPath is empty");
                else if (!engine::Resources::FindFile("UI/Item/" + row.PropPath, {".json"}))
                    Problem(where, "PropPath \"" + row.PropPath + "\" names no UI/Item template");
                const PropData* prop = Prop(row.PropId);
                if (prop && prop->PropType == PropEnum::UnlockLevels)
                    Problem(where, "a reward of an unlock-levels prop grants nothing");
            }
        }
        if (shop) {
            for (const ShopItemData& row : shop->DataList) {
                const std::string where = Row("FormShop", row.Id);
                CheckProp(where, "PropId", row.PropId);
                // A price of 0 is allowed, so an offer may be free, but an offer of nothing is
                // not.
                if (row.Count <= 0 || row.Price < 0) Problem(where, "Count must be above 0 and Price not negative");
                const int currency = static_cast<int>(row.CurrencyType);
                if (currency != 0 && currency != 1) Problem(where, "CurrencyType is no currency");
                if (row.Path.empty()) Problem(where, "Path is empty");
                // A row that the shop does not show needs no picture in the atlas, and the rule on
                // unlock-levels props does not apply to it either.
                if (!row.ShowInShop) continue;
                if (const PropData* prop = Prop(row.PropId); prop && prop->PropType == PropEnum::UnlockLevels)
                    Problem(where, "a shop row of an unlock-levels prop grants nothing");
                if (!ShopAtlasNames().count(row.Path))
                    Problem(where, "Path \"" + row.Path + "\" is no sprite of Atlas/ShopItemAtlas");
            }
        }
    }

    /// The sprite names an atlas's sidecar lists (none when it is missing).
    static std::set<std::string> AtlasNames(const std::string& path) {
        std::set<std::string> names;
        nlohmann::json sidecar;
        engine::Json::ParseFailure failure;
        const auto text = engine::Resources::LoadText(path);
        // The order of the conditions counts: the text is read only if it was found, and the
        // document is searched only once it has been parsed. Whatever fails, the set stays empty,
        // and the caller then reports the pictures it cannot find in it.
        if (text && engine::Json::ParseText(*text, sidecar, failure) && sidecar.contains("sprites"))
            for (const auto& sprite : sidecar["sprites"])
                if (sprite.contains("name") && sprite["name"].is_string())
                    names.insert(sprite["name"].get<std::string>());
        return names;
    }

    /// The cards of the upgrade window's template (0 without one, said once).
    int UpgradeCards() {
        if (!upgradeCards) {
            // Set before the template is read, so a template that cannot be read is remembered as
            // 0 cards. Otherwise each stage would read it again and report it again.
            upgradeCards = 0;
            const char* path = "UI/Panel/UIUpgradePanel";
            if (auto panel = Document(path, path)) {
                const nlohmann::json* view = ComponentOf(*panel, "UIUpgradePanel");
                if (view && view->contains("UpgradeItemList") && (*view)["UpgradeItemList"].is_array())
                    upgradeCards = static_cast<int>((*view)["UpgradeItemList"].size());
            }
        }
        return *upgradeCards;
    }
    // Empty until UpgradeCards is first called. A plain 0 could not serve for that, since 0 is
    // also a possible answer.
    std::optional<int> upgradeCards;

    /// The sprite names the shop's item atlas lists.
    const std::set<std::string>& ShopAtlasNames() {
        if (!shopAtlasNames) {
            // Creates the empty set before the file is tried, so a failed load is not repeated for
            // each shop row; the rows then find no name in it.
            shopAtlasNames.emplace();
            nlohmann::json sidecar;
            engine::Json::ParseFailure failure;
            const auto text = engine::Resources::LoadText("Atlas/ShopItemAtlas");
            if (text && engine::Json::ParseText(*text, sidecar, failure) && sidecar.contains("sprites"))
                for (const auto& sprite : sidecar["sprites"])
                    if (sprite.contains("name") && sprite["name"].is_string())
                        shopAtlasNames->insert(sprite["name"].get<std::string>());
        }
        return *shopAtlasNames;
    }
    std::optional<std::set<std::string>> shopAtlasNames;

    /// Whether "UI/Item/<name>" is a template carrying a component of that type.
    bool ItemCarries(const std::string& name, const std::string& type) {
        nlohmann::json item;
        engine::Json::ParseFailure failure;
        const auto text = engine::Resources::LoadText("UI/Item/" + name);
        // A missing file, malformed text and a template without components all answer false.
        // Nothing is reported here, as the caller knows the row and words the problem.
        if (!text || !engine::Json::ParseText(*text, item, failure) || !item.contains("components")) return false;
        for (const auto& c : item["components"])
            if (c.value("type", "") == type) return true;
        return false;
    }

    // Reads a pack as rewardId:count items joined by underscores: "3:1_7:2" is reward 3 once and
    // reward 7 twice. A bad item is reported and the others are still read. A reward whose prop is
    // itself a gift pack is refused, so packs do not nest.
    void CheckGiftPack(const std::string& where, const std::string& value) {
        const auto items = Split(value, '_');
        // Only an empty Value gives no items. A lone "_" gives two empty ones, which are reported
        // one by one below.
        if (items.empty()) Problem(where, "a gift pack lists no rewards");
        for (const std::string& item : items) {
            const auto parts = Split(item, ':');
            // The halves are parsed only when there are exactly two, so both indexes exist. "3"
            // and "3:1:2" leave id and count empty, and "3:x" leaves the count empty.
            const auto id = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
            const auto count = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
            if (!id || !count || *count <= 0) {
                Problem(where, "gift pack item \"" + item + "\" is not rewardId:count");
                continue;
            }
            const RewardData* reward = Reward(*id);
            if (!reward) {
                CheckReward(where, "gift pack reward", *id);
            } else if (const PropData* inner = Prop(reward->PropId); inner && inner->PropType == PropEnum::GiftPack) {
                Problem(where, "gift pack reward " + std::to_string(*id) + " is itself a gift pack");
            }
        }
    }

    // -----------------------------------------------------------------------------------------
    // Daily, pass, wheel, boxes
    // -----------------------------------------------------------------------------------------

    int HighestLevelNumber() {
        // Goes by the Level number of the rows, not by their Id, and over the stages whose levels
        // loaded. Without any level the answer is 0, and then each pass tier lies past the last
        // level.
        int best = 0;
        for (const Stage& stage : stages) {
            if (!stage.levels) continue;
            for (const LevelData& row : stage.levels->DataList) best = std::max(best, row.Level);
        }
        return best;
    }

    void CheckRewardFeatures() {
        if (daily) {
            if (daily->DataList.size() != 7) Problem("FormDaily", "the sign-in cycle needs exactly 7 rows");
            // The days count from 0, unlike the pass tiers and combo levels, which count from 1.
            int expected = 0;
            for (const DailyData& row : daily->DataList) {
                const std::string where = Row("FormDaily", row.Id);
                if (row.Id != expected++) Problem(where, "day ids must run 0 to 6 in table order");
                CheckRewards(where, "RewardIdList", row.RewardIdList);
            }
        }
        if (passes) {
            int expected = 1;
            int previous = 0;
            for (const PassCheckData& row : passes->DataList) {
                const std::string where = Row("FormPassCheck", row.Id);
                if (row.Id != expected++) Problem(where, "tier ids must run 1, 2, 3... in table order");
                // The track's bars divide by the first count and by each step between two rows.
                if (row.PassedLevelCount <= previous)
                    Problem(where, "PassedLevelCount must rise from above 0 in table order");
                // Taken over even from a row that failed, so each row is measured against the one
                // just before it: for the counts 5, 3, 4 only the row with 3 is reported.
                previous = row.PassedLevelCount;
                if (row.PassedLevelCount > HighestLevelNumber())
                    Problem(where, "PassedLevelCount lies past the last level");
                CheckReward(where, "FreeRewardId", row.FreeRewardId);
                CheckReward(where, "AdRewardId", row.AdRewardId);
            }
        }
        if (wheel) {
            if (wheel->DataList.empty()) Problem("FormTurnTable", "has no rows");
            for (const TurnTableData& row : wheel->DataList) {
                const std::string where = Row("FormTurnTable", row.Id);
                CheckReward(where, "RewardId", row.RewardId);
                if (row.Weight < 1) Problem(where, "Weight must be at least 1");
                if (row.PrefabPath.empty())
                    Problem(where, "PrefabPath is empty");
                else if (!ItemCarries(row.PrefabPath, "SpinRewardItem"))
                    Problem(where, "PrefabPath \"" + row.PrefabPath + "\" is no UI item with a SpinRewardItem");
            }
            // The rows may be fewer than the cells but not more, as each row needs a cell in the
            // wheel's window.
            if (wheel->DataList.size() > kWheelCells)
                Problem("FormTurnTable", "the wheel has " + std::to_string(kWheelCells) + " cells");
        }
        if (boxes) {
            if (boxes->RewardDataInfoList.empty()) Problem("FormEndlessRewardBox", "the chain has no boxes");
            for (const EndlessRewardBoxData& row : boxes->DataList) {
                // A row carries up to four boxes, each in a text field of its own. An empty field
                // is simply no box.
                for (const std::string* text :
                     {&row.RewardBox_1_Info, &row.RewardBox_2_Info, &row.RewardBox_3_Info, &row.RewardBox_4_Info}) {
                    if (text->empty()) continue;
                    // Parse wants somewhere to put its complaints. They are dropped here because
                    // the loader has already made them once, and they became problems at load.
                    std::vector<std::string> ignored;
                    const auto info = EndlessRewardBoxInfo::Parse(*text, ignored);
                    if (!info) continue;  // reported by the loader
                    for (int id : info->RewardIdList) {
                        CheckReward(Row("FormEndlessRewardBox", row.Id), "box reward", id);
                        // Null when the box gives no template for this reward, which is allowed;
                        // only a path that is given has to lead to a fitting template.
                        const std::string* path = info->GetPrefabPath(id);
                        if (path && !ItemCarries(*path, "EndlessRewardItem"))
                            Problem(Row("FormEndlessRewardBox", row.Id),
                                    "\"" + *path + "\" is no UI item with an EndlessRewardItem");
                    }
                }
            }
        }
    }

    // -----------------------------------------------------------------------------------------
    // Audio and language
    // -----------------------------------------------------------------------------------------

    // Each row's clip must be there and decode; the keys above lead every table's audio field to a row.
    void CheckAudioClips() {
        // Takes in what is logged while the clips are tried. Those lines are not read, because the
        // findings are drawn from the clip itself.
        engine::LogCapture capture;
        for (const AudioData& row : audio->DataList) {
            // Already reported by CheckAudioAndLanguage, which runs this check after its own loop
            // over the rows.
            if (row.AudioName.empty()) continue;
            const std::string where = Row("FormAudio", row.Id) + " (" + row.Key + ")";
            const std::string path = "Audio/" + row.AudioName;
            // There are two ways to fail: no clip comes back at all, or one comes back that has no
            // length or no samples.
            const std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(path);
            if (!clip)
                Problem(where, "AudioName \"" + row.AudioName + "\" names no clip " + path);
            else if (clip->length() <= 0 || !clip->hasSamples())
                Problem(where, "clip " + path + " does not decode");
        }
    }

    void CheckAudioAndLanguage() {
        if (audio) {
            for (const AudioData& row : audio->DataList) {
                if (row.Key.empty() || row.AudioName.empty())
                    Problem(Row("FormAudio", row.Id), "Key and AudioName must be given");
            }
            // These keys stand in the source and not in a table row, so "code" takes the place of
            // the row in the message. The text keys at the end do the same.
            for (const char* key : kCodeAudioKeys) CheckAudioKey("code", "audio key", key);
            CheckAudioClips();
        }
        if (!language) return;
        for (const LanguageData& row : language->DataList) {
            const std::string where = Row("FormLanguage", row.Id) + " (" + row.Key + ")";
            // Both texts are optional fields, so each is tested for being there before it is
            // tested for being empty. The continue keeps the comparison below from reading a text
            // that is absent.
            if (!row.EN || row.EN->empty() || !row.RU || row.RU->empty()) {
                Problem(where, "needs both an EN and an RU text");
                continue;
            }
            // The sets are compared, so one language may put {1} before {0} or use a mark twice,
            // but neither may lack a mark the other has.
            if (Placeholders(*row.EN) != Placeholders(*row.RU)) Problem(where, "EN and RU name different placeholders");
            for (int size : {row.EN_FontSize, row.RU_FontSize}) {
                if (size != -1 && size <= 0) Problem(where, "a font size is -1 (keep) or above 0");
            }
        }
        for (const char* key : kUiKeys) CheckTextKey("code", "text key", key);
    }

    // -----------------------------------------------------------------------------------------
    // One stage
    // -----------------------------------------------------------------------------------------

    /// The method of the stage that makes the food (as level play finds it) or null.
    const CookingMethodData* Maker(Stage& stage, int foodId, int& index) {
        // Callers start index at -1 and test its range before using it. For a plate or a topping
        // it picks the input that belongs to the food.
        return stage.tables->GetMethodDataByFoodId(foodId, index);
    }

    /// Station that runs the method, or null.
    const CookingContentData* StationOf(Stage& stage, int methodId) {
        if (!stage.contents) return nullptr;
        // If several stations list the method, the first in table order is the answer.
        for (const CookingContentData& row : stage.contents->DataList) {
            if (row.MethodIdList &&
                std::find(row.MethodIdList->begin(), row.MethodIdList->end(), methodId) != row.MethodIdList->end()) {
                return &row;
            }
        }
        return nullptr;
    }

    /// Whether the food can be made at the level (its method, station and every ingredient open).
    bool Makeable(Stage& stage, int foodId, int levelId, int depth = 0) {
        // A recipe might lead back to itself, and the check that looks for this runs only after
        // the levels have been checked. The limit ends the recursion in that case; a food more
        // than 16 steps down counts as not makeable.
        if (depth > 16) return false;
        int index = -1;
        const CookingMethodData* method = Maker(stage, foodId, index);
        // A method that opens at this very level already counts as open; the station below is
        // judged the same way.
        if (!method || method->OpenLevelId > levelId) return false;
        const CookingContentData* station = StationOf(stage, method->Id);
        if (!station || station->OpenLevelId > levelId) return false;
        const auto& inputs = method->InputFoodIdList;
        // The end of a chain: a method without inputs, or with -1 as its first, needs no other
        // food.
        if (!inputs || inputs->empty() || inputs->front() == -1) return true;
        // A plate or topping has one output for each input, so only the input at the food's own
        // place is followed. With the inputs 11 and 12 and the food at index 1, it is 12 that must
        // be makeable.
        if (method->MethodType == CookingMethodType::Dish || method->MethodType == CookingMethodType::Extra) {
            return index >= 0 && index < static_cast<int>(inputs->size()) &&
                   Makeable(stage, (*inputs)[index], levelId, depth + 1);
        }
        // The other methods need all of their inputs, so one that cannot be made yet rules the
        // food out.
        for (int input : *inputs) {
            if (!Makeable(stage, input, levelId, depth + 1)) return false;
        }
        return true;
    }

    /// Whether a customer can be handed the food: plates and automatic machines serve.
    bool Servable(Stage& stage, int foodId) {
        int index = -1;
        const CookingMethodData* method = Maker(stage, foodId, index);
        // A food that no method makes cannot reach a customer either.
        if (!method) return false;
        if (method->MethodType == CookingMethodType::AutoMachine) return true;
        if (method->MethodType == CookingMethodType::Dish) return true;
        // A topping makes its food on a plate, which then serves it.
        return method->MethodType == CookingMethodType::Extra;
    }

    /// Price of a food at level-1 upgrades, as level play sums its raw ingredients.
    int Price(Stage& stage, int foodId, int depth = 0) {
        // The same limit as in Makeable. Past it a part counts as 0, so even a recipe that loops
        // comes to an end with some sum.
        if (depth > 16) return 0;
        int index = -1;
        const CookingMethodData* method = Maker(stage, foodId, index);
        if (!method) return 0;
        const auto& inputs = method->InputFoodIdList;
        const bool hasInputs = inputs && !inputs->empty();
        // A plate adds nothing of its own; the food costs what the input at the same place costs.
        // An index outside the list gives 0.
        if (method->MethodType == CookingMethodType::Dish) {
            return hasInputs && index >= 0 && index < static_cast<int>(inputs->size())
                       ? Price(stage, (*inputs)[index], depth + 1)
                       : 0;
        }
        if (method->MethodType == CookingMethodType::Extra) {
            // The price of the food underneath plus the raw price of the topping: a base of 10
            // with a material of 5 comes to 15. A material id of 0 or below adds nothing.
            int total = 0;
            const auto& materials = method->ExtraMaterialIdList;
            if (materials && index >= 0 && index < static_cast<int>(materials->size()) && (*materials)[index] > 0) {
                total += RawPrice(stage, (*materials)[index]);
            }
            if (hasInputs && index >= 0 && index < static_cast<int>(inputs->size()))
                total += Price(stage, (*inputs)[index], depth + 1);
            return total;
        }
        // Any other method passes on the price of its first input alone. A food made without
        // inputs is raw, and its price comes straight from the upgrade rows.
        if (hasInputs) return Price(stage, inputs->front(), depth + 1);
        return RawPrice(stage, foodId);
    }

    int RawPrice(Stage& stage, int foodId) {
        const auto found = stage.rawPrice.find(foodId);
        // A food that no upgrade item prices counts as 0. CheckTimeline reports an ordered food
        // whose whole price comes to no more than that.
        return found == stage.rawPrice.end() ? 0 : found->second;
    }

    /// A template of the game's resources as JSON; nothing (and a problem) when missing or malformed.
    std::optional<nlohmann::json> Document(const std::string& where, const std::string& path) {
        const std::optional<std::string> text = engine::Resources::LoadText(path);
        if (!text) {
            Problem(where, path + " does not exist");
            return std::nullopt;
        }
        // The last argument turns exceptions off, so malformed text gives a discarded value that
        // the next line can test, and the run goes on.
        nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Problem(where, path + " is not a JSON object");
            return std::nullopt;
        }
        return j;
    }

    // Looks at the node's own components and not at its children, and takes the first of the type.
    // The pointer leads into the document passed in, so that document has to outlive it. Null when
    // the list is absent or is not an array.
    static const nlohmann::json* ComponentOf(const nlohmann::json& node, std::string_view type) {
        if (auto it = node.find("components"); it != node.end() && it->is_array())
            for (const auto& c : *it)
                if (c.is_object() && c.value("type", "") == type) return &c;
        return nullptr;
    }

    /// The stage's layout, station templates and food parts against its tables.
    void CheckStageAssets(Stage& stage) {
        if (!stage.contents || !stage.methods || !stage.upgrades || !stage.foods || !stage.icons) return;
        const std::string sn = stage.name + "/";
        // The layout names every station row of the stage once, and nothing else.
        if (auto layout = Document(sn + "layout", stage.layoutPath)) {
            // How often the layout names each station row. Looking up a row that was never counted
            // gives 0, so the loop further down can report a station named no times as well as one
            // named twice.
            std::map<int, int> named;
            std::set<int> areaIds;
            // The document is not const, so asking for a key it lacks adds a null value, which
            // then fails the array test; the two lists below are read the same way.
            const auto& areas = (*layout)["AreaDataList"];
            if (!areas.is_array() || areas.empty()) Problem(sn + "layout", "AreaDataList is empty");
            for (const auto& area : areas.is_array() ? areas : nlohmann::json::array()) {
                const int id = area.value("Id", 0), content = area.value("ContentId", -1);
                if (!areaIds.insert(id).second) Problem(sn + "layout area " + std::to_string(id), "Id is used twice");
                // An area without a ContentId, or with a negative one, holds no station. Its Id
                // has been tested above all the same, because area ids must be unique with or
                // without a station.
                if (content < 0) continue;
                if (!stage.contents->FindData(content))
                    Problem(sn + "layout area " + std::to_string(id),
                            "ContentId " + std::to_string(content) + " is no station row");
                ++named[content];
            }
            for (const CookingContentData& row : stage.contents->DataList)
                if (named[row.Id] != 1)
                    Problem(Row(sn + "FormCookingContent", row.Id),
                            "the layout names it " + std::to_string(named[row.Id]) + " times");
            for (const char* list : {"InOutDataList", "DineAreaDataList"})
                if (!(*layout)[list].is_array() || (*layout)[list].empty())
                    Problem(sn + "layout", std::string(list) + " is empty");
        }
        // Each station template carries the row's Id and a visual for every level its upgrades reach.
        std::map<int, int> topLevel;
        // The highest level among the upgrade rows that target each station. Each row's own list
        // is read, so a station named by rows of the levels 1, 2 and 3 needs three visuals.
        for (const UpgradeData& u : stage.upgrades->DataList)
            if (u.UpgradeType == UpgradeEnum::Content && u.TargetIdList)
                for (int target : *u.TargetIdList) topLevel[target] = std::max(topLevel[target], u.Level);
        for (const CookingContentData& row : stage.contents->DataList) {
            const std::string where = Row(sn + "FormCookingContent", row.Id);
            auto tmpl = Document(where, "Prefabs/Stage/" + row.PrefabPath);
            if (!tmpl) continue;
            const nlohmann::json* content = ComponentOf(*tmpl, "Content");
            // A group is looked for only when the root has no Content. The assignment inside the
            // condition leaves content pointing at whichever of the two was found.
            const bool isGroup = !content && (content = ComponentOf(*tmpl, "ContentGroup"));
            if (!content) {
                Problem(where, "its template has no station on its root");
                continue;
            }
            if (content->value("Id", 0) != row.Id) Problem(where, "its template's station has another Id");
            for (const std::string& missing : MissingPictures(*tmpl))
                Problem(where, "its template's picture \"" + missing + "\" does not exist");
            // A station that no upgrade targets is looked up as 0 and raised to 1, because it
            // still needs the visual of its first level.
            const int need = std::max(1, topLevel[row.Id]);
            // A missing list counts as 0 visuals, and since at least one is needed, that is
            // reported too.
            auto visuals = [&](const nlohmann::json& station) {
                const auto it = station.find("ObjContentLevelList");
                return it != station.end() && it->is_array() ? static_cast<int>(it->size()) : 0;
            };
            if (isGroup) {
                const auto kids = content->value("ObjContentList", nlohmann::json::array());
                if (kids.empty()) Problem(where, "its group has no child stations");
                // ObjContentList only shows that the group has members. The visuals are counted on
                // the child nodes of the template that carry a Content, each for itself.
                for (const auto& childNode : tmpl->value("children", nlohmann::json::array())) {
                    const nlohmann::json* child = ComponentOf(childNode, "Content");
                    if (child && visuals(*child) < need)
                        Problem(where, "child " + childNode.value("name", "") + " has fewer level visuals than levels");
                }
            } else if (visuals(*content) < need) {
                Problem(where, "its template has " + std::to_string(visuals(*content)) + " level visuals for " +
                                   std::to_string(need) + " levels");
            }
        }
        // Every picture part the foods use exists.
        std::set<int> used;
        for (const FoodData& row : stage.foods->DataList)
            for (const auto* list : {&row.SceneIconAssembleList, &row.OrderIconAssembleList})
                if (*list) used.insert((*list)->begin(), (*list)->end());
        for (const FoodIconData& icon : stage.icons->DataList) {
            if (!used.count(icon.Id)) continue;
            // Nothing is put between assetsPath and the icon's name, so a slash between them has
            // to be in the tables.
            auto part = Document(Row(sn + "FormFoodIcon", icon.Id), "Prefabs/Stage/" + stage.assetsPath + icon.Icon);
            if (part && !ComponentOf(*part, "FoodItem"))
                Problem(Row(sn + "FormFoodIcon", icon.Id), "its part has no FoodItem on its root");
            if (part)
                for (const std::string& missing : MissingPictures(*part))
                    Problem(Row(sn + "FormFoodIcon", icon.Id), "its part's picture \"" + missing + "\" does not exist");
        }
        // No food is made from itself, however far down.
        for (const FoodData& row : stage.foods->DataList) {
            // Follows one chain of inputs down from the food and remembers each one met. If 5 is
            // made from 3 and 3 from 5, the walk goes 5, 3, 5 and reports food 5 on its second
            // visit.
            std::set<int> seen;
            int food = row.Id;
            while (true) {
                if (!seen.insert(food).second) {
                    Problem(Row(sn + "FormFood", row.Id), "its recipe comes back to food " + std::to_string(food));
                    break;
                }
                int index = -1;
                const CookingMethodData* method = stage.tables->GetMethodDataByFoodId(food, index);
                // A food that nothing makes, or whose method takes no input, ends the chain
                // without a problem.
                if (!method || !method->InputFoodIdList || method->InputFoodIdList->empty()) break;
                const auto& inputs = *method->InputFoodIdList;
                const bool positional =
                    method->MethodType == CookingMethodType::Dish || method->MethodType == CookingMethodType::Extra;
                if (positional && (index < 0 || index >= static_cast<int>(inputs.size()))) break;
                // Plates and toppings lead on to the input at the food's own place, the other
                // methods to their first input; the further inputs are not followed.
                food = inputs[positional ? static_cast<size_t>(index) : 0];
            }
        }
    }

    /// Station, method and food ids name one thing across all stages (saves and upgrades key on them).
    void CheckIdsAcrossStages() {
        // Table name to id to the stage that used the id first. The table is part of the key, so a
        // station and a food may share a number.
        std::map<std::string, std::map<int, std::string>> owners;
        auto claim = [&](const std::string& table, int id, const std::string& stage) {
            auto [it, fresh] = owners[table].emplace(id, stage);
            // A repeat inside the same stage is not reported here, only an id that two stages use.
            if (!fresh && it->second != stage)
                Problem(stage + "/" + table + " row Id " + std::to_string(id), "the id is also used by " + it->second);
        };
        for (const Stage& stage : stages) {
            if (stage.contents)
                for (const auto& row : stage.contents->DataList) claim("FormCookingContent", row.Id, stage.name);
            if (stage.methods)
                for (const auto& row : stage.methods->DataList) claim("FormCookingMethod", row.Id, stage.name);
            if (stage.foods)
                for (const auto& row : stage.foods->DataList) claim("FormFood", row.Id, stage.name);
        }
    }

    // Needs all seven tables and otherwise skips the stage, which then has no entry in
    // levelPointsPerStage. The order inside counts: the upgrade rows fill rawPrice, and the level
    // loop after them prices the orders with it.
    void CheckStage(Stage& stage) {
        const std::string sn = stage.name + "/";
        if (!stage.contents || !stage.methods || !stage.levels || !stage.timelines || !stage.upgrades || !stage.foods ||
            !stage.icons) {
            return;  // the missing tables were reported at load
        }
        auto food = [&](int id) { return stage.foods->FindData(id); };

        for (const FoodIconData& row : stage.icons->DataList) {
            if (row.Icon.empty()) Problem(Row(sn + "FormFoodIcon", row.Id), "Icon is empty");
        }
        for (const FoodData& row : stage.foods->DataList) {
            const std::string where = Row(sn + "FormFood", row.Id);
            CheckAudioKey(where, "AudioEffect", row.AudioEffect);
            // The loop goes over addresses so that the lists are not copied: *list is the optional
            // field, which may be absent, and **list is the vector inside it.
            for (const auto* list : {&row.SceneIconAssembleList, &row.OrderIconAssembleList}) {
                if (!*list || (*list)->empty()) {
                    Problem(where, "both icon lists must be given");
                    continue;
                }
                for (int id : **list) {
                    if (!stage.icons->FindData(id))
                        Problem(where, "icon " + std::to_string(id) + " is no FormFoodIcon row");
                }
            }
        }

        // Stations and their methods.
        for (const CookingContentData& row : stage.contents->DataList) {
            const std::string where = Row(sn + "FormCookingContent", row.Id);
            if (row.PrefabPath.empty()) Problem(where, "PrefabPath is empty");
            if (!row.MethodIdList || row.MethodIdList->empty())
                Problem(where, "MethodIdList is missing or empty");
            else {
                for (int id : *row.MethodIdList) {
                    if (!stage.methods->FindData(id))
                        Problem(where, "method " + std::to_string(id) + " is no FormCookingMethod row");
                }
            }
            // Must be a level of this same stage, while the OpenLevelId of a prop may name a level
            // of any stage. 0 or below names none.
            if (row.OpenLevelId > 0 && !stage.levels->FindData(row.OpenLevelId)) {
                Problem(where, "OpenLevelId " + std::to_string(row.OpenLevelId) + " is no level of the stage");
            }
            CheckAudioKey(where, "SoundBegan", row.SoundBegan);
            CheckAudioKey(where, "SoundWorking", row.SoundWorking);
            CheckAudioKey(where, "SoundEnded", row.SoundEnded);
            CheckAudioKey(where, "SoundBurnt", row.SoundBurnt);
        }
        for (const CookingMethodData& row : stage.methods->DataList) {
            const std::string where = Row(sn + "FormCookingMethod", row.Id);
            // An absent list passes here, because the switch below decides which lists a type of
            // method must have. allowNone is set for the inputs alone, where -1 stands for no
            // food.
            auto foods = [&](const char* field, const std::optional<std::vector<int>>& list, bool allowNone) {
                if (!list) return;
                for (int id : *list) {
                    if (allowNone && id == -1) continue;
                    if (!food(id))
                        Problem(where, std::string(field) + " names food " + std::to_string(id) + ", no FormFood row");
                }
            };
            if (!StationOf(stage, row.Id)) Problem(where, "no station runs it");
            foods("InputFoodIdList", row.InputFoodIdList, true);
            foods("ExtraMaterialIdList", row.ExtraMaterialIdList, false);
            foods("DishOutputFoodIdList", row.DishOutputFoodIdList, false);
            foods("ExtraOutputFoodIdList", row.ExtraOutputFoodIdList, false);
            // 0 for an absent list as well as for an empty one, so the size tests below cover
            // both.
            const std::size_t inputCount = row.InputFoodIdList ? row.InputFoodIdList->size() : 0;
            switch (row.MethodType) {
                case CookingMethodType::Dish:
                    // Inputs and outputs are read in step, output i being made from input i, so
                    // the lists must be of one length: two inputs need two outputs.
                    if (!row.DishOutputFoodIdList || row.DishOutputFoodIdList->size() != inputCount ||
                        inputCount == 0) {
                        Problem(where, "a plate needs one DishOutputFoodIdList entry per input food");
                    }
                    break;
                case CookingMethodType::Extra:
                    // Three lists go in step here: material i put on input i gives output i.
                    if (!row.ExtraOutputFoodIdList || row.ExtraOutputFoodIdList->size() != inputCount ||
                        inputCount == 0 || !row.ExtraMaterialIdList || row.ExtraMaterialIdList->size() != inputCount) {
                        Problem(where, "a topping needs one material and one output per input food");
                    }
                    break;
                case CookingMethodType::Cook:
                    // The count is tested first, so front is never read from an absent or empty
                    // list. After this test a cooker falls through on purpose, as it needs a valid
                    // output just like the types below.
                    if (inputCount == 0 || row.InputFoodIdList->front() == -1)
                        Problem(where, "a cooker needs input foods");
                    [[fallthrough]];
                case CookingMethodType::Take:
                case CookingMethodType::AutoMachine:
                case CookingMethodType::ManueMachine:
                    if (!food(row.OutputFoodId))
                        Problem(where, "OutputFoodId " + std::to_string(row.OutputFoodId) + " is no FormFood row");
                    if (row.OutputCount <= 0) Problem(where, "OutputCount must be above 0");
                    break;
                default:
                    break;
            }
            // A value of 0 or below, or the method's own id, names no other method, so there is
            // nothing to follow.
            if (row.NextMethodId > 0 && row.NextMethodId != row.Id) {
                const CookingMethodData* next = stage.methods->FindData(row.NextMethodId);
                // The two methods have to fit together: if this one makes food 12, then 12 must be
                // among the inputs of the next.
                if (!next) {
                    Problem(where, "NextMethodId " + std::to_string(row.NextMethodId) + " is no method");
                } else if (!next->InputFoodIdList ||
                           std::find(next->InputFoodIdList->begin(), next->InputFoodIdList->end(), row.OutputFoodId) ==
                               next->InputFoodIdList->end()) {
                    Problem(where, "its next method does not take its output");
                }
            }
            if (row.OpenLevelId > 0 && !stage.levels->FindData(row.OpenLevelId)) {
                Problem(where, "OpenLevelId " + std::to_string(row.OpenLevelId) + " is no level of the stage");
            }
        }

        // Upgrades: items with levels 1..N, targets present.
        std::map<int, std::vector<const UpgradeData*>> items;
        // Groups the rows by item and keeps their table order, which the level test below depends
        // on.
        for (const UpgradeData& row : stage.upgrades->DataList) items[row.ItemId].push_back(&row);
        for (const auto& [itemId, rows] : items) {
            const std::string where = sn + "FormUpgrade item " + std::to_string(itemId);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const UpgradeData& row = *rows[i];
                const std::string rowWhere = Row(sn + "FormUpgrade", row.Id);
                // The place decides the level due: the second row has i = 1 and must carry level
                // 2, so an item with the levels 1 and 3 is reported at its second row.
                if (row.Level != static_cast<int>(i) + 1)
                    Problem(rowWhere, "an item's rows carry the levels 1, 2, 3... in order");
                if (row.ImgPath.empty()) Problem(rowWhere, "ImgPath is empty");
                const bool top = i + 1 == rows.size();
                // A negative cost stands for no price and is left to the last row of an item. A
                // cost of 0 passes anywhere.
                if (!top && row.CostCoin < 0) Problem(rowWhere, "only the top level may have no price");
                if (row.UpgradeType == UpgradeEnum::Food && row.FoodPrice <= 0)
                    Problem(rowWhere, "FoodPrice must be above 0");
                if (row.UpgradeType != rows.front()->UpgradeType)
                    Problem(rowWhere, "an item's rows share one UpgradeType");
            }
            // An entry of items exists only because a row was added to it, so there is a first
            // row. Its targets and its price stand for the item in the checks below.
            const UpgradeData& first = *rows.front();
            if (!first.TargetIdList || first.TargetIdList->empty()) {
                Problem(where, "TargetIdList is missing or empty");
                continue;
            }
            for (int target : *first.TargetIdList) {
                // What a target id means depends on the type: a station for Content, a food for
                // any other.
                const bool ok = first.UpgradeType == UpgradeEnum::Content ? stage.contents->FindData(target) != nullptr
                                                                          : food(target) != nullptr;
                if (!ok) Problem(where, "target " + std::to_string(target) + " is no station or food of the stage");
                // The price at level 1, which the level loop below needs for the orders. If two
                // items target the same food, the one with the higher item id wins, since items is
                // walked in the order of its keys.
                if (first.UpgradeType == UpgradeEnum::Food) stage.rawPrice[target] = first.FoodPrice;
            }
        }

        // The upgrade window: every shown item on a card of its own, every picture in the stage's atlas.
        const int shown = static_cast<int>(
            std::count_if(items.begin(), items.end(), [](const auto& item) { return item.second.front()->CanShow; }));
        // An item counts as shown by the CanShow of its first row. If the window's template cannot
        // be read there are 0 cards, so any shown item is reported as well.
        if (shown > UpgradeCards())
            Problem(sn + "FormUpgrade", std::to_string(shown) + " items to show, but the upgrade window has " +
                                            std::to_string(UpgradeCards()) + " cards");
        // Read once for the whole stage. An atlas that cannot be read gives an empty set, and then
        // the flag and each picture named below are reported.
        const std::set<std::string> atlas = AtlasNames(stage.upgradeAtlas);
        if (!atlas.count(stage.nationalFlag))
            Problem(Row("FormStage", stage.id),
                    "NationalFlag \"" + stage.nationalFlag + "\" is no picture of " + stage.upgradeAtlas);
        for (const UpgradeData& row : stage.upgrades->DataList)
            if (!row.ImgPath.empty() && !atlas.count(row.ImgPath))
                Problem(Row(sn + "FormUpgrade", row.Id),
                        "ImgPath \"" + row.ImgPath + "\" is no picture of " + stage.upgradeAtlas);

        // Levels, level points and timelines.
        int previousId = 0;
        int previousPoint = 0;
        int previousNumber = 0;
        int rankExpected = 1;
        int points = 0;
        for (const LevelData& row : stage.levels->DataList) {
            const std::string where = Row(sn + "FormLevel", row.Id);
            if (Utils::GetStageId(row.Id) != stage.id) Problem(where, "the id does not carry the stage");
            if (row.Id <= previousId) Problem(where, "level ids must ascend in table order");
            previousId = row.Id;
            const int point = Utils::GetLevel(row.Id);
            // The rows of a point must stand together. A new point starts the ranks again at 1 and
            // must bring a higher Level number, and the rows after it must repeat that number.
            // Three ranks with Level 7 pass; a next point that has Level 7 again is reported.
            if (point != previousPoint) {
                ++points;
                rankExpected = 1;
                if (row.Level <= previousNumber) Problem(where, "level numbers must ascend from point to point");
                previousPoint = point;
                previousNumber = row.Level;
            } else if (row.Level != previousNumber) {
                Problem(where, "the levels of one point share their Level number");
            }
            // The expected rank moves on even after a mismatch, so a point with the ranks 1 and 3
            // is reported at its second row, where 2 was due.
            if (Utils::GetRank(row.Id) != rankExpected++) Problem(where, "ranks of a point run 1, 2, 3 in order");
            if (Utils::GetRank(row.Id) > 3) Problem(where, "a point has at most three ranks");
            AddUnique(report.modes, row.Mode);
            AddUnique(report.goals, row.Goal);
            const FailureConditionData* condition = failures ? failures->FindData(row.FailureConditionsId) : nullptr;
            if (!condition)
                Problem(where, "FailureConditionsId " + std::to_string(row.FailureConditionsId) + " is no row");
            else
                AddUnique(report.failureKinds, condition->TargetType);
            if (row.Goal == GoalMode::None || row.GoalValue <= 0)
                Problem(where, "needs a goal and a GoalValue above 0");
            if (row.Mode == GameMode::TimeLimit && row.TimeLimit <= 0)
                Problem(where, "a time-limit level needs TimeLimit");
            if (row.Mode != GameMode::TimeLimit && row.Mode != GameMode::CountLimit)
                Problem(where, "Mode is no game mode");
            if (row.RecommendUpgradeIdList) {
                for (int id : *row.RecommendUpgradeIdList) {
                    if (!stage.upgrades->FindData(id))
                        Problem(where, "recommended upgrade " + std::to_string(id) + " is no FormUpgrade row");
                }
            }
            CheckTimeline(stage, row);
        }
        // Counts points, not rows: three ranks of one point add 1.
        report.levelPointsPerStage.push_back(points);
        // The loop above went from the levels to their timelines. This one goes the other way and
        // finds timelines that belong to no level.
        for (const LevelTimelineData& row : stage.timelines->DataList) {
            if (!stage.levels->FindData(row.LevelId)) {
                Problem(sn + "FormTimeline row LevelId " + std::to_string(row.LevelId), "is no level of the stage");
            }
        }
    }

    /// Slots of the order bubble's template (0 without one, said once).
    int OrderSlots() {
        if (!orderSlots) {
            // Set before the template is read, so a failure is remembered and not reported for
            // every order. CheckTimeline takes 0 as unknown and leaves the number of slots
            // untested.
            orderSlots = 0;
            const char* path = "UI/Item/UICustomerOrderItem";
            if (auto bubble = Document(path, path)) {
                const nlohmann::json* item = ComponentOf(*bubble, "UICustomerOrderItem");
                // Without the component slots is only a default iterator that belongs to no
                // document, so the next condition tests item before it compares slots.
                const auto slots = item ? item->find("OrderFoodItems") : nlohmann::json::const_iterator();
                if (item && slots != item->end() && slots->is_array())
                    orderSlots = static_cast<int>(slots->size());
                else
                    Problem(path, "the bubble has no OrderFoodItems slots");
            }
        }
        return *orderSlots;
    }

    void CheckTimeline(Stage& stage, const LevelData& level) {
        const std::string where = stage.name + "/FormTimeline row LevelId " + std::to_string(level.Id);
        const LevelTimelineData* timeline = stage.timelines->FindData(level.Id);
        if (!timeline || !timeline->TimeNodeDataList || timeline->TimeNodeDataList->empty()) {
            Problem(where, "the level has no customers");
            return;
        }
        int dishes = 0;
        // The dishes and coins of all the customers together, measured against the goal at the end
        // of the function.
        double coins = 0.0;
        const auto& nodes = *timeline->TimeNodeDataList;
        if (nodes.size() < 3 || nodes.size() > 20) Problem(where, "a level has 3 to 20 customers");
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const TimeNodeData& node = nodes[i];
            // The nodes have no id of their own, so a message names them by their place, counted
            // from 0.
            const std::string nodeWhere = where + " node " + std::to_string(i);
            if (node.Time < 0.0f) Problem(nodeWhere, "Time must not be negative");
            const CustomerData* customer = customers ? customers->FindData(node.CustomerId) : nullptr;
            if (!customer)
                Problem(nodeWhere, "customer " + std::to_string(node.CustomerId) + " is no FormCustomer row");
            if (!node.FoodIdList || node.FoodIdList->empty()) {
                Problem(nodeWhere, "orders nothing");
                continue;
            }
            if (OrderSlots() > 0 && static_cast<int>(node.FoodIdList->size()) > OrderSlots())
                Problem(nodeWhere, "orders more foods than the order bubble has slots");
            int price = 0;
            for (int foodId : *node.FoodIdList) {
                // The questions go from the basic to the particular: does the food exist, is it
                // ever served, can it be made at this level, does it have a price. The first that
                // fails is the only one reported for that food.
                if (!stage.foods->FindData(foodId))
                    Problem(nodeWhere, "food " + std::to_string(foodId) + " is no FormFood row");
                else if (!Servable(stage, foodId))
                    Problem(nodeWhere, "food " + std::to_string(foodId) + " is never served to a customer");
                else if (!Makeable(stage, foodId, level.Id))
                    Problem(nodeWhere, "food " + std::to_string(foodId) + " cannot be made yet");
                else if (Price(stage, foodId) <= 0)
                    Problem(nodeWhere, "food " + std::to_string(foodId) + " has no price");
                price += Price(stage, foodId);
                ++dishes;
            }
            // What the customer pays at most: the foods plus the share that patience adds. Foods
            // of 10 and 15 with a factor of 0.2 add 25 * 1.2 = 30 coins. For an unknown customer
            // the bare price is added.
            coins += price * (1.0 + (customer ? customer->PatienceRewardFactor : 0.0f));
        }
        if (level.Mode != GameMode::CountLimit) return;
        // A count-limit level's goal must be reachable with the customers it has.
        const std::string levelWhere = Row(stage.name + "/FormLevel", level.Id);
        const int count = static_cast<int>(nodes.size());
        // A goal that takes every dish is allowed: with 12 dishes ordered, 12 passes and 13 is
        // reported. The like and coin goals below follow the same rule.
        if (level.Goal == GoalMode::Dish && level.GoalValue > dishes)
            Problem(levelWhere, "the dish goal exceeds the dishes ordered");
        if (level.Goal == GoalMode::Like && level.GoalValue > count)
            Problem(levelWhere, "the like goal exceeds the customers");
        if (level.Goal == GoalMode::Coin && level.GoalValue > coins)
            Problem(levelWhere, "the coin goal exceeds what the customers can pay");
    }

    // -----------------------------------------------------------------------------------------
    // Guides
    // -----------------------------------------------------------------------------------------

    std::pair<int, int> TwoInts(const std::string& text) {
        // "12_3" gives 12 and 3. Any other number of parts gives -1 twice, and an unreadable part
        // gives -1 in its own place, which the callers then look up like any other id.
        const auto parts = Split(text, '_');
        if (parts.size() != 2) return {-1, -1};
        return {ParseInt(parts[0]).value_or(-1), ParseInt(parts[1]).value_or(-1)};
    }

    void CheckGuides() {
        if (!guides || !guideSteps) return;
        bool burnGuide = false;
        for (const GuideDataBase& guide : guides->DataList) {
            const std::string where = Row("FormGuide", guide.Id);
            report.guideIds.push_back(guide.Id);
            // Decides two things: which windows the steps of the guide may name, and whether the
            // guide's own id must be one of the window guide ids.
            const bool inLevel = guide.GuideTriggerType == GuideTriggerEnum::EnterLevel ||
                                 guide.GuideTriggerType == GuideTriggerEnum::FoodBurn;
            burnGuide = burnGuide || guide.GuideTriggerType == GuideTriggerEnum::FoodBurn;
            Stage* stage = FindStage(guide.StageId);
            // A guide to burnt food may leave out its stage and level, so stage can be null from
            // here on. The other guides must name a stage and one of its levels.
            if (guide.GuideTriggerType != GuideTriggerEnum::FoodBurn) {
                if (!stage)
                    Problem(where, "StageId " + std::to_string(guide.StageId) + " is no stage");
                else if (!stage->levels || !stage->levels->FindData(guide.LevelId)) {
                    Problem(where, "LevelId " + std::to_string(guide.LevelId) + " is no level of its stage");
                }
            }
            if (!inLevel && (guide.Id < 101 || guide.Id > 109))
                Problem(where, "out-of-level guides use the window guide ids");
            // Only an absent list is a problem; an empty one passes and leaves no steps to check.
            if (!guide.GuideStepDataIdList) {
                Problem(where, "GuideStepDataIdList is missing");
                continue;
            }
            std::set<int> order;
            for (int stepId : *guide.GuideStepDataIdList) {
                const GuideStepDataBase* step = guideSteps->FindData(stepId);
                if (!step) {
                    Problem(where, "step " + std::to_string(stepId) + " is no FormGuideStep row");
                    continue;
                }
                // StepId is a number of its own beside the row's Id, which the guide's list refers
                // to. It has to be unique within one guide, while two guides may use the same
                // numbers.
                if (!order.insert(step->StepId).second)
                    Problem(where, "two of its steps share StepId " + std::to_string(step->StepId));
                // A step is checked anew for each guide that lists it, because the stage and level
                // it is judged by come from the guide.
                CheckStep(*step, guide, inLevel, stage);
            }
        }
        if (!burnGuide) Problem("FormGuide", "has no burnt-food guide");
        // Goes over all the rows, so a step that no guide lists has its text checked too. An empty
        // Description is allowed.
        for (const GuideStepDataBase& step : guideSteps->DataList) {
            if (!step.Description.empty()) CheckTextKey(Row("FormGuideStep", step.Id), "Description", step.Description);
        }
    }

    void CheckStep(const GuideStepDataBase& step, const GuideDataBase& guide, bool inLevel, Stage* stage) {
        const std::string where = Row("FormGuideStep", step.Id);
        const std::string panel = step.GuideUIPanelName;
        if (inLevel ? panel != "UIGuideGamePanel" : (panel != "UIGuidePropPanel" && panel != "UIGuideUpgradePanel")) {
            Problem(where, "GuideUIPanelName \"" + panel + "\" is not a guide window of its kind");
        }
        // Both helpers answer false when stage is null. The cases below that read through stage
        // directly do so only after one of them has answered true.
        auto station = [&](int id) { return stage && stage->contents && stage->contents->FindData(id); };
        auto dish = [&](int id) { return stage && stage->foods && stage->foods->FindData(id) && Servable(*stage, id); };
        switch (step.GuideActionType) {
            case GuideActionEnum::CreateCustomer: {
                // The value holds three parts, the last a list with commas: "2_0_5,7" is customer
                // 2 at seat 0 with the foods 5 and 7.
                const auto parts = Split(step.GuideActionValue, '_');
                const auto customer = parts.size() == 3 ? ParseInt(parts[0]) : std::nullopt;
                if (!customer || !customers || !customers->FindData(*customer)) {
                    Problem(where, "GuideActionValue must be customerId_seat_foods with a known customer");
                    // Leaves the case before parts[2] is read; a customer is known only when there
                    // were exactly three parts.
                    break;
                }
                for (const std::string& piece : Split(parts[2], ',')) {
                    const auto foodId = ParseInt(piece);
                    if (!foodId || !dish(*foodId) || !Makeable(*stage, *foodId, guide.LevelId)) {
                        Problem(where, "the guide customer's food \"" + piece + "\" cannot be served in its level");
                    }
                }
                break;
            }
            case GuideActionEnum::MarkContent:
                // The word "burn" is allowed in place of a station id. Any other text has to be
                // the id of a station in the guide's stage.
                if (step.GuideActionValue != "burn" && !station(ParseInt(step.GuideActionValue).value_or(-1))) {
                    Problem(where,
                            "GuideActionValue \"" + step.GuideActionValue + "\" is no station of the guide's stage");
                }
                break;
            case GuideActionEnum::GuideOpenUpgrade:
                if (!FindStage(ParseInt(step.GuideActionValue).value_or(-1)))
                    Problem(where, "GuideActionValue is no stage");
                break;
            case GuideActionEnum::GuideSelectUpgrade: {
                const int item = ParseInt(step.GuideActionValue).value_or(-1);
                // The rows of an item start at level 1, so asking for that level asks whether the
                // item exists.
                if (!HasUpgradeLevel(stage, item, 1))
                    Problem(where, "GuideActionValue is no upgrade item of the stage");
                break;
            }
            case GuideActionEnum::GuideClickLevelPoint:
                if (!HasPoint(stage, ParseInt(step.GuideActionValue).value_or(-1)))
                    Problem(where, "GuideActionValue is no level point");
                break;
            default:
                break;
        }
        const std::string& value = step.StepFinishValue;
        switch (step.StepFinishCondition) {
            case GuideFinishConditionEnum::ContentCooking:
            case GuideFinishConditionEnum::ContentHasOutput:
                if (!station(ParseInt(value).value_or(-1)))
                    Problem(where, "StepFinishValue \"" + value + "\" is no station");
                break;
            case GuideFinishConditionEnum::ServeFood:
            case GuideFinishConditionEnum::ContentHasInput: {
                // "12_5" means station 12 and food 5; both must belong to the guide's stage.
                const auto [stationId, foodId] = TwoInts(value);
                if (!station(stationId) || !stage->foods->FindData(foodId))
                    Problem(where, "StepFinishValue must be stationId_foodId");
                break;
            }
            case GuideFinishConditionEnum::DishFood:
            case GuideFinishConditionEnum::ServeDish:
                if (!dish(ParseInt(value).value_or(-1)))
                    Problem(where, "StepFinishValue \"" + value + "\" is no dish of the stage");
                break;
            case GuideFinishConditionEnum::OpenedUpgrade:
                if (!FindStage(ParseInt(value).value_or(-1))) Problem(where, "StepFinishValue is no stage");
                break;
            case GuideFinishConditionEnum::SelectedUpgradeItem:
            case GuideFinishConditionEnum::Upgraded: {
                // "3_2" means item 3 at level 2, and there must be an upgrade row with just that
                // pair.
                const auto [item, level] = TwoInts(value);
                if (!HasUpgradeLevel(stage, item, level))
                    Problem(where, "StepFinishValue must be itemId_level of the stage");
                break;
            }
            case GuideFinishConditionEnum::PanelOpened:
                // Only asks that a window is named; the name itself is not looked up.
                if (value.empty()) Problem(where, "StepFinishValue names no window");
                break;
            case GuideFinishConditionEnum::ClickLevelPoint:
                if (!HasPoint(stage, ParseInt(value).value_or(-1))) Problem(where, "StepFinishValue is no level point");
                break;
            case GuideFinishConditionEnum::Invalid:
                Problem(where, "StepFinishCondition is Invalid");
                break;
            // The remaining conditions have no value that could be looked up in the tables here.
            default:
                break;
        }
    }

    bool HasUpgradeLevel(Stage* stage, int itemId, int level) {
        if (!stage || !stage->upgrades) return false;
        for (const UpgradeData& row : stage->upgrades->DataList) {
            if (row.ItemId == itemId && row.Level == level) return true;
        }
        return false;
    }

    bool HasPoint(Stage* stage, int point) {
        if (!stage || !stage->levels) return false;
        for (const LevelData& row : stage->levels->DataList) {
            // Compares the point part of the level id, not the Level number, and any rank of the
            // point is enough.
            if (Utils::GetLevel(row.Id) == point) return true;
        }
        return false;
    }

    std::unique_ptr<GlobalConfig> global;
    std::unique_ptr<FormWorld> worlds;
    std::unique_ptr<FormStage> stageRows;
    std::unique_ptr<FormFailureConditions> failures;
    std::unique_ptr<FormCustomer> customers;
    std::unique_ptr<FormCustomerAvatar> avatars;
    std::unique_ptr<FormProp> props;
    std::unique_ptr<FormReward> rewards;
    std::unique_ptr<FormCombo> combos;
    std::unique_ptr<FormKeyTask> keyTasks;
    std::unique_ptr<FormUnlockLevels> gates;
    std::unique_ptr<FormTask> tasks;
    std::unique_ptr<FormPassCheck> passes;
    std::unique_ptr<FormDaily> daily;
    std::unique_ptr<FormShop> shop;
    std::unique_ptr<FormGuide> guides;
    std::unique_ptr<FormGuideStep> guideSteps;
    std::unique_ptr<FormAudio> audio;
    std::unique_ptr<FormTurnTable> wheel;
    std::unique_ptr<FormEndlessRewardBox> boxes;
    std::unique_ptr<FormLanguage> language;
    std::unique_ptr<OnlineRewardConfig> online;
    std::unique_ptr<TurnTableConfig> wheelConfig;
    // Kept in the order of FormStage, which the running sum of keys in CheckGatesAndTasks depends
    // on.
    std::vector<Stage> stages;
    std::optional<int> orderSlots;
};

}  // namespace

// Walks a whole template, through objects and arrays at any depth, and returns each picture that
// cannot be found once, in the order met.
std::vector<std::string> MissingPictures(const nlohmann::json& tmpl) {
    std::vector<std::string> missing;
    // A std::function with a name, because the lambda has to call itself.
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_array()) {
            for (const auto& item : node) walk(item);
            return;
        }
        if (!node.is_object()) return;
        for (const auto& [key, value] : node.items()) {
            // A "sprite" key counts only when it holds text. Any other value is walked into, so
            // sprites nested in it are still found.
            if (key != "sprite" || !value.is_string()) {
                walk(value);
                continue;
            }
            const std::string ref = value.get<std::string>();
            if (ref.empty()) continue;
            // "Atlas/X#entry" is an entry of a sheet: the sheet's picture or its sidecar must be there.
            const std::string picture = ref.substr(0, ref.find('#'));
            // A reference without '#' is kept whole, so picture differs from ref only for an entry
            // of a sheet. Only then may a .json sidecar stand in for the picture file.
            const bool found = !engine::Sprites::PictureFile(picture).empty() ||
                               (picture != ref && engine::Resources::FindFile(picture, {".json"}));
            // The full reference is kept, so two entries of the same missing sheet are listed one
            // by one.
            if (!found && std::find(missing.begin(), missing.end(), ref) == missing.end()) missing.push_back(ref);
        }
    };
    walk(tmpl);
    return missing;
}

// Compares in both directions: each line must name a file that exists, and each picture found must
// have a line.
std::vector<std::string> CheckArtAttribution() {
    namespace fs = std::filesystem;
    const std::string list = "LICENSES/ATTRIBUTION.tsv";
    const fs::path root = engine::Resources::Root();
    std::vector<std::string> problems;
    std::set<std::string> pictures;
    for (const char* folder : {"Sprites", "UI/Icons"}) {
        // With an error code to write to, a missing folder gives false and no exception, and the
        // folder is skipped.
        std::error_code error;
        if (!fs::is_directory(root / folder, error)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            // Pictures are kept relative to the root and with forward slashes, as in
            // "Sprites/a/b.png", because they are compared as text with the first column of the
            // list.
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".png" || ext == ".svg" || ext == ".jpg"))
                pictures.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    std::ifstream in(root / list);
    if (!in) {
        // The list may be missing only as long as there is no picture to credit.
        if (!pictures.empty()) problems.push_back(list + ": missing, yet there are vendored pictures");
        return problems;
    }
    std::set<std::string> listed;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (number == 1 || line.empty()) continue;  // the header
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        // getline gives no cell after a final tab, so a line whose last cell is empty has three
        // cells and is reported as incomplete.
        for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
        const std::string where = list + " line " + std::to_string(number);
        if (cells.size() != 4 || cells[0].empty() || cells[2].empty()) {
            problems.push_back(where + ": expected a file, a set, an icon and a version");
            continue;
        }
        const std::string& set = cells[1];
        // A drawn picture comes from no package, so only the other two sets must have a version
        // with an '@' in it.
        if (set != "twemoji" && set != "game-icons" && set != "drawn")
            problems.push_back(where + ": set \"" + set + "\" is neither twemoji, game-icons nor drawn");
        else if (set != "drawn" && cells[3].find('@') == std::string::npos)
            problems.push_back(where + ": version \"" + cells[3] + "\" names no package version");
        // A file may be listed more than once and is looked for only the first time. The disk is
        // asked only about a file that was not gathered above, as the list may also name files of
        // other folders or types.
        if (listed.insert(cells[0]).second && !pictures.count(cells[0])) {
            std::error_code error;
            if (!fs::is_regular_file(root / cells[0], error))
                problems.push_back(where + ": " + cells[0] + " does not exist");
        }
    }
    for (const std::string& picture : pictures)
        if (!listed.count(picture)) problems.push_back(list + ": " + picture + " is not listed");
    return problems;
}

// Works like the picture list, but on a Markdown table, and more strictly: a clip may have one
// line only, and its licence must have a text beside the clips.
std::vector<std::string> CheckAudioCredits() {
    namespace fs = std::filesystem;
    const std::string list = "Audio/CREDITS.md";
    const fs::path root = engine::Resources::Root();
    std::vector<std::string> problems;
    std::set<std::string> clips;
    std::error_code error;
    if (fs::is_directory(root / "Audio", error)) {
        // Reads the folder itself and not its subfolders, so clips are known by their bare file
        // names, just as the table writes them.
        for (const auto& entry : fs::directory_iterator(root / "Audio", error)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".ogg" || ext == ".wav"))
                clips.insert(entry.path().filename().string());
        }
    }
    std::ifstream in(root / list);
    if (!in) {
        if (!clips.empty()) problems.push_back(list + ": missing, yet there are clips");
        return problems;
    }
    // Table rows: | clip | source | licence | changes |
    std::set<std::string> listed;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A row starts with a bar and a space, which passes over prose and a ruler such as
        // "|---|---|". The heading row is known by its first word.
        if (line.rfind("| ", 0) != 0 || line.rfind("| clip ", 0) == 0) continue;
        std::vector<std::string> cells;
        // The leading bar is cut off, or the nothing before it would count as a first cell. After
        // the last bar getline finds no more, so "| a | b | c | d |" gives four cells.
        std::stringstream cellsIn(line.substr(1));
        for (std::string cell; std::getline(cellsIn, cell, '|');) {
            const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
            // A cell of blanks alone has no first character to start from and becomes an empty
            // text.
            cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
        }
        const std::string where = list + " line " + std::to_string(number);
        // The changes may be left blank, but their cell has to be there.
        if (cells.size() != 4 || cells[0].empty() || cells[1].empty() || cells[2].empty()) {
            problems.push_back(where + ": expected a clip, a source, a licence and the changes");
            continue;
        }
        // The licence cell is also the name of a file: "CC0" needs Audio/LICENSES/CC0.txt.
        if (!fs::is_regular_file(root / "Audio" / "LICENSES" / (cells[2] + ".txt"), error))
            problems.push_back(where + ": licence " + cells[2] + " has no text in Audio/LICENSES/");
        if (!listed.insert(cells[0]).second) problems.push_back(where + ": " + cells[0] + " is listed twice");
        if (!clips.count(cells[0])) problems.push_back(where + ": " + cells[0] + " does not exist");
    }
    for (const std::string& clip : clips)
        if (!listed.count(clip)) problems.push_back(list + ": " + clip + " has no credits line");
    return problems;
}

ContentReport CheckContent() {
    Checker checker;
    checker.Run();
    // The report is a member of the local checker and not a local itself, so without std::move it
    // would be copied.
    return std::move(checker.report);
}

}  // namespace datatest
