// A template text: compiled, instantiated, written out and compiled again.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "tests/fuzz/FuzzEntries.h"

namespace {

void TemplateText(const uint8_t* data, size_t size) {
    // Called for its effect: the engine has to exist before anything is instantiated.
    fuzz::World();
    std::shared_ptr<engine::Template> tmpl = engine::Template::Parse(fuzz::Text(data, size), "Fuzz/Template");
    if (!tmpl) return;
    engine::GameObject* root = engine::Instantiate(*tmpl);
    if (!root) return;
    const std::string written = engine::SaveTemplateJson(root).dump();
    // The engine outlives this call, so the objects are destroyed here or they would pile up from
    // input to input. The text was already taken from them above.
    engine::DestroyImmediate(root);
    (void)engine::Template::Parse(written, "Fuzz/Written");
}

const bool kRegistered = fuzz::Register("template", TemplateText);

}  // namespace
