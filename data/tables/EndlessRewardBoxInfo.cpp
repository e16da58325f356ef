/*
 * Turns one box text into a box object, or into a list of problems for the caller to report. Parse
 * cuts the text at "=", then at "," and ":", working on views into the caller's string; only the
 * item names are copied into the result. A bad item is dropped alone, while a bad box kind or an
 * empty result rejects the whole box.
 */
#include "data/tables/EndlessRewardBoxInfo.h"

#include <charconv>

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Succeeds only if the whole trimmed text is a number in int range: " +12 " gives 12, "12a" fails.
// value may already be overwritten on failure, so use it only after true.
bool ParseInt(std::string_view text, int& value) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Keeps empty pieces, so n separators give n + 1 parts and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

const std::string* EndlessRewardBoxInfo::GetPrefabPath(int rewardId) const {
    const auto found = mDicPrefabPath.find(rewardId);
    return found == mDicPrefabPath.end() ? nullptr : &found->second;
}

std::optional<EndlessRewardBoxInfo> EndlessRewardBoxInfo::Parse(std::string_view text,
                                                                std::vector<std::string>& problems) {
    const std::vector<std::string_view> halves = Split(text, '=');
    if (halves.size() != 2) {
        problems.push_back("expected one \"=\" between the box kind and its items");
        return std::nullopt;
    }
    int kind = 0;
    if (!ParseInt(halves[0], kind)) {
        problems.push_back("box kind \"" + std::string(halves[0]) + "\" is not an integer");
        return std::nullopt;
    }
    EndlessRewardBoxInfo info;
    info.mIsFree = kind == 0;
    for (std::string_view item : Split(halves[1], ',')) {
        const std::vector<std::string_view> parts = Split(item, ':');
        int rewardId = 0;
        if (parts.size() != 2) {
            problems.push_back("item \"" + std::string(item) + "\" is not rewardId:itemName");
            continue;
        }
        if (!ParseInt(parts[0], rewardId)) {
            problems.push_back("reward id \"" + std::string(parts[0]) + "\" is not an integer");
            continue;
        }
        const std::string_view name = Trim(parts[1]);
        if (name.empty()) {
            problems.push_back("reward " + std::to_string(rewardId) + " has no item name");
            continue;
        }
        // "0=3:Gem,5:Key,3:Old" gives a free box with ids 3, 5; emplace keeps "Gem" for 3.
        bool known = false;
        for (int id : info.RewardIdList) known = known || id == rewardId;
        if (!known) info.RewardIdList.push_back(rewardId);
        info.mDicPrefabPath.emplace(rewardId, std::string(name));
    }
    if (info.RewardIdList.empty()) {
        problems.push_back("the box has no reward");
        return std::nullopt;
    }
    return info;
}
