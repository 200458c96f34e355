// The dispatch screen's ten stored troop sets: stored from the chosen armies, saved with the camp manager,
// loaded into a city within what it holds, replaced only after a question, cleared.
#include "MilitaryFixture.h"

#include "city/CMainUI.h"
#include "common/LanguageManager.h"
#include "common/TextBuffer.h"
#include "common/TextById.h"
#include "common/XMLDocment.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "world/CCampManager.h"

#include <string>
#include <vector>

using militarytest::MilitaryTest;
namespace {

// Stores the chosen armies in numbered sets, brings them back and clears them, with the city's
// holdings changed in between. One press on a set does different things: with armies chosen, an
// unused set is filled and a used one asks first; with empty rows, a used set is loaded and an
// unused one only speaks. That is why tests call openAttack between storing and loading, as it
// empties the rows and reloads the garrison copy. The sets belong to the camp manager and not to
// the screen, so they outlast it and are cleared before and after each test.
class MilitaryStoredSets : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        CMilitaryUI::clearAllStoredSets();
        openAttack(city(3));
    }
    void TearDown() override
    {
        CMilitaryUI::clearAllStoredSets();
        // The instance may be null when no line was spoken, hence the check.
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance())
            talk->hide();
        MilitaryTest::TearDown();
    }
    std::string talkWords() const
    {
        // The runs are joined with nothing between them, so the way a text is broken into lines
        // does not matter to the comparison.
        std::string words;
        for (const auto& line : CCommonTalkUI::getInstance()->textLog()->lines().lines())
            for (const auto& run : line)
                words += run.style.text;
        return words;
    }
    // The joined path is a temporary that lives until the end of the full expression, so its
    // c_str() is valid for the whole call.
    std::string label(int set) const { return screen->textAt(("2000/101/21/" + std::to_string(set) + "/0/0").c_str()); }
    // Two armies stored in set 0 from the capital.
    void storeTwoArmies()
    {
        army(0, gen(11), gen(21), kInfantry, 3000);
        army(1, leader(0), nullptr, kArchers, 2000);
        // 800 differs from the default of 1000, so a set that stored the default instead would be
        // noticed.
        screen->onMoneyEntered(nullptr, 800);
        screen->pressStoredSet(0);
    }
    // Returns a reference into the manager, so each read sees the set as it is at that moment.
    TroopStorageSlot& set(int i) { return CCampManager::getInstance()->troopStorageSlot(i); }
    militarytest::KeptResult kept;
};

TEST_F(MilitaryStoredSets, AStoredSetGoesThroughTheSaveAndShowsItsCity)
{
    storeTwoArmies();
    EXPECT_EQ(talkWords(), textById(8943));
    EXPECT_TRUE(CMilitaryUI::hasStoredSet(0));
    EXPECT_EQ(label(0), home()->getName());
    EXPECT_EQ(label(1), "---");
    EXPECT_EQ(set(0).money, 800);
    EXPECT_EQ(set(0).food, screen->defaultFood()) << "no food chosen: the default is stored";
    // The default is 180 times the daily food, held down to what the city has. At 10.5 a day it
    // would be 1890, or less in a city with less.
    EXPECT_EQ(set(0).food, std::min(static_cast<int>(180 * screen->getDailyFood()), home()->getEffectiveFood()));
    CTextBuffer saved;
    CCampManager::getInstance()->savePlayerConfig(saved);
    const std::string first(saved.data(), saved.size());
    ASSERT_NE(first.find("<troopstorageinfo>"), std::string::npos);
    // Emptied first, so that whatever is found later must have come from the loaded text.
    CMilitaryUI::clearAllStoredSets();
    EXPECT_FALSE(CMilitaryUI::hasStoredSet(0));
    CXMLDocment document(first.c_str());
    CCampManager::getInstance()->loadPlayerConfig(document.rootElement());
    CTextBuffer again;
    CCampManager::getInstance()->savePlayerConfig(again);
    // Comparing the two saved texts covers all that is written, without naming each field.
    EXPECT_EQ(std::string(again.data(), again.size()), first);
    // The leader was chosen in the second row but is stored first, so the army of general 11 is at
    // index 1.
    EXPECT_EQ(set(0).armies[0].general0, leader(0));
    EXPECT_EQ(set(0).armies[1].general1, gen(21));
    screen->refreshStoredSets();
    EXPECT_EQ(label(0), home()->getName());
}

TEST_F(MilitaryStoredSets, LoadingTakesOnlyWhatTheCityHolds)
{
    storeTwoArmies();
    // The archers' entry now holds fewer than a stored army is formed from.
    fillSlot(kArchers, 999);
    // Opening again takes the changed garrison over and empties the rows, so the press loads at
    // once instead of asking.
    openAttack(city(3));
    screen->pressStoredSet(0);
    ASSERT_EQ(screen->composition().count(), 2);
    EXPECT_EQ(screen->composition().army(0)->general, leader(0));
    // The army keeps its general but gets nobody, rather than a smaller force. The 3000 infantry
    // are not affected.
    EXPECT_EQ(screen->composition().army(0)->unit.soldiers, 0) << "the 999 are not used";
    EXPECT_EQ(screen->composition().entry(kArchers).soldiers, 999);
    EXPECT_EQ(screen->composition().army(1)->unit.soldiers, 3000);
    EXPECT_EQ(screen->moneyCarried(), 800);
    EXPECT_EQ(talkWords(), textById(9036));
}

TEST_F(MilitaryStoredSets, GeneralsGoneSinceStoringAreLeftOut)
{
    storeTwoArmies();
    // General 11 leaves the city and 21 with him: the first army has nobody left to lead it.
    std::erase(home()->getOfficerList(), gen(11));
    std::erase(home()->getOfficerList(), gen(21));
    openAttack(city(3));
    screen->pressStoredSet(0);
    // An army with no general left is dropped altogether, unlike one that lacks only its soldiers.
    ASSERT_EQ(screen->composition().count(), 1);
    EXPECT_EQ(screen->composition().army(0)->general, leader(0));
    EXPECT_EQ(screen->composition().army(0)->unit.soldiers, 2000);
    EXPECT_EQ(talkWords(), textById(9036));
}

TEST_F(MilitaryStoredSets, AUsedSetAsksBeforeItReplacesTheArmiesAndAnEmptyOneSaysSo)
{
    storeTwoArmies();
    openAttack(city(3));
    // One army in the rows is enough to make the press ask.
    army(0, gen(11), nullptr, kInfantry, 1000);
    screen->pressStoredSet(0);
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    std::string question;
    for (const auto& line : box->parts().message->lines().lines())
        for (const auto& run : line)
            question += run.style.text;
    EXPECT_EQ(question, textById(9037));
    EXPECT_EQ(screen->composition().count(), 1) << "nothing is replaced before the answer";
    box->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_EQ(screen->composition().count(), 2);
    // The set takes 3000 and 2000 and leaves 6000, which makes 11000. Had the replaced army's 1000
    // not gone back first, only 10000 would be found.
    EXPECT_EQ(soldiersInPlay(), 11000) << "the garrison copy was reloaded first";

    openAttack(city(3));
    // Set 5 was not filled and the rows are empty, so there is nothing to store or to load.
    screen->pressStoredSet(5);
    EXPECT_EQ(talkWords(), textById(9035));
    EXPECT_EQ(screen->composition().count(), 0);
    // A cleared set is out of use again.
    screen->onClearStoredSet(screen->nodeAt("2000/101/21/0/1"));
    EXPECT_FALSE(CMilitaryUI::hasStoredSet(0));
    EXPECT_EQ(label(0), "---");
}

TEST_F(MilitaryStoredSets, TheTeardownForgetsTheCampaign)
{
    storeTwoArmies();
    // Gives the screen a result delegate, so that the teardown has one to drop.
    keepResults(kept);
    CMainUI::clearGameState();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(screen->hasResultDelegate()) << "no opener of the old campaign is kept";
    EXPECT_EQ(screen->composition().count(), 0);
    EXPECT_EQ(screen->sourceCity(), nullptr);
    EXPECT_FALSE(CMilitaryUI::hasStoredSet(0));
}

TEST_F(MilitaryStoredSets, TheTeardownLeavesEverySetOutOfUse)
{
    storeTwoArmies();
    CMilitaryUI::destroyInstance();
    // The fixture's pointer dangles once the instance is destroyed, so it is cleared until a new
    // screen is fetched below.
    screen = nullptr;
    // The desk's teardown, with no dispatch screen in existence.
    CMainUI::clearGameState();
    for (int i = 0; i < CCampaignCounters::kStorageSlots; ++i) {
        EXPECT_FALSE(CMilitaryUI::hasStoredSet(i)) << i;
        // The armies are looked at one by one as well, so a set cannot pass while a stored army in
        // it is still marked as used.
        for (const StoredArmy& a : set(i).armies)
            EXPECT_NE(a.used, 1) << i;
    }
    screen = CMilitaryUI::getInstance();
    ASSERT_NE(screen, nullptr);
    openAttack(city(3));
    for (int i = 0; i < CCampaignCounters::kStorageSlots; ++i)
        EXPECT_EQ(label(i), "---") << i;
}

} // namespace
