/*
 * Registers UIEndlessRewardBoxPanel, including its late-bound EndlessRewardRoot, on top of
 * UIMonoBase.
 */
#include "app/view/UIEndlessRewardBoxPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIEndlessRewardBoxPanel, UIMonoBase, BtnClose, EndlessRewardRootAgent, ObjMask,
                      AnimatorController, SPTitle)
