#pragma once
// The tutorial's entry point: the record of finished guides, the current guide handler, the start
// checks of both kinds of guide, and the callbacks that wait for the next guide to be recorded.

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/singleton/MonoSingleton.h"
#include "tutorial/GuideDataInfo.h"
#include "tutorial/GuideEnum.h"
#include "tutorial/GuideHandlerBase.h"

class FormGuide;
class FormGuideStep;
class GuideLocalData;
class WorldLevelDataInfo;

/// The tutorial's singleton, placed in the start scene on an object kept for the whole run.
class GuideManager : public MonoSingleton<GuideManager> {
    KM_COMPONENT(GuideManager)
    static constexpr const char* TypeFullName = "GuideManager";
    using Callback = std::function<void()>;

    /// Takes the guide save record and checks the guide tables; called once the save records are loaded.
    void Init();
    /// The guides finished, as the save holds them; null before Init.
    GuideLocalData* GuideLocalDataAgent() const { return mGuideLocalData; }
    /// The handler of the current scene; null before the first preload and once its scene has gone.
    GuideHandlerBase* CurGuideHandler() const { return mCurGuideHandler.Get(); }
    const GuideDataInfo& LastGuideDataInfo() const { return mGuideDataInfo; }

    bool IsInGuide() const;
    void PreLoadGuideHandler(GuideEnum kind, Callback callback);
    void CheckStartGameInsideGuide(int stageId, int levelId, GuideTriggerEnum trigger);
    void CheckStartGameInsideGuide(GuideTriggerEnum trigger);
    void CheckOutsideGuide(UIGuideEnum guideId);
    void StartGameOutsideGuide(UIGuideEnum guideId, Callback callback);
    /// Owner-less: the callback runs at the next recorded guide whatever has gone since.
    void SetGuideOverCallback(Callback callback);
    /// The callback is dropped unrun when `owner` is gone by then.
    void SetGuideOverCallback(Callback callback, const engine::Object* owner);
    bool IsTriggerGameOutsideGuide(UIGuideEnum guideId, const WorldLevelDataInfo* levelNode);
    void GuideOver(int guideId);
    void GuideEnd();
    size_t PendingGuideOverCallbacks() const { return mGuideOverCallback.size(); }

    /// One line per fault in the guide tables (as Init logs them).
    static std::vector<std::string> ValidateGuideData(const FormGuide& guides, const FormGuideStep& steps);

private:
    struct GuideOverCallback {
        Callback Run;
        bool HasOwner = false;
        engine::Ref<engine::Object> Owner;
    };

    bool IsFinished(int guideId) const;
    /// A fresh handler of that kind on a scene object of its own (the old one destroyed at once).
    GuideHandlerBase* MakeHandler(GuideEnum kind);
    /// The guide read last starts on the current handler, else on a new one of that kind once it has
    /// preloaded.
    void StartOnHandler(GuideEnum kind);

    GuideLocalData* mGuideLocalData = nullptr;
    GuideDataInfo mGuideDataInfo;
    engine::Ref<GuideHandlerBase> mCurGuideHandler;
    std::vector<GuideOverCallback> mGuideOverCallback;
};
