/*
 * Each life-cycle step and the destructor bump the UI version, so caches compared against that
 * number go stale; without a running engine the bump does nothing.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

UIBehaviour::~UIBehaviour() { UISystem::Changed(); }

RectTransform* UIBehaviour::rectTransform() const { return AsRectTransform(transform()); }

void UIBehaviour::Awake() { UISystem::Changed(); }
void UIBehaviour::OnEnable() { UISystem::Changed(); }
void UIBehaviour::OnDisable() { UISystem::Changed(); }
void UIBehaviour::OnDestroy() { UISystem::Changed(); }

}  // namespace engine
