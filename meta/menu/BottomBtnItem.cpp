#include "meta/menu/BottomBtnItem.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(BottomBtnItem, UIMonoBase, BtnEnum, RedPointType, ObjOnSelected, ObjUnSelected, ObjRedPoint,
                      TransIcon, TransIconSelectedPos, TransIconUnSelectedPos)
