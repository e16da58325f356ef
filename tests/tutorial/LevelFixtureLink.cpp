// The level tests' fixture, for the in-level guide tests.
#include "tests/level/LevelFixture.cpp"  // NOLINT(bugprone-suspicious-include)
