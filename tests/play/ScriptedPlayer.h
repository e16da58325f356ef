#pragma once
// A player made of code for whole-level runs: it taps stage areas, plates and customers as a finger
// does (touches through engine input and the gesture layer) and presses window buttons as a finger
// does (pointer events through the event system at the button's centre, so a mask or a window over
// the button takes the press). A button that is not on top fails the test, naming it, unless pressed
// through TryPress. On top of that, PlayToWin serves what the customers order and Idle taps nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/UIRootType.h"
#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class Content;
class Customer;
class Food;
class LevelResult;
class StageManager;
class Window;
enum class LevelFsmState : int;

namespace play {

class ScriptedPlayer {
public:
    using Stepper = std::function<void()>;
    /// `step` advances the game one frame at the fixed step.
    explicit ScriptedPlayer(Stepper step);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // ------------------------------------------------------------ time
    void Frames(int frames);
    void Seconds(float seconds);
    /// Steps until the condition holds; false when it did not within the frame budget.
    bool WaitFor(const std::function<bool()>& condition, int maxFrames);
    int FramesPlayed() const { return frames_; }

    // ------------------------------------------------------------ the stage
    /// A finger's tap on the station of the area (three frames).
    void TapArea(int areaId);
    /// Two taps a frame apart on the area's station: the gesture layer's double tap.
    void DoubleTapArea(int areaId);
    /// A tap on one station (a plate of a group, say) at its position.
    void TapContent(const Content* content);
    void TapCustomer(const Customer* customer);
    void TapWorld(const engine::Vector3& world);

    // ------------------------------------------------------------ windows
    /// The open window of that name on the root, or null.
    static Window* OpenWindow(UIRootType root, const std::string& uiName);
    /// The active button object named `field` in the open window, or null.
    static engine::Button* FindButton(UIRootType root, const std::string& uiName, const std::string& field);
    /// Whether a press at the button's centre reaches it (nothing above it takes the pointer).
    static bool IsOnTop(const engine::Button* button);
    /// The path of the front-most object at the button's centre.
    static std::string TopAt(const engine::Button* button);
    /// Presses the button of the open window once it is on top (waiting out a show clip); fails the
    /// test, naming it, when it is missing or stays covered.
    void Press(UIRootType root, const std::string& uiName, const std::string& field);
    /// Presses at the button's centre whatever covers it; false when it is missing or not on top.
    bool TryPress(UIRootType root, const std::string& uiName, const std::string& field, bool step = true);
    /// Presses at the button's centre with another pointer in the same frame (nothing is stepped).
    static void InjectPress(const engine::Button* button, int pointerId);

    // ------------------------------------------------------------ readers
    static LevelFsmState LevelState();
    /// The level is being played: running, or going on after an extra chance or a revive.
    static bool LevelRunning();
    static LevelResult* Sheet();
    /// The names of the open windows of a root.
    static std::vector<std::string> OpenWindows(UIRootType root);
    static StageManager* Stage();

    // ------------------------------------------------------------ playing
    /// One decision of a player who wants to win: serve a done dish or drink a waiting customer ordered,
    /// else throw burnt food away, else top or plate or start what the oldest orders lack (the recipes
    /// read from the stations' method rows, so any stage plays), else wait a frame.
    void PlayStep();
    /// PlayStep until the level stops running or the budget (seconds of game time) is spent.
    void PlayToWin(float maxSeconds = 300);
    /// Taps nothing until the level stops running or the budget is spent.
    void Idle(float maxSeconds = 300);

    /// How many customers were seen on stage so far.
    int SeenCustomers() const { return static_cast<int>(seen_.size()); }

private:
    void NoteCustomers();
    /// What one decision reads, kept between decisions so a step allocates nothing once warm.
    struct Scratch;
    Stepper step_;
    std::unique_ptr<Scratch> scratch_;
    int frames_ = 0;
    // Watched, not held: a customer must go with its level.
    std::vector<std::weak_ptr<Customer>> seen_;
};

}  // namespace play
