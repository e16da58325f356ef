// The volume slider reports the release of the pointer after the slider's own handling.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/SoundSlider.h"

using namespace engine;

namespace {

TEST(SoundSlider, ReleaseCallsTheRegisteredCallbackOnly) {
    Engine engine;
    GameObject* go = GameObject::CreateWithTransform("Slider_BGM", std::make_unique<RectTransform>());
    auto* slider = go->AddComponent<SoundSlider>();
    slider->SetValue(0.25f);
    PointerEventData data;
    data.pointerId = 3;

    slider->OnPointerUp(data);  // nothing registered: the plain slider's release
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);

    int calls = 0;
    slider->RegisterPointerUpEvent([&](PointerEventData& d) {
        ++calls;
        EXPECT_EQ(d.pointerId, 3);
    });
    int replaced = 0;
    slider->RegisterPointerUpEvent([&](PointerEventData&) { ++replaced; });
    slider->OnPointerUp(data);
    EXPECT_EQ(calls, 0) << "a second registration replaces the first";
    EXPECT_EQ(replaced, 1);
    slider->UnRegisterPointerUpEvent();
    slider->OnPointerUp(data);
    EXPECT_EQ(replaced, 1);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);

    // Views name it in their templates.
    GameObject* other = GameObject::CreateWithTransform("Slider_SoundEffect", std::make_unique<RectTransform>());
    EXPECT_NE(dynamic_cast<SoundSlider*>(other->AddComponent("SoundSlider")), nullptr);
}

}  // namespace
