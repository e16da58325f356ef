// Sprite loading: plain pictures, sheets, atlases, placeholders and the template field.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/twod/Camera.h"
#include "engine/twod/Collider2D.h"
#include "engine/twod/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

// Checks how names turn into sprites: a plain picture, a sheet with a JSON sidecar, one entry
// picked with "#", an SVG, a missing file and a template field. The fixture gives each test a
// scratch root with one icon and one sheet, and the tests look sprites up there by name. Loaded
// sprites are cached, so many checks compare handles rather than contents, and a file's errors are
// logged when it is first read; where a LogCapture stands in a test therefore matters. The engine
// is declared before the assets, so the old root comes back while the engine still exists.
class SpriteTest : public ::testing::Test {
protected:
    SpriteTest() : assets("sprites") {
        assets.Picture("UI/Icons/coin", 48, 40, {255, 200, 0, 255});
        assets.Picture("Atlas/ShopItemAtlas", 128, 64, {10, 20, 30, 255});
        // The sidecar sits beside the PNG under the same name. "gem" takes the sheet's 50 pixels
        // per unit, "button" overrides it with 100, and the third entry has no name, so loading
        // this sheet logs an error.
        assets.Text("Atlas/ShopItemAtlas.json", R"({
            "pixelsPerUnit": 50,
            "sprites": [
                {"name": "gem", "rect": {"x": 0, "y": 0, "width": 64, "height": 64}},
                {"name": "button", "rect": {"x": 64, "y": 0, "width": 64, "height": 32},
                 "pivot": {"x": 0, "y": 1}, "border": {"x": 8, "y": 4, "z": 8, "w": 4}, "pixelsPerUnit": 100},
                {"rect": {"x": 0, "y": 0, "width": 1, "height": 1}}
            ]})");
    }
    Engine engine;
    rendertest::ScratchAssets assets;
};

TEST_F(SpriteTest, PlainPictureIsOneSpriteOfItsOwnSize) {
    SpritePtr coin = Sprites::Load("UI/Icons/coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name, "coin");
    EXPECT_EQ(coin->textureName, "UI/Icons/coin");
    EXPECT_EQ(coin->size(), Vector2(48, 40));
    EXPECT_FALSE(coin->placeholder);
    // Handles are compared here, so a second load has to return the same object, not an equal
    // copy.
    EXPECT_EQ(Sprites::Load("UI/Icons/coin"), coin);  // cached
    EXPECT_EQ(Resources::Load<Sprite>("UI/Icons/coin"), coin);
}

TEST_F(SpriteTest, AtlasHandsOutItsEntriesByName) {
    // The capture has to exist before the first load of the sheet, because the error about the
    // nameless entry is logged during that load.
    LogCapture log;
    auto atlas = SpriteAtlas::Load("Atlas/ShopItemAtlas");
    ASSERT_TRUE(atlas);
    EXPECT_FALSE(atlas->missing());
    EXPECT_EQ(atlas->name(), "ShopItemAtlas");
    EXPECT_EQ(atlas->spriteCount(), 2);  // the nameless entry is skipped with an error
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "without a name"));

    SpritePtr button = atlas->GetSprite("button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->rect, Rect(64, 0, 64, 32));
    EXPECT_EQ(button->pivot, Vector2(0, 1));
    EXPECT_EQ(button->border, Vector4(8, 4, 8, 4));
    EXPECT_FLOAT_EQ(button->pixelsPerUnit, 100);
    EXPECT_EQ(button->textureName, "Atlas/ShopItemAtlas");
    EXPECT_FLOAT_EQ(atlas->GetSprite("gem")->pixelsPerUnit, 50);  // the sheet's default
    // 64 pixels at 50 per unit give 1.28 world units a side.
    EXPECT_EQ(atlas->GetSprite("gem")->worldSize(), Vector2(64.0f / 50, 64.0f / 50));

    // The sheet's files exist, so an unknown name is a null sprite and a warning. Only an atlas
    // without files answers with placeholders.
    EXPECT_EQ(atlas->GetSprite("nope"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sprite nope not found in atlas ShopItemAtlas"));

    // The same entries through the sheet calls.
    EXPECT_EQ(Sprites::Load("Atlas/ShopItemAtlas#button"), button);
    // Without "#" a sheet's path gives its first entry.
    EXPECT_EQ(Sprites::Load("Atlas/ShopItemAtlas")->name, "gem");
    EXPECT_EQ(Sprites::LoadAll("Atlas/ShopItemAtlas").size(), 2u);
    EXPECT_EQ(Sprites::Load("Atlas/ShopItemAtlas#nope"), nullptr);
}

TEST_F(SpriteTest, MissingPicturesBecomeLabelledPlaceholders) {
    // The fixture writes no heart picture, so this load finds no file.
    SpritePtr missing = Sprites::Load("UI/Icons/heart");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->placeholder);
    EXPECT_EQ(missing->name, "heart");
    EXPECT_EQ(Sprites::Load("UI/Icons/heart"), missing);
    // LoadAll makes no placeholder: a missing file is an empty list, even after Load has cached a
    // placeholder for the same path.
    EXPECT_TRUE(Sprites::LoadAll("UI/Icons/heart").empty());
    // Resources keeps its rule: a missing file is null.
    EXPECT_EQ(Resources::Load<Sprite>("UI/Icons/heart"), nullptr);

    // An atlas with no files gives a placeholder for any name, the same one each time.
    auto atlas = SpriteAtlas::Load("Atlas/WorldMapAtlas");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->missing());
    SpritePtr level = atlas->GetSprite("level_3");
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->placeholder);
    EXPECT_EQ(level->name, "level_3");
    EXPECT_EQ(atlas->GetSprite("level_3"), level);
    // The "#" form and GetSprite share one placeholder, so code using either way sees the same
    // object.
    EXPECT_EQ(Sprites::Load("Atlas/WorldMapAtlas#level_3"), level);

    // Different names get different colours, the same name always the same.
    EXPECT_EQ(PlaceholderColor("coin"), PlaceholderColor("coin"));
    EXPECT_NE(PlaceholderColor("coin"), PlaceholderColor("gem"));

    // Started only now, so the messages of the missing files above stay out of the count of one.
    LogCapture log;
    // A path that climbs out of the root is refused with null and an error; it does not get the
    // placeholder a merely missing file would.
    EXPECT_EQ(Sprites::Load("../outside"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// An SVG's size is read from its root element where that is plain, else found by decoding; both must
// give what the decoder gives, for every shipped picture and for the forms the reader passes on.
TEST_F(SpriteTest, SvgSizesMatchTheDecoder) {
    std::vector<std::string> names;
    // Writes one SVG into the scratch root and notes its name without the extension, the form
    // Sprites::Load takes.
    auto add = [&](const std::string& name, const std::string& text) {
        assets.Text(name + ".svg", text);
        names.push_back(name);
    };
    // The inner rect has a width and height of its own, so 9×9 would show that the wrong element
    // was read.
    add("plain",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40"><rect width="9" height="9"/></svg>)");
    // An XML declaration before the root, single quotes, spaces around "=" and a px unit.
    add("px", R"(<?xml version="1.0"?><svg xmlns='http://www.w3.org/2000/svg' width = '64px' height='32px'/>)");
    // The root has no width or height here; the size has to come from the viewBox and not from the
    // rect inside.
    add("viewbox", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 30"><rect width="9" height="9"/></svg>)");
    add("points", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30pt" height="15pt" viewBox="0 0 40 20"/>)");
    // Sizes with fractions have to be rounded to whole pixels the same way the decoder does it.
    add("fraction", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20.5" height="10.25"/>)");
    // A plain search for "width" would hit stroke-width first and give 3 instead of 50.
    add("stroke", R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="50" height="60"/>)");
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(KETTLEMOOR_ASSETS_DIR))
        if (entry.path().extension() == ".svg") {
            // The path below the shipped folder is kept in the copy, so pictures with equal file
            // names in different folders do not collide.
            const fs::path rel = fs::relative(entry.path(), KETTLEMOOR_ASSETS_DIR);
            const fs::path copy = assets.root() / "shipped" / rel;
            fs::create_directories(copy.parent_path());
            fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
            // For example Art/a.svg becomes "shipped/Art/a": relative to the scratch root, forward
            // slashes, no extension.
            names.push_back(("shipped" / rel).replace_extension().generic_string());
        }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        SDL_Surface* decoded = IMG_Load((assets.root() / (name + ".svg")).string().c_str());
        // An ASSERT leaves the whole test, so the first picture that cannot be decoded also ends
        // the checks of the names after it.
        ASSERT_NE(decoded, nullptr);
        const Vector2 expected{float(decoded->w), float(decoded->h)};
        SDL_FreeSurface(decoded);
        SpritePtr sprite = Sprites::Load(name);
        ASSERT_TRUE(sprite);
        // Placeholders are 100×100, so a picture of that size could pass the size check below
        // without having been loaded.
        EXPECT_FALSE(sprite->placeholder);
        EXPECT_EQ(sprite->size(), expected);
    }
}

TEST_F(SpriteTest, TemplateFieldReadsAndWritesTheReference) {
    // Both contexts do nothing: a sprite is named by its path, so reading and writing it needs
    // neither deferred object references nor object paths.
    struct NoLoad : FieldLoadContext {
        void DeferReference(std::string, std::function<void(GameObject*)>) override {}
    } load;
    struct NoSave : FieldSaveContext {
        std::optional<std::string> PathOf(const GameObject*) const override { return std::nullopt; }
    } save;
    using Traits = FieldTraits<SpritePtr>;
    SpritePtr s;
    std::string error;
    ASSERT_TRUE(Traits::Read("Atlas/ShopItemAtlas#gem", s, load, error));
    EXPECT_EQ(s, Sprites::Load("Atlas/ShopItemAtlas#gem"));
    EXPECT_EQ(Traits::Write(s, save), "Atlas/ShopItemAtlas#gem");
    // A JSON null is a valid value. It succeeds and clears the sprite left in s by the read above.
    ASSERT_TRUE(Traits::Read(nullptr, s, load, error));
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(Traits::Write(s, save), nullptr);
    // A number is no sprite reference, so the read fails and fills in the error text.
    EXPECT_FALSE(Traits::Read(12, s, load, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

namespace {

TEST_F(SpriteTest, TwoDimensionalComponentsLoadFromTemplates) {
    Sprites::LoadAll("Atlas/ShopItemAtlas");  // its nameless entry's error comes before the capture
    LogCapture log;
    auto tmpl = Template::Parse(R"({
        "name": "Station",
        "components": [
            {"type": "SpriteRenderer", "sprite": "Atlas/ShopItemAtlas#button", "drawMode": "Sliced",
             "size": {"x": 3, "y": 2}, "color": {"r": 1, "g": 0.5, "b": 0.25, "a": 1}, "flipX": true,
             "sortingLayerName": "UI", "sortingOrder": 7},
            {"type": "BoxCollider2D", "size": {"x": 2, "y": 4}, "offset": {"x": 1, "y": 0}},
            {"type": "SortingGroup", "sortingOrder": 3}],
        "children": [{"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 800}]},
                     {"name": "Avatar", "components": [{"type": "MeshRenderer", "sortingOrder": 30},
                                                       {"type": "SkeletonRenderer", "skeletonDataAsset": "Spine/Cook",
                                                        "startingAnimation": "idle"}]}]
    })",
                                "Station");
    ASSERT_TRUE(tmpl);
    GameObject* go = Instantiate(*tmpl);
    ASSERT_TRUE(go);
    auto* sr = go->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sr);
    EXPECT_EQ(sr->sprite, Sprites::Load("Atlas/ShopItemAtlas#button"));
    EXPECT_EQ(sr->drawMode, SpriteDrawMode::Sliced);
    // With the button's pivot at (0, 1), a 3×2 size puts the local rect's corner at x = -0·3 = 0
    // and y = -1·2 = -2.
    EXPECT_EQ(sr->size, Vector2(3, 2));
    EXPECT_EQ(sr->color, Color(1, 0.5f, 0.25f, 1));
    EXPECT_TRUE(sr->flipX);
    EXPECT_EQ(sr->sortingLayerName, "UI");
    EXPECT_EQ(sr->sortingOrder, 7);
    // Sliced draws at its size around the sprite's pivot (top-left here).
    EXPECT_EQ(sr->LocalRect(), Rect(0, -2, 3, 2));
    EXPECT_EQ(go->GetComponent<BoxCollider2D>()->size, Vector2(2, 4));
    EXPECT_EQ(go->GetComponent<SortingGroup>()->sortingOrder, 3);
    ASSERT_TRUE(Camera::main());
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 800);
    auto* skeleton = go->GetComponentInChildren<SkeletonRenderer>();
    ASSERT_TRUE(skeleton);
    // No skeleton file exists in the scratch root, so the asset is a placeholder; the animation
    // name can still be read and changed.
    EXPECT_TRUE(skeleton->skeletonDataAsset->placeholder);
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    skeleton->SetAnimation("walk", true);
    EXPECT_EQ(skeleton->AnimationName(), "walk");
    EXPECT_EQ(go->GetComponentInChildren<MeshRenderer>()->sortingOrder, 30);
    // Has to come before the bad template below, whose error goes into the same capture. It also
    // shows that the missing skeleton is not reported.
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);

    // A bad draw mode is reported and leaves the default.
    auto bad = Template::Parse(R"({"components": [{"type": "SpriteRenderer", "drawMode": "Wavy"}]})", "Bad");
    // A wrong field value does not fail the parse; the component is still created.
    ASSERT_TRUE(bad);
    GameObject* b = Instantiate(*bad);
    EXPECT_EQ(b->GetComponent<SpriteRenderer>()->drawMode, SpriteDrawMode::Simple);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "drawMode"));
}

}  // namespace
