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

std::vector<std::string> analytics(const MenuWorld& w) {
    std::vector<std::string> out;
    for (auto& l : w.trace) {
        auto at = l.find(R"("ev":"analytics")");
        if (at != std::string::npos) out.push_back(l.substr(at));
    }
    return out;
}

std::string event(const char* service, const std::string& name, const std::string& num) {
    return std::string(R"("ev":"analytics","service":")") + service + R"(","name":")" + name +
           R"(","params":{"Level num":")" + num + R"("}})";
}

TEST(Analytics, CompletingLevel7SendsStartOf8ThenEndOf7ToBoth) {
    MenuWorld w;
    ASSERT_TRUE(w.startLevel(7));
    w.seconds(1);
    w.trace.clear();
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
    trickery::services().introStarted();
    trickery::services().levelStarted(3);
    EXPECT_EQ(analytics(w),
              (std::vector<std::string>{event("attribution", "Level started: 3", "3")}));
    w.seconds(0.6);
    w.trace.clear();
    trickery::services().introStarted();
    EXPECT_EQ(analytics(w), (std::vector<std::string>{event("social", "для проверки фб", "null")}));
}

TEST(Analytics, HideGameDrivesTheTimeScale) {
    MenuWorld w;
    trickery::FacebookManager::OnHideUnity(w.world, false);
    EXPECT_EQ(w.world.time().timeScale, 0);
    trickery::FacebookManager::OnHideUnity(w.world, true);
    EXPECT_EQ(w.world.time().timeScale, 1);
}

}  // namespace

namespace {

TEST(AnalyticsFiles, EachServiceAppendsJsonLinesToItsOwnFile) {
    char tmpl[] = "/tmp/trickery-analytics-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    trickery::AnalyticsFiles::folder = tmpl;
    {
        menutest::MenuWorld w;
        std::string error;
        w.world.setSceneList(eng::readSceneList(w.world.assets(), &error));
        ASSERT_TRUE(w.world.loadSceneNow(0));
        w.seconds(0.6);
        trickery::services().levelEnded(4);
        trickery::services().adviceUsed(4);
        auto social = w.world.files().read(std::string(tmpl) + "/analytics_social.jsonl");
        auto attribution = w.world.files().read(std::string(tmpl) + "/analytics_attribution.jsonl");
        ASSERT_TRUE(social && attribution);
        EXPECT_NE(social->find(R"("name":"advice use: 4","params":{"Level num":"4"}})"),
                  std::string::npos);
        EXPECT_NE(attribution->find(R"("name":"Level ended: 4")"), std::string::npos);
        EXPECT_EQ(std::count(attribution->begin(), attribution->end(), '\n'), 2);
    }
    trickery::AnalyticsFiles::folder.clear();
    std::filesystem::remove_all(tmpl);
}

}  // namespace
