/*
 * Registers the TestStage component, with StageManager as its base type.
 */
#include "tests/level/LevelFixture.h"

#include "engine/TypeRegistry.h"

namespace leveltest {
KM_REGISTER_COMPONENT(TestStage, StageManager)
}
