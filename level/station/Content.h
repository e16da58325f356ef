#pragma once

#include "framework/base/MonoBase.h"

/// A cooking station of the running level, on the station's template object.
class Content : public MonoBase {
    KM_COMPONENT(Content)
};
