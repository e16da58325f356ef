/*
 * Marks the object as persistent in Awake, before later scene loads happen.
 */
#include "app/scene/KeepAcrossScenes.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(KeepAcrossScenes, engine::MonoBehaviour)

void KeepAcrossScenes::Awake() { engine::DontDestroyOnLoad(gameObject()); }
