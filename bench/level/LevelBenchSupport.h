#pragma once
// What the level benchmarks share: a scratch copy of the shipped assets and the game brought up to a
// level of the first world, at the fixed 1/60 s step.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/host/ScriptedHost.h"
#include "level/stage/StageManager.h"

namespace levelbench {

/// A stage without a layout: nothing requested, so every station has arrived.
class LayoutlessStage : public StageManager {
    KM_COMPONENT(LayoutlessStage)
};

/// The shipped assets copied to a scratch folder (removed with it), with a plain template for any level
/// window that has none.
class BenchAssets {
public:
    explicit BenchAssets(const std::string& name);
    ~BenchAssets();
    BenchAssets(const BenchAssets&) = delete;
    BenchAssets& operator=(const BenchAssets&) = delete;

    /// Rewrites one JSON asset of the copy.
    void Edit(const std::string& path, const std::function<void(nlohmann::json&)>& edit);
    /// The game reads its resources from the copy, and its log stays quiet.
    void Use() const;

private:
    std::filesystem::path root_;
};

/// The game, on `assets`, from its start scene into `levelId` of `stageId`, waiting in Init for its goal
/// window; with `layoutless` the stage is one without stations.
class BenchGame {
public:
    BenchGame(const BenchAssets& assets, int stageId, int levelId, bool layoutless);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    void Tick(int frames);

private:
    engine::ScriptedHost host_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace levelbench
