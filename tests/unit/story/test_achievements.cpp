/*
 * Drives the achievement manager through its event methods, play clock, monthly refresh and table
 * loading, and checks the slots it changes. Tests set a slot's target or collect list first, raise
 * events, then compare value and complete with the notices and platform unlocks that the fixture's
 * state recorded. That state is opened on top of the world fixture, so city, item and officer
 * events act on a small built world. Time comes from AchievementState::clock, a shared number the
 * tests move by hand, and setAchievementsOff is the shared lock that must stop all counting.
 */
#include "AchievementFixture.h"
#include "WorldFixture.h"

#include "common/ConfigTable.h"
#include "common/LanguageManager.h"
#include "platform/FileIO.h"
#include "common/TextBuffer.h"
#include "game/WorldTurnSteps.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include <map>
#include <string>

namespace {

class Achievements : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        state.begin();
    }
    void TearDown() override
    {
        state.end();
        // The stage in play is reached through a global reference, so a name set by one test would
        // carry over into the next without this.
        stageInPlay() = m_savedStage;
        WorldFixture::TearDown();
    }
    TAchievementInfo& slot(int id) { return state.manager->achievements[id]; }
    // Raises one event of each counting kind. The lock test expects no trace of it, while the
    // repeat test calls it twice to look for doubled notices and unlocks.
    void countEveryEvent()
    {
        CAchievementManager* m = state.manager;
        m->countPersonFound(1);
        m->updateOfficerAchievements(5);
        m->updateItemAchievements(5);
        m->countItemHandedOut();
        m->countCityTaken();
        m->countFieldBattle();
        m->countSiegeBattle();
        m->countDuel();
        m->countNewGame(1);
        m->countCampDestroyed();
        m->recordCampaignVictory();
    }
    // value and complete of every slot, both collections and the play seconds.
    std::string snapshot() const
    {
        CTextBuffer buffer;
        state.manager->buildFileText(buffer);
        return std::string(buffer.data(), buffer.size());
    }

    AchievementState state;
    TStageInPlay m_savedStage = stageInPlay();
};

TEST_F(Achievements, ACountCompletesAtItsTargetOnceWithOneNoticeAndOneUnlock)
{
    CAchievementManager* m = state.manager;
    slot(132).target = 3;
    m->countFieldBattle();
    m->countFieldBattle();
    EXPECT_EQ(slot(132).value, 2);
    EXPECT_EQ(slot(132).complete, 0);
    EXPECT_EQ(state.noticesOf(132), 0);
    m->countFieldBattle();
    EXPECT_EQ(slot(132).complete, 1);
    // Battles four to six come after completion: value must stay 3, and the notice and unlock
    // counts must stay 1.
    for (int i = 0; i < 3; ++i)
        m->countFieldBattle();
    EXPECT_EQ(slot(132).value, 3) << "clamped at the target and never counted again";
    EXPECT_EQ(state.noticesOf(132), 1);
    EXPECT_EQ(state.unlocksOf(132), 1);
    EXPECT_EQ(CAchievementManager::getPlatformName(132), "EAI_AchievemenInfo39");

    // The persons found: the same count, and the file is written after every event.
    slot(0).target = 2;
    m->countPersonFound(7);
    EXPECT_FALSE(fileExists(state.platform.writable + CAchievementManager::kFileName) && slot(0).complete);
    m->countPersonFound(7);
    EXPECT_EQ(slot(0).complete, 1);
    EXPECT_EQ(state.unlocksOf(0), 1);
    EXPECT_TRUE(fileExists(state.platform.writable + CAchievementManager::kFileName));
}

TEST_F(Achievements, PlatformNamesFollowTheIdsInRuns)
{
    // The ids sit on the edges of the runs. Ids 18 to 52 take their number from the start of the
    // run, so 52 gives 52 - 18 = 34, and the plain names resume at 53 with 19, right after the 18
    // of id 17. The plain numbers do not rise with the id throughout: 161 has 82 and 191 has 81.
    // An id without a platform name gives the text -1, which holds for 192 as well as for a
    // negative id.
    const struct {
        int id;
        const char* name;
    } cases[] = {{0, "EAI_AchievemenInfo1"},
                 {17, "EAI_AchievemenInfo18"},
                 {18, "EAI_AchievemenInfoType2_0"},
                 {52, "EAI_AchievemenInfoType2_34"},
                 {53, "EAI_AchievemenInfo19"},
                 {70, "EAI_AchievemenInfoType4_8"},
                 {120, "EAI_AchievemenInfoType6_17"},
                 {161, "EAI_AchievemenInfo82"},
                 {169, "EAI_AchievemenInfoType14_8"},
                 {191, "EAI_AchievemenInfo81"},
                 {192, "-1"},
                 {-1, "-1"}};
    for (const auto& c : cases)
        EXPECT_EQ(CAchievementManager::getPlatformName(c.id), c.name) << c.id;
}

TEST_F(Achievements, TheLastGeneralSetCompletesBeforeFiftyTwoAndNoSetUnlocks)
{
    CAchievementManager* m = state.manager;
    // Two members, so that the set can stand half collected: 1999 alone gives value 1, and 11 then
    // completes it.
    slot(51).collectList = {10 + 1, 1999};
    m->updateOfficerAchievements(1999);
    EXPECT_EQ(slot(18).complete, 1) << "an empty list completes at its first update";
    EXPECT_EQ(state.noticesOf(18), 1);
    EXPECT_EQ(slot(51).value, 1) << "only 1999 is collected";
    m->updateOfficerAchievements(11);
    EXPECT_EQ(slot(51).complete, 1);
    EXPECT_EQ(slot(52).complete, 0) << "51 was open when this update began";
    // The index -1 collects nobody but still runs the check over the sets. That pass finds 51
    // already complete and so completes 52, one update later than 51.
    m->updateOfficerAchievements(-1);
    EXPECT_EQ(slot(52).complete, 1);
    EXPECT_EQ(state.noticesOf(52), 1);
    for (int id : {18, 51, 52})
        EXPECT_EQ(state.unlocksOf(id), 0) << id;
    EXPECT_EQ(slot(9).complete, 1) << "the officer count reached target 1";
    EXPECT_EQ(state.unlocksOf(9), 1);
    // 2000 and 1000 are one past the last general index, 1999, and the last item index, 999. The
    // general count must stay at 2, for 1999 and 11.
    m->updateOfficerAchievements(2000);
    m->updateItemAchievements(1000);
    EXPECT_EQ(m->countCollectedGenerals(), 2) << "indexes outside the collections are ignored";
    m->updateItemAchievements(0);
    EXPECT_EQ(m->itemCollection[0], 1);
}

TEST_F(Achievements, AnyVictoryCountsAndOnlyAKeyedStageCompletesItsOwn)
{
    CAchievementManager* m = state.manager;
    slot(179).target = 2;
    stageInPlay().name = "varkelm_first";
    m->recordCampaignVictory();
    EXPECT_EQ(slot(178).complete, 1);
    EXPECT_EQ(slot(179).value, 1);
    for (int id = 161; id <= 168; ++id)
        EXPECT_EQ(slot(id).complete, 0) << id;
    // A keyed name completes its own slot, 164, besides the general count, and this second victory
    // brings 179 to its target of 2.
    stageInPlay().name = "05guchenghui";
    m->recordCampaignVictory();
    EXPECT_EQ(slot(164).complete, 1);
    EXPECT_EQ(state.unlocksOf(164), 1);
    EXPECT_EQ(slot(179).complete, 1);
}

TEST_F(Achievements, PlayTimeCountsWholeHoursOnlyWhileTheWorldScreenRunsAndTheLockIsClear)
{
    CAchievementManager* m = state.manager;
    // Targets run from 1 hour for 183 to 9 hours for 191, so one play time shows which hours have
    // been reached.
    for (int id = 183; id <= 191; ++id)
        slot(id).target = id - 182;
    // Ten minutes in the menus after the file was read, then the world screen starts.
    AchievementState::clock = 600;
    // Moves the starting point of the count to 600. Without it the ten minutes in the menus would
    // be part of the first elapsed time.
    m->restartPlayClock();
    AchievementState::clock = 616;
    m->addFrameTime(16);
    EXPECT_DOUBLE_EQ(m->playSeconds, 16);

    // The clock stands at 11340, which is 10724 seconds after 616. With the 16 already counted
    // that makes 10740, or 2 hours 59 minutes, so the hour value is rounded down to 2.
    AchievementState::clock = 616 + 2 * 3600 + 59 * 60 - 16;
    m->updatePlayTime();
    EXPECT_DOUBLE_EQ(m->playSeconds, 2 * 3600 + 59 * 60);
    for (int id = 183; id <= 191; ++id)
        EXPECT_EQ(slot(id).value, 2) << id;
    EXPECT_EQ(slot(184).complete, 1);
    EXPECT_EQ(slot(185).complete, 0);
    EXPECT_TRUE(fileExists(state.platform.writable + CAchievementManager::kFileName)) << "a notice was pending";

    // Locked time never lands later in one jump.
    const double before = m->playSeconds;
    setAchievementsOff(1);
    AchievementState::clock += 3600;
    // A call under the lock adds nothing but still moves the starting point. The next call
    // therefore adds 10 seconds, not 3610, and the amount comes from the clock and not from the 16
    // passed in.
    m->addFrameTime(16);
    setAchievementsOff(0);
    AchievementState::clock += 10;
    m->addFrameTime(16);
    EXPECT_DOUBLE_EQ(m->playSeconds, before + 10);
    m->addFrameTime(5);
    EXPECT_DOUBLE_EQ(m->playSeconds, before + 10) << "fewer than 15 seconds of frames";
}

TEST_F(Achievements, PlayTimeWaitsForTheFile)
{
    state.manager->fileRead = false;
    AchievementState::clock = 100;
    state.manager->addFrameTime(16);
    EXPECT_DOUBLE_EQ(state.manager->playSeconds, 0);
}

TEST_F(Achievements, CityLevelsAndSetsCountThePlayersCities)
{
    CAchievementManager* m = state.manager;
    // Levels 3 and 2 tell the thresholds apart: both cities count toward level 2 or more, where
    // 126 needs two and 127 needs three, while just the first counts toward level 3 for 131.
    city(1)->dim = 3;
    city(2)->dim = 2;
    slot(126).target = 2;
    slot(127).target = 3;
    slot(131).target = 1;
    // The lists hold city ids. The player has 1 and 2, so 103 is full, while 104 lacks 3 and stops
    // at value 1.
    slot(103).collectList = {1, 2};
    slot(104).collectList = {1, 3};
    slot(122).target = 2;
    m->countCityTaken();
    EXPECT_EQ(slot(121).complete, 1);
    EXPECT_EQ(slot(122).value, 1);
    EXPECT_EQ(slot(126).complete, 1) << "two cities of level 2 or more";
    EXPECT_EQ(slot(127).complete, 0);
    EXPECT_EQ(slot(131).complete, 1) << "one of level 3";
    EXPECT_EQ(state.unlocksOf(126), 1);
    EXPECT_EQ(state.unlocksOf(131), 0) << "131 is a notice only";
    EXPECT_EQ(slot(103).complete, 1);
    EXPECT_EQ(state.unlocksOf(103), 0);
    EXPECT_EQ(slot(104).value, 1);
    EXPECT_EQ(slot(104).complete, 0);
}

TEST_F(Achievements, TheMonthlyRefreshCollectsServingGeneralsAndHeldItemsDefinitionZeroIncluded)
{
    CAchievementManager* m = state.manager;
    TItemTemplate custom;
    CGameItem* held = CGameItemManager::getInstance()->createImportedItem(custom);
    ASSERT_NE(held, nullptr);
    // Zero is a valid definition index here, not a mark for no definition, so it must land in
    // itemCollection[0].
    held->modeid = 0;
    held->setOwnerCamp(camp(0));
    TItemTemplate other;
    CGameItem* foreign = CGameItemManager::getInstance()->createImportedItem(other);
    ASSERT_NE(foreign, nullptr);
    foreign->modeid = 5;
    foreign->setOwnerCamp(camp(1));
    EXPECT_TRUE(m->isItemHeldByPlayer(held));
    EXPECT_FALSE(m->isItemHeldByPlayer(foreign));

    WorldTurnSteps().run(TurnStep::RecordCollections);
    EXPECT_EQ(m->itemCollection[0], 1);
    EXPECT_EQ(m->itemCollection[5], 0);
    EXPECT_EQ(m->generalCollection[leader(0)->getId()], 1);
    EXPECT_EQ(m->generalCollection[leader(1)->getId()], 0);
    CGameItemManager::getInstance()->deleteItem(held);
    CGameItemManager::getInstance()->deleteItem(foreign);
}

TEST_F(Achievements, TheMonthlyRefreshCollectsWhatTheCampsOfficersWearAndItsStoreHolds)
{
    CAchievementManager* m = state.manager;
    // Each item gets its own modeid, 7 to 11, so its entry in itemCollection tells which place it
    // was found in.
    auto made = [](int modeid) {
        TItemTemplate kind;
        CGameItem* item = CGameItemManager::getInstance()->createImportedItem(kind);
        item->modeid = modeid;
        return item;
    };
    // None of them carries a camp's mark: worn by an officer of the player's camp in an equipment and an extra
    // slot, kept in its store, worn abroad, and lying nowhere.
    CGameItem* worn = made(7);
    CGameItem* carried = made(8);
    CGameItem* stored = made(9);
    CGameItem* abroad = made(10);
    CGameItem* nowhere = made(11);
    ASSERT_TRUE(worn && carried && stored && abroad && nowhere);
    // The last index of each slot array is used, so a loop that ends one slot early would miss
    // these items.
    officer(2)->item[CGeneral::kEquipSlots - 1] = worn;
    officer(1)->extitem[CGeneral::kExtSlots - 1] = carried;
    camp(0)->getItemList().push_back({stored, 1});
    officer(3)->item[0] = abroad;

    WorldTurnSteps().run(TurnStep::RecordCollections);
    // The monthly sweep and isItemHeldByPlayer must agree on each item. The sums below then fix
    // the answer itself, since two equal mistakes would also agree.
    for (const CGameItem* item : {worn, carried, stored, abroad, nowhere})
        EXPECT_EQ(m->itemCollection[item->modeid], m->isItemHeldByPlayer(item) ? 1 : 0) << item->modeid;
    EXPECT_EQ(m->itemCollection[7] + m->itemCollection[8] + m->itemCollection[9], 3);
    EXPECT_EQ(m->itemCollection[10] + m->itemCollection[11], 0);

    // The officers and the store hold plain pointers, so they are cleared before the items are
    // deleted and nobody keeps a pointer to a deleted item.
    officer(2)->item[CGeneral::kEquipSlots - 1] = nullptr;
    officer(1)->extitem[CGeneral::kExtSlots - 1] = nullptr;
    camp(0)->getItemList().pop_back();
    officer(3)->item[0] = nullptr;
    for (CGameItem* item : {worn, carried, stored, abroad, nowhere})
        CGameItemManager::getInstance()->deleteItem(item);
}

TEST_F(Achievements, WithTheLockSetNothingChangesAndNothingIsWritten)
{
    CAchievementManager* m = state.manager;
    setAchievementsOff(1);
    const std::string before = snapshot();
    TItemTemplate custom;
    CGameItem* held = CGameItemManager::getInstance()->createImportedItem(custom);
    held->setOwnerCamp(camp(0));
    countEveryEvent();
    m->updateCityAchievements();
    m->refreshCollections();
    AchievementState::clock = 5000;
    m->updatePlayTime();
    m->save();
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(state.platform.unlockLog.empty());
    EXPECT_FALSE(fileExists(state.platform.writable + CAchievementManager::kFileName));
    CGameItemManager::getInstance()->deleteItem(held);
}

TEST_F(Achievements, EveryEventTwiceNeverUnlocksANameTwice)
{
    CAchievementManager* m = state.manager;
    // A keyed stage is needed for the victory to reach 161, which is among the ids checked below.
    stageInPlay().name = "01qunxiongtaoqorv";
    for (int round = 0; round < 2; ++round) {
        countEveryEvent();
        AchievementState::clock += 3600;
        m->updatePlayTime();
    }
    EXPECT_FALSE(state.platform.unlockLog.empty());
    EXPECT_EQ(state.platform.unlockLog.size(), state.platform.unlocked.size());
    for (int id : {0, 9, 62, 121, 132, 138, 144, 149, 155, 161, 178, 183})
        EXPECT_EQ(state.noticesOf(id), 1) << id;
}

TEST_F(Achievements, TheTableSkipsRowsAndIdsOutsideItsCollections)
{
    CConfigTable table;
    ASSERT_TRUE(table.parse(R"({"achievementype": [
        {"ID": 194, "Collect": 9}, {"ID": -1, "Collect": 9},
        {"ID": 20, "Type": 0, "Class": 2, "Name": 7, "Describle": 8, "StrReport": 9,
         "ImageName": "a_picture_name_longer_than_thirty_one_bytes", "Collect": "5,x,2000,-3,1999"},
        {"ID": 75, "Collect": "999,1000"}, {"ID": 130, "Collect": 12}, {"ID": 105, "Collect": ""}]})"));
    CAchievementManager* m = state.manager;
    m->applyTable(table);
    EXPECT_EQ(slot(20).collectList, (std::vector<int>{5, 1999}));
    // The target follows from the members kept, not from those written: x, 2000 and -3 are
    // dropped, which leaves 5 and 1999.
    EXPECT_EQ(slot(20).target, 2);
    EXPECT_EQ(slot(20).report, 9);
    EXPECT_EQ(slot(20).imageName.size(), 31u);
    // The index limit depends on the kind of set: 75 is an item list and ends at 999, where the
    // general list above accepts 1999.
    EXPECT_EQ(slot(75).collectList, (std::vector<int>{999}));
    EXPECT_EQ(slot(130).target, 12);
    EXPECT_TRUE(slot(105).collectList.empty());
    // The row with ID 194 is one past the last slot, so slot 193 must keep its target of 1.
    EXPECT_EQ(slot(193).target, 1);
}

TEST_F(Achievements, TheShippedTablesNameEverySlotAndTheCatalogue)
{
    CAchievementManager* m = state.manager;
    m->loadTable();
    m->loadGeneralCatalogue();
    EXPECT_EQ(slot(183).target, 1);
    EXPECT_GT(slot(191).target, slot(183).target);
    EXPECT_EQ(slot(18).collectList.size(), 3u);
    EXPECT_NE(slot(100).imageName, "");
    EXPECT_EQ(m->catalogue[1].id, 1);
    EXPECT_NE(m->catalogue[1].surname, 0);
    EXPECT_EQ(m->catalogue[0].surname, 0);
    EXPECT_EQ(m->countInClass(17), CAchievementManager::kGeneralCollectionTotal);
}

TEST_F(Achievements, EveryShippedAchievementHasATitleAnIconAndADescriptionOfItsOwn)
{
    CAchievementManager* m = state.manager;
    m->loadTable();
    // The eleventh gathering of generals was called "Generals gathered I" again, and the icons of most ranks
    // showed their group's word alone: two achievements a player could not tell apart on the page. The eight
    // campaign stages all read "Reach 1: campaign stages won." though each needs a stage of its own won.
    std::map<std::string, int> titles;
    std::map<std::string, int> icons;
    std::map<std::string, int> descriptions;
    for (int id = 0; id < CAchievementManager::kAchievementCount; ++id) {
        const TAchievementInfo& a = slot(id);
        const std::string title = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(a.name));
        // The map goes from content to the first id that had it. emplace refuses a second entry
        // and keeps the first, so the failure message can name both ids.
        EXPECT_TRUE(titles.emplace(title, id).second) << id << " and " << titles[title] << " are both " << title;
        // The page never lists the unused records 169..177.
        if (id < 169 || id > 177) {
            const std::string description =
                CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(a.description));
            EXPECT_TRUE(descriptions.emplace(description, id).second)
                << id << " and " << descriptions[description] << " both read " << description;
        }
        std::string picture;
        // The key is the picture's bytes, not its file name, so the same image stored under two
        // names is found. An unread picture ends the test here, as its content would mean nothing.
        ASSERT_EQ(readWholeFile("res/achiecementicon/" + a.imageName + "_d.jpg", picture), 0) << a.imageName;
        EXPECT_TRUE(icons.emplace(picture, id).second) << id << " has the icon of " << icons[picture];
    }
}

} // namespace
