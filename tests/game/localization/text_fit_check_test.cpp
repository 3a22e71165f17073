// --check-assets' text check on a small asset folder: texts the components write from the tables
// in each language, texts of panels that only show later, and the scene's own texts, each named
// by the file it comes from, its object, its language and its words.
#include "localization/text_fit_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text_layout.h"

namespace {

std::vector<std::string> check() {
    return trickery::loc::checkTextsFit(TRICKERY_TEST_FIXTURES "/textfit",
                                        eng::BuiltinTextMetrics());
}

// The report's line for `subject` (file, object, language and words), or empty.
std::string lineFor(const std::vector<std::string>& lines, const std::string& subject) {
    for (const std::string& l : lines)
        if (l.rfind(subject, 0) == 0) return l;
    return {};
}

TEST(TextFitCheck, NamesEachTextThatDoesNotFitByFileObjectLanguageAndWords) {
    const std::vector<std::string> lines = check();
    const std::string inLevel = "prefabs/panel.json (in scenes/level01.json): ";
    struct Case {
        std::string subject, fault;
    };
    const Case cases[] = {
        // The task line GamePanelTranslate writes from the tables, in both languages.
        {inLevel + "Canvas/GamePanel/TaskLine [en] \"Catch all the midges\": ", "lines"},
        {inLevel + "Canvas/GamePanel/TaskLine [ru] \"Поймайте всех мух\": ", ""},
        // The win panel's heading, written only once the panel shows.
        {inLevel + "Canvas/WinPanel/WinText [en] \"Congratulations!\": ", "breaks inside"},
        {inLevel + "Canvas/WinPanel/WinText [ru] \"Поздравляем!\": ", "breaks inside"},
        // A notice's message under its close button.
        {inLevel + "Canvas/Notice/Message [en] \"Skipping costs two hints, watch a video\": ",
         "runs under its sibling control \"CloseButton\""},
        // The scene's own text, placed into the prefab's playfield.
        {"scenes/level01.json: Canvas/GamePanel/Playfield/Sign [ru] \"A long sign\": ", "lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        std::string line = lineFor(lines, c.subject);
        ASSERT_FALSE(line.empty());
        EXPECT_NE(line.find(c.fault), std::string::npos) << line;
    }
    for (const std::string& l : lines) EXPECT_EQ(l.find("Roomy"), std::string::npos) << l;
}

}  // namespace
