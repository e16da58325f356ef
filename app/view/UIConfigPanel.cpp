/*
 * Registers UIConfigPanel and the reference fields declared in its header, so that the template
 * can bind them.
 */
#include "app/view/UIConfigPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIConfigPanel, UIMonoBase, ObjMask, BtnConfig, BtnBGM, BtnSoundEffect, BtnHome, ObjCloseBGM,
                      ObjCloseSoundEffect, TransPanelRoot, BtnClose, BtnNo, BtnYes, AnimatorController, SPPause,
                      StrTitle, StrInfo, StrYes, StrNo)
