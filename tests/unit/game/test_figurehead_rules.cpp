/*
 * Runs the rules for taking general 8007's city and for seizing, receiving and proclaiming the
 * throne, then checks camps, leaders, the seal and the report log. Each test first seats him in a
 * city, because his place there decides what the rules do. Expected report lines are built from
 * the same language texts as the game's, so a change of wording does not break the tests. Items
 * and the log are held by shared managers, which is why instances are released at both ends and
 * the log is cleared between steps.
 */
#include "RulesFixture.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "game/FigureheadRules.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "general/ItemStoreLinks.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class FigureheadTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        installItemStoreLinks();
        m_figurehead = general(8007);
        // Loading the seal's definition makes its one instance, id 426.
        // The first use loads the shipped tables and their instances; the test's own replace them.
        CItemManager::getInstance();
        CGameItemManager::getInstance()->releaseAll();
        ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(R"({"items": [{"ID": 426, "Class": 12, "Unique": 1}]})",
                                                                   R"({"sets": []})", R"({"cp": []})"));
    }
    void TearDown() override
    {
        CGameItemManager::getInstance()->releaseAll();
        RulesFixture::TearDown();
    }

    // The figurehead listed among the officers of city id.
    void seat(int id)
    {
        // Both links are set, the city's list and his own city, because the tests check each of
        // them separately.
        city(id)->officers.push_back(m_figurehead);
        m_figurehead->setCity(city(id));
    }
    // Searches the list of each city, so an entry left behind shows up even when his own city is
    // already null.
    bool listedAnywhere() const
    {
        for (int id = 1; id <= kCityCount; ++id) {
            const auto& list = city(id)->officers;
            if (std::find(list.begin(), list.end(), m_figurehead) != list.end())
                return true;
        }
        return false;
    }
    static std::vector<std::string> reports()
    {
        std::vector<std::string> texts;
        for (const auto& line : CReportLog::getInstance()->lines()) {
            // A side check: a line of another kind fails whichever test reads the log through this
            // helper.
            EXPECT_EQ(line.kind, 6);
            texts.push_back(line.text);
        }
        return texts;
    }
    // A language text filled in as the reports fill it.
    template <class... Args> static std::string text(int id, const Args&... args)
    {
        char line[kFormatBufferSize];
        // The text is copied into the returned string before the local buffer goes out of scope.
        return formatText(line, sizeof line, CLanguageManager::getInstance()->getText(id), args...);
    }
    std::string leaderName() const
    {
        char name[256];
        return leader(0)->getFullName(name, sizeof name);
    }
    // The office is kept in two places, on the leader and on the camp, and both must name the same
    // official.
    void expectRulerOffice() const
    {
        const COfficial* ruler = COfficialManager::getInstance()->getOfficial(337);
        EXPECT_EQ(leader(0)->getOfficial(), ruler);
        EXPECT_EQ(camp(0)->leaderOffice, ruler);
    }
    // Reads the relation from the side of camps 1 and 2 towards the player, and expects no months
    // of alliance to be left with either.
    void expectOthersAt(int relation) const
    {
        CCampRelationManager* relations = CCampRelationManager::getInstance();
        for (int index : {1, 2}) {
            EXPECT_EQ(relations->getRelationValue(camp(index), camp(0)), relation) << index;
            EXPECT_EQ(relations->getAllianceMonths(camp(index), camp(0)), 0) << index;
        }
    }

    CGeneral* m_figurehead = nullptr;
};

TEST_F(FigureheadTest, TakingHisCityMakesItTheCapital)
{
    seat(4);
    // Set to 1 beforehand, so that the 0 read afterwards shows that the rule itself cleared it.
    CCampManager::getInstance()->counters.haseveraskedabandonment = 1;
    CReportLog::getInstance()->clear();
    takeGeneral8007(*camp(1));
    EXPECT_EQ(camp(1)->getCapital(), city(4));
    EXPECT_EQ(CCampManager::getInstance()->counters.haseveraskedabandonment, 0);
    char name[256];
    // Moving the capital may report on its own; the figurehead's line comes last.
    ASSERT_FALSE(reports().empty());
    EXPECT_EQ(reports().back(), text(9972, static_cast<const char*>(leader(1)->getFullName(name, sizeof name))));
}

TEST_F(FigureheadTest, SeizedByForce)
{
    seat(3);
    // Gives camp 1 an alliance to lose: expectOthersAt wants 0 months, which would prove little if
    // there had been none before.
    CCampRelationManager::getInstance()->setAllianceMonths(camp(1), camp(0), 12);
    seizeThroneByForce();
    EXPECT_EQ(m_figurehead->getCity(), nullptr);
    EXPECT_FALSE(listedAnywhere());
    expectRulerOffice();
    expectOthersAt(-50);
    EXPECT_EQ(leader(0)->getNotoriety(), 10000);
    // Comparing the whole list also shows that the seizure writes this one line and nothing else.
    EXPECT_EQ(reports(), std::vector<std::string>{text(9971, leaderName().c_str(), 10000)});
}

// Receiving him brings the office and 5,000 prestige in both cases; only the seal differs. A free
// seal goes into the player's item list, while one that belongs to camp 2 stays out of it.
TEST_F(FigureheadTest, ReceivedWithTheSealWhenNobodyHoldsIt)
{
    struct Case {
        const char* name;
        bool held;
        int stored;
    };
    for (const Case c : {Case{"free seal", false, 1}, Case{"seal held by a camp", true, 0}}) {
        CReportLog::getInstance()->clear();
        // The second case starts from the same state as the first. Without this the seal stored by
        // the free case would still be counted, and the prestige would not start from 0.
        camp(0)->getItemList().clear();
        leader(0)->prestige = 0;
        seat(3);
        CGameItem* seal = CGameItemManager::getInstance()->findItem(426);
        ASSERT_TRUE(seal);
        // The free case leaves the seal with an owner, so ownership is wiped before the held case
        // gives it to camp 2.
        seal->clearOwners();
        if (c.held)
            seal->setOwnerCamp(camp(2));
        receiveThrone();
        EXPECT_EQ(m_figurehead->getCity(), nullptr) << c.name;
        expectRulerOffice();
        EXPECT_EQ(camp(0)->getItemCountOf(seal), c.stored) << c.name;
        EXPECT_EQ(leader(0)->prestige, 5000) << c.name;
        EXPECT_EQ(reports(), (std::vector<std::string>{text(9976, leaderName().c_str()), text(9977, leaderName().c_str(), 5000)}))
            << c.name;
    }
}

// The first call finds him in city 3 and costs 7,000 notoriety. It also removes him, so the second
// call finds nobody, charges nothing more and writes only text 71731.
TEST_F(FigureheadTest, ProclaimedCostsNotorietyOnlyWhileHeSitsInACity)
{
    seat(3);
    proclaimThrone();
    expectRulerOffice();
    expectOthersAt(-100);
    EXPECT_EQ(leader(0)->getNotoriety(), 7000);
    EXPECT_EQ(m_figurehead->getCity(), nullptr);
    EXPECT_FALSE(listedAnywhere());

    CReportLog::getInstance()->clear();
    proclaimThrone(); // he is gone now
    EXPECT_EQ(leader(0)->getNotoriety(), 7000);
    EXPECT_EQ(reports(), std::vector<std::string>{text(71731)});
}

TEST_F(FigureheadTest, NothingWithoutAPlayerLeader)
{
    seat(3);
    // Without a leader each of the three rules must stop before it touches the figurehead, so he
    // is still in city 3 after all of them and the log stays empty.
    camp(0)->setLeader(nullptr);
    seizeThroneByForce();
    receiveThrone();
    proclaimThrone();
    EXPECT_EQ(m_figurehead->getCity(), city(3));
    EXPECT_TRUE(reports().empty());
}

} // namespace
