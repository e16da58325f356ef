#pragma once
// What level play asks of the tutorial, which comes later in the build order: the tutorial leaves its
// entry here from its own library. Without it (or without a guide manager) the guide preload answers at once
// and no guide runs.

#include <functional>
#include <memory>
#include <utility>

#include "data/tables/ConfigEnums.h"

class WorldLevelDataInfo;
namespace engine {
class Object;
}

class LevelGuideEntry {
public:
    using Callback = std::function<void()>;
    virtual ~LevelGuideEntry() = default;

    /// `GuideManager.PreLoadGuideHandler(GameInside, callback)`: calls back once.
    virtual void PreLoadGuideHandler(Callback callback) {
        if (callback) callback();
    }
    /// `GuideManager.CheckStartGameInsideGuide(stageId, levelId, trigger)`.
    virtual void CheckStartGameInsideGuide(int stageId, int levelId, GuideTriggerEnum trigger) {
        (void)stageId;
        (void)levelId;
        (void)trigger;
    }
    /// `GuideManager.GuideEnd()`.
    virtual void GuideEnd() {}
    /// `GuideManager.IsInGuide()`.
    virtual bool IsInGuide() const { return false; }
    /// `GuideManager.IsTriggerGameOutsideGuide(guideId, node)`: the out-of-level guide is due for the node.
    virtual bool IsTriggerGameOutsideGuide(int guideId, const WorldLevelDataInfo* node) const {
        (void)guideId;
        (void)node;
        return false;
    }
    /// `GuideManager.CheckOutsideGuide(guideId)`: starts that out-of-level guide.
    virtual void CheckOutsideGuide(int guideId) { (void)guideId; }
    /// `GuideManager.PreLoadGuideHandler(GameOutside, callback)`: calls back once.
    virtual void PreLoadOutsideGuideHandler(Callback callback) {
        if (callback) callback();
    }
    /// `GuideManager.SetGuideOverCallback(callback)`: runs callback when the guide under way ends.
    virtual void SetGuideOverCallback(Callback callback) { (void)callback; }
    /// The same, dropped unrun when `owner` has gone by the time the guide is over.
    virtual void SetOwnedGuideOverCallback(Callback callback, const engine::Object* owner) {
        SetGuideOverCallback(std::move(callback));
        (void)owner;
    }
    /// `GuideManager.StartGameOutsideGuide(guideId, callback)`: callback runs when that guide is over.
    virtual void StartGameOutsideGuide(int guideId, Callback callback) {
        (void)guideId;
        (void)callback;
    }
    /// The same, the callback dropped unrun when `owner` has gone by then.
    virtual void StartOwnedGameOutsideGuide(int guideId, Callback callback, const engine::Object* owner) {
        StartGameOutsideGuide(guideId, std::move(callback));
        (void)owner;
    }

    /// The entry in use (the default until one is set).
    static LevelGuideEntry& Current();
    /// Replaces the entry (null puts the default back) and hands the previous one back.
    static std::unique_ptr<LevelGuideEntry> Set(std::unique_ptr<LevelGuideEntry> entry);
};
