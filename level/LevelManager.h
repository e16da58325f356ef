#pragma once
// The running level: one behaviour in the game scene, registered as a scene singleton. It loads the
// stage, owns the level state machine, the tap queue, the pools, the open bills and the combo, and drives
// the level from its frame: one tap task, the rule controller, then the state machine.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/event/OnDragEvent.h"
#include "app/event/OnFingerDownEvent.h"
#include "app/event/OnFingerMoveEvent.h"
#include "app/event/OnFingerUpEvent.h"
#include "app/event/OnTapEvent.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/input/GestureRecognizer.h"
#include "framework/event/IEventHandler.h"
#include "framework/singleton/MonoSingleton.h"
#include "level/fsm/LevelFsmState.h"
#include "level/rules/GameBehaviourController.h"
#include "level/stage/Tile2.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine
class BillEffectItem;
class ComboData;
class CookingMethodDish;
class Content;
class Customer;
class CustomerBill;
class CustomerPool;
class DishManager;
class Food;
class FoodData;
class FoodPool;
class LevelEndInfo;
class LevelFsmManager;
class LevelTaskManagement;
class StageManager;
class UIComboEffect;
class WorldStageDataInfo;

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

    // ------------------------------------------------------------ statics
    /// Stage of the running level; -1 until a level sets it.
    static inline int StageId = -1;
    /// Id of the running level (stage × 100000 + point × 100 + rank); -1 until a level sets it.
    static inline int LevelId = -1;
    /// The rule controller of the running level; made when the level enters Init, dropped on restart.
    static inline std::unique_ptr<GameBehaviourController> mGameController;
    /// True only while the stage editor runs.
    static inline bool IS_EDITOR = false;

    // ------------------------------------------------------------ fields
    std::unique_ptr<LevelFsmManager> LevelStateManager;
    /// Cloned by GetGameCanvas; set in the scene.
    std::shared_ptr<engine::Template> CanvasPrefab;
    std::map<int, engine::Ref<engine::GameObject>> mDicGameCanvas;
    /// Bills flying to the goal and not yet settled.
    std::vector<std::shared_ptr<CustomerBill>> mCustomerBillList;
    engine::Ref<StageManager> StageManagerAgent;
    std::unique_ptr<LevelTaskManagement> TaskManagement;
    std::unique_ptr<CustomerPool> CustomerPoolAgent;
    std::unique_ptr<FoodPool> FoodPoolAgent;
    const ComboData* CurComboData = nullptr;
    int ComboLevel = 0;
    int MaxComboLevel = 0;
    float ComboTime = 0.0f;
    bool IsStopCombo = false;
    int mMaxCombo = 0;
    bool mIsGamePause = false;
    bool mIsGameExit = false;
    bool IsFingerGestureEnable = false;
    bool mIsTouchOverUI = false;
    const WorldStageDataInfo* CurrentWoldStageData = nullptr;
    std::unique_ptr<DishManager> mDishManager;
    std::unique_ptr<LevelEndInfo> LevelEndInfoAgent;
    std::vector<engine::Ref<BillEffectItem>> mUnRecycleBillEffectList;
    std::vector<engine::Ref<UIComboEffect>> mUnRecycleComboEffectList;
    engine::Ref<Content> CurTouchedContent;
    engine::Ref<Content> LastTouchedContent;
    float LastTapTime = -1.0f;
    float DoubleClickInterval = 0.5f;

    // ------------------------------------------------------------ touch
    void OnNotify(Kettlemoor::OnTapEvent& e) override { OnTap(e.Gesture); }
    void OnNotify(Kettlemoor::OnDragEvent& e) override { OnDrag(e.Gesture); }
    void OnNotify(Kettlemoor::OnFingerDownEvent& e) override { OnFingerDown(e.Gesture); }
    void OnNotify(Kettlemoor::OnFingerUpEvent& e) override { OnFingerUp(e.Gesture); }
    void OnNotify(Kettlemoor::OnFingerMoveEvent& e) override { OnFingerMove(e.Gesture); }
    virtual void OnTap(const engine::Gesture&) {}
    virtual void OnDrag(const engine::Gesture&) {}
    /// A finger-down on the stage goes to the areas in area order until one takes it.
    virtual void OnFingerDown(const engine::Gesture& gesture);
    /// A finger-up is offered to every area (the touched station's release is handled once).
    virtual void OnFingerUp(const engine::Gesture& gesture);
    virtual void OnFingerMove(const engine::Gesture&) {}
    virtual bool IsTouchedOnGUI();
    /// A pointer at the current pointer position hits an object on the "UI" layer.
    bool IsPointerOverUIObject() const;
    /// The same at a screen point.
    static bool IsPointerOverUIObject(engine::Vector2 screenPos);

    // ------------------------------------------------------------ run
    /// (Re)starts a level run: combo and bills afresh, then Story and Init.
    void InitGame();
    void ChangeLevelState(LevelFsmState next);
    /// The state machine's state; -1 without one.
    int CurLevelState() const;
    /// Only in Running (not Extra or Revive).
    bool IsGameRunning() const;
    bool IsPauseGame() const { return mIsGamePause; }
    void PauseGame();
    void ResumeGame();
    void RestartGame();
    void AbortGame();
    void ExitGame();
    /// Leaves the level for the main scene at the stage's world (the world on the map, else the first,
    /// when the stage has none).
    void ReturnToMainScene();
    /// One level frame of dt seconds (the engine's per-frame step calls it with its frame time).
    void FrameLoop(float dt);
    /// Every station cooks for dt.
    void ContentsUpdate(float dt);

    // ------------------------------------------------------------ stage
    void TryLoad();
    void Load(const std::string& json);
    virtual void Reload();
    /// Parents a customer's avatar under the stage's "CookRoot", keeping its local placement.
    void AddCharacter(engine::Transform* role);
    Tile2 GetTilePos(const engine::Vector3& worldPos) const;
    engine::Vector3 GetPosByTile(const Tile2& tile) const;
    engine::Vector2 GetTileSize() const;

    // ------------------------------------------------------------ rules
    GameBehaviourController* GetGameBehaviourController() const { return mGameController.get(); }
    GameBehaviourController* CreateGameController();
    bool CanServed(const Food* food) const;
    Customer* GetCustomerServed(const Food* food) const;

    // ------------------------------------------------------------ combo, garbage, bills, effects
    void CalculateCombo(int servedFoodCount, Customer* customer);
    void ShowComboEffect(int comboCount, int comboCoin, const std::string& audioEffect, Customer* customer);
    void RecycleComboEffect(UIComboEffect* effect);
    void ClearAllComboEffect();
    void SendGarbage(const Food* food, Content* station);
    void AddBill(std::shared_ptr<CustomerBill> bill);
    void RemoveBill(const CustomerBill* bill);
    bool IsAllBillClaimed() const { return mCustomerBillList.empty(); }
    void CloseAllCustomerBill();
    void RemoveAllBill() { CloseAllCustomerBill(); }
    void AbortAllCustomerBill();
    CustomerBill* GetFirstBill() const;
    int GetRemainBillScores() const;
    /// Makes the UI item `name` on the effect root and hands it (or null) to the set-up at once.
    void CreateBillEffect(const std::string& name, const std::function<void(engine::GameObject*)>& callback);
    void RecycleBillEffect(BillEffectItem* effect);
    void ClearAllBillEffect();

    // ------------------------------------------------------------ plates
    void RegisterDishContent(Content* content);
    void ResetDishManager();
    bool CanDishFood(const Food* food) const;
    bool HasFoodDished(int foodId) const;
    void DishFood(const Food* food);
    bool SetIngredientFood(const std::vector<int>& inputFoodIdList,
                           const std::function<const FoodData*(int)>& takeOutput);
    void RemoveDishMethod(CookingMethodDish* dish);
    void AddIngredient(const Food*) {}

    // ------------------------------------------------------------ canvases
    /// The canvas clone kept for a sorting order, made on first request.
    engine::GameObject* GetGameCanvas(int order);

    // ------------------------------------------------------------ guide and music
    void PreLoadGuide(std::function<void()> callback);
    void StartGuide();
    void AbortGuide();
    bool IsInGuide() const;
    void StopComboInGuide();
    void CheckGuide();
    void PlayBgMusic();

    /// Seconds of real time the settlement waits for a silent host's interstitial close.
    static constexpr float kInterstitialTimeOut = 30.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* CloneObjCanvas(int order);
    void StopTouchListening();

    bool mIsTouchListening = false;
    /// The stations ContentsUpdate walks this frame, kept so a frame allocates nothing for them.
    std::vector<Content*> mContentsBuffer;
};
