#pragma once

#include "framework/singleton/MonoSingleton.h"

class GuideLocalData;

/// The tutorial's singleton, placed in the start scene on an object kept for the whole run.
class GuideManager : public MonoSingleton<GuideManager> {
    KM_COMPONENT(GuideManager)
    static constexpr const char* TypeFullName = "GuideManager";

    /// Takes the guide save record; called once the save records are loaded.
    void Init();
    /// The guides finished, as the save holds them; null before Init.
    GuideLocalData* GuideLocalDataAgent() const { return mGuideLocalData; }

private:
    GuideLocalData* mGuideLocalData = nullptr;
};
