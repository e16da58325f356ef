/*
 * Builds the path and keeps a moving window of boxes on it. RefreshUI creates the path pieces
 * once, then brings in the boxes one by one, starting after those already taken. After a claim,
 * CheckRewardBoxSlide removes the head and moves the others up one slot; when the last has
 * arrived, MoveEndCallback adds the next box at the end. The order of mBoxItemList is the order of
 * the slots, with the head at the front. Coroutines and callbacks hold a Ref to the root and test
 * it before use.
 */
#include "meta/box/EndlessRewardRoot.h"

#include <cmath>

#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIRootType.h"
#include "data/save/DataManager.h"
#include "data/tables/FormEndlessRewardBox.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "meta/box/EndlessRewardBoxItem.h"
#include "meta/box/EndlessRewardContentItem.h"

KM_REGISTER_COMPONENT(EndlessRewardRoot, UIMonoBase, TransContent, TransRewardBoxItemRoot, ItemPrefab)

namespace {

// The number of boxes taken doubles as the data index of the next one: after 3 taken, the chain
// starts at index 3. Without a save record it starts at 0.
int TakenBoxes() {
    LocalData* data = DataManager::CurrentLocalData();
    EndlessRewardLocalData* record = data ? data->EndlessRewardLocalDataAgent() : nullptr;
    return record ? record->GetRewardBoxCount() : 0;
}

}  // namespace

// Null for an empty chain, and also when the front box has been destroyed.
EndlessRewardBoxItem* EndlessRewardRoot::Head() const {
    return mBoxItemList.empty() ? nullptr : mBoxItemList.front().Get();
}

std::vector<EndlessRewardBoxItem*> EndlessRewardRoot::Boxes() const {
    std::vector<EndlessRewardBoxItem*> out;
    for (auto& ref : mBoxItemList)
        if (EndlessRewardBoxItem* box = ref.Get()) out.push_back(box);
    return out;
}

EndlessRewardBoxItem* EndlessRewardRoot::MakeBox(int dataIndex, bool isLocked, engine::Transform* slot) {
    UIManager* ui = UIManager::Current();
    engine::GameObject* go = ui ? ui->CreateUIItem(UIRootType::TopWindow, EndlessRewardBoxItem::PoolName) : nullptr;
    EndlessRewardBoxItem* box = go ? go->GetComponent<EndlessRewardBoxItem>() : nullptr;
    if (!box) {
        engine::Log::Error("没有获取到无限宝箱对象：" + std::string(EndlessRewardBoxItem::PoolName));
        return nullptr;
    }
    // Data and position are set before the object is activated, so it does not appear with old
    // content. Only a box that was really made joins the list.
    box->Init(mFormData ? mFormData->GetEndlessRewardBoxInfo(dataIndex) : nullptr, dataIndex, isLocked);
    box->SetInitPos(slot ? slot->position() : engine::Vector3{}, TransRewardBoxItemRoot.Get());
    go->SetActive(true);
    mBoxItemList.emplace_back(box);
    return box;
}

namespace {

// The callable is taken by value so that it lives in the coroutine's frame across the waits. The
// first box comes at once, each later one after BoxInterval, and the first failure ends the run.
engine::Routine ShowBoxes(EndlessRewardRoot* root, std::function<bool(int)> makeBox, int slots) {
    for (int i = 0; i < slots; ++i) {
        if (!makeBox(i)) co_return;
        co_await engine::WaitForSeconds(EndlessRewardRoot::BoxInterval);
    }
    (void)root;
}

}  // namespace

void EndlessRewardRoot::RefreshUI(UIEndlessRewardBox* window, const FormEndlessRewardBox* table) {
    mUIEndlessRewardBox = window;
    mFormData = table;
    // Stopped before the boxes are recycled, or a run still going could add its boxes to the new
    // chain.
    StopAllCoroutines();
    RecycleBoxes();
    // Pieces and slots are made only on the first call; later calls reuse them, so mBoxPosList
    // does not grow.
    if (mContentItemList.empty()) {
        EndlessRewardContentItem* prefab = ItemPrefab.Get();
        if (!prefab) {
            engine::Log::Error("无限宝箱没有路径模板");
            return;
        }
        prefab->gameObject()->SetActive(false);
        const float pieceHeight = prefab->ContentHeight > 0 ? prefab->ContentHeight : 468.0f;
        auto* rect = dynamic_cast<engine::RectTransform*>(transform());
        const float height = rect ? rect->rect().height : pieceHeight;
        // Enough pieces to cover the height: 1000 / 468 is about 2.14 and gives 3. The small
        // subtraction keeps rounding from adding a piece, so 936 / 468 stays 2. A height of 0
        // still gives 1.
        const int n = std::max(1, static_cast<int>(std::ceil(height / pieceHeight - 1e-4f)));
        for (int i = 0; i < n; ++i) {
            engine::GameObject* go = engine::Instantiate(prefab->gameObject());
            auto* piece = go ? go->GetComponent<EndlessRewardContentItem>() : nullptr;
            if (!piece) continue;
            // Pieces are stacked downwards: at a height of 468 they sit at 0, -468 and -936.
            piece->Init(TransContent.Get())->SetAnchoredPosition({0, -pieceHeight * static_cast<float>(i)});
            go->transform()->SetLocalScale({1, 1, 1});
            if (i == 0)
                if (engine::GameObject* start = piece->ObjPathStart.Get()) start->SetActive(false);
            if (i == n - 1)
                if (engine::GameObject* end = piece->ObjPathEnd.Get()) end->SetActive(false);
            go->SetActive(true);
            for (auto& slot : piece->BoxPosList) mBoxPosList.push_back(slot);
            mContentItemList.emplace_back(piece);
        }
    }
    const int first = TakenBoxes();
    const int total = mFormData ? static_cast<int>(mFormData->RewardDataInfoList.size()) : 0;
    engine::Ref<EndlessRewardRoot> self = this;
    StartCoroutine(ShowBoxes(
        this,
        [self, first, total](int i) {
            EndlessRewardRoot* root = self.Get();
            // The slot index is shifted by the boxes taken. With 3 taken and 10 in the table, slot
            // 0 shows box 3 and slot 6 shows box 9; slot 7 would need box 10, so the run ends
            // there. Only slot 0 is open.
            const int k = first + i;
            if (!root || k >= total || i >= static_cast<int>(root->mBoxPosList.size())) return false;
            return root->MakeBox(k, i != 0, root->mBoxPosList[static_cast<size_t>(i)].Get()) != nullptr;
        },
        static_cast<int>(mBoxPosList.size())));
}

namespace {

// Boxes and slots are copies, so changes to the root's lists during the waits do not affect the
// loop.
engine::Routine SlideBoxes(std::vector<engine::Ref<EndlessRewardBoxItem>> boxes,
                           std::vector<engine::Ref<engine::Transform>> slots, std::function<void()> arrived) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (i > 0) co_await engine::WaitForSeconds(EndlessRewardRoot::BoxInterval);
        EndlessRewardBoxItem* box = boxes[i].Get();
        if (!box) {
            // A lost box still reports its arrival, otherwise the count would never reach the
            // total and no new box would be added.
            arrived();
            continue;
        }
        box->MoveTo(static_cast<int>(i), i < slots.size() ? slots[i].Get() : nullptr, arrived);
    }
}

}  // namespace

void EndlessRewardRoot::CheckRewardBoxSlide(int) {
    // The window may have been hidden (and the chain cleared) before the popup closed.
    if (mBoxItemList.empty()) return;
    // The head leaves the list first, so the next box becomes index 0, and that is what unlocks it
    // on arrival.
    engine::Ref<EndlessRewardBoxItem> head = mBoxItemList.front();
    mBoxItemList.pop_front();
    if (EndlessRewardBoxItem* box = head.Get()) box->Recycle();
    // Both counters are set before the slide starts, because a box without a slot reports its
    // arrival at once.
    mMoveCount = 0;
    mMovingCount = static_cast<int>(mBoxItemList.size());
    if (mMovingCount == 0) {
        MoveEndCallback();
        return;
    }
    std::vector<engine::Ref<EndlessRewardBoxItem>> boxes(mBoxItemList.begin(), mBoxItemList.end());
    engine::Ref<EndlessRewardRoot> self = this;
    StartCoroutine(SlideBoxes(std::move(boxes), mBoxPosList, [self] {
        if (EndlessRewardRoot* root = self.Get()) root->MoveEndCallback();
    }));
}

void EndlessRewardRoot::MoveEndCallback() {
    ++mMoveCount;
    // Only the last arrival goes on. With 4 moving boxes the first three calls stop here.
    if (mMoveCount < mMovingCount) return;
    if (mBoxItemList.empty() || mBoxPosList.empty() || !mFormData) return;
    EndlessRewardBoxItem* last = mBoxItemList.back().Get();
    if (!last) return;
    const int d = last->DataIndex();
    // The new box follows the last one and starts locked in the last slot. With 10 boxes in the
    // table, a last index of 8 adds box 9, and a last index of 9 adds nothing.
    if (d < static_cast<int>(mFormData->RewardDataInfoList.size()) - 1) MakeBox(d + 1, true, mBoxPosList.back().Get());
}

void EndlessRewardRoot::RecycleBoxes() {
    for (auto& ref : mBoxItemList)
        if (EndlessRewardBoxItem* box = ref.Get()) box->Recycle();
    mBoxItemList.clear();
}

void EndlessRewardRoot::OnDisable() {
    // Torn down with the window: the boxes go with it, there is no pool to return them to.
    if (gameObject()->IsDestroyRequested()) {
        mBoxItemList.clear();
        UIMonoBase::OnDisable();
        return;
    }
    // Only hidden, not destroyed: the boxes go back to the pool and the path pieces stay for the
    // next RefreshUI.
    RecycleBoxes();
    UIMonoBase::OnDisable();
}
