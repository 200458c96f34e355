// The officer move page over the test world (camp 0 with cities 1 and 2, city 3 and 4 handed to it as needed):
// who may be sent, the counts and the report of changed cities, the posts of a further sub-camp, the three forms
// of the announcement and the world pick's give-back; built from the shipped screen file and texts.
#include "../PickWorldDouble.h"
#include "../RecruitPageSupport.h"

#include "city/MilitaryLinks.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/officers/CGeneralMoveUI.h"
#include "gui/pages/TabPages.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CSubcamp.h"
#include "ui/UIButton.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using recruittest::clickItem;

using pagetest::PickWorld;

// The list hands out its entries as void*, so the cast holds only for a list whose entries are
// generals. The result keeps the order of the list.
std::vector<CGeneral*> listedOfficers(CGameListVertical2* list)
{
    std::vector<CGeneral*> out;
    for (void* item : recruittest::itemsOf(list))
        out.push_back(static_cast<CGeneral*>(item));
    return out;
}

bool listsGeneral(const std::vector<CGeneral*>& list, const CGeneral* general)
{
    return std::find(list.begin(), list.end(), general) != list.end();
}

class GeneralMovePage : public recruittest::CandidateWorld {
protected:
    void SetUp() override
    {
        CandidateWorld::SetUp();
        // militaryui keeps a pointer to the fixture's own world double. TearDown sets it back to
        // null, because the double dies with the fixture and the pointer would otherwise dangle.
        militaryui::setWorldPicks(&world);
        CGeneralMoveUI::registerPage();
        // The page is asked for after its registration and borrowed, not owned: destroyInstance
        // ends it in TearDown, and the pointer must not be used after that.
        page = CGeneralMoveUI::getInstance();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        CGeneralMoveUI::destroyInstance();
        CGeneralMoveUI::unregisterPage();
        militaryui::setWorldPicks(nullptr);
        CandidateWorld::TearDown();
    }

    // A city of camp 1 taken into the player's camp.
    void takeCity(int id)
    {
        // The same number picks both the city and its officer. The city leaves camp 1 before it
        // joins camp 0, and the officer's camp is set by hand to match the new owner.
        camp(1)->removeCity(city(id));
        camp(0)->addCity(city(id));
        officer(id)->setCamp(camp(0));
    }
    // An idle officer of the player's camp put into the city.
    CGeneral* addOfficer(int id, CCity* where)
    {
        CGeneral* g = general(id);
        g->setCamp(camp(0));
        where->addOfficer(g);
        return g;
    }
    void openFor(CCity* destination)
    {
        // Attaching hands over the destination and showing follows. Tests that change the world
        // call this afterwards, so that the list is read from the changed world.
        page->attachPage(0, destination, 0);
        page->showPage(0);
    }
    // An ASSERT in a helper returns from the helper alone: after a failed click the remaining
    // officers stay unchosen, while the test itself runs on.
    void choose(std::initializer_list<CGeneral*> officers)
    {
        for (CGeneral* g : officers)
            ASSERT_TRUE(clickItem(page->list(), g));
    }

    PickWorld world;
    CGeneralMoveUI* page = nullptr;
};

TEST_F(GeneralMovePage, TheKindGivesThePageAndOnlyIdleOfficersButLeaderAndHeadsAreListed)
{
    // Both start as null, so the comparison below proves that createTabPage filled in the page.
    cocos2d::Node* made = nullptr;
    CComboProtocol* slots = nullptr;
    createTabPage(CGeneralMoveUI::kPageKind, made, slots);
    EXPECT_EQ(made, page);

    CGeneral* busyHome = addOfficer(50, city(1));
    // Two ways of being busy: this officer gets a work type while he stays in city 1, the next one
    // is started on a walk to city 2. The idle officer from the same city shows that the work, not
    // the place, keeps them out.
    busyHome->getWork()->setType(30);
    CGeneral* walking = addOfficer(51, city(1));
    walking->startGoToCityWork(city(2));
    CGeneral* idle = addOfficer(52, city(1));
    openFor(city(2));
    const std::vector<CGeneral*> shown = listedOfficers(page->list());
    EXPECT_TRUE(listsGeneral(shown, idle));
    EXPECT_TRUE(listsGeneral(shown, officer(1)));
    EXPECT_FALSE(listsGeneral(shown, leader(0))) << "the camp leader holds post 0 of the main sub-camp";
    EXPECT_FALSE(listsGeneral(shown, busyHome)) << "on a work in the city";
    EXPECT_FALSE(listsGeneral(shown, walking)) << "on a work away";
    EXPECT_FALSE(listsGeneral(shown, officer(2))) << "the destination's own officers stay";

    // The head of a further sub-camp is not offered either.
    takeCity(3);
    // The first of the four holders is the head. City 3 and its officer must already be in camp 0
    // here, which is why takeCity comes first.
    CGeneral* holders[4] = {officer(3), nullptr, nullptr, nullptr};
    ASSERT_NE(camp(0)->createSubcamp(holders, {city(3)}), nullptr);
    openFor(city(2));
    // Officer 3 now belongs to the player's camp and stands in a city that is not the destination,
    // so his post as head is what keeps him off the list.
    EXPECT_FALSE(listsGeneral(listedOfficers(page->list()), officer(3)));
}

TEST_F(GeneralMovePage, TwoOfficersFromOneCityGiveOneReportLineAndTheCountRisesByTwo)
{
    CGeneral* a = addOfficer(50, city(1));
    CGeneral* b = addOfficer(51, city(1));
    openFor(city(2));
    // Taken before the sending and with both new officers included. If it is 3, the report line
    // must end in "3 officers, now 1".
    const int before = CGeneralMoveUI::residentCount(city(1));
    EXPECT_EQ(page->lineText(3), "Officers sent: 0");
    choose({a, b});
    ASSERT_TRUE(page->confirmAllowed());
    EXPECT_EQ(page->sendSelected().size(), 2u);
    EXPECT_EQ(a->getWork()->type, CGeneralMoveUI::kGoToCityWork);
    EXPECT_EQ(b->getWork()->type, CGeneralMoveUI::kGoToCityWork);
    EXPECT_EQ(page->movedCount(), 2);
    EXPECT_EQ(page->lineText(3), "Officers sent: 2");
    EXPECT_EQ(page->currentCount(1), before - 2);
    // The size is asserted before front() is read, since front() on an empty vector is undefined.
    // The two officers have merely set out, so the destination's count has not moved yet.
    ASSERT_EQ(page->reportLines().size(), 1u) << "city 2 did not change and gives no line";
    EXPECT_EQ(page->reportLines().front(),
              std::string(city(1)->getName()) + ": " + std::to_string(before) + " officers, now " + std::to_string(before - 2));
    EXPECT_FALSE(listsGeneral(listedOfficers(page->list()), a)) << "a sent officer drops out of the list";
    ASSERT_FALSE(illustrations.shown.empty());
    EXPECT_EQ(illustrations.shown.back(), CGeneralMoveUI::kIllustration);
    // Showing the page again keeps the running count; only a page without a destination resets it.
    page->showPage(0);
    EXPECT_EQ(page->movedCount(), 2);
    // Attaching the page anew brings the count back to 0, while the plain showPage above left it
    // at 2.
    openFor(city(2));
    EXPECT_EQ(page->movedCount(), 0);
}

TEST_F(GeneralMovePage, APostOfAFurtherSubcampIsLostOnlyWhenLeavingIt)
{
    takeCity(3);
    takeCity(4);
    // The order of creation decides the ids: the sub-camp of city 4 is made first, so that the one
    // of city 3 gets id 3, as asserted below.
    CGeneral* holders2[4] = {officer(4), nullptr, nullptr, nullptr};
    ASSERT_NE(camp(0)->createSubcamp(holders2, {city(4)}), nullptr);
    CGeneral* leaving = addOfficer(50, city(3));
    CGeneral* staying = addOfficer(51, city(3));
    // The position in this array is the post: entry 0 is the head, entry 1 stays empty, and
    // entries 2 and 3 are read back below with getSubcampOfficer(2) and (3).
    CGeneral* holders3[4] = {officer(3), nullptr, leaving, staying};
    CSubcamp* third = camp(0)->createSubcamp(holders3, {city(3)});
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(third->getId(), 3);
    CCity* extra = camp(0)->getCities().back();
    ASSERT_EQ(extra, city(4));
    // City 4 joins sub-camp 3 for the second officer's walk within it.
    camp(0)->assignCityToSubcamp(third, city(4));

    openFor(city(2));
    choose({leaving});
    page->sendSelected();
    EXPECT_EQ(third->getSubcampOfficer(2), nullptr) << "sent into sub-camp 1";

    // City 4 has been assigned to sub-camp 3 by now, so the walk from city 3 to city 4 crosses no
    // border between sub-camps and the post in entry 3 survives.
    openFor(city(4));
    choose({staying});
    page->sendSelected();
    EXPECT_EQ(third->getSubcampOfficer(3), staying) << "sent within sub-camp 3";

    // An officer of the main sub-camp keeps his posts wherever he goes.
    CGeneral* minister = addOfficer(52, city(1));
    camp(0)->setDs(minister);
    // This walk also crosses a border, from city 1 in the main sub-camp to city 4 in sub-camp 3.
    // It shows that the loss is tied to posts of a further sub-camp, not to crossing as such.
    openFor(city(4));
    choose({minister});
    page->sendSelected();
    EXPECT_EQ(camp(0)->getDs(), minister);
}

TEST_F(GeneralMovePage, OneTwoAndFiveOfficersGiveTheThreeFormsOfTheAnnouncement)
{
    std::vector<CGeneral*> sent;
    for (int id = 50; id < 55; ++id)
        sent.push_back(addOfficer(id, city(1)));
    const std::string first = pagetext::fullName(sent[0]);
    const std::string second = pagetext::fullName(sent[1]);
    const std::string to = city(2)->getName();
    EXPECT_EQ(CGeneralMoveUI::moveAnnouncement({sent[0]}, city(2)), first + " set out for " + to + ".");
    EXPECT_EQ(CGeneralMoveUI::moveAnnouncement({sent[0], sent[1]}, city(2)), first + ", " + second + " set out for " + to + ".");
    // Beyond two officers the first two are named and the number counts everyone, the named ones
    // included: five sent gives "5 in all", not 3.
    EXPECT_EQ(CGeneralMoveUI::moveAnnouncement(sent, city(2)),
              first + ", " + second + " (5 in all) set out for " + to + ".");
}

TEST_F(GeneralMovePage, TheWorldPickGivesTheHandlersBackOnceAndARightClickOnlyWhileOneRuns)
{
    openFor(city(1));
    // Noted before the first pick, this handler is the measure for the three checks below: after a
    // finished pick, after a right click without a pick, and after a cancelled pick.
    CityHandler* before = CCityManager::getInstance()->getMainCityHandler();
    page->onDestinationClicked();
    ASSERT_TRUE(page->session().running());
    EXPECT_EQ(world.modes.back(), CGeneralMoveUI::kPickMode);
    EXPECT_FALSE(page->isVisible());
    // Called directly in place of a click on the map. It must end the session and replace
    // destination city 1 with city 2.
    page->onDestinationPicked(city(2));
    EXPECT_FALSE(page->session().running());
    EXPECT_EQ(page->destination(), city(2));
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), before);
    // A right click with no pick open gives nothing back.
    page->onBackdropRightClick();
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), before);

    // The second pick starts with city 2 as the destination, so finding city 2 after the cancel
    // rules out both a cleared destination and a return to city 1.
    page->onDestinationClicked();
    ASSERT_TRUE(page->session().running());
    page->onBackdropRightClick();
    EXPECT_FALSE(page->session().running());
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), before);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->destination(), city(2)) << "a cancelled pick keeps the destination";
}

TEST_F(GeneralMovePage, ACampOfOneCityDisablesTheDestinationButton)
{
    // Camp 0 is left with city 1, which is also the destination: there is no other city to pick
    // and no other city to send officers from.
    camp(0)->removeCity(city(2));
    openFor(city(1));
    EXPECT_FALSE(page->destinationButton()->isEnabled());
    EXPECT_TRUE(listedOfficers(page->list()).empty()) << "the only city is the destination";
}

} // namespace
