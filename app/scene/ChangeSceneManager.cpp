#include "app/scene/ChangeSceneManager.h"

#include <utility>

#include "app/audio/AudioManager.h"
#include "app/ui/UIManager.h"
#include "app/window/UILoading.h"
#include "data/config/ConStr.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/twod/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/ConStrUI.h"

KM_REGISTER_COMPONENT(ChangeSceneManager, engine::MonoBehaviour)

namespace {

void ResetUIConfig() {
    if (UIManager* ui = UIManager::Current()) ui->ResetUIConfig(engine::Camera::main());
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void ChangeSceneManager::SingletonAwake() {
    // The loading window stays registered for the whole run, since this manager lives as long.
    if (UIManager* ui = UIManager::Instance()) ui->Register<UILoading>(UIRootType::Loading, ConStrUI::LoadingPanel);
}

void ChangeSceneManager::OnDestroy() {
    StopAllCoroutines();
    mSwitch = {};
    mSwitchRunning = false;
    mAsync.reset();
    if (UIManager* ui = UIManager::Current()) ui->UnRegister(UIRootType::Loading, ConStrUI::LoadingPanel);
}

// ---------------------------------------------------------------- switches

std::string ChangeSceneManager::GetSceneName(GameFsmState state) {
    switch (state) {
        case GameFsmState::Login:
            return ConStr::LoginScene;
        case GameFsmState::MainScene:
            return ConStr::MainScene;
        case GameFsmState::Gameing:
            return ConStr::GameScene;
        case GameFsmState::Updating:
        case GameFsmState::MapUpdating:
            return "";
        default:
            break;
    }
    engine::Log::Error(std::string("下一个状态没有对应的场景：") + GameFsmStateName(state));
    return "";
}

void ChangeSceneManager::ChangeNextScene(const std::string& sceneName, ProgressStep onProgress, Callback onFinished,
                                         ProgressStep onPostProgress, Callback onPostFinished, bool showLoading) {
    if (showLoading) {
        engine::Log::Info("TODO: 显示转圈等待的 ui");
        engine::Log::Info("加载完成后隐藏转圈等待的 ui");
        UIManager* ui = UIManager::Instance();
        Window* window = ui ? ui->OpenWindow(UIRootType::Loading, ConStrUI::LoadingPanel, true, {}) : nullptr;
        if (auto* loading = dynamic_cast<UILoading*>(window)) {
            // Runs at once: the switch starts in this call while the show animation has only begun.
            loading->RegisterShowEndCallback([this, sceneName, onProgress, onFinished, onPostProgress, onPostFinished,
                                              loading] {
                StartSwitch(SwitchRoutine(sceneName, onProgress, onFinished, onPostProgress, onPostFinished, loading));
            });
            return;
        }
    }
    StartSwitch(SwitchRoutine(sceneName, std::move(onProgress), std::move(onFinished), std::move(onPostProgress),
                              std::move(onPostFinished), nullptr));
}

void ChangeSceneManager::ChangeNextSceneDirect(const std::string& nextSceneName) {
    StartSwitch(DirectRoutine(nextSceneName));
}

void ChangeSceneManager::StartSwitch(engine::Routine routine) {
    if (mSwitch) {
        // The earlier switch is replaced; whatever it left in mAsync is completed by the new one.
        StopCoroutine(mSwitch);
        mSwitch = {};
    }
    const uint64_t generation = ++mSwitchGeneration;
    mSwitchRunning = true;
    engine::Coroutine started = StartCoroutine(std::move(routine));
    // A routine that ran to its end inside the start call has already cleared the running mark.
    if (mSwitchRunning && generation == mSwitchGeneration) mSwitch = started;
}

void ChangeSceneManager::StopSwitch() {
    if (!mSwitchRunning && !mSwitch) return;
    if (mSwitch) StopCoroutine(mSwitch);
    mSwitch = {};
    mSwitchRunning = false;
    ++mSwitchGeneration;  // a routine still unwinding no longer owns the marks
    if (UIManager* ui = UIManager::Current()) ui->CloseWindow(UIRootType::Loading, ConStrUI::LoadingPanel, true, false);
}

void ChangeSceneManager::EndSwitch(uint64_t generation) {
    if (generation != mSwitchGeneration) return;  // replaced: the newer switch owns the marks
    mSwitchRunning = false;
    mSwitch = {};
}

UILoading* ChangeSceneManager::Live(UILoading* loading) {
    if (!loading) return nullptr;
    UIManager* ui = UIManager::Current();
    return ui && ui->FindWindow(UIRootType::Loading, ConStrUI::LoadingPanel) == loading ? loading : nullptr;
}

void ChangeSceneManager::SetBar(UILoading* loading, float value) {
    if (UILoading* live = Live(loading)) live->SetLoadingProgress(value);
}

std::function<bool()> ChangeSceneManager::IsDone(const engine::AsyncOperation* op) {
    return [op] { return op->isDone(); };
}

engine::Routine ChangeSceneManager::SwitchRoutine(std::string sceneName, ProgressStep onProgress, Callback onFinished,
                                                  ProgressStep onPostProgress, Callback onPostFinished,
                                                  UILoading* loading) {
    const uint64_t generation = mSwitchGeneration;
    // 1. An operation left pending (by a switch this one replaced) is completed first.
    if (mAsync) {
        mAsync->SetAllowSceneActivation(true);
        const std::shared_ptr<engine::AsyncOperation> pending = mAsync;
        if (!pending->isDone()) {
            const std::function<bool()> done = IsDone(pending.get());
            co_await engine::WaitUntil(done);
        }
        mAsync.reset();
    }

    // 2. Through the empty scene, so the old scene's objects are gone before the new one loads.
    if (!sceneName.empty()) {
        const std::shared_ptr<engine::AsyncOperation> empty = engine::SceneManager::LoadSceneAsync(ConStr::EmptyScene);
        mAsync = empty;
        if (!empty->isDone()) {
            const std::function<bool()> done = IsDone(empty.get());
            co_await engine::WaitUntil(done);
        }
        mAsync.reset();
        ResetUIConfig();
        if (AudioManager* audio = AudioManager::Instance()) audio->StopAllAudioEffect();
        const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
        mAsync = load;
        load->SetAllowSceneActivation(!onProgress);

        // 3. Load progress: the first half of the bar when a post-load step follows.
        int counter = 0;
        if (onProgress) {
            counter = onProgress(0);
            SetBar(loading, counter / 200.0f);
            co_await engine::WaitForNextFrame();
            while (counter < 100) {
                counter = onProgress(counter);
                SetBar(loading, counter / 200.0f);
                co_await engine::WaitForNextFrame();
            }
            load->SetAllowSceneActivation(true);
            if (!load->isDone()) {
                const std::function<bool()> done = IsDone(load.get());
                co_await engine::WaitUntil(done);
            }
        } else {
            while (!load->isDone()) {
                if (counter < 100) counter += 10;
                SetBar(loading, onPostProgress ? counter / 200.0f : counter / 100.0f);
                co_await engine::WaitForEndOfFrame();
            }
            SetBar(loading, onPostProgress ? 0.5f : 1.0f);
        }
    }

    // 4. The new scene's camera for the UI.
    mAsync.reset();
    ResetUIConfig();

    // 5. Free what nothing references any more, within a limit of real time.
    const std::shared_ptr<engine::AsyncOperation> unload = engine::Resources::UnloadUnusedAssets();
    mAsync = unload;
    const float unloadStart = engine::Time::realtimeSinceStartup();
    while (!unload->isDone() && engine::Time::realtimeSinceStartup() - unloadStart < kUnloadTimeLimit)
        co_await engine::WaitForNextFrame();
    if (!unload->isDone())
        engine::Log::Error("Unloading the resources no longer referenced timed out; next scene: " + sceneName);
    mAsync.reset();

    // 6.
    if (onFinished) onFinished();

    // 7. Post-load progress: the second half of the bar follows the state's preload counter.
    if (onPostProgress) {
        int counter = onPostProgress(0);
        SetBar(loading, 0.5f + counter / 200.0f);
        co_await engine::WaitForNextFrame();
        while (counter < 100) {
            counter = onPostProgress(counter);
            SetBar(loading, 0.5f + counter / 200.0f);
            co_await engine::WaitForNextFrame();
        }
    }
    SetBar(loading, 1.0f);

    // 8. The state's finish step, then the window goes (hidden, still registered).
    if (UILoading* live = Live(loading)) {
        live->ShowHideEffect(std::move(onPostFinished));
    } else {
        co_await engine::WaitForEndOfFrame();
        if (onPostFinished) onPostFinished();
    }

    // 9. Drags need half a centimetre on every screen.
    if (engine::EventSystem* events = engine::EventSystem::current())
        events->SetPixelDragThreshold(static_cast<int>(engine::Screen::dpi() * 0.5f / 2.54f));
    EndSwitch(generation);
}

engine::Routine ChangeSceneManager::DirectRoutine(std::string sceneName) {
    const uint64_t generation = mSwitchGeneration;
    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
    mAsync = load;
    if (!load->isDone()) {
        const std::function<bool()> done = IsDone(load.get());
        co_await engine::WaitUntil(done);
    }
    ResetUIConfig();
    mAsync.reset();
    EndSwitch(generation);
}
