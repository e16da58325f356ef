#pragma once
// One pool per FactoryType, with every request checked before it is passed on. The resources front
// end owns the only instance for the whole run.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/pool/FactoryType.h"
#include "framework/pool/IObjFactory.h"

class FactoryManager {
public:
    FactoryManager();

    engine::GameObject* GetObj(FactoryType factoryType, const std::string& name, engine::Transform* parent = nullptr);
    void PrepareObj(FactoryType factoryType, const std::string& name, int count, engine::Transform* parent = nullptr,
                    engine::MonoBehaviour* monoPool = nullptr, bool isDelayCreate = false);
    void RecoverObj(FactoryType factoryType, const std::string& name, engine::GameObject* obj, bool resetParent = false,
                    engine::Transform* recoverParent = nullptr);
    void ClearPool(FactoryType factoryType, const std::string& name);
    /// The pool's AllClear.
    void ClearFactory(FactoryType factoryType);
    /// The pool's AsyncAllClear.
    void AsyncClearFactory(FactoryType factoryType, ClearRoutineCallback clearCallback,
                           ClearOverCallback clearOverCallback);
    /// Clears every pool at once, then drops them all: later requests are refused.
    void ClearAllFactory();
    /// Clears every pool over frames (one routine per pool), then drops them all.
    void AsyncClearAllFactory(ClearRoutineCallback clearCallback, ClearOverCallback clearOverCallback);

    /// The pool of a type, or null.
    IObjFactory* GetFactory(FactoryType factoryType) const;

private:
    void RegisterFactory();
    /// The pool, or null with the error line.
    IObjFactory* Check(FactoryType factoryType) const;

    // In registration order; the clear-all operations visit the pools in this order.
    std::vector<std::pair<FactoryType, std::unique_ptr<IObjFactory>>> mDicFactory;
};
