// Level events to both analytics services, in order, and the social service's start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "../menu/menu_world.h"
#include "engine/files.h"
#include "services/AnalyticsFiles.h"
#include "services/FacebookManager.h"
#include "services/services.h"
#include "shell/GameManager.h"

namespace {

using menutest::MenuWorld;

// Cuts each matching trace line at its ev field, so whatever precedes it does not matter while
// everything after it must match exactly. Trace order is kept, which lets the tests check the
// order of sending.
std::vector<std::string> analytics(const MenuWorld& w) {
    std::vector<std::string> out;
    for (auto& l : w.trace) {
        auto at = l.find(R"("ev":"analytics")");
        if (at != std::string::npos) out.push_back(l.substr(at));
    }
    return out;
}

// Builds the tail that analytics() cuts out, including the two closing braces. The number is a
// separate argument because the intro event carries the text null there.
std::string event(const char* service, const std::string& name, const std::string& num) {
    return std::string(R"("ev":"analytics","service":")") + service + R"(","name":")" + name +
           R"(","params":{"Level num":")" + num + R"("}})";
}

TEST(Analytics, CompletingLevel7SendsStartOf8ThenEndOf7ToBoth) {
    MenuWorld w;
    ASSERT_TRUE(w.startLevel(7));
    // Gives the social service time to initialise; before that its events are dropped and only the
    // attribution lines would appear.
    w.seconds(1);
    w.trace.clear();
    // The next level's start goes out before this level's end, and for each event the social
    // service comes before attribution.
    w.world.findAll<trickery::GameManager>().front()->Winlevel();
    EXPECT_EQ(
        analytics(w),
        (std::vector<std::string>{
            event("social", "Level started: 8", "8"), event("attribution", "Level started: 8", "8"),
            event("social", "Level ended: 7", "7"), event("attribution", "Level ended: 7", "7")}));
}

TEST(Analytics, HintInLevel12SpellsTheNameForEachService) {
    MenuWorld w;
    w.prefs.setInt("BrainX", 1);
    ASSERT_TRUE(w.startLevel(12));
    w.seconds(1);
    w.trace.clear();
    auto* gm = w.world.findAll<trickery::GameManager>().front();
    // Only this call finds a hint to spend, so one event per service is expected from the three
    // calls. The social name begins with a small letter and the attribution name with a capital.
    gm->Brain();
    gm->Brain();  // closing sends nothing
    gm->Brain();  // refused: no hints left
    EXPECT_EQ(analytics(w),
              (std::vector<std::string>{event("social", "advice use: 12", "12"),
                                        event("attribution", "Advice use: 12", "12")}));
}

TEST(Analytics, SocialEventsBeforeInitialisationAreDropped) {
    MenuWorld w;
    std::string error;
    w.world.setSceneList(eng::readSceneList(w.world.assets(), &error));
    ASSERT_TRUE(w.world.loadSceneNow(0));
    // No frame has run yet, so the social service is not ready. The intro event goes to that
    // service alone and vanishes, while the level start still reaches attribution.
    trickery::services().introStarted();
    trickery::services().levelStarted(3);
    EXPECT_EQ(analytics(w),
              (std::vector<std::string>{event("attribution", "Level started: 3", "3")}));
    // After 0.6 s the service is ready. The dropped events are not sent afterwards, so the intro
    // event has to be raised again to appear.
    w.seconds(0.6);
    w.trace.clear();
    trickery::services().introStarted();
    EXPECT_EQ(analytics(w), (std::vector<std::string>{event("social", "для проверки фб", "null")}));
}

TEST(Analytics, HideGameDrivesTheTimeScale) {
    MenuWorld w;
    // The flag says whether the game is shown: false stops the clock and true lets it run again.
    trickery::FacebookManager::OnHideUnity(w.world, false);
    EXPECT_EQ(w.world.time().timeScale, 0);
    trickery::FacebookManager::OnHideUnity(w.world, true);
    EXPECT_EQ(w.world.time().timeScale, 1);
}

}  // namespace

namespace {

TEST(AnalyticsFiles, BothServicesAndTheSkipLandInOneEventsFileInTheFolder) {
    char tmpl[] = "/tmp/trickery-analytics-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    // Set before the world exists, so an event written by the intro would land in the file too and
    // upset the count of five below.
    trickery::AnalyticsFiles::folder = tmpl;
    {
        menutest::MenuWorld w;
        std::string error;
        w.world.setSceneList(eng::readSceneList(w.world.assets(), &error));
        ASSERT_TRUE(w.world.loadSceneNow(0));
        // The social service must be ready, or its two lines would be missing from the file.
        w.seconds(0.6);
        trickery::services().levelEnded(4);
        trickery::services().adviceUsed(4);
        trickery::services().levelSkipped(4);
        auto file = w.world.files().read(std::string(tmpl) + "/analytics.jsonl");
        ASSERT_TRUE(file);
        std::vector<nlohmann::json> lines;
        // Takes only text that ends in a newline, so a last line without one would be missed and
        // the count would fall short. A malformed line makes parse throw and fails the test.
        for (std::size_t at = 0, end; (end = file->find('\n', at)) != std::string::npos;
             at = end + 1)
            lines.push_back(nlohmann::json::parse(file->substr(at, end - at)));
        // Must stop the test on a mismatch, because the loop below uses the same index for the
        // five expected pairs.
        ASSERT_EQ(lines.size(), 5u);
        const std::pair<const char*, const char*> expected[] = {
            {"social", "Level ended: 4"}, {"attribution", "Level ended: 4"},
            {"social", "advice use: 4"},  {"attribution", "Advice use: 4"},
            {"game", "Level skipped: 4"},
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i]["service"], expected[i].first) << i;
            EXPECT_EQ(lines[i]["name"], expected[i].second) << i;
            EXPECT_EQ(lines[i]["params"], (nlohmann::json{{"Level num", "4"}})) << i;
            // Wall-clock UTC, so that events of different runs can be told apart.
            EXPECT_EQ(lines[i]["time"].get<std::string>().size(), 20u) << lines[i]["time"];
        }
        // The skip is kept on the device only: the trace (what the services hear) has none.
        EXPECT_EQ(gametest::linesWith(w.trace, "Level skipped"), 0);
    }
    // The folder setting is static, so it is cleared before the directory goes; later tests in
    // this process would otherwise record into a removed path.
    trickery::AnalyticsFiles::folder.clear();
    std::filesystem::remove_all(tmpl);
}

}  // namespace
