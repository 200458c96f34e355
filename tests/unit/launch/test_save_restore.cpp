#include "GameRuleLinks.h"
#include "LaunchFixture.h"
#include "SaveTexts.h"

#include "game/CampaignSaveSource.h"
#include "common/SaveGame.h"
#include "common/SaveHeader.h"
#include "common/GameRandom.h"
#include "common/TextBuffer.h"
#include "game/CTurnBased.h"
#include "general/BusyGeneralMarks.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "launch/SaveRestore.h"
#include "launch/StageGame.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/CStoryManager.h"
#include "story/GameEventInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <string>

namespace {

// The world's records with a fixed save time, so two saves of one world compare byte for byte.
// Replaces the first name="..." of the text by name="value".
std::string withAttribute(std::string text, const std::string& name, const std::string& value)
{
    const std::size_t at = text.find(name + "=\"");
    EXPECT_NE(at, std::string::npos) << name;
    const std::size_t start = at + name.size() + 2;
    text.replace(start, text.find('"', start) - start, value);
    return text;
}

class SaveRestore : public LaunchFixture {
protected:
    void SetUp() override
    {
        LaunchFixture::SetUp();
        ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(1, 0, 0)), kLoadDone);
        CCampManager::getInstance()->setPlayerCamp(1, false);
        saved = stampedSaveText();
    }

    std::size_t campsInPlay() const { return CCampManager::getInstance()->getCampsInPlay().size(); }

    // A restore reads the works through the work types' rules, as the start-up installs them.
    GameRuleLinks links;
    std::string saved;
};

} // namespace

TEST_F(SaveRestore, ASavedSampleGameRestoresToTheSameRecords)
{
    ASSERT_EQ(restoreSavedGame(saved.c_str(), saved.size()), kLoadDone);
    CTurnBased* turn = CTurnBased::getInstance();
    // The save was made between months, before the first month start (12 of 189): the clock stays there, so
    // the next month start lands on the month the game would have played next.
    EXPECT_NE(saved.find("monthdone=\"1\""), std::string::npos);
    EXPECT_EQ(campaignInPlay().year, 189);
    EXPECT_EQ(campaignInPlay().month, 12);
    EXPECT_EQ(turn->day, 30);
    EXPECT_EQ(recordedSeed(), 24u);
    ASSERT_NE(CCampManager::getInstance()->getPlayerCamp(), nullptr);
    EXPECT_EQ(CCampManager::getInstance()->getPlayerCamp()->id, 1);
    EXPECT_EQ(achievementsOff(), 0);
    EXPECT_EQ(stageInPlay().guid, "7A3C19E05B2D4F81");
    EXPECT_EQ(stampedSaveText(), saved);
}

// Works under way, missions, NPC tasks, NPCs, the event history and the story index, on top of the sample
// world: each goes out with the save and comes back with the restore.
TEST_F(SaveRestore, TheStoryRecordsAndTheWorksGoThroughTheRoundTrip)
{
    CGeneral* leader = CCampManager::getInstance()->getPlayerCamp()->getLeader();
    ASSERT_NE(leader, nullptr);
    ASSERT_TRUE(leader->isOnMap());
    leader->getWork()->startIrrigation(1, 1);
    ASSERT_TRUE(leader->isBusy());
    TMissionInfo mission;
    mission.id = 4;
    CMissionManager::getInstance()->addDefinition(mission)->live = 9;
    ASSERT_TRUE(CNpcTaskManager::getInstance()->loadTaskListText("<tasklist><task/><task/><task/></tasklist>"));
    CNpcTaskManager::getInstance()->getTask(2)->publish = 1;
    CNpcInfoManager::getInstance()->getNpc(5)->currentTask = 2;
    CNpcInfoManager::getInstance()->getNpc(5)->values[22] = 44;
    GameEventInfoManager::getInstance()->events.push_back(GameEventInfo{9, (189 << 16) | 12, 3, 0, 0});
    CStoryManager::getInstance()->currentIndex = 21;
    const std::string before = stampedSaveText();
    for (const char* block : {"<work id=", "live=\"9\"", "<npctask id=\"2\"publish=\"1\"", ",44</npc>",
                              "<event type=\"9\"", "litemodeindex=\"21\""})
        EXPECT_NE(before.find(block), std::string::npos) << block;

    CStoryManager::getInstance()->currentIndex = 0;
    ASSERT_EQ(restoreSavedGame(before.c_str(), before.size()), kLoadDone);
    EXPECT_EQ(CStoryManager::getInstance()->currentIndex, 21);
    EXPECT_EQ(CGeneralManager::getInstance()->getGeneral(leader->getId())->getWork()->type, 2);
    campaignInPlay().month = 12;
    EXPECT_EQ(stampedSaveText(), before);

    // A save without litemodeindex is of story 0; a work of a general not in play is skipped.
    std::string older = before;
    const std::size_t index = older.find("litemodeindex=\"21\"");
    older.erase(index, std::string("litemodeindex=\"21\"").size());
    older.insert(older.find("<workinfo>") + 11, "<work id=\"9998\"type=\"2\"/>\n<work id=\"0\"/>\n");
    ASSERT_EQ(restoreSavedGame(older.c_str(), older.size()), kLoadDone);
    EXPECT_EQ(CStoryManager::getInstance()->currentIndex, 0);
    EXPECT_TRUE(log->contains("work of general 9998, who is not in play"));
}

// The stage and the restore make the records they name and no others; a second restore blanks what only the
// first one brought, and the busy marks follow the works read.
TEST_F(SaveRestore, RecordsAreMadeAsTheCampaignNamesThemAndARestoreKeepsNothingOfTheLastOne)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    CGeneral* leader = CCampManager::getInstance()->getPlayerCamp()->getLeader();
    ASSERT_NE(leader, nullptr);
    EXPECT_TRUE(generals->isRecordMade(leader->getId()));
    auto madeCount = [&] {
        int made = 0;
        for (const auto& record : generals->getMadeRecords())
            made += record != nullptr;
        return made;
    };

    CGeneral* stray = generals->takeFreeCreatedRecord();
    ASSERT_NE(stray, nullptr);
    const int strayId = stray->getId();
    stray->strname = "Stray";
    leader->getWork()->startIrrigation(1, 1);
    const std::string first = stampedSaveText();

    ASSERT_EQ(restoreSavedGame(first.c_str(), first.size()), kLoadDone);
    const int madeByTheRestore = madeCount();
    ASSERT_EQ(restoreSavedGame(first.c_str(), first.size()), kLoadDone);
    EXPECT_EQ(madeCount(), madeByTheRestore); // the second restore reuses the records of the first
    ASSERT_NE(generals->getGeneral(strayId), nullptr);
    EXPECT_EQ(generals->getGeneral(strayId)->strname, "Stray");
    EXPECT_TRUE(busyGeneralMarks().isSet(leader->getId()));
    EXPECT_TRUE(generals->getGeneral(leader->getId())->isBusy());

    ASSERT_EQ(restoreSavedGame(saved.c_str(), saved.size()), kLoadDone);
    EXPECT_EQ(generals->getGeneral(strayId), nullptr);
    EXPECT_TRUE(generals->getPooledGeneral(strayId)->strname.empty());
    EXPECT_FALSE(generals->getGeneral(leader->getId())->isBusy());
    EXPECT_FALSE(busyGeneralMarks().isSet(leader->getId()));
    for (int id = 1; id < CGeneralManager::kPoolSize; ++id)
        if (busyGeneralMarks().isSet(id)) {
            const CGeneral* g = generals->getGeneral(id);
            EXPECT_TRUE(g && g->isBusy()) << id;
        }
    campaignInPlay().month = 12;
    EXPECT_EQ(stampedSaveText(), saved);

    // A general block of an id no record was made for yet makes it, in play.
    // Tests before this one in the same process may have made a whole range: any id not made yet serves.
    int fresh = CGeneral::kFirstSystemId - 1;
    while (fresh > 1 && generals->isRecordMade(fresh))
        --fresh;
    if (generals->isRecordMade(fresh))
        for (fresh = CGeneralManager::kPoolSize - 1; fresh > 1 && generals->isRecordMade(fresh);)
            --fresh;
    if (generals->isRecordMade(fresh))
        GTEST_SKIP() << "every record was made by the tests before this one";
    std::string named = saved;
    named.insert(named.find("<generalinfo>") + 14, "<general id=\"" + std::to_string(fresh) + "\"/>\n");
    ASSERT_EQ(restoreSavedGame(named.c_str(), named.size()), kLoadDone);
    EXPECT_TRUE(generals->isRecordMade(fresh));
    EXPECT_EQ(generals->getGeneral(fresh), generals->getPooledGeneral(fresh));
}

TEST_F(SaveRestore, TheHeaderDecidesTheSeedTheClockAndTheVersion)
{
    // A save of the older form: no generator state, taken within a month.
    std::string older = saved;
    older.erase(older.find("randstate="), older.find("/>") - older.find("randstate="));
    ASSERT_EQ(older.find("monthdone"), std::string::npos);
    const std::string seeded = withAttribute(older, "randseed", "12345d");
    ASSERT_EQ(restoreSavedGame(seeded.c_str(), seeded.size()), kLoadDone);
    EXPECT_EQ(recordedSeed(), 12345u);
    // The restore seeds the generator with it: a second restore leaves it in the same state.
    const std::uint32_t state = randomState();
    seedRandom(777);
    ASSERT_EQ(restoreSavedGame(seeded.c_str(), seeded.size()), kLoadDone);
    EXPECT_EQ(randomState(), state);
    // A save that carries the state goes on from it, whatever the seed.
    const std::string carried = withAttribute(withAttribute(saved, "randseed", "12345d"), "randstate", "4000000001");
    ASSERT_EQ(restoreSavedGame(carried.c_str(), carried.size()), kLoadDone);
    EXPECT_EQ(recordedSeed(), 12345u);
    EXPECT_EQ(randomState(), 4000000001u);
    for (const char* broken : {"-1", "4294967296", "12x", ""}) {
        const std::string bad = withAttribute(withAttribute(saved, "randseed", "12345d"), "randstate", broken);
        ASSERT_EQ(restoreSavedGame(bad.c_str(), bad.size()), kLoadDone) << broken;
        EXPECT_EQ(randomState(), state) << broken << ": reseeded as an older save is";
    }

    // Taken within a month (the player's autosave): the saved month runs again from its month start.
    const std::string january = withAttribute(withAttribute(older, "year", "200"), "month", "1");
    ASSERT_EQ(restoreSavedGame(january.c_str(), january.size()), kLoadDone);
    EXPECT_EQ(campaignInPlay().year, 199);
    EXPECT_EQ(campaignInPlay().month, 12);
    EXPECT_EQ(CTurnBased::getInstance()->day, 30);
    // Taken between months: the clock stays on the finished month.
    const std::string finished = withAttribute(withAttribute(saved, "year", "200"), "month", "1");
    ASSERT_EQ(restoreSavedGame(finished.c_str(), finished.size()), kLoadDone);
    EXPECT_EQ(campaignInPlay().year, 200);
    EXPECT_EQ(campaignInPlay().month, 1);

    // Only the low 8 bits of the version count: 266 is version 10.
    const std::string v266 = withAttribute(saved, "version", "266");
    EXPECT_EQ(restoreSavedGame(v266.c_str(), v266.size()), kLoadDone);
    const std::string v11 = withAttribute(saved, "version", "11");
    EXPECT_EQ(restoreSavedGame(v11.c_str(), v11.size()), kSaveRefused);

    const std::string widow = withAttribute(saved, "iswidow", "1");
    ASSERT_EQ(restoreSavedGame(widow.c_str(), widow.size()), kLoadDone);
    EXPECT_EQ(achievementsOff(), 1);
}

TEST_F(SaveRestore, GeneralBlocksOutsideTheIdRangeAreIgnored)
{
    std::string text = saved;
    text.insert(text.find("<generalinfo>") + 14, "<general id=\"0\"/>\n<general id=\"10000\"/>\n");
    ASSERT_EQ(restoreSavedGame(text.c_str(), text.size()), kLoadDone);
    EXPECT_EQ(CGeneralManager::getInstance()->getSlots()[0], nullptr);
    EXPECT_TRUE(log->contains("general id 0 is outside"));
    EXPECT_TRUE(log->contains("general id 10000 is outside"));
    EXPECT_EQ(stampedSaveText(), saved);
}

TEST_F(SaveRestore, ARefusedHeaderLeavesTheWorldAsItWas)
{
    struct Case {
        const char* what;
        std::string text;
        int code;
    };
    const std::string noTail = saved.substr(0, saved.rfind("<tail"));
    std::string tailWithoutSize = saved;
    tailWithoutSize.replace(tailWithoutSize.rfind("size="), 4, "sise");
    const Case cases[] = {
        {"empty", "", kSaveRefused},
        {"shorter than the tag", "<header TYPE=\"QE", kSaveRefused},
        {"another type", withAttribute(saved, "TYPE", "ABCD"), kSaveRefused},
        {"cut in half", saved.substr(0, saved.size() / 2), kSaveBroken},
        {"no tail", noTail, kSaveRefused},
        {"tail without size", tailWithoutSize, kSaveRefused},
        {"version 11", withAttribute(saved, "version", "11"), kSaveRefused},
        {"workshop stage gone", withAttribute(saved, "isofficialstage", "4294967301"), kSaveRefused},
        {"stage folder gone", withAttribute(saved, "storename", "no_such_stage"), kSaveRefused},
        {"parent folder", withAttribute(saved, "storename", ".."), kSaveRefused},
        {"path in the name", withAttribute(saved, "storename", "../story/varkelm_first"), kSaveRefused},
        {"empty name", withAttribute(saved, "storename", ""), kSaveRefused},
        {"not xml", "<header TYPE=\"QELT\" <<<>>> &&&", kSaveBroken},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(restoreSavedGame(c.text.c_str(), c.text.size()), c.code) << c.what;
        EXPECT_EQ(campsInPlay(), 7u) << c.what;
        TSaveSummary summary;
        EXPECT_EQ(readSaveHeader(c.text.c_str(), c.text.size(), summary), 0) << c.what;
    }
    EXPECT_EQ(restoreSavedGame(nullptr, 0), kSaveRefused);
}

TEST_F(SaveRestore, TheHeaderSummaryKeepsTheWholeWorkshopId)
{
    const std::uint64_t item = 5000000000ull;
    folder.write("workshop/" + std::to_string(item) + "/" + kSampleStage + "/stage.xml", "<kestrumqeltstage/>");
    folder.write("workshop/" + std::to_string(item) + "/" + kSampleStage + "/summary.xml", "<kestrumqeltstage/>");
    const std::string text = withAttribute(saved, "isofficialstage", std::to_string(item));
    TSaveSummary summary;
    ASSERT_EQ(readSaveHeader(text.c_str(), text.size(), summary), 1);
    EXPECT_EQ(summary.stageLocation, item);
    EXPECT_EQ(summary.stageName, kSampleStage);
    EXPECT_EQ(summary.year, 189);
    EXPECT_EQ(summary.month, 12);
    EXPECT_EQ(summary.startYear, 190);
    EXPECT_EQ(summary.storyIndex, 0);
}

TEST_F(SaveRestore, LoadingAFileGoesThroughTheWritableFolder)
{
    folder.write("user/zv_1.xml", saved);
    EXPECT_EQ(loadSavedGame("zv_1.xml"), kLoadDone);
    EXPECT_EQ(loadSavedGame("zv_2.xml"), kSaveUnreadable);
    EXPECT_EQ(loadSavedGame("../zv_1.xml"), kSaveUnreadable);
    EXPECT_EQ(loadSavedGame(nullptr), kSaveUnreadable);
}

TEST_F(SaveRestore, AFailureShowsTheErrorAndGoesToTheTitleMenu)
{
    int boxes = 0;
    platform::MessageBoxHandler previous =
        platform::setMessageBoxHandler([&](const char*, const char* title) { boxes += std::string(title) == "error"; });
    EXPECT_EQ(reportLoadFailure(kLoadDone), 0);
    EXPECT_EQ(boxes, 0);
    for (int code : {kStageMissing, kStageBroken, kSaveBroken, kSaveRefused, kSaveUnreadable, kSaveGameOver})
        EXPECT_EQ(reportLoadFailure(code), 5) << code;
    EXPECT_EQ(boxes, 6);
    platform::setMessageBoxHandler(std::move(previous));
}

namespace {

// The value of the first attribute of that name after the anchor is replaced.
std::string withAttributeAfter(std::string text, const std::string& anchor, const std::string& name,
                               const std::string& value)
{
    const std::size_t from = text.find(anchor);
    EXPECT_NE(from, std::string::npos) << anchor;
    // The whole name: "money" is not the end of "royalmoney".
    const std::size_t quoted = text.find("\"" + name + "=\"", from), spaced = text.find(" " + name + "=\"", from);
    const std::size_t at = std::min(quoted, spaced);
    EXPECT_NE(at, std::string::npos) << name;
    const std::size_t start = at + name.size() + 3;
    text.replace(start, text.find('"', start) - start, value);
    return text;
}

CCity* city1()
{
    return CCityManager::getInstance()->findCity(1);
}

} // namespace

// Saved numbers outside their record's range are brought to its nearest bound (a rate that is not a number to
// its reset value), with a log line naming the element and attribute.
TEST_F(SaveRestore, OutOfRangeNumbersAreBoundedAndLogged)
{
    struct Case {
        const char* anchor;
        const char* attribute;
        const char* value;
        double (*read)();
        double expected;
        const char* logged;
    };
    const Case cases[] = {
        {"<city id=\"1\"", "moneytax", "nan", [] { return double(city1()->moneytax); }, 0.15f, "city 1: moneytax"},
        {"<city id=\"1\"", "grain", "-inf", [] { return double(city1()->grain); }, 0.0, "city 1: grain"},
        {"<city id=\"1\"", "defence", "-1", [] { return double(city1()->defence); }, 0, "city 1: defence -1"},
        {"<city id=\"1\"", "people", "2147483647", [] { return double(city1()->people); }, CCity::kMaxPeople,
         "city 1: people"},
        {"<city id=\"1\"", "support", "-2147483648", [] { return double(city1()->support); }, 0, "city 1: support"},
        {"<city id=\"1\"", "money", "2147483647", [] { return double(city1()->money); }, CCity::kMaxStore,
         "city 1: money"},
        {"<army type=\"2\"", "number", "2147483647", [] { return double(city1()->getArmySlot(2).soldiers); },
         CCity::kMaxStore, "city army 1: number"},
        {"<army type=\"2\"", "energy", "-5", [] { return double(city1()->getArmySlot(2).energy); }, 0,
         "city army 1: energy"},
        {"<general id=\"1\"", "loyalty", "2147483647",
         [] { return double(CGeneralManager::getInstance()->getGeneral(1)->loyalty); }, CGeneral::kLoyaltyLimit,
         "general 1: loyalty"},
        // Past the range of a number: once read as what was left after the wrap (50, in range), now refused.
        {"<general id=\"1\"", "loyalty", "4294967346",
         [] { return double(CGeneralManager::getInstance()->getGeneral(1)->loyalty); }, CGeneral::kLoyaltyLimit,
         "general 1: loyalty"},
        {"<general id=\"1\"", "hp", "-4294967246",
         [] { return double(CGeneralManager::getInstance()->getGeneral(1)->hp); }, 0, "general 1: hp"},
        {"<city id=\"1\"", "people", "99999999999999999999",
         [] { return double(city1()->people); }, CCity::kMaxPeople, "city 1: people"},
        {"<general id=\"1\"", "hp", "-2147483648",
         [] { return double(CGeneralManager::getInstance()->getGeneral(1)->hp); }, 0, "general 1: hp"},
        {"<general id=\"1\"", "health", "99",
         [] { return double(CGeneralManager::getInstance()->getGeneral(1)->health); }, 14, "general 1: health"},
        {"<header", "year", "-2147483648", [] { return double(campaignInPlay().year); }, 189,
         "header 0: year"},
        {"<camp id=\"1\"", "techschedule", "-3",
         [] { return double(CCampManager::getInstance()->findCampById(1)->techschedule); }, 0, "camp 1: techschedule"},
        {"<header", "month", "13", [] { return double(campaignInPlay().month); }, 12, "header 0: month"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + "=" + c.value);
        const std::string text = withAttributeAfter(saved, c.anchor, c.attribute, c.value);
        log->lines.clear();
        ASSERT_EQ(restoreSavedGame(text.c_str(), text.size()), kLoadDone);
        EXPECT_NEAR(c.read(), c.expected, 1e-6);
        EXPECT_TRUE(log->contains(c.logged));
        // Written again, the save holds the bounded value, never the one it was given.
        EXPECT_EQ(stampedSaveText().find(std::string(c.attribute) + "=\"" + c.value + "\""), std::string::npos);
    }
    // In range, nothing is logged and the save comes back as it was.
    log->lines.clear();
    ASSERT_EQ(restoreSavedGame(saved.c_str(), saved.size()), kLoadDone);
    EXPECT_FALSE(log->contains("is outside"));
    EXPECT_FALSE(log->contains("is past the range")) << "every number the writer wrote reads back";
    EXPECT_FALSE(log->contains("is not a whole number"));
    EXPECT_EQ(stampedSaveText(), saved);
}

// A city's siege flag, its days and its sub-camp's starts and targets at an int's ends come back within their
// ranges (the sub-camp's gains subtract the starts from the city's own values), and a start never above its
// target.
TEST_F(SaveRestore, CityDaysSiegeAndSubcampNumbersAtAnIntsEndsAreBounded)
{
    struct Case {
        const char* attribute;
        const char* value;
        int (*read)();
        int expected;
    };
    const Case cases[] = {
        {"captureday", "2147483647", [] { return city1()->captureday; }, 366000},
        {"captureday", "-2147483648", [] { return city1()->captureday; }, 0},
        {"fallday", "2147483647", [] { return city1()->fallday; }, 366000},
        {"fallday", "-2147483648", [] { return city1()->fallday; }, 0},
        {"siege", "2147483647", [] { return city1()->siege; }, 1},
        {"siege", "-2147483648", [] { return city1()->siege; }, 0},
        {"subcampendbusiness", "2147483647", [] { return city1()->subcampEnd[1]; }, CCity::kMaxFoundedDevelopment},
        {"subcampendbusiness", "-2147483648", [] { return city1()->subcampEnd[1]; }, 0},
        {"subcampbeginsafety", "-2147483648", [] { return city1()->subcampBegin[4]; }, 0},
        {"subcampendstoremoney", "2147483647", [] { return city1()->subcampEndStore[1]; }, CCity::kMaxStore},
        {"subcampendstoremoney", "-2147483648", [] { return city1()->subcampEndStore[1]; }, CCity::kMinStore},
        {"subcampbeginstorefood", "-2147483648", [] { return city1()->subcampBeginStore[0]; }, CCity::kMinStore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + "=" + c.value);
        const std::string text = withAttributeAfter(saved, "<city id=\"1\"", c.attribute, c.value);
        log->lines.clear();
        ASSERT_EQ(restoreSavedGame(text.c_str(), text.size()), kLoadDone);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_TRUE(log->contains(std::string("city 1: ") + c.attribute));
        EXPECT_EQ(stampedSaveText().find(std::string(c.attribute) + "=\"" + c.value + "\""), std::string::npos);
    }
    // A start saved above its target reads as the target.
    const std::string above = withAttributeAfter(saved, "<city id=\"1\"", "subcampbeginstoremoney", "2147483647");
    ASSERT_EQ(restoreSavedGame(above.c_str(), above.size()), kLoadDone);
    EXPECT_EQ(city1()->subcampBeginStore[1], city1()->subcampEndStore[1]);
}

// A save whose player's camp has fallen would load into a world without him, the other camps playing on: it is
// refused as a game that is over, before anything is emptied.
TEST_F(SaveRestore, ASaveWhosePlayersCampIsNotInPlayIsRefusedAsAGameThatIsOver)
{
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"his camp fallen", withAttributeAfter(saved, "<camp id=\"1\"", "active", "0")},
        {"no camp of his id", withAttribute(saved, "camp", "99")},
        {"no camp named", withAttribute(saved, "camp", "-1")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(restoreSavedGame(c.text.c_str(), c.text.size()), kSaveGameOver) << c.what;
        EXPECT_EQ(campsInPlay(), 7u) << c.what << ": the world as it was";
        EXPECT_EQ(CCampManager::getInstance()->getPlayerCamp()->id, 1) << c.what;
    }
    const std::string otherCamp = withAttribute(saved, "camp", "2");
    EXPECT_EQ(restoreSavedGame(otherCamp.c_str(), otherCamp.size()), kLoadDone) << "another camp in play is his";
    EXPECT_EQ(CCampManager::getInstance()->getPlayerCamp()->id, 2);
}
