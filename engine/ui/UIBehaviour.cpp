#include "ui/UIBehaviour.h"

#include "engine/Transform.h"
#include "ui/RectTransform.h"
#include "ui/UISystem.h"

namespace engine {

UIBehaviour::~UIBehaviour() { UISystem::Changed(); }

RectTransform* UIBehaviour::rectTransform() const { return AsRectTransform(transform()); }

void UIBehaviour::Awake() { UISystem::Changed(); }
void UIBehaviour::OnEnable() { UISystem::Changed(); }
void UIBehaviour::OnDisable() { UISystem::Changed(); }
void UIBehaviour::OnDestroy() { UISystem::Changed(); }

}  // namespace engine
