#pragma once
// A running engine with the shipped UIManager (its seven roots) and a scratch assets folder for the
// window and item templates a test writes; windows that record their steps.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/SortingLayers.h"
#include "framework/ui/Window.h"

namespace uishell {

/// Each step of every probe window, as "<window>:<step>".
inline std::vector<std::string>& Steps() {
    static std::vector<std::string> steps;
    return steps;
}

/// A window that records its life-cycle steps (and the first parameter of each show, when it is an int).
class ProbeWindow : public Window {
public:
    void Awake(const WindowParams& params) override {
        Window::Awake(params);
        Record("Awake");
    }
    void OnShow(const WindowParams& params) override {
        Window::OnShow(params);
        lastShowParam = GetParamOr<int>(params, 0, -1);
        Record("OnShow");
    }
    void OnUpdate() override { Record("OnUpdate"); }
    void OnDisable() override {
        Window::OnDisable();
        Record("OnDisable");
    }
    void OnClose() override {
        Window::OnClose();
        Record("OnClose");
    }
    int lastShowParam = -1;

private:
    void Record(const char* step) { Steps().push_back((Name.empty() ? std::string("?") : Name) + ":" + step); }
};

class OtherProbeWindow : public ProbeWindow {};

class UIShellFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override {
        Steps().clear();
        engine::SortingLayers::Reset();
        engine::Screen::SetResolution(1080, 1920);
        managerTemplate = LoadShippedTemplate("UI/UIManager");
        oldRoot = engine::Resources::Root();
        root =
            std::filesystem::temp_directory_path() / ("km-uishell-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
    }
    void TearDown() override {
        engine::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(root);
        Steps().clear();
    }

    /// A template of the real assets folder, read before the scratch folder takes its place.
    static std::shared_ptr<engine::Template> LoadShippedTemplate(const std::string& path) {
        std::ifstream in(std::filesystem::path(KETTLEMOOR_ASSETS_DIR) / (path + ".json"));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return engine::Template::Parse(text, path);
    }

    /// The UIManager of the shipped template, created in the running engine.
    UIManager* MakeManager() {
        engine::GameObject* go = engine::Instantiate(managerTemplate);
        return go ? go->GetComponent<UIManager>() : nullptr;
    }

    /// A window template: a stretched panel (inactive, as window templates are kept) with one child.
    void WritePanel(const std::string& name) const {
        Write("UI/Panel/" + name + ".json", R"({"name": ")" + name + R"(", "active": false,
            "components": [{"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                            "sizeDelta": {"x": 0, "y": 0}}],
            "children": [{"name": "Body", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
    }
    /// A UI item template placed off the origin and scaled, so placement by the root shows.
    void WriteItem(const std::string& name) const {
        Write("UI/Item/" + name + ".json", R"({"name": ")" + name + R"(",
            "components": [{"type": "RectTransform", "anchoredPosition": {"x": 40, "y": -30},
                            "localScale": {"x": 2, "y": 2, "z": 1}},
                           {"type": "Image"}]})");
    }
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(kStep);
    }

    engine::Engine e;
    engine::LogCapture log;
    std::shared_ptr<engine::Template> managerTemplate;
    std::filesystem::path oldRoot, root;
};

}  // namespace uishell
