#pragma once
// What the game states and start-up call of level play, the meta game and the tutorial. Those parts of
// the game come after this layer and cannot be named here; each leaves its entry from its own library
// (SceneEntries::SetLevel ... in a static initialiser). Until one does, the defaults below answer that
// the part is not there, so the shell runs as far as the game that exists.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FoodData;
class WorldStageDataInfo;

/// Level play while the game scene is loaded: the level manager and what its preload steps touch.
class LevelEntry {
public:
    using Callback = std::function<void()>;
    virtual ~LevelEntry() = default;

    /// `LevelManager.Instance` exists.
    virtual bool HasLevelManager() const { return false; }
    /// The level manager's `StageManagerAgent` exists.
    virtual bool HasStageManager() const { return false; }
    /// `StageManagerAgent.IsStageLoaded`.
    virtual bool IsStageLoaded() const { return false; }
    /// `LevelManager.PreLoadGuide(callback)`: calls callback once, before it returns.
    virtual void PreLoadGuide(Callback callback);
    /// `CustomerPoolAgent.Preload(callback)`: calls callback once, before it returns.
    virtual void PreloadCustomers(Callback onLoadedCallback);
    /// `CurrentWoldStageData`, or null.
    virtual const WorldStageDataInfo* CurrentWoldStageData() const { return nullptr; }
    /// `FoodPoolAgent.PreLoadFoodIcon(foodDataList, loadCount, callback)`.
    virtual void PreLoadFoodIcon(const std::vector<FoodData>* foodDataList, int loadCount, Callback callback);
    /// `FoodPoolAgent.PreloadFoodGroup(count, callback)`.
    virtual void PreloadFoodGroup(int count, Callback callback);
    /// The food pool's flags.
    virtual bool StartPreLoadFoodIcon() const { return false; }
    virtual bool PreLoadFoodIconOver() const { return false; }
    virtual bool StartPreLoadFoodGroup() const { return false; }
    virtual bool PreLoadFoodGroupOver() const { return false; }
    /// `LevelStateManager.StateExit()`; false when there is no level state machine to stop.
    virtual bool StopLevelStateMachine() { return false; }
    /// `LevelManager.InitGame()`.
    virtual void InitGame();
};

/// The meta game while the main scene is loaded: the world-map manager.
class WorldMapEntry {
public:
    using Callback = std::function<void()>;
    virtual ~WorldMapEntry() = default;

    /// `WorldMapManager.Instance` exists.
    virtual bool HasWorldMapManager() const { return false; }
    /// `WorldMapManager.Init()`.
    virtual void Init();
    /// `WorldMapManager.PreLoadGuide(callback)`: calls callback once, before it returns.
    virtual void PreLoadGuide(Callback callback);
    /// `MapController.WorldId`; nothing when there is no map controller.
    virtual std::optional<int> MapControllerWorldId() const { return std::nullopt; }
};

/// The tutorial at start-up.
class GuideEntry {
public:
    virtual ~GuideEntry() = default;
    /// `GuideManager.Instance.Init()`; false when there is no guide manager.
    virtual bool InitGuideManager() { return false; }
};

/// Where the entries are left; each slot holds its default until its owner sets it.
class SceneEntries {
public:
    static LevelEntry& Level();
    static WorldMapEntry& WorldMap();
    static GuideEntry& Guide();

    /// Replace an entry (null puts the default back); the previous one is handed back, so a test can
    /// put it back afterwards.
    static std::unique_ptr<LevelEntry> SetLevel(std::unique_ptr<LevelEntry> entry);
    static std::unique_ptr<WorldMapEntry> SetWorldMap(std::unique_ptr<WorldMapEntry> entry);
    static std::unique_ptr<GuideEntry> SetGuide(std::unique_ptr<GuideEntry> entry);
};
