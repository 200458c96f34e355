// The README's "What it does not do" is read by players as true today. Each of its lines names in an HTML
// comment (<!-- opens: NAME -->) the page, desk command, frame tab or control it is about; once a named page,
// command or tab opens something for real, the line is out of date and this test names it. Controls
// ("control:...") are pressed by the journeys, which check them.
#include "../city/MainScreenFixture.h"

#include "BuildPaths.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/pages/TabPages.h"
#include "launch/CommandPageOpener.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mainscreentest::MainScreenTest;

struct Gap {
    std::string name;
    int line;
};

struct GapSection {
    bool found = false;
    std::vector<Gap> gaps;
    std::vector<int> unmarkedLines;
};

// The section's bullets may run over several lines; a bullet counts as marked when any of its lines is.
GapSection readGapSection(std::istream& in)
{
    static const std::regex kMarker(R"(<!--\s*opens:\s*([^\s<>]+?)\s*-->)");
    GapSection section;
    bool inside = false;
    int bulletLine = 0;
    bool bulletMarked = true;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.rfind("## ", 0) == 0) {
            if (inside && !bulletMarked)
                section.unmarkedLines.push_back(bulletLine);
            inside = line == "## What it does not do";
            section.found = section.found || inside;
            bulletMarked = true;
            continue;
        }
        if (!inside)
            continue;
        if (line.rfind("- ", 0) == 0) {
            if (!bulletMarked)
                section.unmarkedLines.push_back(bulletLine);
            bulletLine = number;
            bulletMarked = false;
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), kMarker); it != std::sregex_iterator(); ++it) {
            section.gaps.push_back({(*it)[1].str(), number});
            bulletMarked = true;
        }
    }
    if (inside && !bulletMarked)
        section.unmarkedLines.push_back(bulletLine);
    return section;
}

GapSection readmeGaps()
{
    std::ifstream file(std::string(buildpaths::sourceDir()) + "/README.md");
    return readGapSection(file);
}

enum class GapKind { Page, Command, Tab, Control, Unknown };

GapKind kindOf(const std::string& name, int& number)
{
    static const std::regex kPage(R"([A-Za-z_][A-Za-z0-9_]*::[A-Za-z_][A-Za-z0-9_]*)");
    static const std::regex kNumbered(R"((command|tab):([0-9]{1,4}))");
    static const std::regex kControl(R"(control:[A-Za-z0-9_./-]+)");
    std::smatch match;
    if (std::regex_match(name, kPage))
        return GapKind::Page;
    if (std::regex_match(name, match, kNumbered)) {
        number = std::stoi(match[2].str());
        return match[1] == "command" ? GapKind::Command : GapKind::Tab;
    }
    return std::regex_match(name, kControl) ? GapKind::Control : GapKind::Unknown;
}

class ReadmeGapsTest : public MainScreenTest {
protected:
    // A desk command opens nothing when all it does is ask the page opener for a page the game does not open.
    bool commandOpensNothing(int id)
    {
        pages::setPageOpener(&gamePageOpener());
        pages::recordingOpener().clear();
        const int screensBefore = openScreenCount();
        CMainUI::runCommand(id);
        const bool nothing = !pages::recordingOpener().calls().empty() && openScreenCount() == screensBefore;
        pages::setPageOpener(nullptr);
        pages::recordingOpener().clear();
        resetOpenScreenStack();
        return nothing;
    }
};

TEST(ReadmeGapSection, EveryBulletIsMarkedAndMarkersAreRead)
{
    std::istringstream text("# Game\n- not a gap\n## What it does not do\n\n- one <!-- opens: CA::open -->\n"
                            "- two, run over\n  lines <!-- opens: command:12 --><!--opens: tab:3-->\n"
                            "- three, unmarked\n## Next\n- outside\n");
    const GapSection section = readGapSection(text);
    EXPECT_TRUE(section.found);
    ASSERT_EQ(section.gaps.size(), 3u);
    EXPECT_EQ(section.gaps[0].name, "CA::open");
    EXPECT_EQ(section.gaps[1].name, "command:12");
    EXPECT_EQ(section.gaps[2].name, "tab:3");
    EXPECT_EQ(section.gaps[2].line, 7);
    EXPECT_EQ(section.unmarkedLines, std::vector<int>{8});

    struct Case {
        const char* name;
        GapKind kind;
        int number;
    };
    for (const Case& c : {Case{"CLoanUI::open", GapKind::Page, -1}, Case{"command:402", GapKind::Command, 402},
                          Case{"tab:28", GapKind::Tab, 28}, Case{"control:yueka", GapKind::Control, -1},
                          Case{"command:", GapKind::Unknown, -1}, Case{"CLoanUI", GapKind::Unknown, -1},
                          Case{"page:CLoanUI::open", GapKind::Unknown, -1}}) {
        int number = -1;
        EXPECT_EQ(kindOf(c.name, number), c.kind) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
    }
}

TEST_F(ReadmeGapsTest, NoLineNamesAPageCommandOrTabThatOpensNow)
{
    const GapSection section = readmeGaps();
    ASSERT_TRUE(section.found) << "README.md has no \"## What it does not do\" section";
    EXPECT_TRUE(section.unmarkedLines.empty())
        << "README.md lines " << ::testing::PrintToString(section.unmarkedLines) << " name no <!-- opens: -->";
    ASSERT_FALSE(section.gaps.empty());

    // The checks see a page, command and tab that open: the city details, the camps' table, the government tab.
    EXPECT_TRUE(gamePageOpenerHandles("CCityDetailInfoUI::showCity"));
    EXPECT_FALSE(commandOpensNothing(600));
    installCampaignWindowScreens();
    EXPECT_TRUE(hasTabPage(0));
    removeCampaignWindowScreens();

    std::vector<int> tabs;
    std::vector<const Gap*> tabGaps;
    for (const Gap& gap : section.gaps) {
        int number = -1;
        const std::string where = "README.md:" + std::to_string(gap.line) + " " + gap.name;
        switch (kindOf(gap.name, number)) {
        case GapKind::Page:
            EXPECT_FALSE(gamePageOpenerHandles(gap.name)) << where << " opens now: the line is no longer true";
            break;
        case GapKind::Command:
            EXPECT_TRUE(commandOpensNothing(number)) << where << " opens now: the line is no longer true";
            break;
        case GapKind::Tab:
            tabGaps.push_back(&gap);
            tabs.push_back(number);
            break;
        case GapKind::Control:
            break;
        case GapKind::Unknown:
            ADD_FAILURE() << where << ": not a page (Class::operation), command:N, tab:N or control:NAME";
            break;
        }
    }
    // The frames' tabs get their pages as the window's screens are installed, as in the game.
    installCampaignWindowScreens();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        EXPECT_FALSE(hasTabPage(tabs[i])) << "README.md:" << tabGaps[i]->line << " " << tabGaps[i]->name
                                          << " shows a page now: the line is no longer true";
    removeCampaignWindowScreens();
}

} // namespace
