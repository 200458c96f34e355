// A march of the player's that takes a city and garrisons it waits on the city's policy page: the fight
// services' stand-in hands the page the city the march met, and the march goes on only once the page's
// close delegate has been called.
#include "../../game/FightWorkFixture.h"
#include "../PageFixture.h"

#include "game/FightCodes.h"
#include "general/CGeneral.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/state/CPolicyUI.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// The window's answer, as the start-up installs it.
class PagePolicyScreen final : public IGarrisonPolicyScreen {
public:
    void open(CCity* city, std::function<void()> onClosed) override
    {
        CPolicyUI::openForMarch(city, std::move(onClosed));
    }
};

// The scripted fights, but the policy question goes to the stand-in the game has under its battlefield.
class StandInPolicyServices final : public ScriptedFightServices {
public:
    explicit StandInPolicyServices(IFightWorkServices* standIn) : m_standIn(standIn) {}
    void openPolicyPage(CWork* work, std::function<void()> onClosed) override
    {
        ++policyPages;
        m_standIn->openPolicyPage(work, std::move(onClosed));
    }
    int policyPages = 0;

private:
    IFightWorkServices* m_standIn;
};

class PolicyMarch : public FightWorkFixture {
protected:
    void SetUp() override
    {
        FightWorkFixture::SetUp();
        director.startWithScreens();
        fightworkservices::set(nullptr);
        standIn = fightworkservices::get();
        policyServices = std::make_unique<StandInPolicyServices>(standIn);
        fightworkservices::set(policyServices.get());
        CPolicyUI::registerPage();
    }
    void TearDown() override
    {
        fightworkservices::setPolicyScreen(nullptr);
        fightworkservices::set(&services);
        CPolicyUI::destroyInstance();
        CPolicyUI::unregisterPage();
        destroyTabFrames();
        resetTabPageDescriptors();
        resetOpenScreenStack();
        director.stop();
        FightWorkFixture::TearDown();
    }
    // The player's officer of city 2 marches on the emptied city 3 and, once it is taken, garrisons it.
    CWork& marchOnEmptyCity()
    {
        emptyCity(3);
        screens.statement = FWQ_GARRISON;
        officer(2)->startAttackCityWork(city(3), forceOf(officer(2), 1000));
        return workOf(officer(2));
    }

    pagetest::PageDirector director;
    IFightWorkServices* standIn = nullptr;
    std::unique_ptr<StandInPolicyServices> policyServices;
    PagePolicyScreen screen;
};

TEST_F(PolicyMarch, WithoutAWindowTheGarrisonedMarchGoesOnAtOnce)
{
    CWork& march = marchOnEmptyCity();
    int answer = 0;
    for (int day = 1; day <= 12 && !march.isIdle(); ++day)
        answer = runDay(march, day);
    EXPECT_EQ(policyServices->policyPages, 1);
    EXPECT_EQ(city(3)->getCityOwner(), camp(0));
    EXPECT_TRUE(march.isIdle()) << "answer " << answer;
    CPolicyUI* page = CPolicyUI::existingInstance();
    EXPECT_TRUE(page == nullptr || !page->isVisible());
}

TEST_F(PolicyMarch, TheGarrisonedCitysPageHoldsTheMarchUntilItsDelegateIsCalled)
{
    fightworkservices::setPolicyScreen(&screen);
    CWork& march = marchOnEmptyCity();
    int day = 1;
    for (; day <= 12 && policyServices->policyPages == 0; ++day)
        runDay(march, day);
    ASSERT_EQ(policyServices->policyPages, 1);
    CPolicyUI* page = CPolicyUI::existingInstance();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->currentCity(), city(3)) << "the city the march garrisoned";
    EXPECT_TRUE(page->hasCloseDelegate());
    EXPECT_EQ(CBaseLayerMapUI::getInstance()->currentDescriptor(), &tabPageDescriptor(CPolicyUI::kPageKind));
    for (int held = 0; held < 3; ++held, ++day) {
        EXPECT_EQ(runDay(march, day), CWork::kCallAgain) << "the march waits for the page";
        EXPECT_FALSE(march.isIdle());
    }
    // The player leaves the page by the frame's close button.
    CBaseLayerMapUI::getInstance()->closeFrame(nullptr);
    EXPECT_FALSE(page->hasCloseDelegate()) << "the holder took its delegate back";
    for (int more = 0; more < 3 && !march.isIdle(); ++more, ++day)
        runDay(march, day);
    EXPECT_TRUE(march.isIdle());
    EXPECT_EQ(policyServices->policyPages, 1);
}

} // namespace
