/*
 * Flattens the box texts of the table's rows into one chain, read by position. Init must run after
 * DataList is filled, and running it again rebuilds the chain, which invalidates pointers handed
 * out earlier.
 */
#include "data/tables/FormEndlessRewardBox.h"

#include "engine/Log.h"

void FormEndlessRewardBox::Init() {
    mDicData.clear();
    RewardDataInfoList.clear();
    for (std::size_t i = 0; i < DataList.size(); ++i) {
        if (!Index(i)) continue;  // a duplicate row adds no boxes
        const EndlessRewardBoxData& row = DataList[i];
        const std::string* texts[] = {&row.RewardBox_1_Info, &row.RewardBox_2_Info, &row.RewardBox_3_Info,
                                      &row.RewardBox_4_Info};
        for (int box = 0; box < 4; ++box) {
            // Empty texts and rejected boxes leave no gap: a first row with only boxes 1 and 3
            // filled takes positions 0 and 1.
            if (texts[box]->empty()) continue;
            std::vector<std::string> problems;
            std::optional<EndlessRewardBoxInfo> info = EndlessRewardBoxInfo::Parse(*texts[box], problems);
            for (const std::string& problem : problems) {
                engine::Log::Error("FormEndlessRewardBox row Id " + std::to_string(row.Id) + " RewardBox_" +
                                   std::to_string(box + 1) + "_Info \"" + *texts[box] + "\": " + problem +
                                   (info ? "" : "; box skipped"));
            }
            // Moved only after the loop above has tested info for its "box skipped" ending.
            if (info) RewardDataInfoList.push_back(std::move(*info));
        }
    }
}

const EndlessRewardBoxInfo* FormEndlessRewardBox::GetEndlessRewardBoxInfo(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= RewardDataInfoList.size()) return nullptr;
    return &RewardDataInfoList[static_cast<std::size_t>(index)];
}
