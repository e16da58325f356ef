/*
 * Plays one toast from start to finish. Awake caches the parts under Bg, and Init ties the item to
 * its window and records the resting position. ShowInfo fills in the text, sizes the background
 * and starts three tweens; the end of the move tween calls the window's Recycle, which has the
 * item undo what the tweens changed before queueing it for reuse.
 */
#include "app/widget/UITipItem.h"

#include "app/widget/UITips.h"
#include "app/widget/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(UITipItem, UIMonoBase, StrInfo)

namespace {
constexpr float kRise = 150.0f;
constexpr float kShowSeconds = 1.0f;
constexpr float kPadding = 100.0f;
constexpr float kHeight = 135.0f;
}  // namespace

void UITipItem::Awake() {
    UIMonoBase::Awake();
    engine::Transform* bg = transform()->Find("Bg");
    // Without Bg the background and text refs stay empty; ShowInfo and Recycle test them before
    // use, so the item still moves and returns to its window.
    if (!bg) {
        engine::Log::Error("UITipItem " + gameObject()->name() + " has no child Bg");
        return;
    }
    mRectTransBg = dynamic_cast<engine::RectTransform*>(bg);
    mImgBg = bg->gameObject()->GetComponent<engine::Image>();
    if (engine::Image* image = mImgBg.Get()) mBaseColor = image->color();
    if (engine::Transform* txt = bg->Find("TxtTipInfo")) mTxtInfo = txt->gameObject()->GetComponent<engine::Text>();
    if (!StrInfo && mTxtInfo) StrInfo = mTxtInfo->gameObject()->GetComponent<LocalizeStringHandler>();
}

void UITipItem::Init(UITips* manager) {
    mTipsManager = manager;
    transform()->SetLocalPosition({0, 0, 0});
    transform()->SetLocalScale({1, 1, 1});
    mBasePos = transform()->localPosition();
}

void UITipItem::ShowInfo(const std::string& info, const std::string& param0) {
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();

    std::string shown;
    if (LocalizeStringHandler* str = StrInfo.Get()) {
        if (param0.empty())
            str->Init(0)->SetText(info);
        else
            str->Init(1)->SetText(info, param0);
        shown = str->GetTxtMsg().value_or("");
    }
    if (!shown.empty()) {
        if (engine::RectTransform* bg = mRectTransBg.Get()) {
            // Advances adding up to 240 give a width of 340; with no text component the length is
            // 0 and the width 100.
            const float width = static_cast<float>(Utils::GetTextLength(shown, mTxtInfo.Get())) + kPadding;
            bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
            bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, kHeight);
        }
    }

    // The callback holds a Ref rather than a raw this, so an item destroyed in mid-flight is
    // skipped; the manager is tested too because ~UITips sets it to null.
    engine::Ref<UITipItem> self(this);
    mTransMoveTweener =
        engine::Tween::LocalMoveY(transform(), kRise, kShowSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
            UITipItem* item = self.Get();
            if (item && item->mTipsManager) item->mTipsManager->Recycle(item);
        });
    if (engine::Text* text = mTxtInfo.Get())
        mTxtFadeTweener = engine::Tween::Fade(text, 0.5f, kShowSeconds).SetEase(engine::Ease::InQuad);
    if (engine::Image* image = mImgBg.Get())
        mImgFadeTweener = engine::Tween::Fade(image, 0.5f, kShowSeconds).SetEase(engine::Ease::InQuad);
}

void UITipItem::Recycle() {
    // Killed before the resets below, since a running tween would go on writing position and
    // colour over them.
    mTxtFadeTweener.Kill();
    mImgFadeTweener.Kill();
    mTransMoveTweener.Kill();
    transform()->SetLocalPosition(mBasePos);
    if (engine::Text* text = mTxtInfo.Get()) text->SetColor(engine::Color::white());
    if (engine::Image* image = mImgBg.Get()) image->SetColor(mBaseColor);
    gameObject()->SetActive(false);
}

}  // namespace Kettlemoor
