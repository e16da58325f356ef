#pragma once
// Cross-table checks of a content set: every id one table names exists where it should, and the
// rules the game relies on hold. Each problem names its table and row.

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

}  // namespace datatest
