/*
 * Checks the text the race log gives for each record it holds. SetUp loads a small language table
 * and puts riders on lanes 0 to 3; a test then adds records of a kind, a caster and a target list
 * and pops them as text. The expected strings come from that table, and a pop takes the oldest
 * record, so pops must follow the order of the adds.
 */
#include "RaceFixture.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "horserace/CHRLogMgr.h"

#include <gtest/gtest.h>

namespace {

class RaceLogTest : public RaceFixture {
protected:
    void SetUp() override
    {
        RaceFixture::SetUp();
        texts = std::make_unique<RaceTexts>(
            "72253:Lure\n72254:Plot\n72255:Rush\n72261:Harry\n72294:<%s used %s>\n72295:<%s used %s on %s>\n"
            "72296:<%s tricked %s>\n72297:<%s snared %s>\n72298:<%s: %s>\n");
        for (int lane = 0; lane < 4; ++lane)
            addRunner(lane);
    }
    void TearDown() override
    {
        texts.reset();
        RaceFixture::TearDown();
    }
    std::string pop()
    {
        std::string text;
        // An EXPECT, because gtest's ASSERT macros need a function that returns void.
        EXPECT_EQ(CHRLogMgr::getInstance()->PopLogText(text), 1);
        return text;
    }
    CHorseRacePlayer* r(int i) { return riders[static_cast<std::size_t>(i)].get(); }

private:
    std::unique_ptr<RaceTexts> texts;
};

TEST_F(RaceLogTest, EachKindGivesItsLineOldestFirst)
{
    CHRLogMgr* log = CHRLogMgr::getInstance();
    log->AddLog(4, r(0), {});
    log->AddLog(13, r(0), {r(1), r(2), r(3)});
    // Kind 2 repeats its whole line for each target, while kinds 13 and 10 join the names with
    // commas in one line.
    log->AddLog(2, r(1), {r(2), r(3)});
    log->AddLog(3, r(2), {r(0)});
    log->AddLog(10, r(3), {r(0), r(1)});
    log->AddLog(2, r(3), {});
    EXPECT_EQ(log->size(), 6u);
    EXPECT_EQ(pop(), "<Rider 0 used Rush>");
    EXPECT_EQ(pop(), "<Rider 0 snared Rider 1, Rider 2, Rider 3>");
    EXPECT_EQ(pop(), "<Rider 1 tricked Rider 2><Rider 1 tricked Rider 3>");
    EXPECT_EQ(pop(), "<Rider 2: Plot>");
    EXPECT_EQ(pop(), "<Rider 3 used Harry on Rider 0, Rider 1>");
    EXPECT_EQ(pop(), "<Rider 3 used Lure>") << "no targets: whatever the kind";
    EXPECT_EQ(log->size(), 0u);
}

TEST_F(RaceLogTest, KindsWithoutALineStillPopAndAnEmptyLogLeavesTheText)
{
    CHRLogMgr* log = CHRLogMgr::getInstance();
    // Kind 12 yields empty text, yet its record is still popped with a result of 1, which leaves
    // the log empty for the next call.
    log->AddLog(12, r(0), {r(1)});
    EXPECT_EQ(pop(), "");
    std::string text = "kept";
    EXPECT_EQ(log->PopLogText(text), 0);
    EXPECT_EQ(text, "kept");
}

TEST_F(RaceLogTest, ALanguageTextAskingForANumberPrintsAMark)
{
    CLanguageManager::getInstance()->mainTable().clear();
    // The clear took the skill names away too, and this format asks for three values where the
    // loaded line had two.
    CLanguageManager::getInstance()->mainTable().addRecords("72294:<%s %d %s>\n");
    CHRLogMgr::getInstance()->AddLog(4, r(0), {});
    EXPECT_EQ(pop(), std::string("<Rider 0 ") + kMissingText + " " + kMissingText + ">");
}

} // namespace
