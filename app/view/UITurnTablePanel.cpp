/*
 * Registers the turntable view; its field list mixes single handles with three vectors, and each
 * name must match a member of the class exactly.
 */
#include "app/view/UITurnTablePanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UITurnTablePanel, UIMonoBase, BtnClose, SpinWheelAgent, ObjUseCountList, SpinItemCellList,
                      ImgLightList, BtnAd, ObjFreeSpin, ObjBtnFreeSpin, BtnFreeSpin, ObjTimeCountdown, TxtCountdown,
                      ObjTxtCountdown, ObjTxtCountdownSpin, ObjTxtCountdownNotFreeSpin, ObjGetFinalReward,
                      BtnGetFinalReward, ObjMask, AnimatorController, StrSpin, StrNotFreeSpin, StrSpin_Countdown, StrAd)
