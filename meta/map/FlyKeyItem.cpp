/*
 * Plays the flight of a won key in stages and reports its end. Fly stores the callback, moves the
 * key to the screen centre in one second while it doubles in size, flashes the effect image for
 * 0.3 seconds, then sends the key to the menu's task icon in 0.6 seconds. FlyEnd closes each
 * completed flight by running the callback and handing the key back to the map manager for reuse.
 */
#include "meta/map/FlyKeyItem.h"

#include "app/ui/UIManager.h"
#include "data/config/ConStr.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/twod/Camera.h"
#include "framework/ui/ConStrUI.h"
#include "meta/map/WorldMapManager.h"
#include "meta/map/point/KeyPoint.h"
#include "meta/menu/UIMainMenu.h"

KM_REGISTER_COMPONENT(FlyKeyItem, engine::MonoBehaviour, TransKey, ImgEffect, Speed)

void FlyKeyItem::Awake() {
    mCanvas = GetComponent<engine::Canvas>();
    if (TransKey) TransKey->SetLocalScale({1, 1, 1});
    if (ImgEffect) ImgEffect->transform()->SetLocalScale({1, 1, 1});
}

void FlyKeyItem::Start() {
    if (engine::Canvas* canvas = mCanvas.Get()) canvas->SetSortingLayerName(SortingLayer);
}

void FlyKeyItem::Fly(std::function<void()> callback) {
    mFlyEndCallback = std::move(callback);
    engine::Transform* self = TransCached();
    engine::Vector3 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f, 0};
    if (engine::Camera* camera = engine::Camera::main()) centre = camera->ScreenToWorldPoint(centre);
    // The centre is wanted in x and y only; keeping the key's own z lets it fly without changing
    // depth.
    centre.z = self->position().z;
    mToPos = centre;

    engine::Transform* key = TransKey.Get();
    engine::Image* effect = ImgEffect.Get();
    if (effect) effect->gameObject()->SetActive(false);
    // A recycled key may still carry tweens and the scale of its last flight, so both are cleared
    // before the new ones start.
    engine::Tween::KillByTarget(self);
    if (key) {
        engine::Tween::KillByTarget(key);
        key->SetLocalScale({1, 1, 1});
    }
    engine::Ref<FlyKeyItem> selfRef(this);

    engine::Sequence seq = engine::Sequence::Create();
    seq.Insert(0, engine::Tween::Move(self, centre, 1).SetEase(engine::Ease::Linear));
    if (key) seq.Insert(0, engine::Tween::Scale(key, 2, 1).SetEase(engine::Ease::Linear));
    // The steps hold a handle instead of this, because the key can be destroyed in mid-flight;
    // they then do nothing.
    seq.InsertCallback(1, [selfRef] {
        FlyKeyItem* it = selfRef.Get();
        engine::Image* img = it ? it->ImgEffect.Get() : nullptr;
        if (!img) return;
        img->gameObject()->SetActive(true);
        engine::Tween::KillByTarget(img->transform());
        engine::Tween::KillByTarget(img);
        // The flash starts at the size the key has reached, about 2, and grows to 4, so it seems
        // to burst out of the key.
        if (it->TransKey) img->transform()->SetLocalScale(it->TransKey->localScale());
        img->SetColor(engine::Color{1, 1, 1, 1});
        engine::Tween::Scale(img->transform(), 4, 0.3f).SetEase(engine::Ease::Linear);
        engine::Tween::Fade(img, 0.3f, 0.3f).SetEase(engine::Ease::Linear);
    });
    seq.InsertCallback(1.3f, [selfRef] {
        FlyKeyItem* it = selfRef.Get();
        if (!it) return;
        if (engine::Image* img = it->ImgEffect.Get()) img->gameObject()->SetActive(false);
        // Looked up now: windows are not scene objects a handle could follow.
        UIManager* ui = UIManager::Instance();
        auto* m =
            ui ? dynamic_cast<UIMainMenu*>(ui->FindWindow(UIRootType::TopWindow, ConStrUI::MainMenuPanel)) : nullptr;
        // Without a main menu there is no target, so the flight ends here, at 1.3 seconds instead
        // of about 1.9, and the callback still runs.
        if (!m) {
            it->FlyEnd();
            return;
        }
        it->mToPos = m->GetTaskIconPos();
        engine::Tween::Move(it->TransCached(), it->mToPos, 0.6f).SetEase(engine::Ease::InBack).OnComplete([selfRef] {
            if (FlyKeyItem* k = selfRef.Get()) k->FlyEnd();
        });
        if (it->TransKey) engine::Tween::Scale(it->TransKey.Get(), 1, 0.6f).SetEase(engine::Ease::Linear);
    });
}

void FlyKeyItem::FlyEnd() {
    // Moved into a local and cleared first, so one Fly gives at most one call. The callback runs
    // before the key is handed back for recycling.
    if (std::function<void()> callback = std::move(mFlyEndCallback)) {
        mFlyEndCallback = nullptr;
        callback();
    }
    if (WorldMapManager* manager = WorldMapManager::Instance()) manager->RecycleFlyKeyItem(this);
}
