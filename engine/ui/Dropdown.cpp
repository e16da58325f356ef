/*
 * Keeps a list of options with one chosen, shows the choice in a caption, and opens a popup list
 * on a left click. Show copies the template, makes one item per option from the template's toggle
 * item, and lays a full-screen blocker under the list. Picking an item or clicking the blocker
 * ends in Hide, which destroys both. The popup exists only between Show and Hide, tracked by list_
 * and blocker_, while value_ is the index into options_ that RefreshShownValue copies to the
 * caption.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

KM_REGISTER_COMPONENT_FIELDS(Dropdown, Selectable, MakeField<Dropdown>("template", &Dropdown::template_),
                             MakeField<Dropdown>("captionText", &Dropdown::captionText_),
                             MakeField<Dropdown>("captionImage", &Dropdown::captionImage_),
                             MakeField<Dropdown>("itemText", &Dropdown::itemText_),
                             MakeField<Dropdown>("itemImage", &Dropdown::itemImage_),
                             MakeField<Dropdown>("options", &Dropdown::options_),
                             MakeField<Dropdown>("value", &Dropdown::value_),
                             MakeField<Dropdown>("onValueChanged", &Dropdown::onValueChanged_))

bool FieldTraits<std::vector<Dropdown::OptionData>>::Read(const nlohmann::json& j,
                                                          std::vector<Dropdown::OptionData>& value,
                                                          FieldLoadContext& ctx, std::string& error) {
    // Cleared first, so null loads as an empty list. After an error the options read before the
    // bad entry remain in the list.
    value.clear();
    if (j.is_null()) return true;
    if (!j.is_array()) {
        error = "expected a list of options";
        return false;
    }
    for (const auto& item : j) {
        Dropdown::OptionData o;
        if (item.is_string()) {
            o.text = item.get<std::string>();
        } else if (item.is_object()) {
            // A "text" that is missing or not a string leaves the option's text empty without an
            // error, while an image that can't be read fails the whole list.
            if (auto t = item.find("text"); t != item.end() && t->is_string()) o.text = t->get<std::string>();
            if (auto i = item.find("image"); i != item.end() && !FieldTraits<SpritePtr>::Read(*i, o.image, ctx, error))
                return false;
        } else {
            error = "an option is a text or {\"text\", \"image\"}";
            return false;
        }
        value.push_back(std::move(o));
    }
    return true;
}

nlohmann::json FieldTraits<std::vector<Dropdown::OptionData>>::Write(const std::vector<Dropdown::OptionData>& value,
                                                                     const FieldSaveContext& ctx) {
    nlohmann::json out = nlohmann::json::array();
    // Options are written as objects even if they were loaded from plain strings.
    for (const auto& o : value)
        out.push_back({{"text", o.text}, {"image", FieldTraits<SpritePtr>::Write(o.image, ctx)}});
    return out;
}

namespace {

/// Path of `target` below `root` ("" for root itself); false when it is not below.
bool PathBelow(const Transform* root, const Transform* target, std::string& path) {
    // Names are gathered from the target upwards and joined in reverse: a Label inside Item below
    // the root gives "Item/Label". The root's own name is left out, so the path also fits a
    // renamed copy.
    std::vector<std::string> parts;
    for (const Transform* t = target; t; t = t->parent()) {
        if (t == root) {
            path.clear();
            for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
            return true;
        }
        parts.push_back(t->gameObject()->name());
    }
    return false;
}

// Finds in a copy the component that sits where `source` sits in the original, by its path of
// names. Null when the source is unset or outside sourceRoot, or when the copy has no such object
// or component.
template <class T>
T* Counterpart(const Transform* sourceRoot, const Component* source, Transform* copyRoot) {
    std::string path;
    if (!source || !PathBelow(sourceRoot, source->transform(), path)) return nullptr;
    Transform* t = path.empty() ? copyRoot : copyRoot->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

Dropdown::~Dropdown() = default;

void Dropdown::SetCaptionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Set directly rather than through Set, so onValueChanged_ isn't invoked.
    value_ = 0;
    RefreshShownValue();
}

// Clamps to the options: with three of them, 7 becomes 2 and -1 becomes 0; with none, the value is
// 0. An unchanged value returns early, without refresh or callback. The callback comes last, so
// listeners already see the new value and caption.
void Dropdown::Set(int v, bool sendCallback) {
    if (!options_.empty())
        v = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    else
        v = 0;
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (sendCallback) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // SetOptions can leave value_ beyond the end of a shorter list; the caption is then emptied
    // and its image disabled.
    const OptionData* o =
        value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[static_cast<size_t>(value_)] : nullptr;
    if (Text* t = captionText_.Get()) t->SetText(o ? o->text : std::string());
    if (Image* i = captionImage_.Get()) {
        i->SetSprite(o ? o->image : nullptr);
        i->SetEnabled(o && o->image);
    }
}

void Dropdown::Awake() {
    Selectable::Awake();
    // The template only serves as a pattern, so it stays hidden; Show activates the copy instead.
    if (RectTransform* t = template_.Get()) t->gameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under this object, so it would stay on screen
    // if the popup weren't closed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::Show() {
    RectTransform* tmpl = template_.Get();
    if (!IsActive() || !IsInteractable() || !tmpl || IsExpanded()) return;
    // Awake deactivated the template, so the search has to include inactive objects.
    const Toggle* prototype = tmpl->gameObject()->GetComponentInChildren<Toggle>(true);
    if (!prototype) {
        Log::Warning("Dropdown \"" + gameObject()->name() + "\": the template has no item with a Toggle");
        return;
    }
    Canvas* root = nullptr;
    if (Canvas* c = GetComponentInParent<Canvas>()) root = c->rootCanvas();

    // The blocker: a full-screen, invisible button under the list that closes it.
    if (root) {
        GameObject* b =
            GameObject::CreateWithTransform("Blocker", std::make_unique<RectTransform>(), root->transform());
        auto* brt = static_cast<RectTransform*>(b->transform());
        // Anchors at opposite corners with no extra size make the blocker as large as the root
        // canvas.
        brt->SetAnchorMin({0, 0});
        brt->SetAnchorMax({1, 1});
        brt->SetSizeDelta({0, 0});
        auto* bc = b->AddComponent<Canvas>();
        bc->SetOverrideSorting(true);
        bc->SetSortingLayerName(root->sortingLayerName());
        // One below the list's order in the same sorting layer, so the list takes the clicks on
        // itself and the blocker those beside it.
        bc->SetSortingOrder(29999);
        b->AddComponent<Image>()->SetColor(Color::clear());
        // The listener holds a Ref rather than a raw pointer, since the dropdown may be destroyed
        // before the click arrives.
        Ref<Dropdown> self(this);
        b->AddComponent<Button>()->onClick().AddListener([self] {
            if (self) self->Hide();
        });
        blocker_ = b;
    }

    GameObject* list = Instantiate(tmpl->gameObject(), tmpl->parent(), false);
    list->SetName("Dropdown List");
    list->SetActive(true);
    auto* lc = list->GetComponent<Canvas>() ? list->GetComponent<Canvas>() : list->AddComponent<Canvas>();
    lc->SetOverrideSorting(true);
    if (root) lc->SetSortingLayerName(root->sortingLayerName());
    lc->SetSortingOrder(30000);
    // Stored before the early return below, so Hide can still remove a list whose item wasn't
    // found.
    list_ = list;

    std::string itemPath;
    PathBelow(tmpl, prototype->transform(), itemPath);
    Transform* itemProto = list->transform()->Find(itemPath);
    if (!itemProto) return;
    // The copied item is the pattern for the option items and stays hidden among them.
    itemProto->gameObject()->SetActive(false);
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = Instantiate(itemProto->gameObject(), itemProto->parent(), false);
        item->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
        item->SetActive(true);
        Text* text = Counterpart<Text>(prototype->transform(), itemText_.Get(), item->transform());
        // Without a matching itemText_, the first text inside the item is used. Images have no
        // such fallback.
        if (!text) text = item->GetComponentInChildren<Text>(true);
        if (text) text->SetText(options_[i].text);
        if (Image* image = Counterpart<Image>(prototype->transform(), itemImage_.Get(), item->transform())) {
            image->SetSprite(options_[i].image);
            image->SetEnabled(options_[i].image != nullptr);
        }
        if (Toggle* toggle = item->GetComponent<Toggle>()) {
            // Marked without notification and before the listener is added, so opening the list
            // doesn't count as a choice.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
            Ref<Dropdown> self(this);
            const int index = static_cast<int>(i);
            // The toggle's new state is ignored: switching on or off picks this index and closes
            // the list.
            toggle->onValueChanged().AddListener([self, index](bool) {
                if (!self) return;
                self->SetValue(index);
                self->Hide();
            });
        }
    }
}

// Does nothing visible when no popup is open. The references are reset at once, so a later Show
// doesn't depend on when the destroyed objects actually go away.
void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) Destroy(l);
    if (GameObject* b = blocker_.Get()) Destroy(b);
    list_.Reset();
    blocker_.Reset();
}

}  // namespace engine
