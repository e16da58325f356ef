// The three file forms of the serialisation tool: round trips, exact texts, refusals and safe writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/util/SerializeTool.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The nested type of Dish. It needs its own mapping and its own equality, because Dish holds it
// both directly and in a vector.
struct Garnish {
    std::string Kind;
    int Grams = 0;
};
// The listed order is the order in the file: g.json below has Kind before Grams.
KM_JSON(Garnish, Kind, Grams)

struct Dish {
    // Covers the kinds of value the mapping has to carry: numbers of several widths, text, a flag,
    // a list, a map with integer keys, an optional, a nested object and a list of such objects.
    int Id = 0;
    std::string Name;
    float Price = 0;
    bool Hot = false;
    std::vector<int> Parts;
    std::map<int, int> Prices;
    std::optional<std::string> Note;
    Garnish Top;
    std::vector<Garnish> Sides;
    int64_t Big = 0;
    double Ratio = 0;
};
// The type's name is visible in the output: it is the XML root element, and errors use it as the
// start of a path such as "Dish.Id".
KM_JSON(Dish, Id, Name, Price, Hot, Parts, Prices, Note, Top, Sides, Big, Ratio)

bool operator==(const Garnish& a, const Garnish& b) { return a.Kind == b.Kind && a.Grams == b.Grams; }
// Price and Ratio are compared exactly, so a form that rounds a number while writing it fails the
// round trip.
bool operator==(const Dish& a, const Dish& b) {
    return a.Id == b.Id && a.Name == b.Name && a.Price == b.Price && a.Hot == b.Hot && a.Parts == b.Parts &&
           a.Prices == b.Prices && a.Note == b.Note && a.Top == b.Top && a.Sides == b.Sides && a.Big == b.Big &&
           a.Ratio == b.Ratio;
}

// Reads the bytes unchanged, as binary mode does no newline translation. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gives each test an empty folder named after it and a filled Dish whose values are chosen to be
// hard to store. The log capture lets the tests check the error lines that the tool writes.
class SerializeToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("km-serialize-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        full.Id = 7;
        // Markup characters, quotes, a line break and non-ASCII text, all of which must survive
        // the escaping of the text forms.
        full.Name = "蛋糕 <&> \"quoted\"\n second line";
        // 0.1 has no exact binary form. Widened to double it is about 0.10000000149, yet the XML
        // test expects the short text 0.1.
        full.Price = 0.1f;
        full.Hot = true;
        // Deliberately unsorted, so that a form that reorders lists is noticed.
        full.Parts = {3, 1, 2};
        full.Prices = {{1, 5}, {20, -3}};
        full.Note = std::nullopt;
        full.Top = {"Mint", 2};
        full.Sides = {{"", 0}, {"Chips", 150}};
        // This is -(2^53 + 1), which a double cannot hold; a path through double would return
        // -9007199254740992.
        full.Big = -9007199254740993LL;
        full.Ratio = 2.5e-8;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string File(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
    Dish full;
    LogCapture log;
};

TEST_F(SerializeToolTest, EveryFormRoundTripsTheMapping) {
    // A write and read pair as plain function pointers, which the lambdas below convert to because
    // they capture nothing. The second entry differs from the first in passing the target type as
    // a tag argument.
    struct Form {
        const char* name;
        bool (*write)(const std::string&, const Dish&);
        std::optional<Dish> (*read)(const std::string&);
    };
    const Form forms[] = {
        {"xml", [](const std::string& p, const Dish& d) { return SerializeTool::XmlSerialize(p, d); },
         [](const std::string& p) { return SerializeTool::XmlDeserialize<Dish>(p); }},
        {"xml by type", [](const std::string& p, const Dish& d) { return SerializeTool::XmlSerialize(p, d); },
         [](const std::string& p) { return SerializeTool::XmlDeserialize(p, SerializeTool::Type<Dish>{}); }},
        {"binary", [](const std::string& p, const Dish& d) { return SerializeTool::BinarySerialize(p, d); },
         [](const std::string& p) { return SerializeTool::BinaryDeserialize<Dish>(p); }},
    };
    for (const Form& f : forms) {
        // The default Dish tests empty containers, empty text and zeros. Its Id of 0 is what the
        // trace label tells the two apart by.
        for (const Dish& d : {full, Dish{}}) {
            SCOPED_TRACE(std::string(f.name) + (d.Id ? " full" : " empty"));
            // Both dishes use the same path, so the second write also has to replace an existing
            // file.
            std::string path = File(std::string(f.name) + ".out");
            ASSERT_TRUE(f.write(path, d));
            std::optional<Dish> back = f.read(path);
            ASSERT_TRUE(back.has_value());
            EXPECT_TRUE(*back == d);
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // XmlDeserialize has just read this file successfully, so the empty result comes from
    // XmlDeserializeRun and not from the content.
    EXPECT_FALSE(SerializeTool::XmlDeserializeRun<Dish>(File("xml.out")).has_value());
}

TEST_F(SerializeToolTest, XmlAndJsonTextsAreReadable) {
    Garnish g{"Mint", 2};
    ASSERT_TRUE(SerializeTool::XmlSerialize(File("g.xml"), g));
    // Text is the default and carries no type attribute, while numbers and objects name theirs.
    // The reader depends on that attribute, as the mismatch case further down shows.
    EXPECT_EQ(ReadAll(dir / "g.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Garnish type=\"object\">\n"
              "    <Kind>Mint</Kind>\n"
              "    <Grams type=\"number\">2</Grams>\n"
              "</Garnish>\n");
    ASSERT_TRUE(SerializeTool::JsonSerialize(File("g.json"), g));
    EXPECT_EQ(ReadAll(dir / "g.json"), "{\n  \"Kind\": \"Mint\",\n  \"Grams\": 2\n}");

    Dish d;
    // An XML element name cannot start with a digit, so a map key goes into an attribute of a
    // fixed Entry element.
    d.Prices = {{1, 5}};
    d.Price = 0.1f;
    ASSERT_TRUE(SerializeTool::XmlSerialize(File("d.xml"), d));
    std::string xml = ReadAll(dir / "d.xml");
    EXPECT_NE(xml.find("<Entry key=\"1\" type=\"number\">5</Entry>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<Price type=\"number\">0.1</Price>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<Note type=\"null\"/>"), std::string::npos) << xml;
}

TEST_F(SerializeToolTest, RefusalsAreLoggedAndLeaveOldFilesAlone) {
    ASSERT_TRUE(SerializeTool::XmlSerialize(File("dish.xml"), full));
    const std::string before = ReadAll(dir / "dish.xml");
    Dish bad = full;
    // XML 1.0 does not allow the control character 7 even as an escape, so the write must be
    // refused instead of producing a file that no parser accepts.
    bad.Name = std::string("bell\x07");
    EXPECT_FALSE(SerializeTool::XmlSerialize(File("dish.xml"), bad));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "此类无法转换成 XML：Dish , Dish.Name: "));
    // The refused write targeted the file that already existed, and its bytes must be unchanged.
    EXPECT_EQ(ReadAll(dir / "dish.xml"), before);

    // The target cannot be replaced (it is a folder): no temporary file is left behind either.
    fs::create_directories(dir / "taken" / "inside");
    EXPECT_FALSE(SerializeTool::BinarySerialize((dir / "taken").string(), full));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "此类无法转换成二进制：Dish , "));
    size_t entries = 0;
    // Looks at the top level of the test folder, where the target is, and adds one for each name
    // that contains ".tmp-".
    for (auto& e : fs::directory_iterator(dir))
        entries += e.path().filename().string().find(".tmp-") != std::string::npos;
    EXPECT_EQ(entries, 0u);

    std::string error;
    // Parent folders are not created on demand. The JSON form hands its reason back through the
    // string argument, so that is checked here instead of the log.
    EXPECT_FALSE(SerializeTool::JsonSerialize((dir / "no" / "such" / "dir.json").string(), full, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SerializeToolTest, UnreadableFilesGiveNothingAndAnErrorLine) {
    const std::string missing = File("missing.xml");
    // The two ways of naming the type log different texts for the same failure, so both are
    // checked.
    EXPECT_FALSE(SerializeTool::XmlDeserialize<Dish>(missing).has_value());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "此 XML 文件无法转成二进制：" + missing + " , "));
    EXPECT_FALSE(SerializeTool::XmlDeserialize(missing, SerializeTool::Type<Dish>{}).has_value());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "此 XML 文件无法转成二进制数据: " + missing + " , "));

    std::ofstream(dir / "wrong.xml") << R"(<Dish type="object"><Id type="number">seven</Id></Dish>)";
    EXPECT_FALSE(SerializeTool::XmlDeserialize<Dish>(File("wrong.xml")).has_value());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Dish.Id: expected a number"));

    // Without the type attribute the value 7 is text, and text is not converted to a number even
    // when it looks like one.
    std::ofstream(dir / "mismatch.xml") << R"(<Dish type="object"><Id>7</Id></Dish>)";
    EXPECT_FALSE(SerializeTool::XmlDeserialize<Dish>(File("mismatch.xml")).has_value()) << "a string is not a number";

    ASSERT_TRUE(SerializeTool::BinarySerialize(File("dish.bin"), full));
    std::string bytes = ReadAll(dir / "dish.bin");
    EXPECT_EQ(bytes.substr(0, 4), std::string("KMB\x01", 4));
    // Cuts the last 3 bytes off, so the header and most of the data are good and the reader runs
    // out in the middle of a value.
    std::ofstream(dir / "cut.bin", std::ios::binary) << bytes.substr(0, bytes.size() - 3);
    EXPECT_FALSE(SerializeTool::BinaryDeserialize<Dish>(File("cut.bin")).has_value());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "此二进制文件无法读取：" + File("cut.bin") + " , truncated"));
}

TEST_F(SerializeToolTest, ReadingNeedsNoWriteAccess) {
    // The file is made read-only next, so a reader that asks for write access as well would fail
    // to open it.
    ASSERT_TRUE(SerializeTool::XmlSerialize(File("ro.xml"), full));
    ::chmod(File("ro.xml").c_str(), 0444);
    std::optional<Dish> back = SerializeTool::XmlDeserialize<Dish>(File("ro.xml"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Name, full.Name);
}

}  // namespace

namespace {

// Builds from the inside out: depth 1 is [], depth 3 is [[[]]]. Any depth below 1 also gives [].
// The value is moved into its new wrapper, so the growing nest is not copied at each level.
nlohmann::ordered_json NestedArrays(int depth) {
    nlohmann::ordered_json value = nlohmann::ordered_json::array();
    for (int level = 1; level < depth; ++level) value = nlohmann::ordered_json::array({std::move(value)});
    return value;
}

TEST_F(SerializeToolTest, DeeplyNestedFilesAreRefusedWithoutACrash) {
    // The binary form reads arrays and objects nested as deep as any JSON text (512), not one more.
    for (const int depth : {511, 512, 513}) {
        SCOPED_TRACE(depth);
        std::string error;
        // Writing has no such limit at these depths: the file with 513 levels must be written, so
        // that it is the reader that refuses it.
        ASSERT_TRUE(SerializeTool::WriteBinary(File("deep.bin"), NestedArrays(depth), error)) << error;
        nlohmann::ordered_json back;
        // 511 and 512 are read back with their depth unchanged, and 513 fails with the depth
        // error.
        EXPECT_EQ(SerializeTool::ReadBinary(File("deep.bin"), back, error), depth <= Json::MaxDepth) << error;
        if (depth <= Json::MaxDepth)
            EXPECT_EQ(Json::Depth(back), depth);
        else
            EXPECT_EQ(error, "nested deeper than 512 levels");
    }

    // A crafted file: 100,000 arrays of one element each.
    std::string bytes("KMB\x01", 4);
    // The explicit length 5 keeps the zero bytes, at which a plain C string would end. The data
    // stops inside the innermost array, yet the expected error is the depth and not a cut file, so
    // the limit has to act on the way down.
    for (int i = 0; i < 100000; ++i) bytes += std::string("\x07\x01\x00\x00\x00", 5);
    std::ofstream(dir / "crafted.bin", std::ios::binary) << bytes;
    EXPECT_FALSE(SerializeTool::BinaryDeserialize<Dish>(File("crafted.bin")).has_value());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, File("crafted.bin") + " , nested deeper than 512 levels"));

    // XML: the parser itself stops at 100 element levels.
    std::string xml;
    // Opening and closing tags match in number, so the nesting is the one thing the parser can
    // object to.
    for (int i = 0; i < 100000; ++i) xml += R"(<Item type="array">)";
    for (int i = 0; i < 100000; ++i) xml += "</Item>";
    std::ofstream(dir / "deep.xml") << xml;
    EXPECT_FALSE(SerializeTool::XmlDeserialize<Dish>(File("deep.xml")).has_value());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, File("deep.xml") + " , malformed XML"));
}

}  // namespace
