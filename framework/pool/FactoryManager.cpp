#include "framework/pool/FactoryManager.h"

#include "engine/Log.h"
#include "framework/pool/CharacterFactory.h"
#include "framework/pool/CommonEffectFactory.h"
#include "framework/pool/ContentFactory.h"
#include "framework/pool/FoodFactory.h"
#include "framework/pool/MapFactory.h"
#include "framework/pool/UIItemFactory.h"
#include "framework/pool/UIPanelFactory.h"

using engine::Log;

std::string FactoryTypeName(FactoryType type) {
    switch (type) {
        case FactoryType::Content:
            return "Content";
        case FactoryType::Food:
            return "Food";
        case FactoryType::Character:
            return "Character";
        case FactoryType::CommonEffect:
            return "CommonEffect";
        case FactoryType::UIItem:
            return "UIItem";
        case FactoryType::UIPanel:
            return "UIPanel";
        case FactoryType::Prop:
            return "Prop";
        case FactoryType::Effects:
            return "Effects";
        case FactoryType::Map:
            return "Map";
    }
    return std::to_string(static_cast<int32_t>(type));
}

FactoryManager::FactoryManager() { RegisterFactory(); }

void FactoryManager::RegisterFactory() {
    mDicFactory.emplace_back(FactoryType::UIPanel, std::make_unique<UIPanelFactory>());
    mDicFactory.emplace_back(FactoryType::UIItem, std::make_unique<UIItemFactory>());
    mDicFactory.emplace_back(FactoryType::Content, std::make_unique<ContentFactory>());
    mDicFactory.emplace_back(FactoryType::Food, std::make_unique<FoodFactory>());
    mDicFactory.emplace_back(FactoryType::Character, std::make_unique<CharacterFactory>());
    mDicFactory.emplace_back(FactoryType::CommonEffect, std::make_unique<CommonEffectFactory>());
    mDicFactory.emplace_back(FactoryType::Map, std::make_unique<MapFactory>());
}

IObjFactory* FactoryManager::GetFactory(FactoryType factoryType) const {
    for (const auto& [type, factory] : mDicFactory)
        if (type == factoryType) return factory.get();
    return nullptr;
}

IObjFactory* FactoryManager::Check(FactoryType factoryType) const {
    IObjFactory* factory = GetFactory(factoryType);
    if (!factory) Log::Error("没有该工厂：" + FactoryTypeName(factoryType));
    return factory;
}

namespace {
bool CheckName(const std::string& name) {
    if (!name.empty()) return true;
    Log::Error("当前对象名称为空！！！");
    return false;
}
}  // namespace

engine::GameObject* FactoryManager::GetObj(FactoryType factoryType, const std::string& name,
                                           engine::Transform* parent) {
    IObjFactory* factory = Check(factoryType);
    if (!factory || !CheckName(name)) return nullptr;
    return factory->GetObj(name, parent);
}

void FactoryManager::PrepareObj(FactoryType factoryType, const std::string& name, int count, engine::Transform* parent,
                                engine::MonoBehaviour* monoPool, bool isDelayCreate) {
    IObjFactory* factory = Check(factoryType);
    if (!factory || !CheckName(name)) return;
    if (count <= 0) {
        Log::Error("预生成的数量小于等于 0：" + std::to_string(count));
        return;
    }
    factory->PrepareObj(name, count, parent, monoPool, isDelayCreate);
}

void FactoryManager::RecoverObj(FactoryType factoryType, const std::string& name, engine::GameObject* obj,
                                bool resetParent, engine::Transform* recoverParent) {
    IObjFactory* factory = Check(factoryType);
    if (!factory || !CheckName(name)) return;
    // An object on its way out (destroyed at the end of this frame) counts as absent too.
    if (!obj || obj->IsDestroyRequested()) {
        Log::Error("要回收的对象为空！！！");
        return;
    }
    factory->RecoverObj(name, obj, resetParent, recoverParent);
}

void FactoryManager::ClearPool(FactoryType factoryType, const std::string& name) {
    IObjFactory* factory = Check(factoryType);
    if (!factory || !CheckName(name)) return;
    factory->ClearPool(name);
}

void FactoryManager::ClearFactory(FactoryType factoryType) {
    if (IObjFactory* factory = Check(factoryType)) factory->AllClear();
}

void FactoryManager::AsyncClearFactory(FactoryType factoryType, ClearRoutineCallback clearCallback,
                                       ClearOverCallback clearOverCallback) {
    if (IObjFactory* factory = Check(factoryType))
        factory->AsyncAllClear(std::move(clearCallback), std::move(clearOverCallback));
}

void FactoryManager::ClearAllFactory() {
    for (auto& [type, factory] : mDicFactory) factory->AllClear();
    mDicFactory.clear();
}

void FactoryManager::AsyncClearAllFactory(ClearRoutineCallback clearCallback, ClearOverCallback clearOverCallback) {
    for (auto& [type, factory] : mDicFactory) factory->AsyncAllClear(clearCallback, clearOverCallback);
    mDicFactory.clear();
}
