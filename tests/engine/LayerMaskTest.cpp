/*
 * Checks how layer names, indices and bit masks map to one another, and which layer a new game
 * object ends up on. The name and mask test uses static lookups alone. The placement test declares
 * an Engine first, creates objects directly and from a parsed template, and reads the layer back
 * from the resulting hierarchy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

TEST(LayerMaskTest, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    // Layer n contributes the bit 1 << n: Default (0) gives 1, UI (5) gives 32, and the unknown
    // name adds nothing, so the mask is 33.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Nope"}), 1 | (1 << 5));
}

TEST(LayerMaskTest, UiElementsSitOnTheUiLayerUnlessTheTemplateNamesAnother) {
    Engine e;
    LogCapture log;
    EXPECT_EQ(GameObject::Create("World")->layer(), LayerMask::Default);
    EXPECT_EQ(GameObject::CreateWithTransform("Ui", std::make_unique<RectTransform>())->layer(), LayerMask::UI);
    GameObject* grown = GameObject::Create("Grown");
    grown->AddComponent<RectTransform>();
    EXPECT_EQ(grown->layer(), LayerMask::UI) << "a transform that becomes a rectangle transform";

    // The children separate the cases: a layer given by name, an explicit 0 that must win over the
    // UI layer its RectTransform would bring, and an unknown name on a plain Transform, which ends
    // on Default.
    auto tmpl = Template::Parse(R"({"name": "Root", "components": [{"type": "RectTransform"}], "children": [
        {"name": "Named", "layer": "Water", "components": [{"type": "RectTransform"}]},
        {"name": "Numbered", "layer": 0, "components": [{"type": "RectTransform"}]},
        {"name": "Unknown", "layer": "Nope", "components": [{"type": "Transform"}]}]})",
                                "Inline");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "unknown layer \"Nope\""));
    GameObject* root = Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->layer(), LayerMask::UI);
    EXPECT_EQ(root->transform()->Find("Named")->gameObject()->layer(), LayerMask::NameToLayer("Water"));
    EXPECT_EQ(root->transform()->Find("Numbered")->gameObject()->layer(), LayerMask::Default);
    EXPECT_EQ(root->transform()->Find("Unknown")->gameObject()->layer(), LayerMask::Default);
}

}  // namespace
