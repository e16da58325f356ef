/*
 * Registers UIMainMenuConfigPanel with two late-bound sliders and two button states.
 */
#include "app/view/UIMainMenuConfigPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIMainMenuConfigPanel, UIMonoBase, Slider_BGM, Slider_SoundEffect, BtnState_BGM,
                      BtnState_SoundEffect)
