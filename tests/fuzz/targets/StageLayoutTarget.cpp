// A stage's layout document, read as a new layout and over a loaded one (a reload).
#include <memory>
#include <string>

#include "level/stage/StageInfoData.h"
#include "tests/fuzz/FuzzEntries.h"

namespace {

void StageLayout(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    std::unique_ptr<StageInfoData> layout = StageInfoData::Create(text);
    if (!layout) return;
    layout->Load(text);
    (void)layout->GetTile(layout->StageWidth - 1, layout->StageHeight - 1);
}

const bool kRegistered = fuzz::Register("stage_layout", StageLayout);

}  // namespace
