/*
 * Gives a behaviour one set of calls for reading and changing its object's activity and placement.
 * Placement calls reach the engine through TransCached, while Show and Hide go through ObjCached.
 * Single-axis calls are built on the virtual whole-value getters and setters, so a subclass that
 * overrides GetWorldPosition or SetWorldPosition also changes what the matching per-axis calls do.
 */
#include "framework/base/MonoBase.h"

using engine::Quaternion;
using engine::Vector3;

// The reference tests false before the first lookup and again once its target is gone, so one
// check covers both the initial fill and the refresh.
engine::GameObject* MonoBase::ObjCached() {
    if (!_objCached) _objCached = gameObject();
    return _objCached.Get();
}

engine::Transform* MonoBase::TransCached() {
    if (!_transCached) _transCached = transform();
    return _transCached.Get();
}

void MonoBase::SetParent(engine::Transform* parent) { TransCached()->SetParent(parent, true); }
// Activates the whole object, not just this component, so its other components are affected as
// well.
void MonoBase::Show() { ObjCached()->SetActive(true); }
void MonoBase::Hide() { ObjCached()->SetActive(false); }
void MonoBase::SetSiblingIndex(int index) { TransCached()->SetSiblingIndex(index); }

Vector3 MonoBase::GetWorldPosition() { return TransCached()->position(); }
// Each per-axis getter fetches the complete vector and drops two parts; call GetWorldPosition once
// when several axes are needed.
float MonoBase::GetWorldPosX() { return GetWorldPosition().x; }
float MonoBase::GetWorldPosY() { return GetWorldPosition().y; }
float MonoBase::GetWorldPosZ() { return GetWorldPosition().z; }
Vector3 MonoBase::GetLocalPosition() { return TransCached()->localPosition(); }
float MonoBase::GetLocalPosX() { return GetLocalPosition().x; }
float MonoBase::GetLocalPosY() { return GetLocalPosition().y; }
float MonoBase::GetLocalPosZ() { return GetLocalPosition().z; }

Quaternion MonoBase::GetRotation() { return TransCached()->rotation(); }
Quaternion MonoBase::GetLocalRotation() { return TransCached()->localRotation(); }
Vector3 MonoBase::GetEulerRotation() { return TransCached()->eulerAngles(); }
Vector3 MonoBase::GetLocalEulerRotation() { return TransCached()->localEulerAngles(); }
float MonoBase::GetRotationX() { return GetEulerRotation().x; }
float MonoBase::GetRotationY() { return GetEulerRotation().y; }
float MonoBase::GetRotationZ() { return GetEulerRotation().z; }
float MonoBase::GetLocalRotationX() { return GetLocalEulerRotation().x; }
float MonoBase::GetLocalRotationY() { return GetLocalEulerRotation().y; }
float MonoBase::GetLocalRotationZ() { return GetLocalEulerRotation().z; }

Vector3 MonoBase::GetScale() { return TransCached()->localScale(); }
float MonoBase::GetScaleX() { return GetScale().x; }
float MonoBase::GetScaleY() { return GetScale().y; }
float MonoBase::GetScaleZ() { return GetScale().z; }

void MonoBase::SetWorldPosition(const Vector3& position) { TransCached()->SetPosition(position); }
// Reads the whole position, replaces one part and writes it all back: with (1, 2, 3), x = 5 stores
// (5, 2, 3). Setting several axes this way moves the transform once per call.
void MonoBase::SetWorldPosX(float x) {
    Vector3 p = GetWorldPosition();
    p.x = x;
    SetWorldPosition(p);
}
void MonoBase::SetWorldPosY(float y) {
    Vector3 p = GetWorldPosition();
    p.y = y;
    SetWorldPosition(p);
}
void MonoBase::SetWorldPosZ(float z) {
    Vector3 p = GetWorldPosition();
    p.z = z;
    SetWorldPosition(p);
}
void MonoBase::SetLocalPosition(const Vector3& position) { TransCached()->SetLocalPosition(position); }
// Same read, replace and write as the world versions, but in the parent's space, so the result in
// the world depends on the parent's placement.
void MonoBase::SetLocalPosX(float x) {
    Vector3 p = GetLocalPosition();
    p.x = x;
    SetLocalPosition(p);
}
void MonoBase::SetLocalPosY(float y) {
    Vector3 p = GetLocalPosition();
    p.y = y;
    SetLocalPosition(p);
}
void MonoBase::SetLocalPosZ(float z) {
    Vector3 p = GetLocalPosition();
    p.z = z;
    SetLocalPosition(p);
}

void MonoBase::SetRotation(const Quaternion& rotation) { TransCached()->SetRotation(rotation); }
// The argument type selects the overload: a Vector3 is taken as Euler angles, a Quaternion as the
// rotation itself. The per-axis setters below pass a Vector3 and so end up here.
void MonoBase::SetRotation(const Vector3& euler) { TransCached()->SetEulerAngles(euler); }
void MonoBase::SetLocalRotation(const Quaternion& rotation) { TransCached()->SetLocalRotation(rotation); }
void MonoBase::SetLocalRotation(const Vector3& euler) { TransCached()->SetLocalEulerAngles(euler); }
// The other two angles are read back from the current rotation. One orientation can be written as
// several Euler triples, so they may differ from the numbers set earlier; set all three together
// when exact angles matter.
void MonoBase::SetRotationX(float x) {
    Vector3 e = GetEulerRotation();
    e.x = x;
    SetRotation(e);
}
void MonoBase::SetRotationY(float y) {
    Vector3 e = GetEulerRotation();
    e.y = y;
    SetRotation(e);
}
void MonoBase::SetRotationZ(float z) {
    Vector3 e = GetEulerRotation();
    e.z = z;
    SetRotation(e);
}
void MonoBase::SetLocalRotationX(float x) {
    Vector3 e = GetLocalEulerRotation();
    e.x = x;
    SetLocalRotation(e);
}
void MonoBase::SetLocalRotationY(float y) {
    Vector3 e = GetLocalEulerRotation();
    e.y = y;
    SetLocalRotation(e);
}
void MonoBase::SetLocalRotationZ(float z) {
    Vector3 e = GetLocalEulerRotation();
    e.z = z;
    SetLocalRotation(e);
}

void MonoBase::SetScale(const Vector3& scale) { TransCached()->SetLocalScale(scale); }
// Forwards to the vector overload, which is therefore the single place where a scale is written.
void MonoBase::SetScale(float x, float y, float z) { SetScale(Vector3(x, y, z)); }
void MonoBase::SetScaleX(float x) {
    Vector3 s = GetScale();
    s.x = x;
    SetScale(s);
}
void MonoBase::SetScaleY(float y) {
    Vector3 s = GetScale();
    s.y = y;
    SetScale(s);
}
void MonoBase::SetScaleZ(float z) {
    Vector3 s = GetScale();
    s.z = z;
    SetScale(s);
}
