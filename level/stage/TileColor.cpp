/*
 * Gives a blocked tile pure red and a normal one white, both translucent.
 */
#include "level/stage/TileColor.h"

engine::Color TileColor::GetColor(TileState state) {
    const float g = state == TileState::Blocked ? 0.0f : 1.0f - static_cast<float>(state) * 30.0f / 255.0f;
    return {1.0f, g, g, static_cast<float>(ALPHA) / 255.0f};
}
