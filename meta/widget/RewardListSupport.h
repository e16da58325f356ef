#pragma once
// What the three reward tabs (daily sign-in, key tasks, level pass) share: the staggered reveal of a
// list's visible cells, the pop-in tweens of a card, the pooled reward icons and the reward popup.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/widget/RewardItem.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/listview/UnlimitedGridCell.h"

namespace RewardListSupport {

/// Seconds between two cells of a staggered reveal.
inline constexpr float CellInterval = 0.1f;
/// Seconds between two reward icons of one card.
inline constexpr float IconInterval = 0.1f;

/// Alpha 0, then 1 in 0.2 s.
void FadeIn(engine::CanvasGroup* group);
/// Scale 0, then (0.85, 1.15), (1.15, 0.85) in 0.15 s each and 1 in 0.3 s: a card's root.
void SquashIn(engine::Transform* root);
/// Scale 0.5, then `peak` in 0.3 s, `dip` in 0.1 s and 1 in 0.1 s, after `delay`: buttons and marks.
void BounceIn(engine::Transform* target, float peak, float dip, float delay = 0);
/// Each icon starts its own pop-in, IconInterval after the one before.
void RevealIcons(const std::vector<engine::Ref<Kettlemoor::RewardItem>>& icons);

/// Every icon back to its pool; the list is emptied.
void RecycleIcons(std::vector<engine::Ref<Kettlemoor::RewardItem>>& icons);
/// A pooled icon for the reward row under `parent` (transform reset), showing multiple × its count; null
/// (with an error line) when the row names no item that can be made.
Kettlemoor::RewardItem* CreateIcon(const RewardData& row, engine::Transform* parent, int multiple = 1);

/// The pictures of these UI items (card templates, reward icons) made ready for the drawing backend now,
/// each item made once from the pool and given back, so a tab's first reveal decodes nothing. Nothing
/// without a drawing backend.
void WarmUpItems(const std::vector<std::string>& itemPaths);
/// WarmUpItems for a tab: its card template and every reward icon the reward table names.
void WarmUpTab(const std::string& cardPath);

/// Shows an interstitial for the placement when one may be shown now (loaded, out of its cool-down).
void ShowInterstitialIfAllowed(const std::string& placement);

/// Width of the root canvas above the component (the reference width the UI is laid out in); the
/// screen width when there is none.
float CanvasWidth(const engine::Component* component);

/// The staggered reveal: the host's running routines stop; the active cells, ordered by DataIndex, are
/// hidden, then shown (their OnShow) one by one, CellInterval apart, by a routine on the host.
template <class T>
void RevealCells(engine::MonoBehaviour* host, std::vector<EFramework::UnlimitedGridCell<T>*> cells);

namespace detail {
template <class T>
engine::Routine ShowOneByOne(std::vector<engine::Ref<EFramework::UnlimitedGridCell<T>>> cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) co_await engine::WaitForSeconds(CellInterval);
        if (EFramework::UnlimitedGridCell<T>* cell = cells[i].Get()) cell->OnShow();
    }
}
}  // namespace detail

template <class T>
void RevealCells(engine::MonoBehaviour* host, std::vector<EFramework::UnlimitedGridCell<T>*> cells) {
    if (!host) return;
    host->StopAllCoroutines();
    std::erase_if(cells, [](EFramework::UnlimitedGridCell<T>* c) { return !c || !c->gameObject()->activeSelf(); });
    std::stable_sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->DataIndex() < b->DataIndex(); });
    std::vector<engine::Ref<EFramework::UnlimitedGridCell<T>>> order;
    order.reserve(cells.size());
    for (EFramework::UnlimitedGridCell<T>* cell : cells) {
        cell->Hide();
        order.emplace_back(cell);
    }
    host->StartCoroutine(detail::ShowOneByOne<T>(std::move(order)));
}

}  // namespace RewardListSupport
