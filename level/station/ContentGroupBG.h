#pragma once

#include "engine/anim/Animator.h"
#include "framework/base/MonoBase.h"

/// Background animation of a station group.
class ContentGroupBG : public MonoBase {
    KM_COMPONENT(ContentGroupBG)
    engine::Ref<engine::Animator> Anime;
    void StartWork();
};
