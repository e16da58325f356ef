/*
 * Places a transform under a parent or returns parts of its placement to neutral values.
 */
#include "framework/base/TransformExtension.h"

using engine::Quaternion;
using engine::Vector3;

void TransformExtension::ChangeParent(engine::Transform* t, engine::Transform* parent, bool resetMat) {
    if (!t) return;
    // Re-parenting has to come before the reset: keeping the world placement rewrites the local
    // values, which would undo a reset done earlier.
    t->SetParent(parent, true);
    if (!resetMat) return;
    t->SetLocalScale(Vector3(1, 1, 1));
    t->SetLocalEulerAngles(Vector3(0, 0, 0));
    t->SetLocalPosition(Vector3(0, 0, 0));
}

void TransformExtension::Reset(engine::Transform* t) {
    if (!t) return;
    t->SetLocalScale(Vector3(1, 1, 1));
    t->SetLocalRotation(Quaternion::identity());
    t->SetLocalPosition(Vector3(0, 0, 0));
}

void TransformExtension::ResetPositionZ(engine::Transform* t) {
    if (!t) return;
    Vector3 p = t->localPosition();
    p.z = 0;
    t->SetLocalPosition(p);
}

void TransformExtension::SetPositionY(engine::Transform* t, float y) {
    Vector3 p = t->position();
    p.y = y;
    t->SetPosition(p);
}
