#pragma once
// The pooled drawing of a level node: its state for the animator, its sub-level marks, the locked and
// completed looks, and the parts of the after-level sequence it prepares when it is set up.

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/base/MonoBase.h"
#include "meta/map/point/RankItem.h"

class LevelData;
class WorldLevelDataInfo;

class LevelPointItem : public MonoBase {
    KM_COMPONENT(LevelPointItem)
    static constexpr const char* TypeFullName = "LevelPointItem";

    enum class LevelPointState : int {
        Default = 0,
        Locked = 1,
        Normal_Dynamic = 2,
        Normal_Static = 3,
        Complete = 4,
        ShowLock = 5,
        ShowNormal_Dynamic = 6,
    };
    using Action = std::function<void()>;
    using Anime = std::function<void(Action)>;
    /// How long the sequence waits for the unlock clip's end before it goes on without it.
    static constexpr float UnlockClipTimeout = 2.0f;

    engine::Ref<engine::Animator> AnimatorController;
    std::vector<engine::Ref<RankItem>> RankItemList;
    engine::Ref<engine::GameObject> ObjLocked;
    engine::Ref<engine::GameObject> ObjComplete;
    engine::Ref<engine::Text> TxtLevel;

    const WorldLevelDataInfo* LevelDataInfo() const { return mLevelDataInfo; }
    LevelPointState CurLevelState() const { return mCurLevelState; }
    /// The looks' own flags.
    bool IsLocked() const { return ObjLocked && ObjLocked->activeSelf(); }
    bool IsCompleted() const { return ObjComplete && ObjComplete->activeSelf(); }
    void SetIsLocked(bool value);
    void SetIsCompleted(bool value);

    void Init(const WorldLevelDataInfo* levelDataInfo, bool isEventTrigger);
    void SetState(LevelPointState levelState);
    /// Back to the pool: state Default, prepared animations dropped, a waiting continuation run.
    void Reset();
    void OnClickSelected();
    engine::Button* BtnSelected() const { return mBtnSelected.Get(); }

    // The after-level sequence.
    bool HasJustPlayLevelPointAnime() const { return static_cast<bool>(mJustLevelPassedAnime); }
    bool HasUnlockLevelPointAnime() const { return static_cast<bool>(mUnlockLevelPointAnime); }
    void ShowJustPlayLevelPointEffect(Action callback);
    void ShowUnlockNextLevelPointEffect(Action callback);
    Anime SetJustPlayLevelPointAnime(RankItem* justPlayRank, const LevelData* justPlayLevelData, int index);
    Anime SetUnlockLevelPointAnime();
    Action CheckUnlockNextLevelPoint(Action callback, int index);
    Action CheckCollectKey(Action callback, RankItem* justPlayRank, const LevelData* justPlayLevelData);
    /// Clip events of the node's animator.
    void OnShowNormalStateEnd();
    void OnPlayUnlockSoundEffect();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HideAllRanks();
    /// The sub-levels of the node (the marks past them stay hidden).
    int SubLevelCount() const;
    engine::Routine UnlockClipTimeoutRoutine(int serial);

    engine::Ref<engine::Button> mBtnSelected;
    const WorldLevelDataInfo* mLevelDataInfo = nullptr;
    Anime mJustLevelPassedAnime;
    Anime mUnlockLevelPointAnime;
    Action mUnlockLevelPointEndCallback;
    int mUnlockSerial = 0;
    LevelPointState mCurLevelState = LevelPointState::Default;
    int mHashId_AnimeState = engine::Animator::StringToHash("state");
};
