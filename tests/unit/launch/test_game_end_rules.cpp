// The end of a campaign on the sample world: which ending a unification gets, the rows of the endings' and the
// opening stories' tables, and the lines of the closing roll.
#include "LaunchFixture.h"
#include "SaveTexts.h"

#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/flow/CGameOverUI.h"
#include "gui/flow/GameEndings.h"
#include "gui/flow/GameFlowTables.h"
#include "launch/StageGame.h"
#include "story/GameEventInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Seven of the ids 1..58, which leaves 51 ordinary cities. A call of setRealm with 51 therefore
// raises all of them.
constexpr int kMajor[] = {7, 14, 19, 22, 29, 41, 48};

bool isMajor(int id)
{
    return std::find(std::begin(kMajor), std::end(kMajor), id) != std::end(kMajor);
}

// Starts the sample stage with camp 1 as the player's and offers helpers that bring the realm into
// a known state. The tests then change the live camp, cities and generals directly, so what a test
// arranges holds only until the stage is started again.
class GameEndRules : public LaunchFixture {
public:
    void SetUp() override
    {
        LaunchFixture::SetUp();
        ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(1, 0, 0)), kLoadDone);
        // The player's camp is chosen before it is asked for; the checks that follow make sure it
        // has a leader and at least one city, which the tests use without asking again.
        CCampManager::getInstance()->setPlayerCamp(1, false);
        camp = CCampManager::getInstance()->getPlayerCamp();
        ASSERT_NE(camp, nullptr);
        ASSERT_NE(camp->getLeader(), nullptr);
        ASSERT_FALSE(camp->getCities().empty());
    }

    // Ordinary cities 1..58 at level ordinaryLevel (the first `ordinary` of them; the rest at 1), the major
    // ones at majorLevel; every city fully supported.
    static void setRealm(int ordinary, int ordinaryLevel, int majorLevel)
    {
        // Counts ordinary cities only, since the increment below is not reached for a major one.
        // With ordinary = 31 the first 31 ordinary ids get ordinaryLevel and the other 20 get
        // level 1.
        int placed = 0;
        for (int id = 1; id <= 58; ++id) {
            CCity* city = CCityManager::getInstance()->findCity(id);
            ASSERT_NE(city, nullptr) << id;
            city->support = 1000;
            if (isMajor(id))
                city->dim = majorLevel;
            else
                city->dim = placed++ < ordinary ? ordinaryLevel : 1;
        }
    }

    // Gives every officer in the player's cities the same trait value and full loyalty, so that a
    // case's ending depends on what the case arranges and not on the stage's own officers.
    void quietOfficers()
    {
        for (CCity* city : camp->getCities())
            for (CGeneral* g : city->getOfficerList()) {
                g->individuality[1] = 0;
                g->setLoyalty(100);
            }
    }

    // Not owned. It points into the game in play and must be fetched again after each new start.
    CCamp* camp = nullptr;
};

} // namespace

TEST_F(GameEndRules, TheFirstEndingTestThatHoldsNamesTheEnding)
{
    struct Case {
        const char* what;
        std::function<void(GameEndRules&)> arrange;
        int finalType;
    };
    // The cases follow the order of the tests, and the first test that holds decides. The first
    // two share the same flourishing realm: with office 336 it gives 1, without heirs it falls
    // through to 5.
    const std::vector<Case> cases = {
        {"the sovereign's office wins over everything",
         [](GameEndRules& t) {
             t.setRealm(51, 3, 3);
             t.camp->getLeader()->setOfficial(officeWithId(336));
         },
         1},
        {"a flourishing realm without an heir fails the second test",
         [](GameEndRules& t) {
             t.setRealm(51, 3, 3);
             t.camp->clearInheritOrder();
         },
         5},
        {"a million troops and 31 developed towns fail the sixth test",
         [](GameEndRules& t) {
             // The major cities stay at 1, so exactly 31 towns stand at level 2. The next case
             // differs only in having 30, which places the limit between the two.
             t.setRealm(31, 2, 1);
             t.camp->clearInheritOrder();
             // One slot carries the whole million, so the total reaches it whatever the other
             // armies hold.
             t.camp->getCities().front()->getArmySlot(1).soldiers = 1000000;
         },
         7},
        {"a million troops and 30 developed towns pass it",
         [](GameEndRules& t) {
             t.setRealm(30, 2, 1);
             t.camp->clearInheritOrder();
             t.camp->getCities().front()->getArmySlot(1).soldiers = 1000000;
         },
         6},
        {"nothing else holds", [](GameEndRules& t) { t.setRealm(0, 1, 1); }, 7},
    };
    for (const Case& c : cases) {
        // A fresh start for each case, because an arrangement alters cities, office, heirs and
        // troops that would otherwise carry over into the next one.
        ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(1, 0, 0)), kLoadDone);
        CCampManager::getInstance()->setPlayerCamp(1, false);
        camp = CCampManager::getInstance()->getPlayerCamp();
        quietOfficers();
        // Runs after the officers are quieted, so the case has the last word on the state.
        c.arrange(*this);
        EXPECT_EQ(gameFinalType(3, camp), c.finalType) << c.what;
    }
    // The camp is still the one that got 7 in the last case. For these values of the first
    // argument the result differs although the realm is the same.
    EXPECT_EQ(gameFinalType(1, camp), 9);
    EXPECT_EQ(gameFinalType(2, camp), 8);
    EXPECT_EQ(gameFinalType(0, camp), 6);
}

TEST_F(GameEndRules, TableRowsLackingKeysOrOfOtherTypesAreSkipped)
{
    std::vector<GameVictoryEntry> endings;
    // Only the first and last rows survive. The second has Type as a string, the third lacks
    // FormastrId, the fourth lacks GameFinalType, and the fifth belongs to ending 3.
    ASSERT_TRUE(readVictoryRows(R"({"rows": [
        {"GameFinalType": 9, "Type": 0, "IllustrationId": -1, "LgId": 5, "FormastrId": 1},
        {"GameFinalType": 9, "Type": "0", "IllustrationId": -1, "LgId": 6, "FormastrId": 1},
        {"GameFinalType": 9, "Type": 1, "IllustrationId": 81, "LgId": 7},
        {"Type": 1, "IllustrationId": 81, "LgId": 8, "FormastrId": 0},
        {"GameFinalType": 3, "Type": 1, "IllustrationId": 81, "LgId": 9, "FormastrId": 0},
        {"GameFinalType": 9, "Type": 1, "IllustrationId": 82, "LgId": 10, "FormastrId": 0}]})",
                                9, endings));
    ASSERT_EQ(endings.size(), 2u);
    EXPECT_EQ(endings[0].textId, 5);
    EXPECT_EQ(endings[1].illustrationId, 82);
    EXPECT_FALSE(readVictoryRows("{\"rows\": [", 9, endings));
    // Well-formed JSON without usable rows counts as read. It also empties the vector, so the two
    // endings found earlier do not linger.
    EXPECT_TRUE(readVictoryRows("[1, 2]", 9, endings));
    EXPECT_TRUE(endings.empty());

    std::vector<GameStartEntry> story;
    // Rows one and five remain: the second has another StoryGUID, the third a number for ImageStr,
    // the fourth no ImageStr at all.
    ASSERT_TRUE(readGameStartRows(R"({"x": [
        {"StoryGUID": "A", "ImageStr": "one", "TextStr": 1, "Time": 4},
        {"StoryGUID": "B", "ImageStr": "two", "TextStr": 2, "Time": 6},
        {"StoryGUID": "A", "ImageStr": 3, "TextStr": 3, "Time": 6},
        {"StoryGUID": "A", "TextStr": 4, "Time": 6},
        {"StoryGUID": "A", "ImageStr": "five", "TextStr": 5, "Time": 5}]})",
                                  "A", story));
    ASSERT_EQ(story.size(), 2u);
    // ImageStr is only the bare name; the reader adds the folder and the extension.
    EXPECT_EQ(story[0].picture, "res/illustration/one.jpg");
    EXPECT_FLOAT_EQ(story[0].seconds, 4.f);
    EXPECT_EQ(story[1].textId, 5);
    EXPECT_FALSE(readGameStartRows("{", "A", story));
}

TEST_F(GameEndRules, TheRollListsTheDeedsThenTheThirtyMostExperiencedGenerals)
{
    CLanguageManager* language = CLanguageManager::getInstance();
    auto textOf = [language](int id) { return std::string(language->getText(static_cast<std::uint32_t>(id))); };
    // The history is emptied so that no recorded deed can get among the opening lines, which are
    // checked by fixed index.
    GameEventInfoManager::getInstance()->clear();
    campaignInPlay().year = 201;
    campaignInPlay().month = 7;
    std::vector<GameOverLine> lines = CGameOverUI::buildLines();
    ASSERT_GT(lines.size(), 8u);
    EXPECT_NE(lines[0].text.find("201"), std::string::npos) << lines[0].text;
    EXPECT_EQ(lines[0].style, 79);
    EXPECT_EQ(lines[1].text, " ");
    EXPECT_EQ(lines[2].text, textOf(71599));
    EXPECT_EQ(lines[3].text, std::string(49, '-'));
    EXPECT_EQ(lines[4].text, " ");
    EXPECT_EQ(lines[5].text, textOf(71600));
    EXPECT_EQ(lines.back().kind, 1);
    EXPECT_EQ(lines.back().text, "new_end_03");

    // 31 generals in the player's cities: only the 30 of highest experience are listed.
    CCity* city = camp->getCities().front();
    // A reference to the city's own list: the erasing and adding below change the game itself.
    std::vector<CGeneral*>& officers = city->getOfficerList();
    // The other cities are emptied so that every living general of the player stands in this one
    // list.
    for (CCity* other : camp->getCities())
        if (other != city)
            other->getOfficerList().clear();
    // Keeps at most one officer. The min covers an empty list, where begin() + 1 would lie past
    // the end.
    officers.erase(officers.begin() + std::min<std::size_t>(officers.size(), 1), officers.end());
    // Named generals only, so that each line names one of them.
    char probe[256];
    // Collects 32: 31 to live in the city and one to die. The bound on id ends the search if names
    // run short, and the assertion after the loop reports it.
    for (int id = 1; officers.size() < 32 && id < 3000; ++id) {
        CGeneral* g = CGeneralManager::getInstance()->getGeneral(id);
        if (g && std::string(g->getFullName(probe, sizeof probe)) != "" &&
            std::find(officers.begin(), officers.end(), g) == officers.end())
            officers.push_back(g);
    }
    ASSERT_EQ(officers.size(), 32u);
    CGeneral* dead = officers.back();
    // Taken off the city's list, so only the history can bring him into the roll.
    officers.pop_back();
    // Distinct values 1000..1030 leave no ties. The first officer then drops to 1, and the last,
    // with 1030, is the most experienced of the living.
    for (std::size_t i = 0; i < officers.size(); ++i)
        officers[i]->setExp(static_cast<int>(1000 + i));
    CGeneral* least = officers.front();
    least->setExp(1);
    // A general who died in the player's service is listed from the history with his death year.
    dead->setExp(5000);
    dead->setPersonalState(6);
    dead->deathyear = 199;
    GameEventInfoManager::getInstance()->addEvent(dead, 9, 199, 3, dead->getId(), 0, 0);

    // The roll is a snapshot, so it is built anew after the changes to generals and history.
    lines = CGameOverUI::buildLines();
    char name[256];
    // Taking a std::string copies the name out of the shared buffer before another call overwrites
    // it.
    auto listed = [&lines](const std::string& words) {
        return std::any_of(lines.begin(), lines.end(), [&words](const GameOverLine& l) { return l.text == words; });
    };
    EXPECT_FALSE(listed(least->getFullName(name, sizeof name)));
    EXPECT_TRUE(listed(officers.back()->getFullName(name, sizeof name)));
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const GameOverLine& l) {
        return l.text == dead->getFullName(name, sizeof name);
    });
    // Stops here if the name is absent, since the checks below step forward from that line to the
    // ones that belong to the same general.
    ASSERT_NE(at, lines.end());
    EXPECT_NE((at + 1)->text.find("--- 199"), std::string::npos) << (at + 1)->text;
    EXPECT_EQ((at + 3)->text, textOf(5750) + ": ---");
    EXPECT_NE((at + 4)->text.find(":0  "), std::string::npos) << (at + 4)->text;
    // A living one shows "???" for his death year.
    const auto living = std::find_if(lines.begin(), lines.end(), [&](const GameOverLine& l) {
        return l.text == officers.back()->getFullName(name, sizeof name);
    });
    ASSERT_NE(living, lines.end());
    EXPECT_NE((living + 1)->text.find("--- ???"), std::string::npos) << (living + 1)->text;
}
