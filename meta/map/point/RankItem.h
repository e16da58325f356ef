#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "framework/base/MonoBase.h"

/// One sub-level mark inside a level node item.
class RankItem : public MonoBase {
    KM_COMPONENT(RankItem)
    static constexpr const char* TypeFullName = "RankItem";

    engine::Color NormalColor;
    engine::Color HardColor;
    engine::Ref<engine::GameObject> ObjNormal;
    engine::Ref<engine::GameObject> ObjHard;
    engine::Ref<engine::GameObject> ObjKey;
    engine::Ref<engine::Text> TxtLevel;

    /// The key object is set and active (its own flag).
    bool HasKey() const { return ObjKey && ObjKey->activeSelf(); }
    engine::Vector3 KeyPos() const { return ObjKey ? ObjKey->transform()->position() : engine::Vector3{}; }

    void Show(bool isHardLevel, bool hasKey, int level);
    /// Hides the mark; with a callback, runs it once the mark is gone.
    void Hide(std::function<void()> callback = nullptr);

private:
    void OnHideOver();
    std::function<void()> mHideCallback;
};
