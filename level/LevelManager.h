#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/event/OnDragEvent.h"
#include "app/event/OnFingerDownEvent.h"
#include "app/event/OnFingerMoveEvent.h"
#include "app/event/OnFingerUpEvent.h"
#include "app/event/OnTapEvent.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/event/IEventHandler.h"
#include "framework/singleton/MonoSingleton.h"
#include "level/rules/GameBehaviourController.h"
#include "level/stage/Tile2.h"

class StageManager;
class LevelTaskManagement;
class FoodPool;
class Food;
class FoodData;
class DishManager;
class Content;
class CookingMethodDish;
class Customer;
class WorldStageDataInfo;

/// The running level's scene singleton, made with the game scene and gone with it.
class LevelManager : public MonoSingleton<LevelManager>,
                     public IEventHandler<Kettlemoor::OnTapEvent>,
                     public IEventHandler<Kettlemoor::OnDragEvent>,
                     public IEventHandler<Kettlemoor::OnFingerDownEvent>,
                     public IEventHandler<Kettlemoor::OnFingerUpEvent>,
                     public IEventHandler<Kettlemoor::OnFingerMoveEvent> {
    KM_COMPONENT(LevelManager)
    static constexpr const char* TypeFullName = "LevelManager";

    LevelManager();
    ~LevelManager() override;

    /// Stage of the running level; -1 until a level sets it.
    static inline int StageId = -1;
    /// Id of the running level (stage × 100000 + point × 100 + rank); -1 until a level sets it.
    static inline int LevelId = -1;
    /// Rule controller of the running level.
    static inline std::unique_ptr<GameBehaviourController> mGameController;
    /// True only while the stage editor runs.
    static inline bool IS_EDITOR = false;
    /// Whether a guide runs now; the tutorial sets it (nothing set: no guide).
    static inline std::function<bool()> IsInGuideHook;

    engine::Ref<StageManager> StageManagerAgent;
    std::unique_ptr<LevelTaskManagement> TaskManagement;
    std::unique_ptr<FoodPool> FoodPoolAgent;
    std::unique_ptr<DishManager> mDishManager;
    /// The level's stage in the world data; null until the scene start finds it.
    WorldStageDataInfo* CurrentWoldStageData = nullptr;

    bool mIsGamePause = false;
    bool mIsGameExit = false;
    bool IsFingerGestureEnable = true;
    bool mIsTouchOverUI = false;
    engine::Ref<Content> CurTouchedContent;
    engine::Ref<Content> LastTouchedContent;
    float LastTapTime = -1;
    float DoubleClickInterval = 0.5f;

    // --- level control
    void PauseGame();
    void ResumeGame();
    /// Replay in place: the tap queue is emptied, then every station is reset from the save record.
    void RestartGame();
    bool IsPauseGame() const { return mIsGamePause; }
    /// Every stage area's station updates, in area order.
    void ContentsUpdate(float dt);

    // --- stage
    void TryLoad();
    void Load(const std::string& json);
    virtual void Reload();
    Tile2 GetTilePos(const engine::Vector3& worldPos) const;
    engine::Vector3 GetPosByTile(const Tile2& tile) const;
    engine::Vector2 GetTileSize() const;

    // --- customers
    bool CanServed(const Food* food) const;
    Customer* GetCustomerServed(const Food* food) const;
    GameBehaviourController* GetGameBehaviourController() const { return mGameController.get(); }

    // --- garbage
    void SendGarbage(const Food* food, Content* station);

    // --- plates
    void RegisterDishContent(Content* content);
    void ResetDishManager();
    bool CanDishFood(const Food* food) const;
    bool HasFoodDished(int foodId) const;
    void DishFood(const Food* food);
    bool SetIngredientFood(const std::vector<int>& inputFoodIdList,
                           const std::function<const FoodData*(int)>& takeOutput);
    void RemoveDishMethod(CookingMethodDish* dish);
    void AddIngredient(const Food*) {}

    // --- touch
    void OnNotify(Kettlemoor::OnTapEvent& e) override { OnTap(e.Gesture); }
    void OnNotify(Kettlemoor::OnDragEvent& e) override { OnDrag(e.Gesture); }
    void OnNotify(Kettlemoor::OnFingerDownEvent& e) override { OnFingerDown(e.Gesture); }
    void OnNotify(Kettlemoor::OnFingerUpEvent& e) override { OnFingerUp(e.Gesture); }
    void OnNotify(Kettlemoor::OnFingerMoveEvent& e) override { OnFingerMove(e.Gesture); }
    virtual void OnTap(const engine::Gesture&) {}
    virtual void OnDrag(const engine::Gesture&) {}
    virtual void OnFingerDown(const engine::Gesture& gesture);
    virtual void OnFingerUp(const engine::Gesture& gesture);
    virtual void OnFingerMove(const engine::Gesture&) {}
    /// A pointer at the current pointer position hits an object on the "UI" layer.
    bool IsPointerOverUIObject() const;
    /// The same at a given screen point.
    static bool IsPointerOverUIObject(engine::Vector2 screenPos);
    virtual bool IsTouchedOnGUI() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StopListening();
    engine::Vector3 ScreenToStage(const engine::Gesture& gesture) const;
    bool mIsListening = false;
};
