/*
 * Registers UILoginPanel with its progress elements, enter button and localised sprites.
 */
#include "app/view/UILoginPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UILoginPanel, UIMonoBase, ObjSlider, TransBar, BtnEnterGame, StrLoading, SpLogo, SpBtnPlay)
