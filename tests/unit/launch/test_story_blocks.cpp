/*
 * Checks the parts of a save that belong to the story: missions, NPC tasks, NPC records and the
 * event history, and beside them the achievement file and the story table. The save blocks mostly
 * go the same round: fill the singleton, write it to text, reset it, read the text back, and write
 * again to compare. Hand-written blocks then show what the readers do with short, unknown or
 * out-of-range entries. The reset between writing and reading matters, since without it values
 * still in memory would pass for values read.
 */
#include "LaunchFixture.h"

#include "CommaLocale.h"

#include "platform/FileIO.h"
#include "common/Scrambler.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "launch/StageGame.h"
#include "story/CAchievementManager.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/CStoryManager.h"
#include "story/GameEventInfoManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the writer on a fresh buffer and copies by length, so the result holds exactly what was
// written and outlives the buffer.
template <class Write> std::string textOf(Write write)
{
    CTextBuffer buffer;
    write(buffer);
    return std::string(buffer.data(), buffer.size());
}

// The first element of that name in a block text.
template <class Read> void readBlock(const std::string& text, const char* name, Read read)
{
    // The document has to live until read returns, because the element handed over belongs to it.
    // The fatal check below leaves just this helper when it fails; the calling test runs on.
    const CXMLDocment document(text.c_str());
    ASSERT_TRUE(document.loaded()) << text;
    read(document.firstElement(name));
}

// Names the tasks t0.xml, t1.xml and so on. A task's id is its position in the list, so the count
// alone decides which ids exist.
std::string taskList(int count)
{
    std::string list = "<tasklist>";
    for (int i = 0; i < count; ++i)
        list += "<task filename=\"t" + std::to_string(i) + ".xml\"/>";
    return list + "</tasklist>";
}

class StoryBlocks : public LaunchFixture {
protected:
    // picid and food are the same for every mission made here. A saved line that shows them
    // therefore does so because of the mission's type, not its values.
    static TMissionInfo mission(int id, int live, int complete, int publish, bool city = false)
    {
        TMissionInfo m;
        m.id = id;
        m.live = live;
        m.complate = complete;
        m.publish = publish;
        m.picid = 7;
        m.food = 300;
        m.cityMission = city;
        return m;
    }
};

} // namespace

TEST_F(StoryBlocks, MissionsSaveEveryGeneralMissionAndTheLiveCityMissions)
{
    CMissionManager* missions = CMissionManager::getInstance();
    // Mission 0 is zero throughout and is still saved, because general missions are written
    // whatever their state. Of the two city missions, 5 * 65536 + 2 = 327682 is live and is saved,
    // while 6 * 65536 + 2 = 393218 has live 0 and is left out.
    missions->addDefinition(mission(0, 0, 0, 0));
    missions->addDefinition(mission(3, 12, 0, 1));
    missions->addDefinition(mission(5 * 65536 + 2, 20, 0, 1, true));
    missions->addDefinition(mission(6 * 65536 + 2, 0, 0, 1, true));
    missions->addCityMission(5 * 65536 + 2);
    missions->addCityMission(6 * 65536 + 2);
    const std::string text = textOf([&](CTextBuffer& b) { missions->save(b); });
    // The comparison is exact to the byte: no blank stands between a value's closing quote and the
    // next attribute name, and the reader has to accept that form.
    EXPECT_EQ(text,
              "<missioninfo>\n"
              "   <mission id=\"0\"type=\"0\"live=\"0\"complate=\"0\"publish=\"0\"/>\n"
              "   <mission id=\"3\"type=\"0\"live=\"12\"complate=\"0\"publish=\"1\"/>\n"
              "   <mission id=\"327682\"type=\"1\"live=\"20\"complate=\"0\"publish=\"1\"picid=\"7\"food=\"300\"/>\n"
              "</missioninfo>\n");

    missions->resetStates();
    // Proves that the reset took effect, so the 12 seen after loading can only come from the text.
    EXPECT_EQ(missions->findMissionById(3)->live, 0);
    readBlock(text, "missioninfo", [&](const CXMLNode& e) { missions->load(e); });
    EXPECT_EQ(missions->findMissionById(3)->live, 12);
    EXPECT_EQ(missions->findMissionById(3)->publish, 1);
    EXPECT_EQ(missions->getCityMissions(), std::vector<int>{5 * 65536 + 2}) << "a city mission at 0 is dropped";
    EXPECT_EQ(textOf([&](CTextBuffer& b) { missions->save(b); }), text);
}

TEST_F(StoryBlocks, AMissionIdNoDefinitionBearsSkipsOnlyItsLine)
{
    CMissionManager* missions = CMissionManager::getInstance();
    missions->addDefinition(mission(1, 0, 0, 0));
    missions->addDefinition(mission(2, 0, 0, 0));
    // The unknown id comes first, so missions 1 and 2 are filled only if the reader goes on to the
    // next element.
    readBlock("<missioninfo><mission id=\"99\"type=\"0\"live=\"5\"complate=\"0\"publish=\"1\"/>"
              "<mission id=\"1\"type=\"0\"live=\"4\"complate=\"1\"publish=\"1\"/>"
              "<mission id=\"2\"type=\"0\"live=\"6\"complate=\"0\"publish=\"1\"/></missioninfo>",
              "missioninfo", [&](const CXMLNode& e) { missions->load(e); });
    EXPECT_EQ(missions->findMissionById(1)->live, 4) << "a first unknown id no longer ends the reading";
    EXPECT_EQ(missions->findMissionById(2)->live, 6);
    EXPECT_TRUE(log->contains("mission 99 has no definition"));
}

TEST_F(StoryBlocks, NpcTaskFlagsGoThroughTheSaveByTaskId)
{
    CNpcTaskManager* tasks = CNpcTaskManager::getInstance();
    ASSERT_TRUE(tasks->loadTaskListText(taskList(3)));
    // Three tasks have the ids 0 to 2, so 3 is the first to give null, well below the fixed limit
    // of kTaskCount.
    EXPECT_EQ(tasks->getTask(3), nullptr);
    EXPECT_EQ(tasks->getTask(CNpcTaskManager::kTaskCount), nullptr);
    EXPECT_EQ(textOf([&](CTextBuffer& b) { tasks->writeSaveBlock(b); }),
              "<npctaskinfo>\n   <npctask id=\"0\"publish=\"0\"complete=\"0\"/>\n"
              "   <npctask id=\"1\"publish=\"0\"complete=\"0\"/>\n"
              "   <npctask id=\"2\"publish=\"0\"complete=\"0\"/>\n</npctaskinfo>\n");

    // A new list takes the place of the old one, and ids 3 to 9 now exist.
    ASSERT_TRUE(tasks->loadTaskListText(taskList(10)));
    tasks->getTask(4)->publish = 1;
    tasks->getTask(7)->complate = 1;
    const std::string text = textOf([&](CTextBuffer& b) { tasks->writeSaveBlock(b); });
    tasks->resetFlags();
    readBlock(text, "npctaskinfo", [&](const CXMLNode& e) { tasks->readSaveBlock(e); });
    EXPECT_EQ(tasks->getTask(4)->publish, 1);
    EXPECT_EQ(tasks->getTask(7)->complate, 1);
    EXPECT_EQ(tasks->getTask(5)->publish + tasks->getTask(5)->complate, 0);

    tasks->resetFlags();
    // Of the six elements only the last is acceptable. 57 exceeds the limit, -1 is negative, one
    // has no id, 12 exceeds the ten tasks loaded, and 3 has no complete flag. Task 2 being set
    // afterwards shows that none of them ends the reading.
    readBlock("<npctaskinfo><npctask id=\"57\"publish=\"1\"complete=\"1\"/><npctask id=\"-1\"publish=\"1\"/>"
              "<npctask publish=\"1\"/><npctask id=\"12\"publish=\"1\"complete=\"0\"/>"
              "<npctask id=\"3\"publish=\"1\"/><npctask id=\"2\"publish=\"1\"complete=\"0\"/></npctaskinfo>",
              "npctaskinfo", [&](const CXMLNode& e) { tasks->readSaveBlock(e); });
    EXPECT_EQ(tasks->getTask(2)->publish, 1);
    EXPECT_EQ(tasks->getTask(0)->publish, 0) << "an element without an id is not task 0";
    EXPECT_EQ(tasks->getTask(3)->publish, 0) << "an element without its complete flag is skipped";
    EXPECT_TRUE(log->contains("lacks its id, publish or complete"));
    EXPECT_TRUE(log->contains("NPC task 57 is outside"));
    EXPECT_TRUE(log->contains("NPC task 12 is outside"));

    // Sixty entries are cut to 57, so 56 is the last id. The list still counts as loaded, unlike
    // the text below that breaks off inside its first tag.
    ASSERT_TRUE(tasks->loadTaskListText(taskList(60)));
    EXPECT_NE(tasks->getTask(56), nullptr);
    EXPECT_TRUE(log->contains("more than 57 tasks"));
    EXPECT_FALSE(tasks->loadTaskListText("<tasklist"));
}

TEST_F(StoryBlocks, NpcRecordsKeepTheirTaskLoansAndCity)
{
    CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    // Every field the lines below read is set here: an earlier test may have left the records placed and lent.
    npcs->getNpc(0)->city = nullptr;
    npcs->getNpc(3)->active = 0;
    CNpcInfo* npc = npcs->getNpc(2);
    npc->city = CCityManager::getInstance()->findCity(12);
    npc->active = 1;
    npc->currentTask = 4;
    npc->intimacy = 35;
    npc->loanMoney = 5000;
    npc->loanMoneyTime = 6;
    // Rates are saved with two decimals, so 0.126 is written as 0.13 and comes back as 0.13. The
    // third decimal is lost in the first save; later saves repeat the same text.
    npc->loanMoneyRate = 0.126f;
    npc->loanFood = 0;
    npc->loanFoodTime = 0;
    npc->loanFoodRate = 0.0f;
    npc->callMoney = 800;
    // The values run -1, 2, 5 and so on up to 22 * 3 - 1 = 65. All of them differ, so one that is
    // shifted or missing shows in the text.
    for (int i = 0; i < CNpcInfo::kValueCount; ++i)
        npc->values[i] = i * 3 - 1;
    const std::string text = textOf([&](CTextBuffer& b) { npcs->writeSaveBlock(b); });
    EXPECT_NE(text.find("   <npc id=\"2\"city=\"12\"visible=\"1\"curtaskname=\"4\"intimacy=\"35\"loanmoney=\"5000\""
                        "loanmoneytime=\"6\"loanmoneyrate=\"0.13\"loanfood=\"0\"loanfoodtime=\"0\"loanfoodrate=\"0.00\""
                        "callmoney=\"800\">-1,2,5,8,11,14,17,20,23,26,29,32,35,38,41,44,47,50,53,56,59,62,65</npc>\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<npc id=\"0\"city=\"-1\""), std::string::npos);

    npcs->reset();
    readBlock(text, "npcinfo", [&](const CXMLNode& e) { npcs->readSaveBlock(e); });
    EXPECT_EQ(npcs->getNpc(2)->city, CCityManager::getInstance()->findCity(12));
    EXPECT_EQ(npcs->getNpc(2)->values[22], 65);
    EXPECT_FLOAT_EQ(npcs->getNpc(2)->loanMoneyRate, 0.13f);
    EXPECT_EQ(textOf([&](CTextBuffer& b) { npcs->writeSaveBlock(b); }), text);

    // Fewer values keep the rest; an id of 30 ends the reading; a missing call price keeps the table's.
    readBlock("<npcinfo><npc id=\"2\"city=\"-4\">9,9,x,1</npc><npc id=\"30\"/><npc id=\"3\"visible=\"1\"/></npcinfo>",
              "npcinfo", [&](const CXMLNode& e) { npcs->readSaveBlock(e); });
    EXPECT_EQ(npcs->getNpc(2)->city, nullptr);
    EXPECT_EQ(npcs->getNpc(2)->values[1], 9);
    EXPECT_EQ(npcs->getNpc(2)->values[2], 5);
    EXPECT_EQ(npcs->getNpc(2)->callMoney, 800);
    EXPECT_EQ(npcs->getNpc(3)->active, 0);
}

// Thirty elements always, a city of -1 for none; a negative id is skipped where one of 30 ends the reading.
TEST_F(StoryBlocks, NpcElementsCoverEverySlotAndSkipNegativeIds)
{
    CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    npcs->reset();
    npcs->getNpc(4)->city = CCityManager::getInstance()->findCity(12);
    const std::string text = textOf([&](CTextBuffer& b) { npcs->writeSaveBlock(b); });
    std::size_t elements = 0;
    // Searching on from at + 1 steps past the match just found; from at itself the loop would find
    // the same element forever.
    for (std::size_t at = text.find("<npc id="); at != std::string::npos; at = text.find("<npc id=", at + 1))
        ++elements;
    EXPECT_EQ(elements, static_cast<std::size_t>(CNpcInfoManager::kCount));
    // Each slot gets city 12 before the reading. The null in slot 5 must then come from the -1 in
    // the text and not from a field that was empty already.
    for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot)
        npcs->getNpc(slot)->city = CCityManager::getInstance()->findCity(12);
    readBlock(text, "npcinfo", [&](const CXMLNode& e) { npcs->readSaveBlock(e); });
    EXPECT_EQ(npcs->getNpc(4)->city, CCityManager::getInstance()->findCity(12));
    EXPECT_EQ(npcs->getNpc(5)->city, nullptr) << "city -1 reads back as none";

    // Both elements are read into a world filled by the text above, and the 7 in slot 0 shows that
    // the element after the negative id was still taken.
    readBlock("<npcinfo><npc id=\"-1\"intimacy=\"9\"/><npc id=\"0\"intimacy=\"7\"/></npcinfo>", "npcinfo",
              [&](const CXMLNode& e) { npcs->readSaveBlock(e); });
    EXPECT_EQ(npcs->getNpc(0)->intimacy, 7) << "the reading goes on past a negative id";
    EXPECT_TRUE(log->contains("negative id"));
}

// The rates are written and read in the C locale whatever the program's locale says.
TEST_F(StoryBlocks, LoanRatesSurviveADecimalCommaLocale)
{
    CommaLocale comma(folder.path("locales"));
    // The test needs a locale with a decimal comma, and where none can be set it is skipped
    // instead of passing without having tested anything.
    if (!comma.active())
        GTEST_SKIP() << comma.why();
    // Confirms through the C library that the comma is in force. Without this the point in the
    // saved rates would prove nothing.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.2f", 0.35);
    EXPECT_STREQ(probe, "0,35") << "the locale writes a comma";

    CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    npcs->reset();
    npcs->getNpc(1)->loanMoneyRate = 0.35f;
    npcs->getNpc(1)->loanFoodRate = 1.5f;
    const std::string text = textOf([&](CTextBuffer& b) { npcs->writeSaveBlock(b); });
    npcs->reset();
    readBlock(text, "npcinfo", [&](const CXMLNode& e) { npcs->readSaveBlock(e); });
    // The results are copied out while the comma locale is still set, and the checks run after it
    // is restored, so a failing check does not leave the locale changed.
    const float money = npcs->getNpc(1)->loanMoneyRate;
    const float food = npcs->getNpc(1)->loanFoodRate;
    comma.restore();
    EXPECT_NE(text.find("loanmoneyrate=\"0.35\"loanfood"), std::string::npos) << text.substr(0, 400);
    EXPECT_FLOAT_EQ(money, 0.35f);
    EXPECT_FLOAT_EQ(food, 1.5f);
}

TEST_F(StoryBlocks, TheNewGameScatterPutsEveryNpcHiddenIntoAnEarlyCity)
{
    CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    // One NPC is made visible first, so the scatter has to clear the flag and cannot pass on
    // records that were hidden anyway.
    npcs->getNpc(0)->active = 1;
    npcs->scatterNpcs();
    for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot) {
        const CNpcInfo* npc = npcs->getNpc(slot);
        EXPECT_EQ(npc->active, 0);
        ASSERT_NE(npc->city, nullptr) << slot;
        EXPECT_GE(npc->city->getId(), 1);
        EXPECT_LE(npc->city->getId(), 66);
    }
}

TEST_F(StoryBlocks, TheEventHistoryReadsBackInItsOrder)
{
    GameEventInfoManager* history = GameEventInfoManager::getInstance();
    // An empty history still writes its two value lists, 14 state values and 7 area values, and no
    // event element.
    EXPECT_EQ(textOf(writeEventInfo), "<eventinfo>\n   <stateinfo>0,0,0,0,0,0,0,0,0,0,0,0,0,0</stateinfo>\n"
                                      "   <areainfo>0,0,0,0,0,0,0</areainfo>\n</eventinfo>\n");
    // Index 13 is the last of the state values and index 0 the first of the area values, so a list
    // cut short or shifted shows up.
    history->stateinfo[13] = -4;
    history->areainfo[0] = 9;
    history->events.push_back(GameEventInfo{9, (200 << 16) | 5, 14, 0, 0});
    // The date holds two numbers, one above and one in the low 16 bits: (201 << 16) | 1 = 13172736
    // + 1 = 13172737, the figure expected in the text below.
    history->events.push_back(GameEventInfo{10, (201 << 16) | 1, 3, 2, 3012});
    const std::string text = textOf(writeEventInfo);
    EXPECT_NE(text.find("   <event type=\"10\"date=\"13172737\"parame0=\"3\"parame1=\"2\"parame2=\"3012\"/>\n"),
              std::string::npos);
    history->clear();
    readBlock(text, "eventinfo", [](const CXMLNode& e) { EXPECT_EQ(readEventInfo(e), 0); });
    EXPECT_EQ(textOf(writeEventInfo), text);

    // Short value lists keep the rest; every element from the first event on is an event.
    history->clear();
    // The word "oops" ends the value list and leaves the third value at 0. The date " -3" is read
    // despite its leading blank. The element called "other" follows an event, so it is taken as
    // one, with kind 1.
    readBlock("<eventinfo><stateinfo>1,2,oops</stateinfo><event type=\"4\" date=\" -3\"/><other type=\"1\"/>"
              "</eventinfo>",
              "eventinfo", [](const CXMLNode& e) { readEventInfo(e); });
    EXPECT_EQ(history->stateinfo[1], 2);
    EXPECT_EQ(history->stateinfo[2], 0);
    ASSERT_EQ(history->events.size(), 2u);
    EXPECT_EQ(history->events.front().date, -3);
    EXPECT_EQ(history->events.back().kind, 1);
}

TEST_F(StoryBlocks, TheAchievementFileReadsBackAndRefusesDamage)
{
    CAchievementManager* achievements = CAchievementManager::getInstance();
    achievements->achievements[5].value = 3;
    achievements->achievements[5].complete = 1;
    achievements->generalCollection[1999] = 1;
    achievements->itemCollection[12] = 1;
    achievements->playSeconds = 4000;
    // A save writes the file only while achievements are on, so the flag is cleared first. The end
    // of the test sets it and checks the opposite.
    setAchievementsOff(0);
    achievements->save();
    const std::string path = platform.writable + CAchievementManager::kFileName;
    std::string scrambled;
    ASSERT_EQ(readWholeFile(path, scrambled), 0);
    std::string plain = scrambled;
    // Scrambling is its own inverse: applied to the file's bytes it gives the readable text, and
    // readPlain applies it again to get back to file form.
    scrambleBuffer(plain.data(), plain.size());
    EXPECT_EQ(plain.compare(0, 13, "<achievemen>\n"), 0);
    // The text ends without a line break. What follows the last one is the 61 characters of the
    // check line, which the cases below alter.
    EXPECT_EQ(plain.size() - plain.rfind('\n') - 1, 61u) << "the last line";
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), 3203);

    achievements->reset();
    achievements->readFile(CAchievementManager::kFileName);
    EXPECT_TRUE(achievements->fileRead);
    EXPECT_EQ(achievements->achievements[5].complete, 1);
    EXPECT_EQ(achievements->generalCollection[1999], 1);
    EXPECT_EQ(achievements->itemCollection[12], 1);
    EXPECT_EQ(achievements->playSeconds, 4000);

    // Takes readable text, scrambles it and parses it from memory. The manager is reset first so
    // that fileRead speaks for this text alone. The closing null is added after the scrambling and
    // is counted in the size passed on.
    auto readPlain = [&](std::string text) {
        achievements->reset();
        scrambleBuffer(text.data(), text.size());
        text.push_back('\0');
        achievements->parseFileText(text.data(), text.size());
        return achievements->fileRead;
    };
    std::string changed = plain;
    // Swaps one character for another and keeps the length, so the refusal comes from the hash and
    // not from the size.
    changed[40] = changed[40] == '0' ? '1' : '0';
    EXPECT_FALSE(readPlain(changed)) << "hash";
    EXPECT_FALSE(readPlain(plain + "\n")) << "size";
    std::string v4 = plain;
    // Searches from the end because the version stands in the last line, and puts eight characters
    // in place of eight so that the size stays right. Version 4 is refused, while 2, older than
    // the current 3, is still read.
    v4.replace(v4.rfind("00000003"), 8, "00000004");
    EXPECT_FALSE(readPlain(v4)) << "version";
    std::string v2 = plain;
    v2.replace(v2.rfind("00000003"), 8, "00000002");
    EXPECT_TRUE(readPlain(v2));
    // Cutting the text off at the hashcode element removes the checks, and a text without them is
    // still read. The ids 194 and -1 added to it do not make the reading fail either.
    const std::string unchecked = plain.substr(0, plain.rfind("<hashcode"));
    EXPECT_TRUE(readPlain(unchecked + "<achievemen><item id=\"194\"value=\"5\"/><item id=\"-1\"value=\"5\"/>"
                                      "</achievemen>"));
    achievements->playSeconds = 77;
    const std::string noTime = "<gametime><time value=\"0\"/></gametime>";
    // Not sent through readPlain, which resets the manager first and would wipe out the 77 that
    // must be kept.
    std::string text = noTime;
    scrambleBuffer(text.data(), text.size());
    text.push_back('\0');
    achievements->parseFileText(text.data(), text.size());
    EXPECT_EQ(achievements->playSeconds, 77) << "a time of 0 keeps the play seconds";
    EXPECT_FALSE(readPlain("<achievemen"));

    // While achievements are off a save leaves the file alone.
    setAchievementsOff(1);
    // A changed value makes the test meaningful: if the save did write, the bytes compared below
    // would differ.
    achievements->playSeconds = 1;
    achievements->save();
    std::string after;
    ASSERT_EQ(readWholeFile(path, after), 0);
    EXPECT_EQ(after, scrambled);
}

TEST_F(StoryBlocks, StoriesAreFoundByTheirFolderName)
{
    CStoryManager* stories = CStoryManager::getInstance();
    ASSERT_NE(stories->findStory(kSampleStage), nullptr) << "the shipped table";
    // Reading a table replaces the one before, so the shipped stories are gone and the count is 2.
    // Fields an entry leaves out get defaults, here time 0 and available 1.
    ASSERT_TRUE(stories->readTable("<storys><story><path>a</path><name>5</name><icon>i</icon><bgm>b</bgm></story>"
                                   "<story><time>3</time><path>a</path></story></storys>"));
    ASSERT_EQ(stories->count(), 2u);
    EXPECT_EQ(stories->findStory("a")->name, 5) << "the first of two with one path";
    EXPECT_EQ(stories->findStory("a")->time, 0);
    EXPECT_EQ(stories->findStory("a")->available, 1);
    EXPECT_EQ(stories->findStory("b"), nullptr);

    ASSERT_TRUE(stories->readTable("<storys><story><time>7</time><storyType>1</storyType><path>x</path></story>"
                                   "<story><time>4</time><path>m</path></story>"
                                   "<story><time>9</time><path>n</path></story></storys>"));
    // The list starts with one story in it to show that collecting appends. Type 5 leaves it at
    // one, and type 0 adds the two entries without a storyType, which makes 3.
    std::vector<const CStory*> list{stories->storyAt(0)};
    stories->collectStoriesOfType(5, list);
    EXPECT_EQ(list, std::vector<const CStory*>{stories->storyAt(0)}) << "an unknown kind adds nothing";
    stories->collectStoriesOfType(0, list);
    EXPECT_EQ(list.size(), 3u);
    // Among the main stories, with times 4 and 9, the one with time 9 stands at 1. The match is by
    // time, and a story whose time none of them has gets the number of main stories, here 2.
    EXPECT_EQ(stories->indexAmongMainStories(*stories->storyAt(2)), 1);
    EXPECT_EQ(stories->indexAmongMainStories(*stories->storyAt(0)), 2) << "no main story has time 7";
    EXPECT_EQ(stories->storyAt(3), nullptr);
    // A table that cannot be read leaves nothing behind: the three stories are gone, not kept from
    // the last good reading.
    EXPECT_FALSE(stories->readTable("<storys"));
    EXPECT_EQ(stories->count(), 0u);
}
