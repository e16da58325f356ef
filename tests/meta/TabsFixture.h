#pragma once
// The reward tabs' tests run on the main menu's shared fixture, their windows on the window root.
#include "tests/meta/MetaFixture.h"

namespace tabstest {
using namespace metatest;
using TabsFixture = MetaFixture;
}  // namespace tabstest
