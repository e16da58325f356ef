#pragma once
// Templates (prefabs): JSON files under assets/ describing an object tree.
//
//   { "name": "Root", "active": true, "tag": "Untagged", "layer": 0,
//     "components": [ { "type": "Transform", "localPosition": {"x": 0, "y": 1, "z": 0} },
//                     { "type": "Mover", "enabled": true, "speed": 4, "target": "Child/Grandchild" } ],
//     "children": [ { "name": "Child", "components": [...], "children": [...] } ] }
//
// Every member is optional ("name" defaults to "GameObject"). A component of a Transform subclass
// (RectTransform) replaces the object's transform. Fields are the ones the component type
// registered (TypeRegistry.h); a reference field holds the path of its target relative to the
// template root ("" is the root, "A/B" child A's child B; with equal sibling names the first counts).
//
// Parsing compiles the tree once: type and field pointers are looked up and values kept parsed, so
// instantiating does no name look-ups and no JSON parsing. Instantiating builds the whole tree with
// the life cycle held back, reads the fields, resolves the references, and only then runs Awake and
// OnEnable over the tree in hierarchy order, so Awake sees a complete tree with its references set.
//
// Problems are log lines naming the template: an unknown component type (error; the component is
// skipped), an unknown field (warning; ignored), a field value that does not read (error with the
// reason, at each instantiation; the field keeps its default), a reference path that names nothing
// (warning; the field stays null), malformed JSON or JSON nested deeper than Json::MaxDepth (error;
// no template).

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"

namespace engine {

/// A parsed and compiled object tree, ready to instantiate; shared through the Resources cache.
class Template {
public:
    /// Parses a template text; null with an error line naming `source` when it is not one.
    static std::shared_ptr<Template> Parse(std::string_view jsonText, std::string source);
    /// Compiles an already parsed tree (a scene file holds several); null with an error line when it
    /// nests deeper than Json::MaxDepth, as a text would be refused.
    static std::shared_ptr<Template> FromJson(const nlohmann::json& tree, std::string source);
    /// Through the Resources cache: "UI/Panel/UILoginPanel" is assets/UI/Panel/UILoginPanel.json.
    /// Null when missing (quietly) or broken (with the errors above).
    static std::shared_ptr<Template> Load(std::string_view path);

    /// The game path or the name it was parsed under; used in messages.
    const std::string& source() const { return source_; }
    /// Name of the root object.
    const std::string& name() const { return nodes_.front().name; }
    size_t objectCount() const { return nodes_.size(); }
    bool rootActive() const { return nodes_.front().active; }

    /// Builds the tree with the life cycle still held back: the root under `parent` (or at the root
    /// of the active scene) with the template's local values, references resolved. The caller ends
    /// the build with FinishBuild() on the returned root. `rootSuffix` is appended to the root's name.
    /// Null when no engine runs.
    GameObject* BuildTree(Transform* parent, std::string_view rootSuffix = {}) const;

    /// Compiled form (public for the loader's helpers; not for game code).
    struct FieldValue {
        const FieldInfo* field = nullptr;
        nlohmann::json value;
    };
    struct ComponentSpec {
        const TypeInfo* type = nullptr;
        bool isTransform = false;
        bool enabled = true;
        std::vector<FieldValue> fields;
    };
    struct Node {
        std::string name;
        std::string tag = "Untagged";
        int layer = 0;
        bool layerSet = false;  // the template names a layer
        bool active = true;
        int parent = -1;                          // index into nodes, -1 for the root
        const TypeInfo* transformType = nullptr;  // a Transform subclass replacing the plain one
        std::vector<ComponentSpec> components;
    };
    const std::vector<Node>& nodes() const { return nodes_; }

    Template() = default;  // made by Parse/FromJson

private:
    friend class TemplateCompiler;
    /// FromJson for a tree already known to be within Json::MaxDepth.
    static std::shared_ptr<Template> Compile(const nlohmann::json& tree, std::string source);
    std::string source_;
    std::vector<Node> nodes_;                     // hierarchy (pre-)order, the root first
    std::unordered_map<std::string, int> paths_;  // path relative to the root -> node index
    size_t referenceHint_ = 0;                    // field values that may be references
};

/// The game's name for a template.
using GameObjectTemplate = Template;

// ---------------------------------------------------------------- instantiation
// Instances of a template and copies of a live object get the root name suffix "(Clone)".
// With worldPositionStays the root keeps its world placement when put under `parent` (for a
// template: its own values taken as world values); without it, its local values are kept.
// Awake/OnEnable of the new tree have run when these return; Start comes in the next frame.

GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr, bool worldPositionStays = false);
/// Null template: an error line and null.
GameObject* Instantiate(const std::shared_ptr<Template>& tmpl, Transform* parent = nullptr,
                        bool worldPositionStays = false);
/// The root placed at this world position and rotation (under `parent` when given).
GameObject* Instantiate(const Template& tmpl, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

/// Copies a live object and its children: names, active flags, tags, layers, enabled flags and every
/// registered field of every registered component. References into the copied tree point at the
/// copy; references outside it keep their target. Components of unregistered types are not copied
/// (warning). Without a parent the copy takes the original's world placement.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

namespace detail {
/// Copies the object of `original` and returns the copy's counterpart of `original`.
Component* InstantiateComponent(Component* original, Transform* parent, bool worldPositionStays);
}  // namespace detail

/// Copies the object a component sits on and returns the copy's counterpart component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* originalComponent, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    return static_cast<T*>(detail::InstantiateComponent(originalComponent, parent, worldPositionStays));
}

// ---------------------------------------------------------------- writing

/// The template JSON of a live tree (every registered field; references inside the tree as paths,
/// references outside it as null). Loading the text gives an equal tree.
nlohmann::ordered_json SaveTemplateJson(const GameObject* root);
/// Same as text (indented by two spaces); empty for a null root.
std::string SaveTemplate(const GameObject* root);

/// A template field holding another template: its game path ("Prefabs/Common/GameCanvas"), or null. A
/// path that names no template reads as null with an error line.
template <>
struct FieldTraits<std::shared_ptr<Template>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<Template>& value, FieldLoadContext&, std::string& error) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        if (!j.is_string()) {
            error = "expected a template path (string) or null";
            return false;
        }
        value = Template::Load(j.get<std::string>());
        if (!value) {
            error = "no template at " + j.get<std::string>();
            return false;
        }
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<Template>& value, const FieldSaveContext&) {
        return value ? nlohmann::json(value->source()) : nlohmann::json(nullptr);
    }
    static void Copy(std::shared_ptr<Template>& dst, const std::shared_ptr<Template>& src, const ObjectRemap&) {
        dst = src;
    }
};

}  // namespace engine
