#pragma once
// The walkers sample: key A queues a walker, one per frame is made from the template under its
// manager, on a random row from -3 to 3 that decides its height and its draw order.

#include <deque>
#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/twod/Renderer.h"

class TestWalker : public engine::MonoBehaviour {
    KM_COMPONENT(TestWalker)
    float Speed = 10;
    int RenderOrder = 0;
    engine::Ref<engine::SpriteRenderer> Render1;
    engine::Ref<engine::SpriteRenderer> Render2;

    /// Keeps the order and adds it to both renderers' sorting orders.
    void SetRender(int order);

protected:
    /// +1 walks along the object's right direction, -1 against it.
    virtual float Direction() const = 0;
    void Update() override;
};

class TestPlayer : public TestWalker {
    KM_COMPONENT(TestPlayer)
    void Recovery() {}

protected:
    float Direction() const override { return 1; }
};

class TestEnemy : public TestWalker {
    KM_COMPONENT(TestEnemy)

protected:
    float Direction() const override { return -1; }
};

class PlayerHandler {};
class EnemyHandler {};

/// Queues a handler on key A and makes one walker a frame from the queue.
template <class Handler>
class TestWalkerSpawner : public engine::MonoBehaviour {
public:
    std::deque<Handler>& Pool() { return mPool; }
    /// What key A does.
    void Enqueue() { mPool.emplace_back(); }

protected:
    virtual const std::shared_ptr<engine::Template>& Prefab() const = 0;
    void Start() override;
    void Update() override;

private:
    engine::Routine Spawn();
    std::deque<Handler> mPool;
};

class TestPlayerManager : public TestWalkerSpawner<PlayerHandler> {
    KM_COMPONENT(TestPlayerManager)
    std::shared_ptr<engine::Template> ObjPlayerPrefab;
    std::deque<PlayerHandler>& PlayerPool() { return Pool(); }

protected:
    const std::shared_ptr<engine::Template>& Prefab() const override { return ObjPlayerPrefab; }
};

class TestEnemyManager : public TestWalkerSpawner<EnemyHandler> {
    KM_COMPONENT(TestEnemyManager)
    std::shared_ptr<engine::Template> ObjEnemyPrefab;
    std::deque<EnemyHandler>& EnemyPool() { return Pool(); }

protected:
    const std::shared_ptr<engine::Template>& Prefab() const override { return ObjEnemyPrefab; }
};
