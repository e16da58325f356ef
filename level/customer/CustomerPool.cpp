/*
 * Draws a look by weight, fetches its avatar from the character factory and later puts it back
 * there. Create lowers a look's weight and the two-argument Recycle raises it again, so the next
 * draw leans towards looks that are not in use. An avatar's AssetPath is the key it is returned
 * under and must be set before recycling.
 */
#include "level/customer/CustomerPool.h"

#include "app/resources/ResourcesManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/tables/CustomerAvatarData.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "level/customer/RoleRender.h"

using Kettlemoor::CommonFormManager;

int CustomerPool::GetRandomAvatarId(const std::vector<int>* customerAvatarIdList) {
    if (!customerAvatarIdList || customerAvatarIdList->empty()) return -1;
    int total = 0;
    for (int id : *customerAvatarIdList) {
        // Only an id not met before gets the full weight; a look already lowered by Create keeps
        // its low one.
        auto [it, added] = mDicAvatarTypeWeight.try_emplace(id, WEIGHT_MAX);
        (void)added;
        total += it->second;
    }
    int r = engine::Random::Range(0, total);
    // Each id owns a stretch of the range as long as its weight. With weights 99 and 1 the total
    // is 100: a draw of 98 picks the first id, while 99 is not below 99, drops to 0 and picks the
    // second.
    for (int id : *customerAvatarIdList) {
        const int weight = mDicAvatarTypeWeight[id];
        if (r < weight) return id;
        r -= weight;
    }
    return -1;
}

void CustomerPool::Create(const CustomerAvatarData* avatarData, std::function<void(RoleRender*)> onLoaded) {
    if (!avatarData) {
        if (onLoaded) onLoaded(nullptr);
        return;
    }
    mDicAvatarTypeWeight[avatarData->Id] = WEIGHT_MIN;
    ResourcesManager::Instance()->LoadCharacter(avatarData->AssetPath, std::move(onLoaded));
}

// The weight depends on the row alone, so it is restored even when the avatar is null.
void CustomerPool::Recycle(RoleRender* role, const CustomerAvatarData* avatarData) {
    if (avatarData) mDicAvatarTypeWeight[avatarData->Id] = WEIGHT_MAX;
    Recycle(role);
}

void CustomerPool::Recycle(RoleRender* role) {
    if (!role) return;
    role->Reset();
    ResourcesManager::Instance()->RecycleObj(FactoryType::Character, role->AssetPath, role->gameObject());
}

void CustomerPool::Preload(std::function<void()> onLoadedCallback) {
    engine::Log::Info("预加载所有顾客样式");
    const std::vector<CustomerAvatarData>* rows = CommonFormManager::GetAvatarDataList();
    // A copy: recycling must not walk a table that a reload could replace.
    const std::vector<CustomerAvatarData> avatars = rows ? *rows : std::vector<CustomerAvatarData>();
    ResourcesManager* resources = ResourcesManager::Instance();
    for (const CustomerAvatarData& avatar : avatars) {
        engine::GameObject* obj = resources->GetObj(FactoryType::Character, avatar.AssetPath);
        RoleRender* role = obj ? obj->GetComponent<RoleRender>() : nullptr;
        if (!role) {
            engine::Log::Error("没有获取到 Avatar 实例，AssetPath: " + avatar.AssetPath);
            // An object without a RoleRender still goes back to the factory, and the loop moves on
            // to the next look.
            if (obj) resources->RecycleObj(FactoryType::Character, avatar.AssetPath, obj);
            continue;
        }
        // Recycle files the avatar under this path, so it is set first. The one-argument overload
        // is used because no look was drawn and the weights must stay as they are.
        role->AssetPath = avatar.AssetPath;
        Recycle(role);
    }
    if (onLoadedCallback) onLoadedCallback();
}

void CustomerPool::Clear(bool isAsync) {
    ResourcesManager* resources = ResourcesManager::Instance();
    if (isAsync)
        resources->AsyncClearFactory(FactoryType::Character);
    else
        resources->ClearFactory(FactoryType::Character);
}
