/*
 * Turns JSON object trees into compiled node lists, builds live objects from those lists, copies
 * live object trees and writes them back to JSON. Text or a parsed tree goes through
 * TemplateCompiler into a Template; BuildTree then creates the objects and resolves references
 * once they exist. Copying skips JSON and translates references through a remap from source to
 * copy. Both ways keep one order: BeginBuild on the root, create and fill the tree, place the
 * root, then FinishBuild. Paths in loading and saving are relative to the tree's root, whose own
 * path is the empty string.
 */
#include "engine/Template.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

/// The text in double quotes. (Built by appending: GCC 12 misreports "x" + std::string at -O3.)
std::string Quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out += s;
    out += '"';
    return out;
}

// Used by the compiler and by SaveContext, so a saved reference path has the form that the
// compiler records. An empty parent path adds no slash: "" and "A" give "A", then "A" and "B" give
// "A/B".
std::string PathOfNode(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

// ---------------------------------------------------------------- compiling

/// Turns a parsed tree into the template's flat node list, reporting what it cannot use.
class TemplateCompiler {
public:
    explicit TemplateCompiler(Template& out) : out_(out) {}

    // Adds one node and then, recursively, its children. The result is false only when `j` is not
    // an object; Compile gives up on that for the root, while the recursive call ignores it, so a
    // bad child is dropped and its siblings still load.
    bool CompileNode(const nlohmann::json& j, int parent, const std::string& parentPath) {
        const std::string where = parent < 0 ? std::string("the root") : "a child of " + Quoted(parentPath);
        if (!j.is_object()) {
            Error(where + " is not a JSON object" + (parent < 0 ? "" : "; it is skipped"));
            return false;
        }
        // The slot is taken before the children are compiled, which gives pre-order numbering.
        // Root R with children A (holding B) and C becomes R 0, A 1, B 2, C 3 with parents -1, 0,
        // 1, 0. BuildTree relies on a parent's index being smaller than its child's.
        const int index = static_cast<int>(out_.nodes_.size());
        out_.nodes_.emplace_back();
        Template::Node node;
        node.parent = parent;
        node.name = ReadString(j, "name", "GameObject", where);
        // The root's name stays out of the paths, so renaming the root, or adding "(Clone)" to it,
        // breaks no reference.
        const std::string path = parent < 0 ? std::string() : PathOfNode(parentPath, node.name);
        const std::string label = parent < 0 ? "the root" : "object " + Quoted(path);
        node.active = ReadBool(j, "active", true, label);
        node.tag = ReadString(j, "tag", "Untagged", label);
        ReadLayer(j, node, label);
        for (const auto& [key, value] : j.items())
            if (key != "name" && key != "active" && key != "tag" && key != "layer" && key != "components" &&
                key != "children")
                Warning("unknown member " + Quoted(key) + " on " + label + " is ignored");

        if (auto it = j.find("components"); it != j.end() && !it->is_null()) {
            if (!it->is_array())
                Error("\"components\" of " + label + " is not a list; it is ignored");
            else
                for (const nlohmann::json& c : *it) CompileComponent(c, node, label);
        }
        // Plain Transform entries read into whatever transform the object ends up with; put the
        // replacing one first so its fields are read into the final object.
        std::stable_sort(node.components.begin(), node.components.end(), [](const auto& a, const auto& b) {
            // Rank 0 is a replacing transform, 1 a plain Transform entry, 2 everything else. The
            // list Mover, Transform, RectTransform becomes RectTransform, Transform, Mover; the
            // stable sort keeps the written order within a rank. If both transform entries set the
            // same field, the plain one is applied later and wins.
            auto rank = [](const Template::ComponentSpec& s) {
                return s.isTransform ? (s.type != Transform::StaticType() ? 0 : 1) : 2;
            };
            return rank(a) < rank(b);
        });
        // emplace keeps an existing entry, so of two siblings named "A" the first owns the path
        // "A". Children of the second are still recorded where their path is new: "A/B" leads into
        // the second "A" if the first has no "B".
        out_.paths_.emplace(path, index);
        // Stored before the recursion below, which appends to nodes_ and may move its elements; a
        // reference into the vector would not survive that.
        out_.nodes_[static_cast<size_t>(index)] = std::move(node);

        if (auto it = j.find("children"); it != j.end() && !it->is_null()) {
            if (!it->is_array())
                Error("\"children\" of " + label + " is not a list; they are ignored");
            else
                for (const nlohmann::json& child : *it) CompileNode(child, index, path);
        }
        return true;
    }

private:
    // Resolves the type and field names of one component and appends the result to the node. A
    // problem with the type drops just this component, and a problem with one member drops just
    // that member; the node is kept either way.
    void CompileComponent(const nlohmann::json& c, Template::Node& node, const std::string& label) {
        if (!c.is_object()) {
            Error("a component of " + label + " is not a JSON object; it is skipped");
            return;
        }
        auto typeIt = c.find("type");
        if (typeIt == c.end() || !typeIt->is_string()) {
            Error("a component of " + label + " has no \"type\"; it is skipped");
            return;
        }
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) {
            Error("unknown component type " + Quoted(typeName) + " on " + label + "; the component is skipped");
            return;
        }
        Template::ComponentSpec entry;
        entry.type = type;
        // A plain Transform entry passes the checks below without needing `add`, because BuildTree
        // reads its fields into the transform the object already has.
        entry.isTransform = type->IsA(Transform::StaticType());
        if (entry.isTransform && type != Transform::StaticType()) {
            // Two entries of the same subclass are accepted and both read into the one transform.
            // A second, different subclass is refused, since a node has room for one replacement
            // type.
            if (node.transformType && node.transformType != type) {
                Error("component " + Quoted(typeName) + " on " + label + " would replace the transform " +
                      Quoted(node.transformType->name) + " again; it is skipped");
                return;
            }
            if (!type->add) {
                Error("component type " + Quoted(typeName) + " cannot be added; it is skipped");
                return;
            }
            node.transformType = type;
        } else if (!entry.isTransform && !type->add) {
            Error("component type " + Quoted(typeName) + " cannot be added (abstract); it is skipped");
            return;
        }
        for (const auto& [key, value] : c.items()) {
            if (key == "type") continue;
            // Taken as the component's flag before the field look-up, so it never reaches
            // FindField. BuildTree applies it to Behaviours and ignores it on other components.
            if (key == "enabled") {
                if (value.is_boolean())
                    entry.enabled = value.get<bool>();
                else
                    Error("\"enabled\" of " + Quoted(typeName) + " on " + label + " is not true or false");
                continue;
            }
            const FieldInfo* field = type->FindField(key);
            if (!field) {
                Warning("component type " + Quoted(typeName) + " has no field " + Quoted(key) + "; it is ignored");
                continue;
            }
            // Texts may be object paths; the builder reserves room for that many references.
            if (value.is_string())
                ++out_.referenceHint_;
            else if (value.is_array())
                out_.referenceHint_ += value.size();
            // The value is copied, so the template does not depend on the parsed tree after
            // compiling.
            entry.fields.push_back(Template::FieldValue{field, value});
        }
        // Apply in registration order (bases first), as the writer lists them, not in key order:
        // setters may depend on each other (a rotation after its Euler angles wins).
        if (entry.fields.size() > 1) {
            // Fields are ranked by their position in registration order. With speed registered
            // before accel, the JSON object yields accel first (sorted keys), with rank 1; speed
            // has rank 0, so the sort puts speed first. The comparison is by address, so FindField
            // and ForEachField have to hand out the same FieldInfo objects.
            std::vector<const FieldInfo*> order;
            type->ForEachField([&order](const FieldInfo& f) { order.push_back(&f); });
            auto rank = [&order](const Template::FieldValue& v) {
                return std::find(order.begin(), order.end(), v.field) - order.begin();
            };
            std::stable_sort(entry.fields.begin(), entry.fields.end(),
                             [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
        }
        node.components.push_back(std::move(entry));
    }

    // A missing or null member quietly gives the fallback; a member of the wrong kind logs an
    // error and gives the fallback too, so one bad member does not cost the whole node. ReadBool
    // and ReadInt follow the same rule.
    std::string ReadString(const nlohmann::json& j, const char* key, const char* fallback, const std::string& label) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return fallback;
        if (it->is_string()) return it->get<std::string>();
        Error(Quoted(key) + " of " + label + " is not a text; " + Quoted(fallback) + " is used");
        return fallback;
    }
    bool ReadBool(const nlohmann::json& j, const char* key, bool fallback, const std::string& label) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return fallback;
        if (it->is_boolean()) return it->get<bool>();
        Error(Quoted(key) + " of " + label + " is not true or false");
        return fallback;
    }
    int ReadInt(const nlohmann::json& j, const char* key, int fallback, const std::string& label) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return fallback;
        // A number written as 2.0 is parsed as floating point and is refused here, even though its
        // value is whole.
        if (it->is_number_integer()) return it->get<int>();
        Error(Quoted(key) + " of " + label + " is not a whole number");
        return fallback;
    }

    // A layer is a number or a layer name.
    void ReadLayer(const nlohmann::json& j, Template::Node& node, const std::string& label) {
        // When the member is absent, null or an unknown name, layerSet stays false and BuildTree
        // leaves alone a layer that the replacing transform chose. An explicit 0 does set
        // layerSet, which is how a template can ask for layer 0 on such an object.
        auto it = j.find("layer");
        if (it == j.end() || it->is_null()) return;
        if (it->is_string()) {
            const int layer = LayerMask::NameToLayer(it->get<std::string>());
            if (layer < 0) {
                Warning("unknown layer " + Quoted(it->get<std::string>()) + " of " + label + "; Default is used");
                return;
            }
            node.layer = layer;
            node.layerSet = true;
            return;
        }
        node.layer = ReadInt(j, "layer", 0, label);
        node.layerSet = true;
    }

    void Error(const std::string& text) { Log::Error("Template " + Quoted(out_.source_) + ": " + text); }
    void Warning(const std::string& text) { Log::Warning("Template " + Quoted(out_.source_) + ": " + text); }

    Template& out_;
};

// The depth check comes first because CompileNode recurses once per level of children, so the
// bound also limits stack use. A tree exactly MaxDepth deep is accepted.
std::shared_ptr<Template> Template::FromJson(const nlohmann::json& tree, std::string source) {
    // A tree built in code (or cut from a scene) gets the bound a text gets when parsed.
    if (Json::Depth(tree) > Json::MaxDepth) {
        Log::Error("Template " + Quoted(source) + ": nested deeper than " + std::to_string(Json::MaxDepth) +
                   " levels; no template");
        return nullptr;
    }
    return Compile(tree, std::move(source));
}

// Expects a tree already within the depth limit. A template returned from here has at least its
// root node, which name(), rootActive() and BuildTree depend on when they call front().
std::shared_ptr<Template> Template::Compile(const nlohmann::json& tree, std::string source) {
    auto tmpl = std::make_shared<Template>();
    tmpl->source_ = std::move(source);
    TemplateCompiler compiler(*tmpl);
    if (!compiler.CompileNode(tree, -1, {})) return nullptr;
    return tmpl;
}

std::shared_ptr<Template> Template::Parse(std::string_view jsonText, std::string source) {
    nlohmann::json tree;
    Json::ParseFailure failure;
    if (!Json::ParseText(jsonText, tree, failure)) {
        // The parser's own message is used when the text is too deep or no byte position is known;
        // otherwise the position is reported, as in "malformed JSON at byte 17".
        Log::Error("Template " + Quoted(source) + ": " +
                   (failure.tooDeep || failure.byte == 0 ? failure.message
                                                         : "malformed JSON at byte " + std::to_string(failure.byte)));
        return nullptr;
    }
    return Compile(tree, std::move(source));
}

std::shared_ptr<Template> Template::Load(std::string_view path) { return Resources::Load<Template>(path); }

namespace {
// The constant exists for its initialiser: running the lambda during static initialisation
// registers the loader without a set-up call.
const bool kTemplateLoaderRegistered = [] {
    Resources::RegisterLoader<Template>({".json"}, [](const std::filesystem::path& file, const std::string& path) {
        auto text = Resources::ReadFile(file);
        if (!text) {
            Log::Error("Template " + Quoted(path) + ": the file could not be read");
            return std::shared_ptr<Template>();
        }
        // The path given by Resources becomes the template's source. FieldTraits writes that
        // source when a field holding a template is saved, and passes it to Load when reading, so
        // it has to remain a loadable path.
        return Template::Parse(*text, path);
    });
    return true;
}();
}  // namespace

// ---------------------------------------------------------------- building

namespace {

/// Collects the references read while building; resolved once every object exists.
class BuildContext final : public FieldLoadContext {
public:
    // A reference waiting for its target. The type and field are kept only to name the culprit in
    // the warning when the path leads nowhere.
    struct Pending {
        std::string path;
        std::function<void(GameObject*)> assign;
        const TypeInfo* type;
        const FieldInfo* field;
    };

    void DeferReference(std::string path, std::function<void(GameObject*)> assign) override {
        pending.push_back(Pending{std::move(path), std::move(assign), type, field});
    }

    // BuildTree sets these two before each field read, and DeferReference copies them into the
    // pending entry.
    const TypeInfo* type = nullptr;
    const FieldInfo* field = nullptr;
    std::vector<Pending> pending;
};

}  // namespace

// Creates the objects in node order, so a node's parent already exists when the node is reached.
// References wait in the context until the loop is over, because a field may point at a node
// further down the list.
GameObject* Template::BuildTree(Transform* parent, std::string_view rootSuffix) const {
    if (!Engine::Current()) {
        Log::Error("Instantiate " + Quoted(source_) + ": no engine is running");
        return nullptr;
    }
    std::vector<GameObject*> made(nodes_.size(), nullptr);
    BuildContext ctx;
    // The hint counts 1 for a text value and the length for a list, so a text and a list of three
    // reserve four places. It only saves reallocation; the vector can still grow.
    ctx.pending.reserve(referenceHint_);
    std::string error;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        Transform* under = node.parent < 0 ? parent : made[static_cast<size_t>(node.parent)]->transform();
        GameObject* go =
            GameObject::Create(i == 0 && !rootSuffix.empty() ? node.name + std::string(rootSuffix) : node.name, under);
        // Called as soon as the root exists, before flags, components or children are added, so
        // that their life cycle steps are held back until FinishBuild.
        if (i == 0) go->BeginBuild();
        made[i] = go;
        if (!node.active) go->SetActive(false);
        if (node.tag != "Untagged") go->SetTag(node.tag);
        if (node.layer != 0) go->SetLayer(node.layer);
        // The replacement has to happen before this node's fields are read and before its children
        // are created, since both go through transform() and must meet the final one.
        if (node.transformType) node.transformType->add(*go);
        // A rectangle transform put the object on the UI layer; a layer the template names wins.
        if (node.layerSet) go->SetLayer(node.layer);
        for (const ComponentSpec& entry : node.components) {
            // Transform entries use the transform in place, which may already be the replacement,
            // so they add nothing. Other entries add a new component each time, so two entries of
            // one type ask for two components.
            Component* c = entry.isTransform ? go->transform() : entry.type->add(*go);
            if (!c) continue;
            if (!entry.enabled)
                if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(false);
            ctx.type = entry.type;
            for (const FieldValue& f : entry.fields) {
                ctx.field = f.field;
                // A read either fills the field now or defers a reference through the context. A
                // failure is logged and the remaining fields are still read.
                if (!f.field->read(*c, f.value, ctx, error)) {
                    Log::Error("Template " + Quoted(source_) + ": field " +
                               Quoted(entry.type->name + "." + f.field->name) + " could not be read: " + error);
                    // The string is shared by the whole build, so it is emptied to keep this
                    // reason out of a later message.
                    error.clear();
                }
            }
        }
    }
    // Each path is turned into a node index and then into the object made for that node: "A/B"
    // stored with index 2 gives made[2], and "" gives the root. An unknown path still calls
    // `assign`, with null.
    for (BuildContext::Pending& p : ctx.pending) {
        auto it = paths_.find(p.path);
        GameObject* target = it == paths_.end() ? nullptr : made[static_cast<size_t>(it->second)];
        if (!target)
            Log::Warning("Template " + Quoted(source_) + ": reference " + Quoted(p.path) + " of " +
                         Quoted(p.type->name + "." + p.field->name) + " names no object; it stays empty");
        p.assign(target);
    }
    return made.front();
}

namespace {

/// Puts a freshly built root where the caller asked; runs before FinishBuild so Awake sees it.
void Place(GameObject* root, Transform* parent, bool worldPositionStays, const Vector3* position,
           const Quaternion* rotation) {
    // With worldPositionStays the root was built at the top level, where its local values are its
    // world values, and this call keeps them while attaching it.
    if (parent && worldPositionStays) root->transform()->SetParent(parent, true);
    // Done after parenting, so the requested world placement is final. Both pointers must be
    // given; with one missing, nothing is moved.
    if (position && rotation) root->transform()->SetPositionAndRotation(*position, *rotation);
}

GameObject* InstantiateTemplate(const Template& tmpl, Transform* parent, bool worldPositionStays,
                                const Vector3* position, const Quaternion* rotation) {
    // Decides what the template's position means. For a parent at x = 10 without rotation or
    // scaling and a root at x = 1, building under the parent gives world x = 11; with
    // worldPositionStays the root is built at the top level and attached later, giving world x = 1
    // and local x = -9.
    const bool buildUnder = parent && !worldPositionStays;
    GameObject* root = tmpl.BuildTree(buildUnder ? parent : nullptr, "(Clone)");
    if (!root) return nullptr;
    Place(root, parent, worldPositionStays, position, rotation);
    // FinishBuild runs Awake and OnEnable, which may destroy the new object. Going through the Ref
    // returns null in that case instead of a dangling pointer.
    Ref<GameObject> alive(root);
    root->FinishBuild();
    return alive.Get();
}

}  // namespace

GameObject* Instantiate(const Template& tmpl, Transform* parent, bool worldPositionStays) {
    return InstantiateTemplate(tmpl, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const std::shared_ptr<Template>& tmpl, Transform* parent, bool worldPositionStays) {
    if (!tmpl) {
        Log::Error("Instantiate: the template is null");
        return nullptr;
    }
    return Instantiate(*tmpl, parent, worldPositionStays);
}

// Builds under the parent first and then overrides position and rotation in world space; the
// root's scale stays the template's local scale.
GameObject* Instantiate(const Template& tmpl, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return InstantiateTemplate(tmpl, parent, false, &position, &rotation);
}

// ---------------------------------------------------------------- copying live objects

namespace {

// Works in three passes: list the source tree, create the objects and components, then copy the
// fields. The life cycle is still held back on return, so the caller has to call FinishBuild.
// `remap` is filled with source-to-copy pairs, which InstantiateComponent also uses.
GameObject* CopyTree(GameObject* original, Transform* parent, bool worldPositionStays, const Vector3* position,
                     const Quaternion* rotation, ObjectRemap& remap) {
    if (!original) {
        Log::Error("Instantiate: the original object is null");
        return nullptr;
    }
    if (!Engine::Current()) {
        Log::Error("Instantiate " + Quoted(original->name()) + ": no engine is running");
        return nullptr;
    }
    // The source tree as it is now: the copy may land inside it.
    struct Item {
        GameObject* source;
        // Index into `items`, or -1 for the original itself; `made` uses the same indices.
        int parent;
    };
    std::vector<Item> items;
    std::vector<Item> stack{{original, -1}};
    while (!stack.empty()) {
        Item item = stack.back();
        stack.pop_back();
        const int index = static_cast<int>(items.size());
        items.push_back(item);
        const auto& children = item.source->transform()->children();
        // Pushed in reverse so that the first child is popped first. For children B and C the
        // stack gets C, then B; B and everything below it are listed before C, which keeps
        // hierarchy and sibling order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({(*it)->gameObject(), index});
    }

    struct Pair {
        Component* dst;
        const Component* src;
        const TypeInfo* type;
    };
    // Components whose fields are copied in the last pass, once every counterpart is known.
    std::vector<Pair> pairs;
    std::vector<GameObject*> made(items.size(), nullptr);
    const bool buildUnder = parent && !worldPositionStays;
    for (size_t i = 0; i < items.size(); ++i) {
        GameObject* src = items[i].source;
        Transform* under = items[i].parent < 0 ? (buildUnder ? parent : nullptr)
                                               : made[static_cast<size_t>(items[i].parent)]->transform();
        GameObject* go = GameObject::Create(i == 0 ? src->name() + "(Clone)" : src->name(), under);
        if (i == 0) go->BeginBuild();
        made[i] = go;
        remap[src] = go;
        go->SetActive(src->activeSelf());
        go->SetTag(src->tag());
        go->SetLayer(src->layer());
        const TypeInfo* transformType = src->transform()->GetTypeInfo();
        // Replaces the transform before the next lines record it, so that the remap, the field
        // copy and the children all use the final one.
        if (transformType && transformType != Transform::StaticType() && transformType->add) transformType->add(*go);
        remap[src->transform()] = go->transform();
        if (transformType) pairs.push_back({go->transform(), src->transform(), transformType});
        for (const auto& owned : src->components()) {
            const Component* c = owned.get();
            // Already handled above; the object has one transform, and it must not be added again.
            if (c == src->transform()) continue;
            const TypeInfo* type = c->GetTypeInfo();
            Component* copy = type && type->add ? type->add(*go) : nullptr;
            // Compares the dynamic types of the two objects. If an unregistered Fast derives from
            // a registered Mover and reports Mover's type info, `add` makes a Mover, the types
            // differ and the copy is removed.
            if (copy && typeid(*copy) != typeid(*c)) {
                // Only a base class registered: a copy of the base would lose the rest.
                DestroyImmediate(copy);
                copy = nullptr;
            }
            if (!copy) {
                Log::Warning("Instantiate " + Quoted(original->name()) + ": a component of an unregistered type on " +
                             Quoted(src->name()) + " is not copied");
                continue;
            }
            // The cast below is sound because the type check has shown that the copy has exactly
            // the class of the source.
            if (auto* b = dynamic_cast<const Behaviour*>(c); b && !b->enabled())
                static_cast<Behaviour*>(copy)->SetEnabled(false);
            remap[c] = copy;
            pairs.push_back({copy, c, type});
        }
    }
    // Runs after the creation loop, so a reference from the first object to the last one already
    // finds its counterpart in `remap`.
    for (const Pair& p : pairs) p.type->ForEachField([&](const FieldInfo& f) { f.copy(*p.dst, *p.src, remap); });

    GameObject* root = made.front();
    if (!buildUnder) {
        // At the top level the copy stands where the original stands in the world.
        Transform* t = root->transform();
        // The copied fields are local to the original's parent, which the copy does not have here,
        // so world values replace them. An original of scale 2 under a parent of scale 3 has a
        // lossy scale of 6, and the top-level copy gets local scale 6.
        t->SetPositionAndRotation(original->transform()->position(), original->transform()->rotation());
        t->SetLocalScale(original->transform()->lossyScale());
    }
    // Comes last so that attaching keeps the world placement set above, and an explicit position
    // and rotation override it.
    Place(root, parent, worldPositionStays, position, rotation);
    return root;
}

}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    ObjectRemap remap;
    GameObject* root = CopyTree(original, parent, worldPositionStays, nullptr, nullptr, remap);
    if (!root) return nullptr;
    Ref<GameObject> alive(root);
    root->FinishBuild();
    return alive.Get();
}

GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    ObjectRemap remap;
    // Passing false builds the copy straight under a given parent, so it keeps its local scale;
    // position and rotation are then set in world space.
    GameObject* root = CopyTree(original, parent, false, &position, &rotation, remap);
    if (!root) return nullptr;
    Ref<GameObject> alive(root);
    root->FinishBuild();
    return alive.Get();
}

Component* detail::InstantiateComponent(Component* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the original component is null");
        return nullptr;
    }
    ObjectRemap remap;
    GameObject* root = CopyTree(original->gameObject(), parent, worldPositionStays, nullptr, nullptr, remap);
    if (!root) return nullptr;
    // The counterpart is looked up before FinishBuild and held in a Ref, since Awake or OnEnable
    // may destroy that component even if the object survives.
    Ref<Component> copy(static_cast<Component*>(remap[original]));
    root->FinishBuild();
    return copy.Get();
}

// ---------------------------------------------------------------- writing

namespace {

class SaveContext final : public FieldSaveContext {
public:
    explicit SaveContext(const GameObject* root) : root_(root) {}
    // Climbs from the object towards the root, collecting names. The root gives "", while null or
    // an object outside the tree gives no path at all.
    std::optional<std::string> PathOf(const GameObject* object) const override {
        std::vector<const std::string*> names;
        for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
            if (t->gameObject() == root_) {
                std::string path;
                // Names were collected from the bottom up, so they are joined in reverse: for C
                // under B under the root the list is C, B and the path becomes "B/C".
                for (auto it = names.rbegin(); it != names.rend(); ++it) path = PathOfNode(path, **it);
                return path;
            }
            names.push_back(&t->gameObject()->name());
        }
        return std::nullopt;
    }

private:
    const GameObject* root_;
};

// Writes one object and recurses into its children. The ordered JSON type keeps insertion order,
// so members appear in the file as they are set here and fields appear in registration order.
nlohmann::ordered_json WriteNode(const GameObject* go, const SaveContext& ctx) {
    nlohmann::ordered_json j;
    j["name"] = go->name();
    j["active"] = go->activeSelf();
    j["tag"] = go->tag();
    j["layer"] = go->layer();
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& owned : go->components()) {
        const Component* c = owned.get();
        const TypeInfo* type = c->GetTypeInfo();
        if (!type) {
            Log::Warning("SaveTemplate: a component of an unregistered type on " + Quoted(go->name()) +
                         " is not written");
            continue;
        }
        nlohmann::ordered_json cj;
        cj["type"] = type->name;
        // Written only when false, because the compiler takes a missing "enabled" as true.
        if (auto* b = dynamic_cast<const Behaviour*>(c); b && !b->enabled()) cj["enabled"] = false;
        // The context is handed to each field writer so that a reference can be turned into a path
        // relative to the saved root.
        type->ForEachField([&](const FieldInfo& f) { cj[f.name] = nlohmann::ordered_json(f.write(*c, ctx)); });
        components.push_back(std::move(cj));
    }
    j["components"] = std::move(components);
    if (go->transform()->childCount() > 0) {
        nlohmann::ordered_json children = nlohmann::ordered_json::array();
        for (const Transform* child : go->transform()->children())
            children.push_back(WriteNode(child->gameObject(), ctx));
        j["children"] = std::move(children);
    }
    return j;
}

}  // namespace

nlohmann::ordered_json SaveTemplateJson(const GameObject* root) {
    // For a null root this becomes a JSON null value, not a null pointer; SaveTemplate tests the
    // root itself and returns an empty string instead.
    if (!root) return nullptr;
    SaveContext ctx(root);
    return WriteNode(root, ctx);
}

std::string SaveTemplate(const GameObject* root) {
    if (!root) return {};
    return SaveTemplateJson(root).dump(2);
}

}  // namespace engine
