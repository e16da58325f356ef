#include "meta/menu/BottomBtnController.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(BottomBtnController, UIMonoBase, TransSelectLight, BottomBtnItemList)
