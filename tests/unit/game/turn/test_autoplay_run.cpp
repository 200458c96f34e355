// The headless campaign run as a program: bad input ends with a clear message and status 2, a fixed seed
// replays byte for byte, and its saves load back.
#include "../../common/CommonTestFiles.h"
#include "SampleStageFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include "BuildPaths.h"

namespace {

const std::string kProgram = std::string(VARKELM_BINARY_DIR) + "/varkelm-autoplay";

struct RunResult {
    int status = -1;
    std::string output; // stdout and stderr together
};

// The test builds every argument itself (folders of its own, fixed words), so quoting is enough.
RunResult run(const std::string& arguments)
{
    RunResult result;
    const std::string command = "'" + kProgram + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> chunk{};
    size_t n;
    while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        result.output.append(chunk.data(), n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

std::string quoted(const std::string& path)
{
    return "'" + path + "'";
}

size_t countLines(const std::string& text)
{
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

} // namespace

TEST(AutoplayRun, BadInputEndsWithStatusTwoAndNamesTheFile)
{
    TempFolder folder("autoplay-bad");
    const std::string empty = folder.path("emptystage");
    std::filesystem::create_directories(empty);
    const std::string garbage = folder.write("garbage.xml", "this is not a save\n");
    const std::string truncated = folder.write("truncated.xml", "<kestrumqeltsave><header year=\"2");
    // Opening a named pipe for reading waits for a writer: the run used to wait for good.
    const std::string pipeSave = folder.path("pipe.xml");
    ASSERT_EQ(mkfifo(pipeSave.c_str(), 0600), 0);
    const std::string pipeStage = folder.path("pipestage");
    std::filesystem::create_directories(pipeStage);
    ASSERT_EQ(mkfifo((pipeStage + "/stage.xml").c_str(), 0600), 0);
    struct Case {
        std::string arguments;
        std::string named; // a text the message must hold
    };
    const Case cases[] = {
        {"--stage " + quoted(folder.path("nowhere")) + " --months 1", folder.path("nowhere")},
        {"--stage " + quoted(empty) + " --months 1", empty},
        {"--save " + quoted(folder.path("missing.xml")) + " --months 1", folder.path("missing.xml")},
        {"--save " + quoted(garbage) + " --months 1", garbage},
        {"--save " + quoted(truncated) + " --months 1", truncated},
        {"--save " + quoted(folder.path()) + " --months 1", folder.path()},
        {"--save " + quoted(pipeSave) + " --months 1", pipeSave + "\": it is a named pipe"},
        {"--stage " + quoted(pipeStage) + " --months 1", pipeStage},
        // A file that opens but cannot be read as one used to throw out of the stream and abort the run.
        {"--save /proc/self/mem --months 1", "/proc/self/mem"},
        {"--months 1", "--stage"},
        {"--stage " + quoted(sampleStageFolder()), "--months"},
        {"--stage " + quoted(sampleStageFolder()) + " --months -1", "--months"},
        {"--stage " + quoted(sampleStageFolder()) + " --months 12x", "--months"},
        {"--stage " + quoted(sampleStageFolder()) + " --months 1 --seed", "--seed"},
        {"--stage " + quoted(sampleStageFolder()) + " --save x --months 1", "exactly one"},
        {"--stage " + quoted(sampleStageFolder()) + " --months 1 --speed 3", "--speed"},
    };
    for (const Case& c : cases) {
        const RunResult r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments << "\n" << r.output;
        EXPECT_NE(r.output.find(c.named), std::string::npos) << c.arguments << "\n" << r.output;
        EXPECT_NE(r.output.find("varkelm-autoplay: "), std::string::npos) << r.output;
    }
}

TEST(AutoplayRun, TheSameSeedGivesTheSameSaveAndTheSaveLoadsBack)
{
    TempFolder folder("autoplay-replay");
    const std::string first = folder.path("first.xml"), second = folder.path("second.xml");
    const std::string again = folder.path("again.xml");
    const std::string stage = "--stage " + quoted(sampleStageFolder()) + " --months 120 --seed 11 --out ";
    const RunResult a = run(stage + quoted(first));
    ASSERT_EQ(a.status, 0) << a.output;
    EXPECT_GE(countLines(a.output), 1u);
    const RunResult b = run(stage + quoted(second));
    ASSERT_EQ(b.status, 0) << b.output;
    const std::string saved = TempFolder::read(first);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved, TempFolder::read(second));

    const RunResult loaded = run("--save " + quoted(first) + " --months 2 --out " + quoted(again));
    EXPECT_EQ(loaded.status, 0) << loaded.output;
    EXPECT_EQ(countLines(loaded.output), 2u) << loaded.output;
    EXPECT_FALSE(TempFolder::read(again).empty());
}

// The camp of each dead general in the save, as its attribute reads (campid="N").
std::vector<std::string> deadGeneralCamps(const std::string& save)
{
    std::vector<std::string> dead;
    for (std::size_t at = save.find("<general "); at != std::string::npos; at = save.find("<general ", at + 1)) {
        const std::string line = save.substr(at, save.find('>', at) - at);
        const std::size_t camp = line.find("campid=\"");
        if (line.find("personalstate=\"6\"") != std::string::npos && camp != std::string::npos)
            dead.push_back(line.substr(camp, line.find('"', camp + 8) + 1 - camp));
    }
    return dead;
}

// The most captives any one city holds in the save (personal states 4 and 5 are captives).
int mostCaptivesInACity(const std::string& save)
{
    std::map<std::string, int> held;
    for (std::size_t at = save.find("<general "); at != std::string::npos; at = save.find("<general ", at + 1)) {
        const std::string line = save.substr(at, save.find('>', at) - at);
        const std::size_t city = line.find("cityid=\"");
        if (city != std::string::npos && (line.find("personalstate=\"4\"") != std::string::npos ||
                                          line.find("personalstate=\"5\"") != std::string::npos))
            ++held[line.substr(city, line.find('"', city + 8) - city)];
    }
    int most = 0;
    for (const auto& [city, count] : held)
        most = std::max(most, count);
    return most;
}

// A save written between months restores to that very point: saved again with no month played it is the same
// file (the tail's hash included), and months played after the restore give the save of the same months
// played without it. Long enough for generals to die, and for the sample world's camps to change hands.
TEST(AutoplayRun, ASaveRestoresToThePointItWasTaken)
{
    TempFolder folder("autoplay-restore");
    const std::string saved = folder.path("300.xml"), again = folder.path("again.xml");
    const std::string straight = folder.path("310.xml"), resumed = folder.path("resumed.xml");
    // Seed 140 keeps the player's camp in play past the 310th month (with some seeds its ruler dies without an
    // heir before), and at the 300th a city holds three captives.
    const std::string stage = "--stage " + quoted(sampleStageFolder()) + " --seed 140 --months ";
    ASSERT_EQ(run(stage + "300 --out " + quoted(saved)).status, 0);
    ASSERT_EQ(run("--save " + quoted(saved) + " --months 0 --out " + quoted(again)).status, 0);
    const std::string text = TempFolder::read(saved);
    EXPECT_EQ(TempFolder::read(again), text);
    const std::vector<std::string> dead = deadGeneralCamps(text);
    ASSERT_FALSE(dead.empty());
    // Free generals die too, with no camp to keep; the others keep the camp they died in.
    EXPECT_LT(std::count(dead.begin(), dead.end(), "campid=\"-1\""), static_cast<long>(dead.size()))
        << "the dead keep the camp they died in";
    // The monthly captive rules draw for each captive in the list's order, so the restore must rebuild that
    // list as the game kept it.
    EXPECT_GE(mostCaptivesInACity(text), 2);

    ASSERT_EQ(run(stage + "310 --out " + quoted(straight)).status, 0);
    const RunResult more = run("--save " + quoted(saved) + " --months 10 --out " + quoted(resumed));
    ASSERT_EQ(more.status, 0) << more.output;
    EXPECT_EQ(more.output.substr(0, 7), "215-01 ") << "the first month played is the one after the save's";
    EXPECT_EQ(TempFolder::read(resumed), TempFolder::read(straight));
}

// The sample world with seed 39 loses the player's camp before its 600th month: the save at the end is refused
// with a message that says the game is over.
TEST(AutoplayRun, TheSaveOfAFinishedGameSaysTheGameIsOver)
{
    TempFolder folder("autoplay-over");
    const RunResult r = run("--stage " + quoted(sampleStageFolder()) + " --seed 39 --months 600 --out " +
                            quoted(folder.path("over.xml")));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("the game is over: the player's camp has left play"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("(step"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(folder.path("over.xml")));
}

// The reference save of the sample stage after 120 months with seed 11. A change that means to alter the
// campaign's results makes it again, from the top of the work tree, with
//   build/check/varkelm-autoplay --stage story/varkelm_first --months 120 --seed 11
//       --out tests/golden/autoplay-seed11-120months.xml
// (one command line)
// and says so; any other change leaves it byte for byte as it is.
TEST(AutoplayRun, TheSampleCampaignGivesItsReferenceSave)
{
    TempFolder folder("autoplay-reference");
    const std::string out = folder.path("reference.xml");
    const RunResult r = run("--stage " + quoted(sampleStageFolder()) + " --months 120 --seed 11 --out " + quoted(out));
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string expected =
        TempFolder::read(std::string(VARKELM_SOURCE_DIR) + "/tests/golden/autoplay-seed11-120months.xml");
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(TempFolder::read(out) == expected) << "the 120-month save differs from the reference";
}

// With --battle-map the player's camp takes its fights to the battle map, its units handed to the battle AI:
// the run goes through its months, and each battle prints its line (the camps and their units, the rounds and
// the outcome, each battle played on the map until a side has won); the same seed twice writes the same save,
// the battle included. Without the option no fight goes there.
TEST(AutoplayRun, WithTheBattleMapThePlayersFightsAreFoughtThereAndTheRunEnds)
{
    TempFolder folder("autoplay-battle-map");
    const std::string first = folder.path("first.xml"), second = folder.path("second.xml");
    // Seed 14 fights two battles in its first six years, each fought on the map to a winner (a run that left its
    // battles after a month of rounds would hand them to the automatic fight).
    const std::string stage = "--stage " + quoted(sampleStageFolder()) + " --months 72 --seed 14";
    const RunResult mapped = run(stage + " --battle-map --out " + quoted(first));
    ASSERT_EQ(mapped.status, 0) << mapped.output;
    const RunResult replayed = run(stage + " --battle-map --out " + quoted(second));
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    const std::string saved = TempFolder::read(first);
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(saved == TempFolder::read(second)) << "the replay of the seed differs";
    std::vector<std::string> battles;
    size_t months = 0;
    size_t start = 0;
    for (size_t end; (end = mapped.output.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = mapped.output.substr(start, end - start);
        if (line.find(" battle: ") != std::string::npos)
            battles.push_back(line);
        months += line.find(" camps ") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(months, 72u) << mapped.output;
    ASSERT_GE(battles.size(), 2u) << mapped.output;
    for (const std::string& line : battles) {
        EXPECT_NE(line.find("units) against camp"), std::string::npos) << line;
        EXPECT_NE(line.find(" rounds, "), std::string::npos) << line;
        // Fought to its end on the map: a winner, never handed back to the automatic fight.
        EXPECT_EQ(line.find("left to the automatic fight"), std::string::npos) << line;
        EXPECT_NE(line.find("won by camp"), std::string::npos) << line;
    }
    const RunResult plain = run(stage);
    ASSERT_EQ(plain.status, 0) << plain.output;
    EXPECT_EQ(plain.output.find(" battle: "), std::string::npos) << "no fight goes to the battle map unasked";
}
