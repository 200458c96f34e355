/*
 * Starts stages through startStageGameAt and reads the resulting world back from the manager
 * singletons. The world comes either from the sample, kSampleStage at location 1, or from small
 * XML texts that a test builds with smallWorld and stageText and writes into the fixture's
 * folders. The last argument of a start is a clock time, which becomes the random seed, so a fixed
 * time gives a repeatable world. The singletons outlive a single start, so a test has to start its
 * own stage before it reads them. The remaining tests call the stage readers and path helpers
 * directly.
 */
#include "LaunchFixture.h"

#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/XMLDocment.h"
#include "game/CTurnBased.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/generals/FamilyTree.h"
#include "launch/PortraitIconPools.h"
#include "launch/StageGame.h"
#include "common/StagePaths.h"
#include "launch/StageReader.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using StageGame = LaunchFixture;

// Uses the general's id as the slot index, with no check of its own. An id that holds no general
// gives null, as inPlay(0) does, so a test must know its stage created the id before it follows
// the pointer.
CGeneral* inPlay(int id)
{
    return CGeneralManager::getInstance()->getSlots()[id];
}

// Two camps, two cities and three generals: the least world a stage of the tests needs.
std::string smallWorld(const std::string& extra = "")
{
    // Camp 0 holds city 1 through a20, and a17 gives that city its 500 money. The text in extra
    // follows the three lists as further blocks. A test that wants one more entry inside a list
    // inserts it in front of the list's closing tag instead.
    return "<campinfo><camp a0=\"0\" a3=\"4\" a5=\"1\"/><camp a0=\"1\" a3=\"5\" a5=\"2\"/></campinfo>"
           "<cityinfo><city a0=\"1\" a1=\"1\" a20=\"0\" a17=\"500\"/><city a0=\"2\" a1=\"1\" a20=\"1\"/></cityinfo>"
           "<generalinfo><general a0=\"1\" a32=\"3\" a34=\"1\"/><general a0=\"2\" a32=\"3\" a34=\"2\"/>"
           "<general a0=\"3\" a32=\"3\" a34=\"1\"/></generalinfo>" +
           extra;
}

} // namespace

TEST_F(StageGame, TheSampleStageFillsCampsCitiesAndGeneralsAndSetsTheClock)
{
    // A fatal check, because what follows walks camps, leaders and capitals that exist only after
    // a complete load.
    ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(9, 30, 0)), kLoadDone);
    CCampManager* camps = CCampManager::getInstance();
    EXPECT_EQ(camps->getCampsInPlay().size(), 7u);
    int ownedCities = 0;
    for (const CCamp* camp : camps->getCampsInPlay()) {
        // The counts are summed over the seven camps, so a total above 7 means that at least one
        // camp holds more than its capital.
        ownedCities += camp->getCityCount();
        ASSERT_NE(camp->getLeader(), nullptr) << camp->id;
        // The capital is compared with the city the leader stands in, and the camp's copy of the
        // office with the leader's own. Moving a leader in the sample without moving the seat
        // breaks the first, and changing his office alone breaks the second.
        EXPECT_EQ(camp->getCapital(), camp->getLeader()->getCity()) << camp->id;
        EXPECT_EQ(camp->leaderOffice, camp->getLeader()->getOfficial()) << camp->id;
    }
    EXPECT_GT(ownedCities, 7);
    EXPECT_EQ(inPlay(0), nullptr);
    int generals = 0;
    for (CGeneral* general : CGeneralManager::getInstance()->getSlots())
        generals += general != nullptr;
    // The sum is 120 + 7 * 9 + 10 + 6 + 1 + 30 + 1 + 1 + 1 + 1 + 22 + 12 = 268. A general added to
    // or removed from the sample changes this number, and the message should change with it.
    EXPECT_EQ(generals, 268) << "the 120 generals, a house of nine in each of the seven camps, the ten people of "
                                "the intruder camp, the six free generals of the first capital, the first "
                                "ruler's grown son, the 30 system "
                                "units who play the NPCs, the tavern's card visitor, the emperor, the host of "
                                "the court's games and its herald, the 22 reserve riders of the court's games "
                                "and the twelve people a personnel search may meet";
    EXPECT_NE(CGeneralManager::getInstance()->getGeneral(9000), nullptr) << "the talk box's default speaker";
    // The intruder camp holds the special cities 108..114 from its seat 110, out of play; the seat borders a
    // city of a camp in play, which the intrusion page's raid needs.
    ASSERT_EQ(camps->getSpecialCamps().size(), 1u);
    const CCamp* intruder = camps->getSpecialCamps().front();
    EXPECT_EQ(intruder->getCityCount(), 7);
    ASSERT_NE(intruder->getCapital(), nullptr);
    EXPECT_EQ(intruder->getCapital()->getId(), 110);
    EXPECT_NE(intruder->getLeader(), nullptr);
    std::vector<CCity*> beside;
    // The neighbours are collected from the seat outwards. The lambda tests the pointer and the
    // owner before it asks for isSpecialCamp, because a neighbouring city may have no valid owner.
    CCity::collectForeignNeighbours(intruder->getCapital(), beside);
    EXPECT_TRUE(std::any_of(beside.begin(), beside.end(), [](const CCity* c) {
        return c != nullptr && CCamp::isValid(c->getCityOwner()) && !c->getCityOwner()->isSpecialCamp();
    })) << "no city of a camp beside the intruders' seat";
    // The capital of the first camp, the player's, keeps a light unit a strike can take its 300 soldiers from;
    // the computer camps' seats hold none, so that their sieges of each other's seats can be won.
    for (const CCamp* camp : camps->getCampsInPlay()) {
        // Camp 1 is compared by id because no player camp is set at this point, as the null
        // getPlayerCamp further down shows.
        if (camp->id == 1)
            EXPECT_GE(camp->getCapital()->getSlotSoldiers(10), 300);
        else
            EXPECT_EQ(camp->getCapital()->getSlotSoldiers(10), 0) << camp->id;
    }
    // Month 1 of 190 is reached by the first month start.
    const CTurnBased* turn = CTurnBased::getInstance();
    // The running date and the start year are separate values. The clock stands at day 30 of month
    // 12 of 189 while campaignStartYear already says 190, so code that needs the start year must
    // not take it from the running year.
    EXPECT_EQ(campaignInPlay().year, 189);
    EXPECT_EQ(campaignInPlay().month, 12);
    EXPECT_EQ(turn->day, 30);
    EXPECT_EQ(campaignInPlay().campaignStartYear, 190);
    EXPECT_EQ(stageInPlay().name, kSampleStage);
    EXPECT_EQ(stageInPlay().guid, "7A3C19E05B2D4F81");
    EXPECT_EQ(stageInPlay().version, 1);
    EXPECT_EQ(theSetInfo().storyBasePath, "story/");
    // An official stage records achievements; the sample has no camp 0, so the camp selection picks one.
    EXPECT_EQ(achievementsOff(), 0);
    EXPECT_EQ(camps->getPlayerCamp(), nullptr);
    CLanguageManager* language = CLanguageManager::getInstance();
    // Checked before the reset below, since tables that were empty from the outset would make the
    // later emptiness mean nothing.
    EXPECT_FALSE(language->stageNameTable(CLanguageManager::kCountryNames).empty());
    EXPECT_FALSE(language->stageNameTable(CLanguageManager::kSkillNames).empty());
    // The names go with the world: whatever reads them next (a table of the tests, a stage that failed to
    // open) finds none of this stage's.
    resetWorldState();
    for (int table = 0; table < CLanguageManager::kStageNameTableCount; ++table)
        EXPECT_TRUE(language->stageNameTable(table).empty()) << table;
}

// Every army type of the sample, the boats, engines, gate, banner and companies no stage can name included,
// bears a name of its own: a player tells them apart in every list and on the battle map.
TEST_F(StageGame, EveryArmyTypeOfTheSampleBearsANameOfItsOwn)
{
    ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(9, 30, 0)), kLoadDone);
    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    // Keeps the loop from passing on a short table: with few types loaded the names could all
    // differ and still say nothing about the sample.
    ASSERT_GT(types->count(), 57);
    const std::string blank = CLanguageManager::getInstance()->getText(8832);
    std::map<std::string, int> named;
    // Counts from 1, so type 0 is not held to the rule.
    for (int n = 1; n < types->count(); ++n) {
        const std::string name = types->getArmyType(n)->getName();
        EXPECT_NE(name, blank) << "type " << n;
        EXPECT_NE(name, kNoText) << "type " << n;
        // A digit in a name fails, so two types cannot be told apart merely by numbering them.
        EXPECT_EQ(name.find_first_of("0123456789"), std::string::npos) << "type " << n << ": " << name;
        // emplace leaves an existing entry alone, so on a clash the iterator still points at the
        // earlier type and the message can give both numbers.
        const auto [it, added] = named.emplace(name, n);
        EXPECT_TRUE(added) << "types " << it->second << " and " << n << " both read " << name;
    }
}

// The sample seats seven NPCs in the first capital; the new game's scatter, made again once the camp is chosen,
// leaves them there and places the others by its draws.
TEST_F(StageGame, TheNpcsTheStageSeatsStayInTheirCityThroughTheNewGamesScatter)
{
    ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(9, 30, 0)), kLoadDone);
    CCity* capital = CCityManager::getInstance()->findCity(37);
    ASSERT_NE(capital, nullptr);
    CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    // The first pass sees what the start itself left, and the second sees the world after one more
    // scatter. The scatter at the end of the second pass is not looked at.
    for (int pass = 0; pass < 2; ++pass) {
        for (int slot : {0, 1, 7, 13, 14, 23, 26}) {
            EXPECT_EQ(npcs->getNpc(slot)->city, capital) << "slot " << slot << " pass " << pass;
            // The seat in stageCity has to survive as well as the current city. It is what tells a
            // seated NPC from the others, which carry 0 there, like slot 2 below.
            EXPECT_EQ(npcs->getNpc(slot)->stageCity, 37) << slot;
        }
        EXPECT_EQ(npcs->getNpc(2)->stageCity, 0) << "an NPC the stage does not seat";
        npcs->scatterNpcs();
    }
    EXPECT_NE(CGeneralManager::getInstance()->getGeneral(9037), nullptr) << "the card visitor's general";
}

// Every camp's capital holds a house of four generations, so the academy has pupils and the family tree has
// depth from the first month: the children of 15 and 5 are pupils, those of 16 and 4 not.
TEST_F(StageGame, EveryCampOfTheSampleHoldsAHouseOfFourGenerations)
{
    ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(0, 0, 0)), kLoadDone);
    const int year = campaignInPlay().campaignStartYear;
    for (const CCamp* camp : CCampManager::getInstance()->getCampsInPlay()) {
        std::map<int, CGeneral*> childrenByAge;
        for (CGeneral* general : CGeneralManager::getInstance()->getSlots()) {
            // Having a father and a grandfather on record limits the search to the third
            // generation and younger, and the capital limits it to this camp's house.
            if (!general || general->getCity() != camp->getCapital() || !general->father || !general->father->father)
                continue;
            const int age = year - general->getBirthYear();
            // The map is keyed by age, so two children of one age would share an entry. The size
            // of 4 checked below therefore counts different ages, not children.
            if (age <= 16)
                childrenByAge[age] = general;
        }
        ASSERT_EQ(childrenByAge.size(), 4u) << camp->id;
        for (const auto& [age, state] : {std::pair{4, CGeneral::kChild},
                                         {5, CGeneral::kChild},
                                         {15, CGeneral::kChild},
                                         {16, CGeneral::kServing}}) {
            // Tested before the lookup, because operator[] on a missing age would insert a null
            // pointer and the next line would follow it.
            ASSERT_TRUE(childrenByAge.count(age)) << camp->id << " has no child of " << age;
            EXPECT_EQ(childrenByAge[age]->getPersonalState(), state) << camp->id << " child of " << age;
        }
        // The boy of 5 is the fourth generation, so three steps up reach the first.
        CGeneral* founder = childrenByAge[5]->father->father->father;
        ASSERT_NE(founder, nullptr) << camp->id;
        EXPECT_EQ(founder->getPersonalState(), CGeneral::kDead);
        // The girl of 15 and the boy's father have the same father, which makes her the boy's aunt
        // and puts her in the third generation.
        EXPECT_EQ(childrenByAge[15]->father, childrenByAge[5]->father->father) << "the girl is the son's sister";

        // The tree is asked for from its youngest member, so build has to climb to the dead
        // founder for its root and then cover four generations below and including him.
        const std::unique_ptr<TFamilyTree> tree = familytree::build(childrenByAge[5]);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->root->general, founder) << camp->id;
        EXPECT_EQ(tree->generations.size(), 4u) << camp->id;
    }

    // At the month's end the children of school age follow their fathers into the player's camp.
    CCampManager::getInstance()->setPlayerCamp(1, false);
    campaignInPlay().year = year; // the first month's end falls in the start year
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CGeneralManager::getInstance()->placeChildren();
    int pupils = 0;
    for (CGeneral* general : CGeneralManager::getInstance()->getSlots()) {
        // An empty slot gets the age -1, and the test for a general on the next line keeps it out
        // of the count.
        const int age = general ? year - general->getBirthYear() : -1;
        // A child outside 5 to 15 adds 100 instead of 1, so a mistake cannot pass for a pupil: the
        // two pupils plus the toddler of 4 would give 102, not 2.
        if (general && general->getCamp() == player && general->getPersonalState() == CGeneral::kChild)
            pupils += age >= 5 && age <= 15 ? 1 : 100;
    }
    EXPECT_EQ(pupils, 2) << "the girl of 15 and the boy of 5; the toddler of 4 stays with his father, campless";
}

TEST_F(StageGame, AStageStartDropsTheLastStagesIconsEvenWhileTheyAreHeld)
{
    cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
    const std::string icon = "/d/res/generalicon/1.png";
    // Two by two pixels of four bytes each make the 16 bytes.
    unsigned char pixels[16] = {};
    auto* image = new cocos2d::Image;
    ASSERT_TRUE(image->initWithRawData(pixels, sizeof pixels, 2, 2, 8, false));
    cocos2d::Texture2D* held = cache->addImage(image, icon);
    // Gives up the reference that new created. The test needs the texture from here on, not the
    // image.
    image->release();
    ASSERT_NE(held, nullptr);
    // This reference keeps the texture alive when the cache lets go of it, so the start meets an
    // icon still in use. The release at the end of the test balances it.
    held->retain(); // a screen still shows it
    ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(1, 0, 0)), kLoadDone);
    const std::vector<std::string> keys = cache->getTextureKeys();
    // The cache's keys are searched, not the texture, because the held texture goes on existing
    // whether or not the cache still lists it.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), icon), 0);
    held->release();
}

TEST_F(StageGame, TheStartTimeSeedsHoursTimesTwentyFour)
{
    struct Case {
        int hour, minute, second, seed;
    };
    // The seed is hours * 24 + minutes * 60 + seconds. For 23:59:59 that is 552 + 3540 + 59 =
    // 4151. Different times can share a seed: 5:00:00 and 0:02:00 both give 120.
    for (const Case c : {Case{1, 0, 0, 24}, Case{0, 1, 5, 65}, Case{23, 59, 59, 4151}}) {
        EXPECT_EQ(newGameSeed(at(c.hour, c.minute, c.second)), c.seed);
        ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(c.hour, c.minute, c.second)), kLoadDone);
        EXPECT_EQ(recordedSeed(), static_cast<std::uint32_t>(c.seed));
    }
    // The same seed builds the same world and leaves the generator in the same state.
    startStageGameAt(kSampleStage, 1, at(1, 0, 0));
    // The generator's state after a start depends on the seed and on the draws made since. Equal
    // states after two starts show that building the world drew the same way both times, with
    // nothing carried over from the first.
    const std::uint32_t first = randomState();
    startStageGameAt(kSampleStage, 1, at(1, 0, 0));
    EXPECT_EQ(randomState(), first);
}

TEST_F(StageGame, AWritableFolderStageKeepsAchievementsOffAndMakesHighCampsSubCamps)
{
    std::string world = smallWorld();
    // Placed inside the camp list, so camp 1005 is read by the same path as camps 0 and 1 and
    // differs from them by its id. It ends up among the special camps and leaves two in play.
    world.insert(world.find("</campinfo>"), "<camp a0=\"1005\" a5=\"3\"/>");
    writeStage("mine", stageText(world));
    ASSERT_EQ(startStageGameAt("mine", 0, at(0, 0, 0)), kLoadDone);
    CCampManager* camps = CCampManager::getInstance();
    // Location 0 is the writable folder. The sample at location 1 leaves this flag at 0.
    EXPECT_EQ(achievementsOff(), 1);
    EXPECT_EQ(theSetInfo().storyBasePath, platform.writable);
    ASSERT_NE(camps->findCampById(1005), nullptr);
    EXPECT_EQ(camps->getCampsInPlay().size(), 2u);
    ASSERT_EQ(camps->getSpecialCamps().size(), 1u);
    EXPECT_EQ(camps->getSpecialCamps()[0]->id, 1005);
    ASSERT_NE(camps->getPlayerCamp(), nullptr);
    // smallWorld has a camp 0, so the start makes it the player's at once; the sample, which lacks
    // one, leaves the choice open.
    EXPECT_EQ(camps->getPlayerCamp()->id, 0);
    EXPECT_EQ(CCityManager::getInstance()->findCity(1)->getCityOwner(), camps->findCampById(0));
    EXPECT_EQ(CCityManager::getInstance()->findCity(1)->money, 500);
}

// The calendar and every age count from a stage's start: a start at an int's ends is read as a save's is.
TEST_F(StageGame, AStartAtAnIntsEndsIsReadWithinTheYearsASaveKeeps)
{
    struct Case {
        const char* year;
        const char* month;
        int startYear;
        int startMonth;
    };
    // The values stay text because they go into the header as attributes. The upper pair is cut to
    // kLastStartYear and month 12, the lower pair to year 0 and month 1.
    for (const Case c : {Case{"2147483647", "2147483647", TCampaignInPlay::kLastStartYear, 12},
                         Case{"-2147483648", "-2147483648", 0, 1}}) {
        SCOPED_TRACE(c.year);
        // The second argument of stageText supplies the header, so this stage carries its own
        // start date and guid in place of the usual ones.
        writeStage("ends", stageText(smallWorld(), std::string("<header startyear=\"") + c.year + "\" startmonth=\"" +
                                                       c.month + "\" guid=\"0123456789ABCDEF\"/>"));
        ASSERT_EQ(startStageGameAt("ends", 0, at(0, 0, 0)), kLoadDone);
        EXPECT_EQ(campaignInPlay().campaignStartYear, c.startYear);
        EXPECT_EQ(campaignInPlay().campaignStartMonth, c.startMonth);
        EXPECT_TRUE(log->contains("stage: header 0: startyear"));
    }
}

TEST_F(StageGame, AWorkshopStageIsReadFromItsItemFolder)
{
    // The item id is one folder level and the stage name the next, and storyBasePath stops at the
    // item folder without the stage name.
    folder.write("workshop/123/shared/stage.xml", stageText(smallWorld()));
    ASSERT_EQ(startStageGameAt("shared", 123, at(0, 0, 0)), kLoadDone);
    EXPECT_EQ(theSetInfo().storyBasePath, platform.workshop + "/123/");
    EXPECT_EQ(stageInPlay().location, 123u);
    EXPECT_EQ(achievementsOff(), 1);
    // A workshop id above 32 bits is kept whole.
    const std::uint64_t big = 0x1234567890ull;
    // 0x1234567890 is 78187493520. Cut to 32 bits it would be 878082192, which would lead to
    // another folder and fail the load, and the location compared below would differ too.
    folder.write("workshop/" + std::to_string(big) + "/shared/stage.xml", stageText(smallWorld()));
    ASSERT_EQ(startStageGameAt("shared", big, at(0, 0, 0)), kLoadDone);
    EXPECT_EQ(stageInPlay().location, big);
}

TEST_F(StageGame, RelationsRaiseToAFloorOrSetANegativeValueNeverTowardHimself)
{
    writeStage("rel", stageText(smallWorld("<generalrelation>"
                                           "<item a1=\"1\" a4=\"2\" a6=\"3,1,77\" a9=\"2,1\" a13=\"3\"/>"
                                           "<item a1=\"2\" a9=\"3\" a12=\"1\"/>"
                                           "</generalrelation>")));
    ASSERT_EQ(startStageGameAt("rel", 0, at(0, 0, 0)), kLoadDone);
    CGeneral* first = inPlay(1);
    // From a9 the general listed gets 850, from a13 -150, and from a12 of the second item 25. The
    // first item's a9 also names 1, the general himself, and that entry is passed over.
    EXPECT_EQ(first->getRelation(2), 850);
    EXPECT_EQ(first->getRelation(3), -150);
    // Starts as true so that the check below proves findRelation wrote false into it.
    bool found = true;
    first->findRelation(1, found);
    EXPECT_FALSE(found);
    // a4 names the father and a6 the children, in the same item as the relation lists.
    EXPECT_EQ(first->father, inPlay(2));
    ASSERT_EQ(first->child.size(), 1u); // himself and 77 (no general) are left out
    EXPECT_EQ(first->child[0], inPlay(3));
    EXPECT_EQ(inPlay(2)->getRelation(3), 850);
    EXPECT_EQ(inPlay(2)->getRelation(1), 25);
    EXPECT_EQ(inPlay(3)->getRelation(1), 0); // one way

    // A general already at 900 keeps 900.
    first->setRelationWith(inPlay(2), 900);
    readStageGeneralRelations(CXMLNode()); // a null element reads nothing
    CXMLDocment again("<generalrelation><item a1=\"1\" a9=\"2\"/></generalrelation>");
    readStageGeneralRelations(again.firstElement("generalrelation"));
    EXPECT_EQ(first->getRelation(2), 900);
}

TEST_F(StageGame, OfficeNamesGoToTheirOfficeKeys)
{
    // The two arrays are read in pairs by position. The sampled keys rise by 5 an entry from 1 to
    // 28 (1 + 27 * 5 = 136), by 3 up to 47 (136 + 19 * 3 = 193) and by 1 after that, with the
    // samples placed around the points where the step changes.
    const int expected[] = {0, 1, 6, 131, 136, 139, 181, 184, 187, 190, 193, 194, 195};
    const int entries[] = {0, 1, 2, 27, 28, 29, 43, 44, 45, 46, 47, 48, 49};
    for (std::size_t k = 0; k < std::size(expected); ++k)
        EXPECT_EQ(stageOfficeKey(entries[k]), expected[k]) << entries[k];
}

TEST_F(StageGame, StageTextsLongerThanTheLimitAreRejected)
{
    std::string out;
    EXPECT_TRUE(decodeStageText("SGVsbG8=", out));
    EXPECT_EQ(out, "Hello");
    // 1,023 bytes fit; 1,024 do not.
    const std::string fits(1364, 'Q'); // 1,023 bytes
    // Base64 turns four characters into three bytes, so 1364 characters give 1364 / 4 * 3 = 1023.
    EXPECT_TRUE(decodeStageText(fits.c_str(), out));
    EXPECT_EQ(out.size(), 1023u);
    // One more group of four characters gives 1026 bytes, the next length that needs no padding.
    const std::string tooLong(1368, 'Q');
    EXPECT_FALSE(decodeStageText(tooLong.c_str(), out));
    // out still held the 1023 bytes of the call before, so a refused text has to clear it as well
    // as return false.
    EXPECT_TRUE(out.empty());

    std::map<int, std::string> table{{1, "kept"}};
    CXMLDocment list(("<l>SGVsbG8=," + tooLong + ",SGk=</l>").c_str());
    // The middle entry is refused but keeps its position: "Hi" lands at 2, the older text at 1
    // stays, and the result counts the two entries stored.
    EXPECT_EQ(readStageTextList(list.firstElement("l"), table), 2);
    EXPECT_EQ(table[0], "Hello");
    EXPECT_EQ(table[1], "kept");
    EXPECT_EQ(table[2], "Hi");
    EXPECT_TRUE(log->contains("longer than 1023 bytes"));
}

TEST_F(StageGame, StagesThatCannotBeReadLeaveAnEmptyWorldAndSayWhy)
{
    // Three ways to be unreadable although the file is there: text that breaks off inside a tag, a
    // well-formed file with another root, and the right root without camps. These give
    // kStageBroken, while a missing or refused name gives kStageMissing.
    writeStage("garbage", "<kestrumqeltstage><header");
    writeStage("otherroot", "<somethingelse/>");
    writeStage("nocamps", stageText(""));
    struct Case {
        const char* name;
        int code;
    };
    for (const Case c : {Case{"nowhere", kStageMissing}, Case{"..", kStageMissing}, Case{"a/b", kStageMissing},
                         Case{"", kStageMissing}, Case{"garbage", kStageBroken}, Case{"otherroot", kStageBroken},
                         Case{"nocamps", kStageBroken}}) {
        // A full world is loaded before each bad start. Otherwise the emptiness checked below
        // might only be left over from the failure before.
        ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(0, 0, 0)), kLoadDone);
        EXPECT_EQ(startStageGameAt(c.name, 0, at(0, 0, 0)), c.code) << c.name;
        EXPECT_TRUE(CCampManager::getInstance()->getCampsInPlay().empty()) << c.name;
        EXPECT_EQ(CCampManager::getInstance()->getPlayerCamp(), nullptr) << c.name;
    }
    EXPECT_EQ(startStageGameAt(nullptr, 0, at(0, 0, 0)), kStageMissing);
    char guid[64];
    // The -1 is a marker: after both failed reads it must still stand, so a caller's version is
    // left alone when the file gives none.
    int version = -1;
    EXPECT_EQ(readStageFile("nowhere", guid, 0, 0, &version), kStageMissing);
    EXPECT_EQ(readStageFile("garbage", guid, 0, 0, &version), kStageBroken);
    EXPECT_EQ(version, -1);
}

TEST_F(StageGame, EntriesNamingNothingAreSkippedWithALogLine)
{
    // Several of these blocks mix entries that must be dropped with one that must be kept, such as
    // army type 3 with 77 and the 1234 soldiers of type 5. A reader that gave up at the first bad
    // entry would lose the good ones behind it.
    const std::string bad =
        "<armytypeinfo><armytype a0=\"32\" a4=\"999\"/><armytype a0=\"-1\"/><armytype a0=\"3\" a4=\"77\"/>"
        "</armytypeinfo>"
        "<cityarmyinfo><cityarmy a1=\"999\" a2=\"1\" a3=\"10\"/><cityarmy a1=\"1\" a2=\"32\" a3=\"10\"/>"
        "<cityarmy a1=\"1\" a2=\"-1\" a3=\"10\"/><cityarmy a1=\"1\" a2=\"5\" a3=\"1234\" a6=\"70\"/></cityarmyinfo>"
        "<npcinfo><npc a0=\"10000\"/><npc a0=\"0\"/><npc a0=\"9500\" a11=\"25\" a61=\"2\"/></npcinfo>"
        "<generalrelation><item a1=\"4242\" a9=\"1\"/></generalrelation>"
        "<Itemsinfo><items a1=\"1\" a3=\"99\"/><items a1=\"123456789\" a3=\"0\"/></Itemsinfo>"
        "<camprelation><item a1=\"0\" a2=\"99\" a3=\"50\"/><item a1=\"0\" a2=\"1\" a3=\"500\" a4=\"6\"/>"
        "</camprelation>";
    std::string world = smallWorld(bad);
    // Camp 2 has a colour far outside the palette and camp 0 appears a second time with colour 9.
    // The first is kept with a bounded colour, the second is dropped whole.
    world.insert(world.find("</campinfo>"), "<camp a0=\"2\" a3=\"500\"/><camp a0=\"0\" a3=\"9\"/>");
    world.insert(world.find("</cityinfo>"), "<city a0=\"131\" a20=\"0\"/><city a0=\"-4\"/>");
    world.insert(world.find("</generalinfo>"), "<general a0=\"0\"/><general a0=\"10000\"/><general a0=\"5\" "
                                               "a17=\"25\" a32=\"2\" a34=\"2\"/>");
    writeStage("bad", stageText(world));
    ASSERT_EQ(startStageGameAt("bad", 0, at(0, 0, 0)), kLoadDone);
    CCampManager* camps = CCampManager::getInstance();
    // A colour beyond the palette is bounded; the camp stays.
    ASSERT_NE(camps->findCampById(2), nullptr);
    EXPECT_LT(camps->findCampById(2)->color, CCamp::kColourCount);
    EXPECT_EQ(camps->findCampById(0)->color, 4); // a camp given twice keeps its first entry
    EXPECT_EQ(CArmyTypeManager::getInstance()->getArmyType(3)->LongAttack, 77);
    EXPECT_NE(CArmyTypeManager::getInstance()->getArmyType(32)->LongAttack, 999);
    CCity* first = CCityManager::getInstance()->findCity(1);
    EXPECT_EQ(first->getSlotSoldiers(5), 1234);
    EXPECT_EQ(first->getArmySlot(5).energy, 70);
    // The entry for army type 1 named city 999, so its 10 soldiers must not turn up in city 1.
    EXPECT_EQ(first->getSlotSoldiers(1), 0);
    // The entry asks for 500 and is held at 100. Its 6 alliance months, checked next, are taken as
    // given.
    EXPECT_EQ(CCampRelationManager::getInstance()->getRelationValue(camps->findCampById(0), camps->findCampById(1)),
              100);
    EXPECT_EQ(CCampRelationManager::getInstance()->getAllianceMonths(camps->findCampById(0), camps->findCampById(1)),
              6);
    EXPECT_NE(inPlay(9500), nullptr);
    EXPECT_NE(inPlay(5), nullptr);
    // General 5 himself is kept; it is the 25 in his a17 that is left out.
    EXPECT_TRUE(inPlay(5)->solores.empty());
    EXPECT_EQ(inPlay(0), nullptr);
    // The fragments carry the offending numbers, so rewording these log messages means changing
    // this list too.
    for (const char* line : {"a0 32 is outside 0..31", "a0 -1 is outside 0..31", "city 999 does not exist",
                             "army type 32 of city 1", "army type -1 of city 1", "id 10000 is outside",
                             "id 0 is outside", "a1 4242 names no general", "names camp 99", "item 123456789",
                             "camps 0 and 99", "camp id 0 is negative or given twice", "city 131 does not exist"})
        EXPECT_TRUE(log->contains(line)) << line;
}

TEST_F(StageGame, StagePathsFollowTheLocation)
{
    EXPECT_EQ(buildStagePath(1, "abc"), "story/abc");
    EXPECT_EQ(buildStageFolder(1), "story/");
    // The name is joined to the writable path without a separator, so that path must already end
    // in one. The workshop path has none at its end, and the builder adds the slash on both sides
    // of the item id.
    EXPECT_EQ(buildStagePath(0, "abc"), platform.writable + "abc");
    EXPECT_EQ(buildStageFolder(0), platform.writable);
    EXPECT_EQ(buildStagePath(123456789, "abc"), platform.workshop + "/123456789/abc");
    EXPECT_EQ(buildStageFolder(123456789), platform.workshop + "/123456789/");
    for (const char* name : {"abc", "varkelm_first", "A stage 2"})
        EXPECT_TRUE(isStageFolderName(name)) << name;
    // The refused names cover the empty name, the dot folders, both kinds of slash, a colon, a
    // control character and a length of 64.
    const std::string names[] = {"", ".", "..", "a/b", "a\\b", "c:", "tab\there", std::string(64, 'x')};
    for (const std::string& name : names)
        EXPECT_FALSE(isStageFolderName(name)) << name;
}

TEST_F(StageGame, AStageTableOfPortraitIconsReplacesTheShippedPools)
{
    CPortraitIconPools* pools = CPortraitIconPools::getInstance();
    writeStage("plain", stageText(smallWorld()));
    ASSERT_EQ(startStageGameAt("plain", 0, at(0, 0, 0)), kLoadDone);
    // Copies, not references, because the pools are filled again by the starts below and the last
    // checks need the shipped contents.
    const std::vector<int> shippedMale = pools->pool(false);
    const std::vector<int> shippedFemale = pools->pool(true);
    EXPECT_FALSE(shippedMale.empty());
    EXPECT_FALSE(shippedFemale.empty());

    writeStage("icons", stageText(smallWorld()));
    // The table lies in the stage's own folder and lists icons for Sex 0 alone. The other pool
    // must come out empty, which shows that a stage's table replaces both pools and is not merged
    // into the shipped ones.
    folder.write("user/icons/generaliconconfig.txt",
                 "{\"t\": [{\"Sex\": 0, \"Icon\": 4101}, {\"Sex\": 0, \"Icon\": 4102}]}");
    ASSERT_EQ(startStageGameAt("icons", 0, at(0, 0, 0)), kLoadDone);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(pools->pool(false), (std::vector<int>{4101, 4102}));
    EXPECT_TRUE(pools->pool(true).empty());

    // The next stage without a table of its own is back on the shipped pools.
    ASSERT_EQ(startStageGameAt("plain", 0, at(0, 0, 0)), kLoadDone);
    EXPECT_EQ(pools->pool(false), shippedMale);
    EXPECT_EQ(pools->pool(true), shippedFemale);
}
