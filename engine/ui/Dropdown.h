#pragma once
// A drop-down list. `value` is the chosen option, shown in the caption text and image. A click opens
// the list: a copy of the template (an inactive object under the dropdown whose content holds one
// item with a Toggle, a Text and optionally an Image) with an item per option, drawn above everything
// (its own sorting canvas), and a full-screen blocker below it that closes the list when pressed.
// Choosing an item sets the value (onValueChanged) and closes the list.

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Image;
class RectTransform;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
    KM_COMPONENT(Dropdown)
    Dropdown() = default;
    ~Dropdown() override;

    struct OptionData {
        std::string text;
        SpritePtr image;
    };
    using DropdownEvent = Event<int>;

    RectTransform* templateRect() const { return template_.Get(); }
    void SetTemplate(RectTransform* t) { template_ = t; }
    Text* captionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* t);
    Image* captionImage() const { return captionImage_.Get(); }
    void SetCaptionImage(Image* i);
    Text* itemText() const { return itemText_.Get(); }
    void SetItemText(Text* t) { itemText_ = t; }
    Image* itemImage() const { return itemImage_.Get(); }
    void SetItemImage(Image* i) { itemImage_ = i; }

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();
    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    DropdownEvent& onValueChanged() { return onValueChanged_; }

    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Get() != nullptr; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    virtual void Set(int v, bool sendCallback);

private:
    Ref<RectTransform> template_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Text> itemText_;
    Ref<Image> itemImage_;
    std::vector<OptionData> options_;
    int value_ = 0;
    DropdownEvent onValueChanged_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

template <>
struct FieldTraits<std::vector<Dropdown::OptionData>> {
    static bool Read(const nlohmann::json& j, std::vector<Dropdown::OptionData>& value, FieldLoadContext& ctx,
                     std::string& error);
    static nlohmann::json Write(const std::vector<Dropdown::OptionData>& value, const FieldSaveContext& ctx);
    static void Copy(std::vector<Dropdown::OptionData>& dst, const std::vector<Dropdown::OptionData>& src,
                     const ObjectRemap&) {
        dst = src;
    }
};

}  // namespace engine
