#pragma once
// The tabs sample: a row of buttons where the selected one is wide with its own picture.

#include <vector>

#include "engine/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class TestBtnManager;

class TestBtn : public engine::MonoBehaviour {
    KM_COMPONENT(TestBtn)
    static constexpr float SelectedWidth = 200;
    static constexpr float UnselectedWidth = 130;

    int Index = 0;
    engine::Ref<TestBtnManager> BtnManager;

    bool IsSelected() const { return mIsSelected; }
    void SetSelected(bool selected, const engine::SpritePtr& sprite);

protected:
    void Awake() override;

private:
    bool mIsSelected = false;
    engine::Ref<engine::RectTransform> mRectTrans;
    engine::Ref<engine::Image> mImg;
};

class TestBtnManager : public engine::MonoBehaviour {
    KM_COMPONENT(TestBtnManager)
    static constexpr int FirstIndex = 2;

    engine::SpritePtr OnSelected;
    engine::SpritePtr UnSelected;
    std::vector<engine::Ref<TestBtn>> BtnList;

    void Select(int index);

protected:
    void Awake() override;
    void Start() override { Select(FirstIndex); }
};

/// Two transforms of a button-tween sample; nothing moves them yet.
class TestBtnTween : public engine::MonoBehaviour {
    KM_COMPONENT(TestBtnTween)
    engine::Ref<engine::Transform> TransUpgrade;
    engine::Ref<engine::Transform> TransStartGame;
};
