/*
 * Connects the world button to the overridable OnClickChangeWorld and sets the animator's integer
 * to 1 a short while after ShowUnlockedEffect. Awake adds the listener and sets the text;
 * OnDestroy removes the listeners.
 */
#include "meta/map/NextAndPrevWorldRoot.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(NextAndPrevWorldRoot, engine::MonoBehaviour, BtnChangeWorld, AnimatorController, StrChangeWorld)

void NextAndPrevWorldRoot::Awake() {
    if (engine::Button* button = BtnChangeWorld.Get()) {
        engine::Ref<NextAndPrevWorldRoot> self(this);
        button->onClick().AddListener([self] {
            if (self) self->OnClickChangeWorld();
        });
    }
    InitLocalize();
}

void NextAndPrevWorldRoot::OnDisable() {
    if (engine::Animator* animator = AnimatorController.Get()) animator->SetInteger(mHashId_AnimeShow, 0);
}

void NextAndPrevWorldRoot::OnDestroy() {
    if (engine::Button* button = BtnChangeWorld.Get()) button->onClick().RemoveAllListeners();
}

void NextAndPrevWorldRoot::ShowUnlockedEffect() {
    // An inactive object ignores the call, so show the icon before asking for the effect.
    if (gameObject()->activeInHierarchy()) StartCoroutine(ShowUnlockedRoutine());
}

engine::Routine NextAndPrevWorldRoot::ShowUnlockedRoutine() {
    co_await engine::WaitForSeconds(ShowDelay);
    if (engine::Animator* animator = AnimatorController.Get()) animator->SetInteger(mHashId_AnimeShow, 1);
}
