#pragma once

#include "engine/Component.h"

/// Scene set-up: the root object carrying it survives every later scene load (the start scene's guide
/// and localisation objects, whose own classes do not keep themselves).
class KeepAcrossScenes : public engine::MonoBehaviour {
    KM_COMPONENT(KeepAcrossScenes)
    KeepAcrossScenes() = default;

protected:
    void Awake() override;
};
