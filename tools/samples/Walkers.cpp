/*
 * Moves walkers sideways and spawns them from a queue. Update only adds to the queue; the
 * coroutine begun in Start takes entries out, so several requests are spread over several frames.
 */
#include "tools/samples/Walkers.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/input/Input.h"

KM_REGISTER_COMPONENT(TestWalker, engine::MonoBehaviour, Speed, RenderOrder, Render1, Render2)
KM_REGISTER_COMPONENT(TestPlayer, TestWalker)
KM_REGISTER_COMPONENT(TestEnemy, TestWalker)
KM_REGISTER_COMPONENT(TestPlayerManager, engine::MonoBehaviour, ObjPlayerPrefab)
KM_REGISTER_COMPONENT(TestEnemyManager, engine::MonoBehaviour, ObjEnemyPrefab)

void TestWalker::SetRender(int order) {
    RenderOrder = order;
    // Added to the order the renderers already have, so the two parts keep their layering; a
    // second call would add again.
    for (engine::SpriteRenderer* r : {Render1.Get(), Render2.Get()})
        if (r) r->sortingOrder += order;
}

void TestWalker::Update() {
    engine::Transform* t = transform();
    t->Translate(t->TransformDirection(engine::Vector3::right()) * (Direction() * Speed * engine::Time::deltaTime()));
}

template <class Handler>
void TestWalkerSpawner<Handler>::Start() {
    StartCoroutine(Spawn());
}

template <class Handler>
void TestWalkerSpawner<Handler>::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) Enqueue();
}

template <class Handler>
engine::Routine TestWalkerSpawner<Handler>::Spawn() {
    while (true) {
        // Without a template the queue is left untouched and waits.
        if (!mPool.empty() && Prefab()) {
            mPool.pop_front();
            engine::GameObject* walker = engine::Instantiate(Prefab(), transform());
            if (walker) {
                walker->SetActive(true);
                // Both ends of -3..3 are rows.
                const int r = engine::Random::Range(-3, 4);
                // Lower rows draw in front: row -3 gives order 60 at height -0.3, row 3 gives
                // order 0 at height 0.3.
                if (TestWalker* w = walker->GetComponent<TestWalker>()) w->SetRender(30 - 10 * r);
                walker->transform()->SetLocalPosition({0, 0.1f * static_cast<float>(r), 0});
            }
        }
        // Reached on every pass, even with an empty queue; otherwise the loop would never give the
        // frame back.
        co_await engine::WaitForNextFrame();
    }
}

// The template's bodies live in this source file, so both handler types are instantiated here for
// the managers to link.
template class TestWalkerSpawner<PlayerHandler>;
template class TestWalkerSpawner<EnemyHandler>;
