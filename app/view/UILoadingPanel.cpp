/*
 * Registers UILoadingPanel with its slider object, bar transform, animator and localised string.
 */
#include "app/view/UILoadingPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UILoadingPanel, UIMonoBase, ObjSlider, TransBar, AnimatorController, StrLoading)
