#pragma once
// The stage editor's tool state machine: one state object per tool, touches and frames forwarded
// to the current one.

#include <map>
#include <memory>

#include "engine/Math.h"
#include "engine/input/GestureRecognizer.h"
#include "tools/editor/StageEditData.h"

class LevelEditorManager;
class StageEditorStateFsmManager;

class StageEditorStateBase {
public:
    StageEditorStateBase(StageEditorStateFsmManager* fsm, LevelEditorManager* editor)
        : mFsmManager(fsm), mLevelEditorManager(editor) {}
    virtual ~StageEditorStateBase() = default;

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual void OnLongPress() {}
    virtual void OnFingerDown(const engine::Gesture& gesture);
    virtual void OnFingerUp(const engine::Gesture& gesture);
    virtual void OnFingerMove(const engine::Gesture&) {}
    virtual void Refresh() {}
    virtual MouseDragger* FindSelectedProtoType(const engine::Vector3&) { return nullptr; }
    virtual void OnTap(const engine::Gesture&) {}
    virtual void OnDrag(const engine::Gesture& gesture);

protected:
    StageEditData* EditData() const;
    /// The touch's world position by the game camera.
    engine::Vector3 WorldOf(const engine::Gesture& gesture) const;

    StageEditorStateFsmManager* mFsmManager;
    LevelEditorManager* mLevelEditorManager;
};

class EditorIdleState : public StageEditorStateBase {
    using StageEditorStateBase::StageEditorStateBase;
};
class EditorCustomerState : public StageEditorStateBase {
    using StageEditorStateBase::StageEditorStateBase;
};
class EditorPlayState : public StageEditorStateBase {
    using StageEditorStateBase::StageEditorStateBase;
};
class EditorPrepareState : public StageEditorStateBase {
    using StageEditorStateBase::StageEditorStateBase;
};
class EditorTileState : public StageEditorStateBase {
    using StageEditorStateBase::StageEditorStateBase;
};

/// Sets the customers' entry and exit tiles of one in/out pair.
class EditorInOutState : public StageEditorStateBase {
public:
    using StageEditorStateBase::StageEditorStateBase;
    void OnEnter() override { Refresh(); }
    void OnExit() override { Clean(); }
    void Refresh() override;
    void OnTap(const engine::Gesture& gesture) override;
    void Clean();
};

/// Selects, drags and nudges the stations' areas.
class EditorAreaState : public StageEditorStateBase {
public:
    static constexpr int NudgeFrames = 20;
    using StageEditorStateBase::StageEditorStateBase;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void Refresh() override;
    MouseDragger* FindSelectedProtoType(const engine::Vector3& worldPos) override;
    void OnTap(const engine::Gesture& gesture) override;
    void OnDrag(const engine::Gesture& gesture) override;

private:
    AreaEditorData* Data() const;
    void Clean();
    void RemoveItemAt(size_t index);
};

class StageEditorStateFsmManager {
public:
    explicit StageEditorStateFsmManager(LevelEditorManager* editor);
    /// None or the current state: nothing. An unregistered state: its error line, after the old
    /// state's exit; the old one stays current with its updates held until the next good change.
    void ChangeState(StageEditorState next, std::shared_ptr<StageEditData> data);
    void OnUpdate();
    StageEditorStateBase* CurFsm() const { return mCurFsm; }
    StageEditorState CurState() const { return mCurState; }
    bool CanUpdate() const { return mCanUpdate; }
    /// Drops a state (a test's way to reach the unregistered case).
    void Unregister(StageEditorState state) { mDicState.erase(state); }

private:
    std::map<StageEditorState, std::unique_ptr<StageEditorStateBase>> mDicState;
    StageEditorStateBase* mCurFsm = nullptr;
    StageEditorState mCurState = StageEditorState::None;
    bool mCanUpdate = false;
    LevelEditorManager* mLevelEditorManager;
};
