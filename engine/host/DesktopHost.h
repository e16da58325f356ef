#pragma once
// The host the desktop build runs under: it plays the phone host's part so the game is fully
// playable without one. Advertisements "load" a moment after they are asked for and report ready
// (or fail, with --ads=nofill); showing one takes a second, then reports the reward (unless
// --reward=skip) and the close, framed by the other-activity messages a phone sends around a
// full-screen advertisement. The splash and analytics calls are written to the log. Shortly after
// start it sends the launch message the game waits for before it leaves its splash.
//
// Its clocks run on the frame loop's unscaled time, so a paused game (time scale 0) still gets
// its advertisement closed, and tests step it frame by frame.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/HostBridge.h"
#include "engine/input/EngineHookSlot.h"

namespace engine {

/// How the desktop host behaves; the desktop main fills it from the command line.
struct DesktopHostOptions {
    bool adsFill = true;                  // --ads=fill|nofill
    bool grantReward = true;              // --reward=grant|skip
    float loadDelay = 0.5f;               // seconds from a load request to ready (or failure)
    float showDuration = 1.0f;            // seconds an advertisement stays on screen
    float launchDelay = 0.5f;             // seconds from start to the launch message
    std::string receiver = "SSPManager";  // the scene object the messages are addressed to
};

class DesktopHost : public HostBridge {
public:
    using Options = DesktopHostOptions;

    /// Reads one command-line option it knows ("--ads=...", "--reward=..."). Returns false for an
    /// option that is not its own; a bad value sets `error` and returns true.
    static bool ParseOption(std::string_view arg, Options& options, std::string& error);

    explicit DesktopHost(Options options = {});
    ~DesktopHost() override;

    bool CallBool(const std::string& method, const HostArgs& args = {}) override;
    std::string CallString(const std::string& method, const HostArgs& args = {}) override;
    void CallVoid(const std::string& method, const HostArgs& args = {}) override;

    const Options& options() const { return options_; }
    /// Advances the host's clocks (the frame loop calls it at each input step).
    void Update(float unscaledDt);

private:
    enum AdKind { Interstitial, Reward, AppOpen, Banner, KindCount };
    struct Ad {
        bool loaded = false;
        bool loading = false;
        bool showing = false;
    };
    struct Timer {
        float remaining;
        std::function<void()> action;
    };

    void Handle(const std::string& method, const HostArgs& args);
    void StartLoad(AdKind kind);
    void Show(AdKind kind);
    void Post(const std::string& method, const std::string& argument = "");
    void After(float seconds, std::function<void()> action);
    void Attach();

    Options options_;
    Ad ads_[KindCount];
    std::vector<Timer> timers_;
    EngineHookSlot hook_;
    std::shared_ptr<DesktopHost*> self_;  // the frame hook reaches the host through this
    HostBridge* previous_ = nullptr;
};

}  // namespace engine
