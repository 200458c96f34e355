// The fight query in the window: the month's question waits in its screen until a button answers it; a right
// click does not answer, and each button's flag stays set.
#include "../GuiFixture.h"

#include "gui/framework/CPublicLayer.h"
#include "game/TurnServices.h"
#include "gui/dialogs/CAffairsQueryUI.h"
#include "gui/officers/CAppointmentUI.h"
#include "gui/state/CGovernmentAffairsUI.h"
#include "gui/military/CIntegrationUI.h"
#include "gui/pages/TabPages.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/framework/OpenScreenStack.h"
#include "ui/UIButton.h"

namespace {

// Puts the shared layer into the test's scene and installs the window's screens before it fetches
// the query, so questions asked through the turn services reach this screen.
class AffairsQueryTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        installCampaignWindowScreens();
        query = CAffairsQueryUI::getInstance();
        ASSERT_NE(query, nullptr);
    }
    void TearDown() override
    {
        removeCampaignWindowScreens();
        CAffairsQueryUI::destroyInstance();
        GuiTest::TearDown();
    }
    cocos2d::ui::Button* button(int tag) const
    {
        // Gives null when the tag is missing or belongs to another kind of node.
        return dynamic_cast<cocos2d::ui::Button*>(query->panel()->getChildByTag(tag));
    }
    CAffairsQueryUI* query = nullptr;
};

TEST_F(AffairsQueryTest, TheQueryWaitsForAButtonAndARightClickDoesNotAnswer)
{
    struct Case {
        int tag;
        int answer;
    };
    // The same screen serves both rounds, so the second also shows that an answered query can be
    // asked again.
    for (const Case& c : {Case{CAffairsQueryUI::kFirstAnswerTag, 1}, Case{CAffairsQueryUI::kSecondAnswerTag, 2}}) {
        SCOPED_TRACE(c.tag);
        std::vector<int> answers;
        // The callback refers to a vector that lives for this round alone, so the query has to be
        // answered before the round ends.
        turnservices::screens()->affairsQuery([&](int code) { answers.push_back(code); });
        EXPECT_TRUE(query->isVisible());
        ASSERT_NE(topOpenScreen(), nullptr);
        EXPECT_EQ(topOpenScreen()->screen, query);
        EXPECT_TRUE(answers.empty()) << "no quiet 1000 in the window";
        query->onMouseRightUp(nullptr, 0);
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(query->isVisible());
        query->onAnswerClicked(button(c.tag));
        EXPECT_EQ(answers, std::vector<int>{c.answer});
        EXPECT_FALSE(query->isVisible());
    }
    // The first flag was set a round earlier and is still 1, so asking again does not clear it.
    EXPECT_EQ(query->answeredFirst, 1);
    EXPECT_EQ(query->answeredSecond, 1);
}

TEST_F(AffairsQueryTest, AnAnswerWithoutADelegateLeavesTheScreenOpen)
{
    // With nobody to receive the answer the click still sets its flag, but the screen stays open;
    // the test closes it itself.
    query->clearResultDelegate();
    query->show();
    query->onAnswerClicked(button(CAffairsQueryUI::kFirstAnswerTag));
    EXPECT_TRUE(query->isVisible());
    EXPECT_EQ(query->answeredFirst, 1);
    query->close();
}

TEST_F(AffairsQueryTest, TheWindowGivesTheGovernmentIntegrationAndAppointmentPages)
{
    for (int kind : {CGovernmentAffairsUI::kPageKind, CIntegrationUI::kPageKind, CAppointmentUI::kPageKind}) {
        SCOPED_TRACE(kind);
        cocos2d::Node* page = nullptr;
        CComboProtocol* pageInterface = nullptr;
        createTabPage(kind, page, pageInterface);
        EXPECT_NE(page, nullptr);
        EXPECT_NE(pageInterface, nullptr);
    }
    // TearDown() calls this once more, so removing the screens has to stand being done twice.
    removeCampaignWindowScreens();
    cocos2d::Node* page = nullptr;
    CComboProtocol* pageInterface = nullptr;
    createTabPage(CGovernmentAffairsUI::kPageKind, page, pageInterface);
    EXPECT_EQ(page, nullptr) << "the getter goes with the window's screens";
    // The fixture destroys just the query, so the pages made here are destroyed by the test.
    CGovernmentAffairsUI::destroyInstance();
    CIntegrationUI::destroyInstance();
    CAppointmentUI::destroyInstance();
}

} // namespace
