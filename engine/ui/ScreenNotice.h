#pragma once
// A plain notice drawn over everything the game shows, made of the toolkit's own canvas, image and
// text: the one way the engine tells a player something went wrong before any window of the game
// can (a start that cannot go on, saves that will not be kept). It survives scene loads.

#include <string>

namespace engine {

class GameObject;
class Text;

class ScreenNotice {
public:
    enum class Kind {
        Screen,  ///< fills the screen on an opaque panel and takes every tap: the game stops here
        Banner,  ///< a strip along the top; taps go through to the game below
    };

    /// Shows text as a notice of that kind, over every canvas; returns its root object. Each call
    /// makes its own notice (a screen and a banner may both show).
    static GameObject* Show(const std::string& text, Kind kind);

    /// The notice's text component (tests read what is shown).
    static Text* TextOf(GameObject* notice);

    static constexpr const char* ObjectName = "ScreenNotice";
};

}  // namespace engine
