// Deeply nested text from outside: every engine reader takes arrays and objects nested 512 deep and
// refuses 513 with a line naming the file, and nothing deeper reaches the code that recurses (copies,
// template compiling, instantiation). Depth counts open arrays and objects: `[]` is 1, `{"a":[]}` 2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

/// Arrays nested `depth` deep.
std::string Arrays(int depth) {
    // Parentheses are needed: with braces the two values could be taken as a list of characters
    // instead of a count and a character.
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

/// An object holding arrays under an unknown member: `depth` deep in all.
std::string ObjectOfDepth(int depth) { return R"({"Deep":)" + Arrays(depth - 1) + "}"; }

/// A template whose objects nest through "children" until the text is `depth` deep.
std::string ChildrenChain(int depth) {
    // The first object is one level and each further one adds two, its parent's array and itself,
    // so n objects make 2n - 1 levels. Depth 511 takes 256 objects and 513 takes 257.
    const int objects = (depth + 1) / 2;
    std::string text;
    for (int i = 0; i < objects; ++i) text += i + 1 < objects ? R"({"name":"N","children":[)" : R"({"name":"Last")";
    // An even depth can't be reached with objects alone. For 512 there are again 256 objects, 511
    // levels, and this empty array in the innermost one adds the last.
    if (depth % 2 == 0) text += R"(,"children":[])";
    // Closes from the inside out: each object but the outermost also ends the array that holds it.
    for (int i = 0; i < objects; ++i) text += i + 1 < objects ? "}]" : "}";
    return text;
}

// The wording that all readers share. Tests add the file name before it or the byte position after
// it, so a change of the message is followed up here.
const std::string kRefusal = "nested deeper than 512 levels";

// The readers take their files from a scratch folder that serves as resource root. The engine
// member exists before SetUp and outlives TearDown, so scene loads can be ticked inside a test.
class DeepJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder; the
        // removal that follows clears what an earlier process with the same id may have left.
        folder = std::filesystem::temp_directory_path() / ("km-deepjson-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Scenes");
        Resources::SetRoot(folder);
        Log::SetEcho(false);
    }
    void TearDown() override {
        Log::SetEcho(true);
        Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the whole text is in the
        // file before a reader opens it.
        std::ofstream(folder / path, std::ios::binary) << text;
    }

    std::filesystem::path folder;
    Engine engine;
};

/// What one reader made of a text: whether it gave its value, and its error (message or log lines).
struct Outcome {
    bool read = false;
    std::string error;
};

// Joins the error lines only, so warnings or notes in the capture can't be mistaken for a refusal.
std::string Errors(const LogCapture& log) {
    std::string all;
    for (const LogLine& line : log.Lines())
        if (line.level == LogLevel::Error) all += line.text + "\n";
    return all;
}

TEST_F(DeepJsonTest, EveryReaderTakes512LevelsAndRefuses513NamingTheFile) {
    struct Reader {
        const char* name;
        std::function<Outcome(int depth, const std::string& tag)> read;
        // A percent sign marks where the tag goes; entries without one are compared as they stand.
        std::string refusal;  // expected in the error at 513, after the tag is put in
    };
    const Reader readers[] = {
        {"ParseText",
         [](int depth, const std::string&) {
             // The 513th bracket is the first too deep, and messages count bytes from 1, hence
             // byte 513.
             nlohmann::json json;
             Json::ParseFailure failure;
             const bool ok = Json::ParseText(Arrays(depth), json, failure);
             return Outcome{ok, failure.message};
         },
         kRefusal + " at byte 513"},
        {"ParseText with a comment full of brackets",
         [](int depth, const std::string&) {
             // The comments before the arrays take 16 bytes, the \r included, and 16 + 513 = 529.
             // Brackets inside them must not count, and \r has to end the line comment or the
             // arrays would belong to it.
             nlohmann::ordered_json json;
             Json::ParseFailure failure;
             const bool ok =
                 Json::ParseText("/* [[{ */ // [[\r" + Arrays(depth), json, failure, Json::Comments::Allowed);
             return Outcome{ok, failure.message};
         },
         kRefusal + " at byte 529"},
        {"Deserialize (tables, build configuration)",
         [](int depth, const std::string&) {
             std::string error;
             const bool ok = Json::Deserialize<nlohmann::ordered_json>(ObjectOfDepth(depth), &error).has_value();
             return Outcome{ok, error};
         },
         kRefusal},
        {"template",
         [this](int depth, const std::string& tag) {
             Write(tag + ".json", ChildrenChain(depth));
             LogCapture log;
             auto tmpl = Template::Load(tag);
             // Both accepted depths, 511 and 512, hold 256 objects, as the even one only adds an
             // empty list.
             bool ok = tmpl && tmpl->objectCount() == static_cast<size_t>((depth + 1) / 2);
             if (ok) ok = Instantiate(tmpl) != nullptr;  // objects 256 deep build and start
             return Outcome{ok, Errors(log)};
         },
         "Template \"%\": " + kRefusal + " at byte "},
        {"scene",
         [this](int depth, const std::string& tag) {
             // The scene's own object and its "roots" array use two levels, so the chain gets the
             // remaining depth - 2.
             Write("Scenes/" + tag + ".json", R"({"roots":[)" + ChildrenChain(depth - 2) + "]}");
             LogCapture log;
             auto op = SceneManager::LoadSceneAsync(tag, LoadSceneMode::Additive);
             // Loading is asynchronous, so the engine is ticked before the operation's result is
             // looked at.
             engine.Tick(1.0f / 60);
             engine.Tick(1.0f / 60);
             return Outcome{op && op->isDone() && !op->failed(), Errors(log)};
         },
         "Scene \"Scenes/%\": " + kRefusal + " at byte "},
        {"sprite sheet sidecar",
         [this](int depth, const std::string& tag) {
             Write(tag + ".json", ObjectOfDepth(depth));
             LogCapture log;
             Sprites::LoadAll(tag);
             const std::string errors = Errors(log);
             // Reading is judged by the absence of a sidecar error, not by the sprites returned:
             // the folder holds no image for the tag, so other errors may appear without counting.
             return Outcome{errors.find("Sprite sheet") == std::string::npos, errors};
         },
         "Sprite sheet %: " + kRefusal + " at byte "},
        {"animator controller",
         [](int depth, const std::string& tag) {
             std::string error;
             // Dropping the first brace merges both texts into one object, so "Deep" still reaches
             // exactly the wanted depth beside a valid state list.
             const std::string text = R"({"states":[{"name":"Idle"}],)" + ObjectOfDepth(depth).substr(1);
             const bool ok = AnimatorController::FromJson(text, tag, &error) != nullptr;
             return Outcome{ok, error};
         },
         kRefusal},
    };
    for (const Reader& reader : readers) {
        for (const int depth : {511, 512, 513}) {
            // The reader's position in the array makes the name unique, so no reader can pick up a
            // file written for another. The loop must take readers by reference, or the
            // subtraction would not give that position.
            const std::string tag = "Deep" + std::to_string(depth) + "_" + std::to_string(&reader - readers);
            SCOPED_TRACE(std::string(reader.name) + " at depth " + std::to_string(depth));
            const Outcome outcome = reader.read(depth, tag);
            if (depth <= Json::MaxDepth) {
                EXPECT_TRUE(outcome.read) << outcome.error;
                EXPECT_EQ(outcome.error.find(kRefusal), std::string::npos) << outcome.error;
            } else {
                std::string expected = reader.refusal;
                if (const size_t at = expected.find('%'); at != std::string::npos) expected.replace(at, 1, tag);
                EXPECT_FALSE(outcome.read);
                EXPECT_NE(outcome.error.find(expected), std::string::npos) << outcome.error;
            }
        }
    }
}

TEST_F(DeepJsonTest, HundredThousandDeepTableAndThirtyThousandDeepTemplateDoNotCrash) {
    LogCapture log;
    // A table nested 100,000 deep, as the configuration loader reads it.
    const std::string table = R"({"DataList":)" + Arrays(100000) + "}";
    std::string error;
    EXPECT_FALSE(Json::Deserialize<nlohmann::ordered_json>(table, &error));
    // The 12 bytes of {"DataList": come first and the object is level 1, so the 512th array is the
    // 513th level: 12 + 512 = 524.
    EXPECT_EQ(error, kRefusal + " at byte 524");

    // A window template whose children nest 30,000 deep, loaded and instantiated.
    Write("Window.json", ChildrenChain(60000));
    auto tmpl = Template::Load("Window");
    EXPECT_EQ(tmpl, nullptr);
    // Instantiating the null template has to give null as well and leave the scene without a new
    // root.
    EXPECT_EQ(Instantiate(tmpl), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Template \"Window\": " + kRefusal));
    EXPECT_EQ(engine.activeScene()->rootCount(), 0);
}

TEST_F(DeepJsonTest, TemplateFromATreeBuiltInCodeIsBoundedTheSameWay) {
    // Built without text: only the compiler's own check stands between it and deep recursion.
    auto chain = [](int depth) {
        nlohmann::json tree = nlohmann::json::object();
        // Wraps the tree from the inside out, two levels a turn. For 511 the loop makes 255 turns
        // around the first object: 256 objects, 511 levels.
        for (int objects = 1; 2 * objects - 1 < depth; ++objects) {
            nlohmann::json parent = nlohmann::json::object();
            // Moving matters beyond speed: copying the tree on every turn would recurse through
            // all of it.
            parent["children"] = nlohmann::json::array({std::move(tree)});
            tree = std::move(parent);
        }
        return tree;
    };
    auto accepted = Template::FromJson(chain(511), "Code");  // 256 objects, 511 levels
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(accepted->objectCount(), 256u);
    EXPECT_NE(Instantiate(accepted), nullptr);

    LogCapture log;
    EXPECT_EQ(Template::FromJson(chain(513), "Code"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template \"Code\": " + kRefusal + "; no template"));
    // A field value counts as much as the objects around it.
    nlohmann::json value = nlohmann::json::array();
    // The value starts as one level and 509 turns make it 510. The component, its array and the
    // outer object add three, which gives 513.
    for (int level = 1; level < 513 - 3; ++level) value = nlohmann::json::array({std::move(value)});
    nlohmann::json component = nlohmann::json::object();
    component["type"] = "Transform";
    component["localPosition"] = std::move(value);
    nlohmann::json withField = nlohmann::json::object();
    withField["components"] = nlohmann::json::array({std::move(component)});
    EXPECT_EQ(Json::Depth(withField), 513);
    EXPECT_EQ(Template::FromJson(withField, "Field"), nullptr);
}

TEST(DeepJsonScan, FindsTheFirstOpeningPastTheLimitOutsideStringsAndComments) {
    struct Case {
        const char* text;
        int limit;
        // Counted from 0, unlike the byte in the messages, which is one higher. In [[[]]] with
        // limit 2 the third bracket is at 2.
        size_t at;  // npos: within the limit
    };
    const Case cases[] = {
        {"[[]]", 2, std::string::npos},
        {"[[[]]]", 2, 2},
        {R"({"a":[{"b":1}]})", 2, 6},
        {R"(["[[[", "\"[[[", "\\", [[]]])", 2, 24},  // escapes end strings where the parser does
        {"[/* [[[ */ []]", 2, std::string::npos},
        {"[// [[[\r[[]]]", 2, 9},  // a line comment ends at \r too
        {"[// [[[\n[]]", 2, std::string::npos},
        {R"(["unterminated [[[)", 1, std::string::npos},
    };
    for (const Case& c : cases) EXPECT_EQ(Json::FindTooDeep(c.text, c.limit), c.at) << c.text;

    // A plain value has depth 0. In the next check the deepest path is object, array, object,
    // array, so 4; the shallower "c" beside it doesn't add to that.
    EXPECT_EQ(Json::Depth(nlohmann::json(5)), 0);
    EXPECT_EQ(Json::Depth(nlohmann::json::parse(R"({"a":[1,{"b":[]}],"c":{}})")), 4);
}

}  // namespace
