// The computer camps take each other's cities: a seeded run of the sample world, as varkelm-autoplay runs it,
// ends with cities of one camp in another's hands and with a camp that has lost every city it began with, read
// from the save it writes.
#include "../../common/CommonTestFiles.h"
#include "SampleStageFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <sys/wait.h>
#include "BuildPaths.h"

namespace {

const std::string kAutoplayProgram = std::string(VARKELM_BINARY_DIR) + "/varkelm-autoplay";

// The test builds every argument itself (a folder of its own, fixed words), so quoting is enough.
int runProgram(const std::string& arguments)
{
    const std::string command = "'" + kAutoplayProgram + "' " + arguments + " >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// City id -> owning camp id (-1 none), from the save's city lines.
std::map<int, int> owners(const std::string& save)
{
    std::ifstream in(save);
    std::map<int, int> out;
    const std::regex city(R"re(<city id="(\d+)".*"camp="(-?\d+)")re");
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, city))
            out[std::stoi(m[1])] = std::stoi(m[2]);
    return out;
}

} // namespace

TEST(CampsAtWar, ASeededRunEndsWithCitiesTakenFromOtherCamps)
{
    TempFolder folder("camps-at-war");
    const std::string start = folder.path("start.sav");
    const std::string later = folder.path("later.sav");
    const std::string stage = "--stage '" + sampleStageFolder() + "' --seed 8 --months ";
    ASSERT_EQ(runProgram(stage + "0 --out '" + start + "'"), 0);
    // Five years: the Crown of Hesk loses all three of its cities within them.
    ASSERT_EQ(runProgram(stage + "60 --out '" + later + "'"), 0);
    const std::map<int, int> before = owners(start);
    const std::map<int, int> after = owners(later);
    ASSERT_EQ(before.size(), after.size());

    // city, camp at the start, camp 60 months later: the Ember League takes the Crown of Hesk's three cities and
    // one of the Saltreach Combine's; the player's camp takes two more of the Combine's.
    const struct {
        int city, from, to;
    } taken[] = {{10, 3, 4}, {12, 3, 4}, {13, 3, 4}, {49, 6, 4}, {47, 6, 1}, {48, 6, 1}};
    for (const auto& t : taken) {
        EXPECT_EQ(before.at(t.city), t.from) << "city " << t.city;
        EXPECT_EQ(after.at(t.city), t.to) << "city " << t.city;
    }
    // The cities that went from one camp to another (free cities taken do not count).
    int betweenCamps = 0;
    for (const auto& [city, camp] : before)
        if (camp > 0 && after.at(city) > 0 && after.at(city) != camp)
            ++betweenCamps;
    EXPECT_GE(betweenCamps, 5);

    // The Crown of Hesk held three cities and keeps none.
    auto citiesOf = [](const std::map<int, int>& owner, int camp) {
        int n = 0;
        for (const auto& [city, held] : owner)
            n += held == camp;
        return n;
    };
    EXPECT_EQ(citiesOf(before, 3), 3);
    EXPECT_EQ(citiesOf(after, 3), 0);
}
