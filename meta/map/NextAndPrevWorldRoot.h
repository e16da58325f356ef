#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "framework/base/MonoBase.h"

/// A button of the map that leads to a neighbouring world; its animator's integer "show" reveals it.
class NextAndPrevWorldRoot : public MonoBase {
    KM_COMPONENT(NextAndPrevWorldRoot)
    static constexpr const char* TypeFullName = "NextAndPrevWorldRoot";
    static constexpr float ShowDelay = 0.3f;

    engine::Ref<engine::Button> BtnChangeWorld;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeStringHandler> StrChangeWorld;

    virtual void OnClickChangeWorld() {}
    /// 0.3 s later the animator's "show" becomes 1.
    virtual void ShowUnlockedEffect();
    virtual void InitLocalize() {}

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    int mHashId_AnimeShow = engine::Animator::StringToHash("show");

private:
    engine::Routine ShowUnlockedRoutine();
};
