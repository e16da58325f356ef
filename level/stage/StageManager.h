#pragma once

#include <string>
#include <vector>

#include "framework/base/MonoBase.h"

class Content;

/// The stage of the running level, on the game scene's object "StageRoot".
class StageManager : public MonoBase {
    KM_COMPONENT(StageManager)

    /// Reads the layout document into the stage (filling the layout it holds, else a new one); false
    /// when the text is not a layout.
    virtual bool LoadStageInfo(const std::string& json) {
        (void)json;
        return false;
    }
    virtual void Init() {}
    void FixCamera() {}
    virtual void ReloadContents() {}
    /// Every station requested by the layout has arrived.
    bool IsStageLoaded() const { return mIsStageLoaded; }
    /// Every station is reset from the stage save record (a replay).
    void ResetAllContent() {}
    /// The station of every area that holds one, in area order.
    const std::vector<Content*>& GetAreaContents() const { return mAreaContents; }
    /// Height of a tile in world units.
    int TileHeight() const { return 0; }

protected:
    bool mIsStageLoaded = false;
    std::vector<Content*> mAreaContents;
};
