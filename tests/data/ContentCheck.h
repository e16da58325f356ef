#pragma once
// Cross-table checks of a content set: every id one table names exists where it should, and the
// rules the game relies on hold. Each problem names its table and row.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace datatest {

struct ContentReport {
    /// "<table> row <key>: <what is wrong>", one per problem.
    std::vector<std::string> problems;
    /// What the set offers, for the coverage test.
    int worldCount = 0;
    int stageCount = 0;
    std::vector<int> customerKinds;  // CustomerEnum values present
    std::vector<int> propKinds;      // PropEnum values present
    std::vector<int> failureKinds;   // LevelTargetType values used by levels
    std::vector<int> modes;          // GameMode values used by levels
    std::vector<int> goals;          // GoalMode values used by levels
    std::vector<int> levelPointsPerStage;
    std::vector<int> guideIds;
};

/// Loads every table of the content under the current resources root and checks it.
ContentReport CheckContent();

/// The sprite references of a template (every "sprite" field at any depth) whose picture is not among the
/// resources, each once, in the order met.
std::vector<std::string> MissingPictures(const nlohmann::json& tmpl);

/// The vendored pictures (everything under Sprites/ and UI/Icons/) against LICENSES/ATTRIBUTION.tsv under the
/// current resources root: every picture is listed, every listed file exists, every row names its set.
std::vector<std::string> CheckArtAttribution();

/// The clips under Audio/ against Audio/CREDITS.md under the current resources root: every clip has a credits
/// line, every line names a clip, a source and a licence whose text is in Audio/LICENSES/.
std::vector<std::string> CheckAudioCredits();

}  // namespace datatest
