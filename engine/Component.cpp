/*
 * Answers a component's name, tag and transform from its game object, and turns enable and routine
 * calls on behaviours into calls on the current engine. A component without an object gets fixed
 * fallback values, and without an engine the behaviour calls have no effect beyond storing the
 * enabled flag.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Static because the method returns a reference, which a local string would leave dangling.
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(const std::string& tag) const { return this->tag() == tag; }

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    OnEnabledChanged();
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

void MonoBehaviour::OnEnabledChanged() {
    Engine* engine = Engine::Current();
    // Before Awake or under an inactive object only the flag changes, and no callback runs here.
    if (!engine || !awoken_ || !gameObject() || !gameObject()->activeInHierarchy()) return;
    if (enabled())
        engine->OnBehaviourEnabled(this);
    else
        engine->OnBehaviourDisabled(this);
}

MonoBehaviour::~MonoBehaviour() {
    if (Engine* engine = Engine::Current()) {
        // Routines hosted here must end before the object is gone, and the engine's frame lists
        // hold raw pointers that ForgetBehaviour clears.
        if (runningRoutines_ > 0) engine->routines().StopAllOf(this);
        engine->ForgetBehaviour(this);
    }
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine || !routine.valid()) return {};
    return Coroutine{engine->routines().Start(this, std::move(routine))};
}

void MonoBehaviour::StopCoroutine(Coroutine routine) {
    if (Engine* engine = Engine::Current(); engine && routine) engine->routines().Stop(routine.id);
}

void MonoBehaviour::StopAllCoroutines() {
    if (Engine* engine = Engine::Current(); engine && runningRoutines_ > 0) engine->routines().StopAllOf(this);
}

}  // namespace engine
