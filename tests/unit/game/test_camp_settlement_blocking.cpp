#include "RulesFixture.h"

#include "ai/CampAiAnswers.h"
#include "world/CampaignInPlay.h"
#include "game/MonthRules.h"
#include "game/TurnLists.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/WorldNotices.h"

#include <gtest/gtest.h>

namespace {

// The camp AI wants every satrap to rise.
class RisingAnswers final : public ICampAiAnswers {
public:
    bool agreesToRebellion(const CCity*) override { return true; }
};

// City 4 of camp 1 under its satrap, officer 14, with two officers devoted to him: he rises when he may.
class RebellionBlockingTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        turnlists::clearRebelCities();
        CWorldNotices::getInstance()->clear();
        m_previous = setCampAiAnswers(&m_answers);
        // The rebellions begin with the nineteenth month of the campaign.
        campaignInPlay().year = 202;
        city(4)->setSatrap(officer(4));
        for (int id : {40, 41}) {
            CGeneral* g = general(id);
            city(4)->addOfficer(g);
            g->addRelationById(officer(4)->getId(), 600);
        }
    }

    void TearDown() override
    {
        // The month's lists would name this world's cities after they are gone.
        turnlists::clearRebelCities();
        monthrules::lists().independentCities.clear();
        setCampAiAnswers(m_previous);
        CWorldNotices::getInstance()->clear();
        RulesFixture::TearDown();
    }

private:
    RisingAnswers m_answers;
    ICampAiAnswers* m_previous = nullptr;
};

TEST_F(RebellionBlockingTest, ABesiegedCityDoesNotRebel)
{
    struct Case {
        int siege;
        bool rises;
    };
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        city(4)->setSiege(c.siege);
        monthrules::rebellions();
        EXPECT_EQ(city(4)->getCityOwner() != camp(1), c.rises) << "siege " << c.siege;
    }
}

} // namespace
