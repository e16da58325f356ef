/*
 * Registers the level list view with its text, list and localized handles.
 */
#include "app/view/UIPassCheckPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIPassCheckPanel, UIMonoBase, TxtLevel, PassCheckListAgent, StrLevel, SPTitle, SPFree, SPAd)
