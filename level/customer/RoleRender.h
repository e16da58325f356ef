#pragma once

#include "framework/base/MonoBase.h"

/// A character's renderer behaviour on a pooled character object.
class RoleRender : public MonoBase {
    KM_COMPONENT(RoleRender)
};
