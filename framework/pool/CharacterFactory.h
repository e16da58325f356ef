#pragma once

#include "framework/pool/BaseFactory.h"

/// Pool of the templates under "Prefabs/Character/".
class CharacterFactory : public BaseFactory {
public:
    CharacterFactory() { mLoadPath = "Prefabs/Character/"; }
};
