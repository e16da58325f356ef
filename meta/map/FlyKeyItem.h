#pragma once

#include <functional>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/base/MonoBase.h"

class KeyPoint;

/// The key that flies from a won key level to the screen centre and on to the main menu's task button.
class FlyKeyItem : public MonoBase {
    KM_COMPONENT(FlyKeyItem)
    static constexpr const char* TypeFullName = "FlyKeyItem";
    static constexpr const char* SortingLayer = "EffectRoot";

    engine::Ref<engine::Transform> TransKey;
    engine::Ref<engine::Image> ImgEffect;
    float Speed = 500;

    /// Flies from where it stands; callback runs when the flight ends and the key is back in the pool.
    void Fly(std::function<void()> callback);

protected:
    void Awake() override;
    void Start() override;

private:
    void FlyEnd();

    std::function<void()> mFlyEndCallback;
    engine::Ref<KeyPoint> mTargetKeyPoint;
    engine::Ref<engine::Canvas> mCanvas;
    engine::Vector3 mToPos;
};
