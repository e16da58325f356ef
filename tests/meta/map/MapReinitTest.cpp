// The map built again over itself (the debug panel redraws it after an unlock): each node keeps one
// item and the marks the save asks for, as a map built once shows them.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "tests/meta/map/MapFixture.h"

namespace {

class MapReinitTest : public maptest::MapFixture {
protected:
    /// Shown objects under the map, counted by their path.
    static void Count(engine::Transform* t, const std::string& path, std::map<std::string, int>& out) {
        if (!t->gameObject()->activeInHierarchy()) return;
        const std::string p = path + "/" + t->gameObject()->name();
        const engine::Vector3 at = t->position();
        ++out[p + " @" + std::to_string(std::lround(at.x * 100)) + "," + std::to_string(std::lround(at.y * 100))];
        for (int i = 0; i < t->childCount(); ++i) Count(t->GetChild(i), p, out);
    }
    std::map<std::string, int> Shown() const {
        std::map<std::string, int> out;
        Count(Map()->transform(), "", out);
        return out;
    }
};

TEST_F(MapReinitTest, ASecondInitAfterAnUnlockShowsWhatAFreshMapShows) {
    Pass({100101});
    ASSERT_NE(BuildMap(), nullptr);
    frames.Frames(90);
    Pass({100201, 100202, 100301, 100302});
    Data().StageLocalDataManagerAgent()->SetLatestLevelId(100302);
    Map()->Init();
    frames.Frames(90);
    const auto again = Shown();
    engine::Destroy(mapManager->gameObject());
    mapManager = nullptr;
    frames.Frames(1);
    ASSERT_NE(BuildMap(), nullptr);
    frames.Frames(90);
    const auto fresh = Shown();
    for (const auto& [path, n] : again) EXPECT_EQ(n, fresh.count(path) ? fresh.at(path) : 0) << path;
    for (const auto& [path, n] : fresh) EXPECT_EQ(n, again.count(path) ? again.at(path) : 0) << path;
}

}  // namespace
