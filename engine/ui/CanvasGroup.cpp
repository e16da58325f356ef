/*
 * Combines the canvas groups from a transform up to the scene root, and tells the selectables
 * below a group when its interactable flag changes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Selectable.h"

namespace engine {

KM_REGISTER_COMPONENT_FIELDS(CanvasGroup, UIBehaviour, MakeField<CanvasGroup>("alpha", &CanvasGroup::alpha_),
                             MakeField<CanvasGroup>("interactable", &CanvasGroup::interactable_),
                             MakeField<CanvasGroup>("blocksRaycasts", &CanvasGroup::blocksRaycasts_),
                             MakeField<CanvasGroup>("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_))

void CanvasGroup::SetInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    // The flag is stored before this loop, so a selectable that re-evaluates through StateAt sees
    // the new value.
    for (Selectable* s : GetComponentsInChildren<Selectable>()) s->OnCanvasGroupChanged();
}

CanvasGroup::State CanvasGroup::StateAt(const Transform* t) {
    State s;
    for (; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        for (const auto& c : go->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->isActiveAndEnabled()) continue;
            s.alpha *= g->alpha_;
            s.interactable = s.interactable && g->interactable_;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts_;
            // The group's own values are already applied when the walk stops: alpha 0.5 here under
            // a parent of 0.4 gives 0.5, not 0.2.
            if (g->ignoreParentGroups_) return s;
        }
    }
    return s;
}

}  // namespace engine
