/*
 * Runs a row of tabs in which a click on one button reports its Index to the manager, and the
 * manager restyles the row. The manager hands itself to its buttons in Awake, before its Start
 * makes the first selection.
 */
#include "tools/samples/TestBtnManager.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(TestBtn, engine::MonoBehaviour, Index, BtnManager)
KM_REGISTER_COMPONENT(TestBtnManager, engine::MonoBehaviour, OnSelected, UnSelected, BtnList)
KM_REGISTER_COMPONENT(TestBtnTween, engine::MonoBehaviour, TransUpgrade, TransStartGame)

void TestBtn::Awake() {
    mImg = gameObject()->GetComponent<engine::Image>();
    mRectTrans = dynamic_cast<engine::RectTransform*>(transform());
    if (engine::Button* button = gameObject()->GetComponent<engine::Button>()) {
        // The listener keeps a reference it checks on each click, not a bare this.
        engine::Ref<TestBtn> self(this);
        button->onClick().AddListener([self] {
            TestBtn* b = self.Get();
            if (TestBtnManager* manager = b ? b->BtnManager.Get() : nullptr) manager->Select(b->Index);
        });
    }
}

void TestBtn::SetSelected(bool selected, const engine::SpritePtr& sprite) {
    mIsSelected = selected;
    if (engine::RectTransform* rect = mRectTrans.Get()) {
        const engine::Vector2 size = rect->sizeDelta();
        // Only the width changes, 130 to 200 or back; the height stays as laid out.
        rect->SetSizeDelta({selected ? SelectedWidth : UnselectedWidth, size.y});
    }
    if (engine::Image* img = mImg.Get()) img->SetSprite(sprite);
}

void TestBtnManager::Awake() {
    for (const engine::Ref<TestBtn>& b : BtnList)
        if (TestBtn* btn = b.Get()) btn->BtnManager = this;
}

void TestBtnManager::Select(int index) {
    for (const engine::Ref<TestBtn>& b : BtnList) {
        TestBtn* btn = b.Get();
        if (!btn) continue;
        // Buttons already in the right state are left alone. An index that no button carries
        // deselects the whole row.
        if (btn->Index == index) {
            if (!btn->IsSelected()) btn->SetSelected(true, OnSelected);
        } else if (btn->IsSelected()) {
            btn->SetSelected(false, UnSelected);
        }
    }
}
