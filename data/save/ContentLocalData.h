#pragma once

#include "data/save/LocalDataBase.h"

/// Upgrade level of one station of the stage; a station without entry is at level 1. Part of a stage entry: its setters
/// mark the stage record.
class ContentLocalData : public LocalDataBase {
public:
    ContentLocalData() = default;
    ContentLocalData(int contentId, int contentLv) : mContentId(contentId), mContentLv(contentLv) {}

    /// A station id of the stage.
    int ContentId() const { return mContentId; }
    void SetContentId(int value);
    int ContentLv() const { return mContentLv; }
    void SetContentLv(int value);

    /// Marks the stage record the local data holds.
    void SetDirty() override;

private:
    int mContentId = 0;
    int mContentLv = 0;

    KM_JSON_NAMED_FRIEND(ContentLocalData, (ContentId, mContentId), (ContentLv, mContentLv))
};
