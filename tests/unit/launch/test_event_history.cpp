/*
 * Checks the campaign's event history from the moment an event is added, through its text line and
 * its block in the save, to reading it back. addEvent() decides by kind what is kept and may
 * replace the values it is given, formatEvent() turns a kept record into a line or an empty text,
 * and writeEventInfo() and readEventInfo() carry the records through the eventinfo element. The
 * history is one shared object, emptied by a stage start and by a restore. Each test therefore
 * starts a fresh stage in SetUp, with camp 1 as the player's.
 */
#include "LaunchFixture.h"
#include "SaveTexts.h"

#include "game/CampaignSaveSource.h"
#include "common/SaveGame.h"
#include "common/CountryNameText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "launch/SaveRestore.h"
#include "launch/StageGame.h"
#include "story/GameEventInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <string>
#include <vector>

namespace {

// Gives the block from its opening tag up to, but without, the closing tag, and an empty string if
// either tag is absent.
std::string blockOf(const std::string& save)
{
    const std::size_t from = save.find("<eventinfo>");
    const std::size_t to = save.find("</eventinfo>");
    return from == std::string::npos || to == std::string::npos ? "" : save.substr(from, to - from);
}

class EventHistory : public LaunchFixture {
protected:
    void SetUp() override
    {
        LaunchFixture::SetUp();
        ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(1, 0, 0)), kLoadDone);
        CCampManager::getInstance()->setPlayerCamp(1, false);
        camp = CCampManager::getInstance()->getPlayerCamp();
        ASSERT_NE(camp, nullptr);
        leader = camp->getLeader();
        ASSERT_NE(leader, nullptr);
        history = GameEventInfoManager::getInstance();
    }

    // formatEvent() writes into the caller's buffer, which must hold kFormatSize characters; the
    // string copies the text before the buffer goes.
    std::string line(const GameEventInfo& e) const
    {
        char out[GameEventInfoManager::kFormatSize];
        return GameEventInfoManager::formatEvent(e, out);
    }

    CCamp* camp = nullptr;
    CGeneral* leader = nullptr;
    GameEventInfoManager* history = nullptr;
};

} // namespace

TEST_F(EventHistory, ACampDestroyedNamesTheLeaderAndHisRulerTitle)
{
    COfficial* office = officeWithId(337);
    ASSERT_NE(office, nullptr);
    leader->setOfficial(office);
    camp->setCountry(12);
    // The 999 and 77 are not kept: for this kind parame0 becomes the leader's id and parame2 is
    // built from title and country, 3 * 1000 + 12 = 3012. The 4 passes through unchanged.
    history->addEvent(camp, 10, 200, 5, 999, 4, 77);
    ASSERT_EQ(history->events.size(), 1u);
    CTextBuffer buffer;
    writeEventInfo(buffer);
    // The date packs two numbers, 200 * 65536 + 5 = 13107205. The attributes follow each other
    // without a space, and the match is exact, so a change in the writer's spacing fails here.
    const std::string expected = "   <event type=\"10\"date=\"13107205\"parame0=\"" + std::to_string(leader->getId()) +
                                 "\"parame1=\"4\"parame2=\"3012\"/>\n";
    EXPECT_NE(std::string(buffer.data(), buffer.size()).find(expected), std::string::npos) << expected;

    // The line names the title, not the man; without a ruler office it names him.
    char title[512];
    const std::string text = line(history->events.back());
    EXPECT_NE(text.find(formatCountryTitle(12, 3, title, sizeof title)), std::string::npos) << text;
    leader->setOfficial(nullptr);
    // Without an office there is no title to pack, so parame2 is 0 and the line falls back to the
    // leader's full name.
    history->addEvent(camp, 10, 200, 6, 0, 4, 0);
    EXPECT_EQ(history->events.back().parame2, 0);
    char name[256];
    EXPECT_NE(line(history->events.back()).find(leader->getFullName(name, sizeof name)), std::string::npos);
}

TEST_F(EventHistory, OnlyTheKindsPlayRaisesAreAdded)
{
    // Kinds 1 and 4 are refused here although formatEvent() still has lines for them, as the cases
    // of the next test show; such records can come from a save.
    for (int kind : {0, 1, 4, 11, -3})
        history->addEvent(camp, kind, 200, 1, 1, 2, 3);
    EXPECT_TRUE(history->events.empty());
    // Kind 3 is accepted without a camp and keeps its last value, 3, as given, unlike kind 10.
    history->addEvent(nullptr, 3, 200, 1, 1, 2, 3);
    history->addEvent(leader, 9, 200, 2, leader->getId(), 0, 0);
    ASSERT_EQ(history->events.size(), 2u);
    EXPECT_EQ(history->events.front().parame2, 3);

    // A debut is kept once per general, and the mark goes out with the general's save.
    CGeneral* child = CGeneralManager::getInstance()->getGeneral(leader->getId() + 1);
    ASSERT_NE(child, nullptr);
    // The mark decides whether a debut is new, so it is cleared before the first one.
    child->record = 0;
    history->addEvent(child, 5, 200, 1, child->getId(), 0, 0);
    history->addEvent(child, 5, 201, 1, child->getId(), 0, 0);
    history->addEvent(nullptr, 5, 201, 1, 7, 0, 0);
    // Two events from before plus one debut: the repeat in 201 and the debut without a general add
    // nothing.
    EXPECT_EQ(history->events.size(), 3u);
    EXPECT_EQ(child->record, 1);

    // Kinds 5 and 9 stay in the history but give no line; 2, 3 and 6 neither.
    for (const GameEventInfo& e : history->events)
        EXPECT_EQ(line(e), "") << e.kind;
}

TEST_F(EventHistory, TheLinesOfTheSavedKindsNameTheirCampsAndRulers)
{
    CLanguageManager* language = CLanguageManager::getInstance();
    char name[256];
    const std::string campName = camp->getName(name, sizeof name);
    const std::string leaderName = leader->getFullName(name, sizeof name);
    struct Case {
        GameEventInfo event;
        int textId;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {{1, (200 << 16) | 5, camp->id, camp->id, 0}, 8202, {"200", "5", campName}},
        {{4, (201 << 16) | 12, camp->id, 0, 0}, 8205, {"201", "12", campName}},
        {{4, (201 << 16) | 12, 9999, 0, 0}, 8205, {"???"}},
        {{7, (202 << 16) | 1, leader->getId(), 1, 12}, 71733, {leaderName}},
        {{7, (202 << 16) | 1, 0, 0, 12}, 71732, {"???"}},
        {{8, (203 << 16) | 3, leader->getId(), 2, 12}, 71736, {leaderName}},
    };
    for (const Case& c : cases) {
        const std::string text = line(c.event);
        // The text is looked up on its own as well, so a missing language entry shows apart from a
        // badly filled line.
        EXPECT_NE(std::string(language->getText(c.textId)), "") << c.textId;
        EXPECT_NE(text, "") << c.textId;
        for (const std::string& part : c.parts)
            EXPECT_NE(text.find(part), std::string::npos) << text << " lacks " << part;
    }
    // A way outside the three, possible only in an edited save, gives no line.
    EXPECT_EQ(line(GameEventInfo{8, 1, leader->getId(), 7, 12}), "");
}

TEST_F(EventHistory, EveryLoadPathStartsFromAnEmptyHistoryAndReadsItBack)
{
    history->stateinfo[3] = 17;
    // A negative value has to survive the save and the restore too.
    history->areainfo[6] = -2;
    history->addEvent(camp, 7, 200, 5, leader->getId(), 1, 12);
    history->addEvent(leader, 9, 200, 6, leader->getId(), 0, 0);
    const std::string saved = saveTextFrom(CCampaignSaveSource());
    const std::string block = blockOf(saved);
    // blockOf() gives an empty string when the block is absent, and two empty strings would make
    // the comparison after the restore pass for nothing.
    ASSERT_NE(block, "");

    // The restore runs the world reset first: what the history held before is gone, not doubled.
    history->addEvent(nullptr, 2, 1, 1, 1, 1, 1);
    ASSERT_EQ(restoreSavedGame(saved.c_str(), saved.size()), kLoadDone);
    // Three events were held before the restore and two were saved. Appending would give five, so
    // two proves the history was emptied first.
    ASSERT_EQ(history->events.size(), 2u);
    EXPECT_EQ(history->events.front().kind, 7);
    EXPECT_EQ(history->events.back().kind, 9);
    EXPECT_EQ(history->stateinfo[3], 17);
    EXPECT_EQ(history->areainfo[6], -2);
    // Saving the restored campaign must give the same block again, which covers the fields not
    // checked one by one.
    EXPECT_EQ(blockOf(saveTextFrom(CCampaignSaveSource())), block);

    // A new game empties it as well.
    ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(1, 0, 0)), kLoadDone);
    EXPECT_TRUE(history->events.empty());
    EXPECT_EQ(history->stateinfo[3], 0);
}

TEST_F(EventHistory, ADamagedBlockReadsWhatItCanAndMissingValuesAsZero)
{
    struct Case {
        const char* what;
        std::string block;
        std::size_t events;
        int stateValue; // stateinfo[0]
        // A -1 here or in stateValue leaves that check out: for huge numbers the result is not
        // fixed, only that reading succeeds, and an empty block has no last event.
        int lastParame2;
    };
    const std::string values = "<stateinfo>5</stateinfo><areainfo>1</areainfo>";
    const Case cases[] = {
        {"no parame2", values + "<event type=\"7\"date=\"1\"parame0=\"2\"parame1=\"1\"/>", 1, 5, 0},
        {"no stateinfo", "<areainfo>1</areainfo><event type=\"9\"parame2=\"4\"/>", 1, 0, 4},
        {"no values at all", "<event type=\"9\"/><event/>", 2, 0, 0},
        {"text in numbers", "<stateinfo>x,1</stateinfo><event type=\"a\"date=\"\"parame2=\"b\"/>", 1, 0, 0},
        {"huge numbers", "<stateinfo>99999999999</stateinfo><event parame2=\"-99999999999\"/>", 1, -1, -1},
        {"empty block", "", 0, 0, -1},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the 5 read in the first cannot pass for the missing stateinfo
        // of the second.
        history->clear();
        const std::string text = "<eventinfo>" + c.block + "</eventinfo>";
        const CXMLDocment document(text.c_str());
        // The damage lies in the values, not in the XML: each text must still parse, or the reader
        // would not be tested.
        ASSERT_TRUE(document.loaded()) << c.what;
        // Missing or unreadable values are no error, so the result is 0 in every case; even an
        // event without attributes is counted.
        EXPECT_EQ(readEventInfo(document.firstElement("eventinfo")), 0) << c.what;
        EXPECT_EQ(history->events.size(), c.events) << c.what;
        if (c.stateValue >= 0) {
            EXPECT_EQ(history->stateinfo[0], c.stateValue) << c.what;
        }
        if (c.lastParame2 >= 0 && !history->events.empty()) {
            EXPECT_EQ(history->events.back().parame2, c.lastParame2) << c.what;
        }
    }
    // No element at all leaves the history as it was.
    history->clear();
    EXPECT_EQ(readEventInfo(CXMLNode()), 0);
    EXPECT_TRUE(history->events.empty());
}
