#pragma once
// Sample-scene behaviours that stand in a scene and do nothing of their own.

#include "engine/Component.h"

class PrototypeCustomerArea : public engine::MonoBehaviour {
    KM_COMPONENT(PrototypeCustomerArea)
};

class PrototypeCustomerService : public engine::MonoBehaviour {
    KM_COMPONENT(PrototypeCustomerService)
};

class RoadPointItem : public engine::MonoBehaviour {
    KM_COMPONENT(RoadPointItem)
};

/// The skeleton sample's placeholder, with no behaviour.
class TestSkeletonEmpty : public engine::MonoBehaviour {
    KM_COMPONENT(TestSkeletonEmpty)
};
