#pragma once

#include <memory>
#include <optional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "level/stage/StageInfoData.h"

class Content;

/// One placement of the stage layout with the station standing on it; turns touches into tap tasks.
class AreaBase : public std::enable_shared_from_this<AreaBase> {
public:
    explicit AreaBase(std::optional<AreaData> data) : Data(std::move(data)) {}

    std::optional<AreaData> Data;

    Content* CookContent() const { return mCookContent.Get(); }
    void SetCookContent(Content* content) { mCookContent = content; }
    /// The record's Id, -1 without a record.
    int Id() const { return Data ? Data->Id : -1; }

    bool OnTouchBegan(const engine::Vector3& position);
    bool OnDoubleTap(const engine::Vector3& position);
    /// Always false, so the release is offered to every area.
    bool OnTouchEnded(const engine::Vector3& position);
    void RefreshSortedOrder();

private:
    engine::Ref<Content> mCookContent;
};
