/*
 * Checks the mapping between C++ records and JSON text: each record lists its members in a KM_JSON
 * macro, and the Json functions read and write through that list. Deserialize starts from a new
 * object with its defaults, while Populate changes an existing one and leaves it untouched on
 * failure. Both report errors as a path to the offending value. The records at the top are shared
 * by the tests, so their defaults, member order and macro order are part of the expected texts.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Json.h"

namespace {

// The tests fill this by position, as in {7, "Old", 3.0f, {1, 2}}, so reordering members changes
// what they set. Speed defaults to a value other than zero, which lets a test tell a kept default
// from a cleared field.
struct FoodData {
    int Id = 0;
    std::string Name;
    float Speed = 1.5f;
    std::vector<int> Toppings;
};
KM_JSON(FoodData, Id, Name, Speed, Toppings)

enum class FoodKind : std::uint8_t { Plain = 0, Spicy = 3, Sweet = 200 };
// Enums are written as their numbers. -2 checks that the sign survives, and 200 in the enum above
// checks a byte value past 127.
enum LegacyKind { LegacyA = -2, LegacyB = 7 };

// Brings together the kinds of member the mapping supports, from nested records and optionals to
// maps and raw JSON, so one round trip exercises them all.
struct MenuData {
    int Id = 0;
    FoodData Main;
    std::vector<FoodData> Foods;
    std::optional<FoodData> Featured;
    FoodKind Kind = FoodKind::Plain;
    LegacyKind Legacy = LegacyB;
    std::map<int, int> Rewards;
    // Has no order of its own, so its output is sorted to keep the text the same from run to run.
    std::unordered_map<int, std::string> Titles;
    std::map<std::string, std::vector<int>> Groups;
    std::list<std::string> Tags;
    // Starts with a value, so that reading null has something to clear.
    std::optional<int> Limit = 5;
    bool Open = true;
    double Price = 2.25;
    std::int64_t Big = 0;
    std::uint32_t Count = 0;
    // Takes any JSON as it is, without a fixed shape.
    nlohmann::json Extra;
};
// The order of names here is the order in the output.
KM_JSON(MenuData, Id, Main, Foods, Featured, Kind, Legacy, Rewards, Titles, Groups, Tags, Limit, Open, Price, Big,
        Count, Extra)

struct Numbers {
    float F = 0.0f;
    double D = 0.0;
};
KM_JSON(Numbers, F, D)

struct EnemyData {
    int Hp = 10;
    std::string Name = "enemy";
};
KM_JSON(EnemyData, Hp, Name)

struct BossData : EnemyData {
    int Rage = 1;
};
// Names only the record's own member; those of the base come from the base's mapping, which
// therefore has to exist.
KM_JSON_DERIVED(BossData, EnemyData, Rage)

class Wallet {
public:
    int Coins() const { return coins_; }
    int Gems = 0;

private:
    int coins_ = 3;
    // Stands inside the class because coins_ is private. The macro's order decides the output:
    // coins_ is written before Gems although Gems is declared first.
    KM_JSON_FRIEND(Wallet, coins_, Gems)
};

class VipWallet : public Wallet {
public:
    int Level() const { return level_; }

private:
    int level_ = 1;
    KM_JSON_DERIVED_FRIEND(VipWallet, Wallet, level_)
};

// Many members put the macro's expansion to the test. Each default equals the member's number, so
// a dropped or swapped member shows in the value.
struct WideData {
    int M01 = 1, M02 = 2, M03 = 3, M04 = 4, M05 = 5, M06 = 6, M07 = 7, M08 = 8, M09 = 9, M10 = 10;
    int M11 = 11, M12 = 12, M13 = 13, M14 = 14, M15 = 15, M16 = 16, M17 = 17, M18 = 18, M19 = 19, M20 = 20;
    int M21 = 21, M22 = 22, M23 = 23, M24 = 24, M25 = 25, M26 = 26, M27 = 27, M28 = 28, M29 = 29, M30 = 30;
    int M31 = 31, M32 = 32, M33 = 33, M34 = 34, M35 = 35, M36 = 36, M37 = 37, M38 = 38, M39 = 39, M40 = 40;
    int M41 = 41, M42 = 42, M43 = 43, M44 = 44, M45 = 45;
};
KM_JSON(WideData, M01, M02, M03, M04, M05, M06, M07, M08, M09, M10, M11, M12, M13, M14, M15, M16, M17, M18, M19, M20,
        M21, M22, M23, M24, M25, M26, M27, M28, M29, M30, M31, M32, M33, M34, M35, M36, M37, M38, M39, M40, M41, M42,
        M43, M44, M45)

struct EmptyData {};
// An empty member list is valid too and gives {}.
KM_JSON(EmptyData)

struct Unmapped {
    // Has no macro on purpose, as the counterexample for the checks below.
    int X = 0;
};

// Checked while compiling: a constant record counts as mapped, while a plain int does not, even
// though it can be read and written.
static_assert(engine::Json::IsMapped<FoodData>);
static_assert(engine::Json::IsMapped<const FoodData>);
static_assert(engine::Json::IsMapped<BossData>);
static_assert(engine::Json::IsMapped<VipWallet>);
static_assert(!engine::Json::IsMapped<Unmapped>);
static_assert(!engine::Json::IsMapped<int>);

using engine::Json::Deserialize;
using engine::Json::Populate;
using engine::Json::Serialize;

// ---------------------------------------------------------------------------------------------

TEST(JsonTest, DeserializeKeepsConstructorDefaultsAndPopulateKeepsCurrentValues) {
    const std::string text = R"({"Name":"Soup"})";

    const auto fresh = Deserialize<FoodData>(text);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Id, 0);
    EXPECT_EQ(fresh->Name, "Soup");
    EXPECT_EQ(fresh->Speed, 1.5f);
    EXPECT_TRUE(fresh->Toppings.empty());

    // Here the members missing from the text keep 7, 3.0 and the list, where the new object above
    // had its defaults.
    FoodData existing{7, "Old", 3.0f, {1, 2}};
    ASSERT_TRUE(Populate(text, existing));
    EXPECT_EQ(existing.Id, 7);
    EXPECT_EQ(existing.Name, "Soup");
    EXPECT_EQ(existing.Speed, 3.0f);
    EXPECT_EQ(existing.Toppings, (std::vector<int>{1, 2}));

    // A present list replaces the old one.
    ASSERT_TRUE(Populate(R"({"Toppings":[9]})", existing));
    // A list is replaced, not extended: the result is {9}, not {1, 2, 9}.
    EXPECT_EQ(existing.Toppings, (std::vector<int>{9}));
}

TEST(JsonTest, UnknownMembersAreIgnored) {
    // Unknown members are skipped whatever they contain, nested objects and nulls included.
    const auto food = Deserialize<FoodData>(R"({"Id":4,"Colour":"red","Nested":{"A":[1,{"B":null}]},"id":99})");
    ASSERT_TRUE(food);
    EXPECT_EQ(food->Id, 4);  // names match exactly: "id" is another member
}

TEST(JsonTest, NullMeansAbsentExceptForOptionals) {
    FoodData food{7, "Old", 3.0f, {1, 2}};
    // For a plain member null changes nothing and is no error; only an optional can take it as a
    // value.
    ASSERT_TRUE(Populate(R"({"Id":null,"Name":null,"Speed":null,"Toppings":null})", food));
    EXPECT_EQ(food.Id, 7);
    EXPECT_EQ(food.Name, "Old");
    EXPECT_EQ(food.Speed, 3.0f);
    EXPECT_EQ(food.Toppings, (std::vector<int>{1, 2}));

    MenuData menu;
    // Filled first, so that the null below is seen to empty it.
    menu.Featured = FoodData{};
    ASSERT_TRUE(Populate(R"({"Limit":null,"Featured":null})", menu));
    EXPECT_FALSE(menu.Limit);
    EXPECT_FALSE(menu.Featured);
    EXPECT_NE(Serialize(menu).find(R"("Featured":null)"), std::string::npos);
    EXPECT_NE(Serialize(menu).find(R"("Limit":null)"), std::string::npos);

    ASSERT_TRUE(Populate(R"({"Limit":12,"Featured":{"Id":3}})", menu));
    EXPECT_EQ(menu.Limit, 12);
    ASSERT_TRUE(menu.Featured);
    EXPECT_EQ(menu.Featured->Id, 3);
    // The optional was empty, so a new record was made for it and Speed comes from the record's
    // defaults.
    EXPECT_EQ(menu.Featured->Speed, 1.5f);
}

TEST(JsonTest, OutputIsCompactInDeclarationOrder) {
    EXPECT_EQ(Serialize(FoodData{}), R"({"Id":0,"Name":"","Speed":1.5,"Toppings":[]})");
    EXPECT_EQ(Serialize(FoodData{12, "Tea \"hot\"\n", 2.0f, {3, -1}}),
              R"({"Id":12,"Name":"Tea \"hot\"\n","Speed":2.0,"Toppings":[3,-1]})");
}

TEST(JsonTest, MacroHandlesNoneToManyMembers) {
    EXPECT_EQ(Serialize(EmptyData{}), "{}");
    EXPECT_TRUE(Deserialize<EmptyData>(R"({"Any":1})"));

    const std::string text = Serialize(WideData{});
    // The first 16 and last 10 characters are compared, which covers both ends of the expansion
    // without spelling out 45 members.
    EXPECT_EQ(text.substr(0, 16), R"({"M01":1,"M02":2)");
    EXPECT_EQ(text.substr(text.size() - 10), R"(,"M45":45})");
    const auto wide = Deserialize<WideData>(R"({"M01":100,"M45":-45})");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->M01, 100);
    // The neighbour of a member that was read keeps its default, so values land in the right
    // member.
    EXPECT_EQ(wide->M44, 44);
    EXPECT_EQ(wide->M45, -45);
}

// ---------------------------------------------------------------------------------------------
// Numbers

TEST(JsonTest, FloatsAreWrittenShortestWithDecimalPoint) {
    // The cases cover whole numbers, both zeros, the smallest and largest magnitudes, and the
    // switch between plain and exponent form.
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1.0f, "1.0"},
        {0.1f, "0.1"},
        {2.5f, "2.5"},
        {-0.0f, "-0.0"},
        {0.0f, "0.0"},
        {100000.0f, "100000.0"},
        {1e-7f, "1e-07"},
        {0.3f, "0.3"},
        {-1.1f, "-1.1"},
        {16777216.0f, "16777216.0"},
        {0.001f, "0.001"},
        {3.4028235e38f, "3.4028235e+38"},
        {1.4e-45f, "1e-45"},
        {1e10f, "10000000000.0"},
        {67109048.0f, "67109050.0"},  // fewest digits that read back as the same float
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Numbers n;
        n.F = c.value;
        const std::string text = Serialize(n);
        EXPECT_EQ(text, std::string(R"({"F":)") + c.text + R"(,"D":0.0})");

        const auto back = Deserialize<Numbers>(text);
        ASSERT_TRUE(back);
        // Bits are compared because -0.0 == 0.0 holds for floats, so a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back->F), std::bit_cast<std::uint32_t>(c.value));
    }
}

TEST(JsonTest, DoublesAreWrittenShortestWithDecimalPoint) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {1.0, "1.0"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e300, "1e+300"},
        {-2.5e-10, "-2.5e-10"},
        {0.1f, "0.10000000149011612"},  // a float widened to double stays what it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The bare value is serialized without a record around it, so the text is the number
        // alone.
        EXPECT_EQ(Serialize(c.value), c.text);
        EXPECT_EQ(Deserialize<double>(c.text), c.value);
    }
}

TEST(JsonTest, FloatsRoundTripExactly) {
    // Spread over every exponent, subnormals included.
    std::uint32_t state = 12345;
    // The seed is fixed and unsigned arithmetic wraps, so every run tests the same 20,000 values
    // and a failure can be repeated.
    for (int i = 0; i < 20000; ++i) {
        state = state * 1664525u + 1013904223u;
        // Clearing bit 23, the lowest exponent bit, means the exponent can't be 255: 0x7FC00000, a
        // NaN, becomes 0x7F400000, an ordinary number.
        const float value = std::bit_cast<float>(state & 0xFF7FFFFFu);  // keeps the exponent below inf/NaN
        const auto back = Deserialize<float>(Serialize(value));
        // Stops at the first bad value instead of reporting thousands, and prints the text that
        // failed.
        ASSERT_TRUE(back) << Serialize(value);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value)) << Serialize(value);
    }
}

TEST(JsonTest, IntegersReadIntoFloatsButNotTheOtherWay) {
    const auto n = Deserialize<Numbers>(R"({"F":3,"D":-4})");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->F, 3.0f);
    EXPECT_EQ(n->D, -4.0);

    std::string error;
    // 2.0 is refused although it is whole: the way the number is written decides, not its value.
    EXPECT_FALSE(Deserialize<FoodData>(R"({"Id":2.0})", &error));
    EXPECT_EQ(error, "FoodData.Id: expected integer, got floating-point number");
}

// ---------------------------------------------------------------------------------------------
// Containers, records, enums

TEST(JsonTest, IntegerKeyMapsAreObjectsKeyedByTheNumber) {
    // JSON keys are strings, so the number is parsed from the key, sign included.
    const auto menu = Deserialize<MenuData>(R"({"Rewards":{"1":5,"-20":7},"Titles":{"30":"c","4":"d"}})");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Rewards, (std::map<int, int>{{1, 5}, {-20, 7}}));
    EXPECT_EQ(menu->Titles.at(30), "c");

    // The ordered flavour keeps members as they were written; the default one would sort the keys
    // as text and hide the order under test.
    const nlohmann::ordered_json written = engine::Json::ToJson(*menu);
    EXPECT_EQ(written["Rewards"].dump(), R"({"-20":7,"1":5})");
    // Sorted by number, 4 before 30; as text "30" would come first.
    EXPECT_EQ(written["Titles"].dump(), R"({"4":"d","30":"c"})");  // unordered maps are written sorted

    std::string error;
    EXPECT_FALSE(Deserialize<MenuData>(R"({"Rewards":{"x1":5}})", &error));
    EXPECT_EQ(error, R"(MenuData.Rewards: key "x1" is not an integer)");
    // This key is an integer but doesn't fit an int, so the message differs from the one for "x1".
    EXPECT_FALSE(Deserialize<MenuData>(R"({"Rewards":{"99999999999":5}})", &error));
    EXPECT_EQ(error, R"(MenuData.Rewards: key "99999999999" is out of range)");
}

TEST(JsonTest, NestedRecordsContainersAndEnumsRoundTrip) {
    MenuData menu;
    menu.Id = 9;
    menu.Main = {1, "Rice", 0.5f, {1}};
    menu.Foods = {{2, "Tea", 1.0f, {}}, {3, "Cake", 2.5f, {4, 5}}};
    menu.Featured = FoodData{4, "Pie", 0.1f, {}};
    menu.Kind = FoodKind::Sweet;
    menu.Legacy = LegacyA;
    menu.Rewards = {{1, 5}, {20, 7}};
    menu.Titles = {{2, "b"}};
    menu.Groups = {{"hot", {1, 2}}, {"cold", {}}};
    menu.Tags = {"x", "y"};
    menu.Limit = std::nullopt;
    menu.Open = false;
    // One beyond 2^53 in magnitude, which a double can't hold: a detour through floating point
    // would change the last digit.
    menu.Big = -9007199254740993;
    // Above the int maximum of 2147483647, so it has to be handled as unsigned.
    menu.Count = 4000000000u;
    menu.Extra = nlohmann::json::parse(R"({"free":[1,"two",null]})");

    const std::string text = Serialize(menu);
    EXPECT_EQ(
        text,
        R"({"Id":9,"Main":{"Id":1,"Name":"Rice","Speed":0.5,"Toppings":[1]},)"
        R"("Foods":[{"Id":2,"Name":"Tea","Speed":1.0,"Toppings":[]},{"Id":3,"Name":"Cake","Speed":2.5,"Toppings":[4,5]}],)"
        R"("Featured":{"Id":4,"Name":"Pie","Speed":0.1,"Toppings":[]},"Kind":200,"Legacy":-2,)"
        R"("Rewards":{"1":5,"20":7},"Titles":{"2":"b"},"Groups":{"cold":[],"hot":[1,2]},"Tags":["x","y"],)"
        R"("Limit":null,"Open":false,"Price":2.25,"Big":-9007199254740993,"Count":4000000000,)"
        R"("Extra":{"free":[1,"two",null]}})");

    const auto back = Deserialize<MenuData>(text);
    ASSERT_TRUE(back);
    // Writing the result again and comparing texts covers every mapped member without needing an
    // equality operator for the records.
    EXPECT_EQ(Serialize(*back), text);
    EXPECT_EQ(back->Kind, FoodKind::Sweet);
    EXPECT_EQ(back->Legacy, LegacyA);
    EXPECT_EQ(back->Foods.at(1).Toppings, (std::vector<int>{4, 5}));
}

TEST(JsonTest, PresentNestedRecordIsReadIntoTheExistingOne) {
    MenuData menu;
    menu.Main = {1, "Rice", 0.5f, {1}};
    // Main is merged into the record that is there, so its Id stays 1, while Foods is rebuilt from
    // new elements.
    ASSERT_TRUE(Populate(R"({"Main":{"Name":"Noodles"},"Foods":[{"Id":8}]})", menu));
    EXPECT_EQ(menu.Main.Id, 1);
    EXPECT_EQ(menu.Main.Name, "Noodles");
    ASSERT_EQ(menu.Foods.size(), 1u);
    EXPECT_EQ(menu.Foods[0].Id, 8);
    EXPECT_EQ(menu.Foods[0].Speed, 1.5f);  // list elements start from the record's defaults
}

TEST(JsonTest, DerivedRecordWritesBaseMembersFirst) {
    BossData boss;
    boss.Hp = 50;
    boss.Rage = 9;
    EXPECT_EQ(Serialize(boss), R"({"Hp":50,"Name":"enemy","Rage":9})");

    // Members may come in any order; Hp is absent and keeps the base's default of 10.
    const auto back = Deserialize<BossData>(R"({"Rage":2,"Name":"Troll"})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Hp, 10);
    EXPECT_EQ(back->Name, "Troll");
    EXPECT_EQ(back->Rage, 2);

    EXPECT_EQ(Serialize(VipWallet{}), R"({"coins_":3,"Gems":0,"level_":1})");
    const auto vip = Deserialize<VipWallet>(R"({"coins_":40,"level_":6})");
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->Coins(), 40);
    EXPECT_EQ(vip->Level(), 6);

    std::string error;
    EXPECT_FALSE(Deserialize<VipWallet>(R"({"Gems":"x"})", &error));
    // Gems belongs to the base, but the path starts with the type that was asked for.
    EXPECT_EQ(error, "VipWallet.Gems: expected integer, got string");
}

// ---------------------------------------------------------------------------------------------
// Errors

TEST(JsonTest, BadInputGivesErrorAndLeavesPopulateTargetUnchanged) {
    struct Case {
        const char* text;
        // The parser's own wording is checked only by its beginning, so such cases set prefixOnly.
        const char* error;  // exact, or a prefix when the parser words it
        bool prefixOnly = false;
    };
    const Case cases[] = {
        {"", "MenuData: malformed JSON: parse error at line 1, column 1:", true},
        {R"({"Id":1,)", "MenuData: malformed JSON: parse error at line 1, column 9:", true},
        {R"({"Id":1} trailing)", "MenuData: malformed JSON: parse error", true},
        {R"({"Price":1e999})", "MenuData: malformed JSON: number overflow", true},
        {"[1,2]", "MenuData: expected object, got array"},
        {R"({"Id":"5"})", "MenuData.Id: expected integer, got string"},
        {R"({"Id":1.5})", "MenuData.Id: expected integer, got floating-point number"},
        {R"({"Id":5000000000})", "MenuData.Id: integer 5000000000 is out of range [-2147483648, 2147483647]"},
        {R"({"Count":-1})", "MenuData.Count: integer -1 is out of range [0, 4294967295]"},
        {R"({"Kind":256})", "MenuData.Kind: integer 256 is out of range [0, 255]"},
        {R"({"Id":5,"Open":1})", "MenuData.Open: expected boolean, got integer"},
        {R"({"Main":{"Speed":"fast"}})", "MenuData.Main.Speed: expected number, got string"},
        {R"({"Main":[]})", "MenuData.Main: expected object, got array"},
        {R"({"Foods":[{"Id":1},{"Speed":"x"}]})", "MenuData.Foods[1].Speed: expected number, got string"},
        {R"({"Foods":{}})", "MenuData.Foods: expected array, got object"},
        {R"({"Groups":{"hot":[1,true]}})", "MenuData.Groups[hot][1]: expected integer, got boolean"},
        {R"({"Rewards":{"3":"x"}})", "MenuData.Rewards[3]: expected integer, got string"},
        {R"({"Limit":"5"})", "MenuData.Limit: expected integer, got string"},
        {R"({"Tags":[1]})", "MenuData.Tags[0]: expected string, got integer"},
        {R"({"Main":{"Speed":3.5e38}})", "MenuData.Main.Speed: number is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case gets a new target with values unlike the defaults, so a partial write would
        // show. In {"Id":5,"Open":1} the Id is valid and the failure comes later, yet Id must
        // still be 77 afterwards.
        MenuData menu;
        menu.Id = 77;
        menu.Main.Name = "Kept";
        menu.Foods = {FoodData{}};
        const std::string before = Serialize(menu);

        std::string error;
        EXPECT_FALSE(Populate(c.text, menu, &error));
        EXPECT_EQ(Serialize(menu), before);
        if (c.prefixOnly) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        } else {
            EXPECT_EQ(error, c.error);
        }

        std::string deserializeError;
        EXPECT_FALSE(Deserialize<MenuData>(c.text, &deserializeError));
        // Both ways of reading must give the same message, so callers can report either alike.
        EXPECT_EQ(deserializeError, error);
    }
}

TEST(JsonTest, CommentsAreAllowedAsTheToolsWriteThem) {
    // The line comment ends at \n, and the block comment sits between a value and the closing
    // brace.
    const auto food = Deserialize<FoodData>("// table row\n{\"Id\":3 /* main */}");
    ASSERT_TRUE(food);
    EXPECT_EQ(food->Id, 3);
}

// ---------------------------------------------------------------------------------------------
// json-level forms

TEST(JsonTest, FromJsonAcceptsBothFlavoursAndMapsSingleFields) {
    const auto plain = nlohmann::json::parse(R"({"Speed":4,"Name":"Bun","Unknown":1})");
    FoodData food;
    // The json-level functions skip parsing and take a value that is already a tree, in either of
    // the library's two object flavours.
    ASSERT_TRUE(engine::Json::FromJson(plain, food));
    EXPECT_EQ(food.Speed, 4.0f);
    EXPECT_EQ(food.Name, "Bun");

    const auto ordered = nlohmann::ordered_json::parse(R"({"Toppings":[1,2]})");
    // Reads into the same food, so Speed and Name from the first tree remain beside the new list.
    ASSERT_TRUE(engine::Json::FromJson(ordered, food));
    EXPECT_EQ(food.Toppings, (std::vector<int>{1, 2}));

    // One field at a time, as a component loader maps them.
    float speed = 0.0f;
    ASSERT_TRUE(engine::Json::FromJson(plain["Speed"], speed));
    EXPECT_EQ(speed, 4.0f);
    std::string error;
    EXPECT_FALSE(engine::Json::FromJson(plain["Name"], speed, &error));
    // The target is a single value, so no record or member name precedes the message.
    EXPECT_EQ(error, "expected number, got string");
    EXPECT_EQ(speed, 4.0f);

    std::vector<FoodData> foods;
    EXPECT_FALSE(engine::Json::FromJson(nlohmann::json::parse(R"([{"Id":1},{"Id":"2"}])"), foods, &error));
    // The path begins with the index because the list itself has no name.
    EXPECT_EQ(error, "[1].Id: expected integer, got string");
    // The first element was valid, but a failed read leaves the whole target as it was.
    EXPECT_TRUE(foods.empty());

    // The float stays in its shortest form; widened to double it would be written as
    // 0.10000000149011612.
    EXPECT_EQ(engine::Json::ToJson(0.1f).dump(), "0.1");
    // The tree form and the text form must describe the same object, so the text is parsed back
    // for the comparison.
    EXPECT_EQ(engine::Json::ToJson(food), nlohmann::ordered_json::parse(Serialize(food)));
}

}  // namespace
