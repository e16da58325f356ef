#pragma once
// The item shop ("UIShopPanel"): the shop table's marked rows, built a few per frame on the first show,
// and the buy dialog.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/event/UIShopAnimeHideEvent.h"
#include "app/event/UIShopAnimeShowEvent.h"
#include "app/view/UIShopPanel.h"
#include "app/window/DialogWindow.h"
#include "data/tables/ShopItemData.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

class ShopItem;
class FormShop;

class UIShop : public Kettlemoor::DialogWindow<Kettlemoor::UIShopAnimeShowEvent, Kettlemoor::UIShopAnimeHideEvent> {
public:
    using ViewType = UIShopPanel;
    static constexpr const char* AtlasPath = "Atlas/ShopItemAtlas";
    /// Table rows walked per frame while the list is built.
    static constexpr int RowsPerFrame = 3;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;

    void RefreshUI();
    engine::SpritePtr GetSprite(const std::string& name) const;
    void OpenBuyPanel(const ShopItemData* row);
    void OnClickClose();

    /// Whether the row is sold: marked for the shop, with a prop whose kind grants something.
    static bool IsSellable(const ShopItemData& row);

    UIShopPanel* MainPanel() const { return mMainPanel.Get(); }
    std::vector<ShopItem*> Items() const;
    const ShopItemData* SelectedRow() const { return mCurSeletedShopItemData ? &*mCurSeletedShopItemData : nullptr; }

private:
    engine::Ref<UIShopPanel> mMainPanel;
    std::shared_ptr<engine::SpriteAtlas> mShopItemAtlas;
    std::optional<ShopItemData> mCurSeletedShopItemData;
    std::vector<engine::Ref<ShopItem>> mShopItemList;
    const FormShop* mFormShop = nullptr;
    bool mBuildStarted = false;
};
