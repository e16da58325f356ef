/*
 * Slides a UI background and a stage between two positions on key presses. Start works out how far
 * the stage must travel by carrying two UI marks through the screen into the main camera's world,
 * and Update starts the tweens towards the chosen end.
 */
#include "tools/samples/TestPosChange.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

KM_REGISTER_COMPONENT(TestPosChange, engine::MonoBehaviour, TransUIBg, TransStage, TransUIFrom, TransUITo, UICamera)

namespace {

std::string Text(const engine::Vector3& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

}  // namespace

void TestPosChange::Awake() {
    if (engine::Transform* stage = TransStage.Get()) mStageBasePos = stage->position();
    // The target begins equal to the base, so if Start cannot measure the marks, both keys send
    // the stage to its own height.
    mStageTargetPos = mStageBasePos;
}

void TestPosChange::Start() {
    mMainCamera = engine::Camera::main();
    engine::Camera* ui = UICamera.Get();
    engine::Camera* main = mMainCamera.Get();
    if (ui && main && TransUIFrom && TransUITo) {
        // The two cameras share only screen space, so each mark goes from UI world to screen and
        // then to main camera world.
        const engine::Vector3 fromScreen = ui->WorldToScreenPoint(TransUIFrom->position());
        const engine::Vector3 fromWorld = main->ScreenToWorldPoint(fromScreen);
        const engine::Vector3 toScreen = ui->WorldToScreenPoint(TransUITo->position());
        const engine::Vector3 toWorld = main->ScreenToWorldPoint(toScreen);
        engine::Log::Info("baseUIFromScreenPos: " + Text(fromScreen));
        engine::Log::Info("baseUIFromWorldPos: " + Text(fromWorld));
        engine::Log::Info("baseUIToScreenPos: " + Text(toScreen));
        engine::Log::Info("baseUIToWorldPos: " + Text(toWorld));
        // Only the height difference counts: marks at world heights -2 and 3 lift a stage based at
        // 1 to a target of 6.
        mStageTargetPos = mStageBasePos + engine::Vector3{0, toWorld.y - fromWorld.y, 0};
    } else {
        engine::Log::Warning("TestPosChange: a camera or a UI mark is missing; the stage stays put");
    }
    const std::vector<int> part = {2, 3};
    const std::set<int> whole = {1, 2, 3, 4, 5};
    // Tests whether part lies wholly in whole; 2 and 3 are both there, so it logs True.
    const bool inside = std::all_of(part.begin(), part.end(), [&whole](int v) { return whole.count(v) > 0; });
    engine::Log::Info(inside ? "True" : "False");
}

void TestPosChange::Update() {
    const bool up = engine::Input::GetKeyDown(engine::KeyCode::C);
    const bool down = engine::Input::GetKeyDown(engine::KeyCode::B);
    if (!up && !down) return;
    // C wins when both keys go down in one frame.
    engine::Transform* mark = (up ? TransUITo : TransUIFrom).Get();
    if (TransUIBg && mark) engine::Tween::LocalMoveY(TransUIBg.Get(), mark->localPosition().y, MoveTime);
    if (TransStage) engine::Tween::MoveY(TransStage.Get(), (up ? mStageTargetPos : mStageBasePos).y, MoveTime);
}
