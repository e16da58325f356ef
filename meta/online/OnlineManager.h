#pragma once
// Counts the unscaled time since the application started and ticks the online-time systems once per
// second of it. It lives on its own object in the start scene, kept across scene loads, so a level or
// a world change neither refills the pot nor grants a wheel threshold again.

#include <map>
#include <memory>

#include "engine/Component.h"
#include "framework/singleton/MonoSingleton.h"
#include "meta/online/IOnlineSystem.h"
#include "meta/online/OnlineType.h"

class OnlineManager : public MonoSingleton<OnlineManager> {
    KM_COMPONENT(OnlineManager)
public:
    static constexpr const char* TypeFullName = "OnlineManager";
    /// The step every system gets, however long the frame gap was.
    static constexpr float DELTA_TIME = 1.0f;

    /// The system under that key, or null.
    IOnlineSystem* GetOnlineSystem(OnlineType type) const;
    /// Forwards to the keyed system; 0 when it is missing.
    int RegisterOnlineAction(OnlineType type, std::function<void(float)> callback);
    void RemoveOnlineAction(OnlineType type, int token);

    float TimeFromStart() const { return mTimeFromStart; }
    /// The online time of the last tick.
    float LastTickTime() const { return mLastTime; }
    /// Creates both systems (also run by Start; a second call starts them again).
    void Init();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float mTimeFromStart = 0;
    float mLastTime = 0;
    // Ordered by key: the reward pot ticks before the wheel.
    std::map<OnlineType, std::unique_ptr<IOnlineSystem>> mDicCheckOnline;
};
