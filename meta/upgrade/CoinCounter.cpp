#include "meta/upgrade/CoinCounter.h"

#ifdef KETTLEMOOR_UPGRADE_COIN_STAND_IN
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIShowResItem, UIMonoBase, TxtResMsg)
#endif
