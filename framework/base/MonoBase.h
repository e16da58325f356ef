#pragma once
// Base of the game's world-space behaviours: cached lookups of its own object and transform, and one
// vocabulary for showing, hiding and placing the object.
//
// The life-cycle steps are overridden here with empty bodies, so a subclass may always call the base
// step (MonoBase::Update() and so on) without side effects.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

class MonoBase : public engine::MonoBehaviour {
public:
    /// The behaviour's own scene object, looked up again when the cached one is gone.
    engine::GameObject* ObjCached();
    /// The behaviour's own transform, looked up again when the cached one is gone.
    engine::Transform* TransCached();

    void SetParent(engine::Transform* parent);  // keeps the world placement
    void Show();
    void Hide();

    virtual void SetSiblingIndex(int index);

    virtual engine::Vector3 GetWorldPosition();
    virtual float GetWorldPosX();
    virtual float GetWorldPosY();
    virtual float GetWorldPosZ();
    virtual engine::Vector3 GetLocalPosition();
    virtual float GetLocalPosX();
    virtual float GetLocalPosY();
    virtual float GetLocalPosZ();

    virtual engine::Quaternion GetRotation();
    virtual engine::Quaternion GetLocalRotation();
    virtual engine::Vector3 GetEulerRotation();
    virtual engine::Vector3 GetLocalEulerRotation();
    virtual float GetRotationX();
    virtual float GetRotationY();
    virtual float GetRotationZ();
    virtual float GetLocalRotationX();
    virtual float GetLocalRotationY();
    virtual float GetLocalRotationZ();

    /// The local scale.
    virtual engine::Vector3 GetScale();
    virtual float GetScaleX();
    virtual float GetScaleY();
    virtual float GetScaleZ();

    virtual void SetWorldPosition(const engine::Vector3& position);
    virtual void SetWorldPosX(float x);
    virtual void SetWorldPosY(float y);
    virtual void SetWorldPosZ(float z);
    virtual void SetLocalPosition(const engine::Vector3& position);
    virtual void SetLocalPosX(float x);
    virtual void SetLocalPosY(float y);
    virtual void SetLocalPosZ(float z);

    virtual void SetRotation(const engine::Quaternion& rotation);
    virtual void SetRotation(const engine::Vector3& euler);
    virtual void SetLocalRotation(const engine::Quaternion& rotation);
    virtual void SetLocalRotation(const engine::Vector3& euler);
    virtual void SetRotationX(float x);
    virtual void SetRotationY(float y);
    virtual void SetRotationZ(float z);
    virtual void SetLocalRotationX(float x);
    virtual void SetLocalRotationY(float y);
    virtual void SetLocalRotationZ(float z);

    /// Sets the local scale.
    virtual void SetScale(const engine::Vector3& scale);
    virtual void SetScale(float x, float y, float z);
    virtual void SetScaleX(float x);
    virtual void SetScaleY(float y);
    virtual void SetScaleZ(float z);

protected:
    MonoBase() = default;
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void OnDisable() override {}
    void OnDestroy() override {}

private:
    engine::Ref<engine::GameObject> _objCached;
    engine::Ref<engine::Transform> _transCached;
};
