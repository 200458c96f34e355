// The politics pages of the intrigue and seat-of-government frames: handing the realm to a successor, calling
// a resistance union against a strong camp and sending an officer to spread rumours, over the test world with a
// world screen double; the pages are built from the shipped screen files and texts.
#include "../PickWorldDouble.h"
#include "../RecruitPageSupport.h"

#include "city/MilitaryLinks.h"
#include "gui/pages/PageOpener.h"
#include "common/OfficialManager.h"
#include "common/ReportLog.h"
#include "general/CWork.h"
#include "world/CampaignInPlay.h"
#include "game/CampSelections.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageColumns.h"
#include "ui/UIButton.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "general/ItemStoreLinks.h"
#include "gui/diplomacy/CResignUI.h"
#include "gui/diplomacy/CResistanceUnionUI.h"
#include "game/orders/ResistanceUnion.h"
#include "world/CampSuccession.h"
#include "gui/diplomacy/CRumourUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/TabPages.h"
#include "launch/CommandPageOpener.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using recruittest::clickItem;
using recruittest::talkWords;

using pagetest::PickWorld;

// The list keeps its rows as untyped pointers, so the cast holds only for lists whose items are
// generals. The result keeps the order of the rows, which lets a test compare it directly with an
// expected vector.
std::vector<CGeneral*> listed(CGameListVertical2* list)
{
    std::vector<CGeneral*> out;
    for (void* item : recruittest::itemsOf(list))
        out.push_back(static_cast<CGeneral*>(item));
    return out;
}

// Sorts by pointer value. That order means nothing in itself, but applying it to both sides of a
// comparison makes the check independent of row order while a missing, extra or doubled general
// still shows.
std::vector<CGeneral*> sorted(std::vector<CGeneral*> generals)
{
    std::sort(generals.begin(), generals.end());
    return generals;
}

// Common ground for the politics page tests: the candidate world with the three pages registered
// and a world screen double that records picks. The tests reach the pages through their
// singletons, so registration has to come before the first getInstance.
class PoliticsPages : public recruittest::CandidateWorld {
protected:
    void SetUp() override
    {
        // The base world is built first, because the lines below already use its cities.
        CandidateWorld::SetUp();
        // The double is a member of the fixture and is handed over as a bare pointer, so TearDown
        // has to take it back before the fixture dies.
        militaryui::setWorldPicks(&world);
        CResignUI::registerPage();
        CResistanceUnionUI::registerPage();
        CRumourUI::registerPage();
        // A round sum that the cost lines show after the slash, as in "-1000/10000" and
        // "-250/10000".
        city(1)->setMoney(10000);
        city(1)->intellige = 3000;
    }
    void TearDown() override
    {
        // The page instances go before their registrations, and the world double is detached after
        // them, so a page that is being destroyed still finds both in place. The base world is
        // taken down last.
        CRumourUI::destroyInstance();
        CResistanceUnionUI::destroyInstance();
        CResignUI::destroyInstance();
        CRumourUI::unregisterPage();
        CResistanceUnionUI::unregisterPage();
        CResignUI::unregisterPage();
        militaryui::setWorldPicks(nullptr);
        CandidateWorld::TearDown();
    }

    // Collects the texts of the log lines of one kind in the order of the log. Tests use it to
    // count reports as well as to read them, so an empty result means nothing of that kind was
    // logged.
    static std::vector<std::string> reportTexts(int kind)
    {
        std::vector<std::string> out;
        for (const auto& line : CReportLog::getInstance()->lines())
            if (line.kind == kind)
                out.push_back(line.text);
        return out;
    }

    // Records in modes each pick that a page starts and in shown whether the map is up. An empty
    // modes vector is how the tests see that a command was refused before any pick.
    PickWorld world;
};

// ---- resigning

class ResignPage : public PoliticsPages {
protected:
    // Adds the item store and three known generals to the common world: the ruler, the one officer
    // who may follow him and one who is on the capital's officer list but busy.
    void SetUp() override
    {
        PoliticsPages::SetUp();
        installItemStoreLinks();
        CItemManager::getInstance();
        // Drops the items left by earlier tests before the small table is loaded, so the lookup of
        // 426 can only find the item made from the text below.
        CGameItemManager::getInstance()->releaseAll();
        // One unique item and empty lists of sets and cp are all that the handover needs. A failed
        // load is fatal in SetUp, so the test body does not run on a half-built world.
        ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(
            R"({"items": [{"ID": 426, "Class": 12, "Type": 43, "Unique": 1}]})", R"({"sets": []})", R"({"cp": []})"));
        ruler = leader(0);
        heir = officer(1);
        // An officer of the capital out on a rumour is not at the ruler's side.
        away = general(30);
        city(1)->addOfficer(away);
        // The work type alone makes him unavailable: he stays in the officer list of city 1, so a
        // page that listed every officer of the capital would show him and fail the test.
        away->getWork()->setType(30);
        page = CResignUI::getInstance();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        CGameItemManager::getInstance()->releaseAll();
        PoliticsPages::TearDown();
    }

    CGeneral* ruler = nullptr;
    CGeneral* heir = nullptr;
    CGeneral* away = nullptr;
    CResignUI* page = nullptr;
};

TEST_F(ResignPage, OnlyTheOfficersAtHomeInTheCapitalAreListedAndNoneWithoutACapital)
{
    page->showPage(0);
    // The exact comparison covers two exclusions at once: the ruler cannot succeed himself, and
    // the busy officer is left out.
    EXPECT_EQ(listed(page->list()), (std::vector<CGeneral*>{heir}));
    EXPECT_FALSE(page->confirmAllowed()) << "nobody is chosen yet";
    for (int line = 2; line < 8; ++line)
        EXPECT_EQ(page->lineText(line), "---") << line;
    ASSERT_TRUE(clickItem(page->list(), heir));
    EXPECT_EQ(page->successor(), heir);
    EXPECT_TRUE(page->confirmAllowed());

    // A camp that has lost its capital has nobody to hand over to, and nothing can be confirmed.
    camp(0)->setCapital(nullptr);
    // The page is shown again because the list is built on showing. The heir chosen above must not
    // survive this, or the confirm button would stay allowed without a capital.
    page->showPage(0);
    EXPECT_TRUE(listed(page->list()).empty());
    EXPECT_FALSE(page->confirmAllowed());
    EXPECT_EQ(page->lineText(3), "---");
}

// The previewed prestige is the whole-number mean of both values: (1000 + 301) / 2 = 650.5 is cut
// to 650, and (1000 + 1200) / 2 gives 1100. The first case is a loss and the second a gain for the
// realm, which the line marks with different text styles.
TEST_F(ResignPage, ThePrestigePreviewShowsTheValueTheSuccessionSets)
{
    struct Case {
        int rulerPrestige;
        int heirPrestige;
        const char* shown;
        const char* style;
    };
    const Case cases[] = {{1000, 301, "1000 → 650", "ts = \"21\""}, {1000, 1200, "1000 → 1100", "ts = \"18\""}};
    for (const Case& c : cases) {
        ruler->prestige = c.rulerPrestige;
        heir->prestige = c.heirPrestige;
        page->showPage(0);
        ASSERT_TRUE(clickItem(page->list(), heir));
        std::string shown = page->lineText(3);
        EXPECT_EQ(shown, c.shown) << c.heirPrestige;
        EXPECT_NE(page->lineMarkup(3).find(c.style), std::string::npos) << page->lineMarkup(3);
        // Takes the number behind the last space of the shown text, 650 from "1000 → 650", and
        // compares it with what the succession rules compute, so the preview and the real handover
        // cannot drift apart.
        EXPECT_EQ(succession::resignationFame(ruler, heir).prestige, std::stoi(shown.substr(shown.rfind(' ') + 1)));
    }
    // Notoriety: the ruler's and the successor's own added; none added shows the same value as a loss.
    ruler->notoriety = 40;
    heir->notoriety = 0;
    page->showPage(0);
    ASSERT_TRUE(clickItem(page->list(), heir));
    EXPECT_EQ(page->lineText(4), "40 → 40");
    EXPECT_NE(page->lineMarkup(4).find("ts = \"21\""), std::string::npos);
}

// Follows one handover from the click to the report. Everything that must change is first given a
// value that differs from the expected result, so each check proves a change and not a default.
TEST_F(ResignPage, AYesHandsTheRealmOverInsideTheAnnouncement)
{
    CGameItem* seal = CGameItemManager::getInstance()->findItem(426);
    ASSERT_NE(seal, nullptr);
    // The seal is put on directly, without passing through the camp's store. The count of 1 found
    // there afterwards can therefore only come from the handover.
    ruler->equipItemDirect(seal);
    ASSERT_EQ(ruler->findEquippedItem426(), seal) << "the seal is worn";
    // These three are filled so that the null checks after the handover mean something. They hold
    // the heir, another officer and the old ruler, which shows that they are emptied whoever is in
    // them.
    camp(0)->setDs(officer(1));
    camp(0)->setIm(officer(2));
    camp(0)->setGov(ruler);
    ruler->prestige = 1000;
    heir->prestige = 301;
    // The date goes into the report text, where the test looks for "203" and "month 7".
    campaignInPlay().year = 203;
    campaignInPlay().month = 7;

    page->showPage(0);
    ASSERT_TRUE(clickItem(page->list(), heir));
    // Confirming the page only opens the question box. The realm changes hands when the box's OK
    // button is pressed, so the checks have to follow the press.
    page->confirmPage(0);
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_TRUE(box && box->isVisible()) << "the question comes first";
    box->pressButton(CQueryMissionUI::kOkTag);

    EXPECT_EQ(camp(0)->getLeader(), heir);
    EXPECT_EQ(city(1)->getSatrap(), heir);
    // The same 650 as in the preview test for 1000 and 301, now read from the new ruler himself.
    EXPECT_EQ(heir->getTotalPrestige(), 650) << "the previewed value";
    EXPECT_EQ(ruler->findEquippedItem426(), nullptr);
    EXPECT_EQ(camp(0)->getItemCountOf(seal), 1) << "the seal goes to the storehouse";
    EXPECT_EQ(camp(0)->getDs(), nullptr);
    EXPECT_EQ(camp(0)->getIm(), nullptr);
    EXPECT_EQ(camp(0)->getGov(), nullptr);
    EXPECT_EQ(ruler->getOfficial(), COfficialManager::getInstance()->getOfficial(0));
    EXPECT_EQ(ruler->getLoyalty(), 100);
    EXPECT_EQ(illustrations.shown, (std::vector<int>{CResignUI::kIllustration}));
    const std::vector<std::string> reports = reportTexts(CResignUI::kReportKind);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("203"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("month 7"), std::string::npos) << reports[0];
    ASSERT_EQ(illustrations.captions.size(), 1u);
    // The illustration carries the very text of the log entry as its single caption, so a change
    // to one has to reach the other.
    EXPECT_EQ(illustrations.captions[0], (std::vector<std::string>{reports[0]}));
    // The list is built around the new ruler: the former one is an officer at home again.
    EXPECT_EQ(page->successor(), nullptr);
    // The heir has left the list because he rules now, and the officer with the rumour work is
    // still missing from it.
    EXPECT_EQ(listed(page->list()), (std::vector<CGeneral*>{ruler}));
}

// Here the ruler is not given the seal. The first half answers No and expects no change, and the
// second answers Yes and expects a handover that does not create a seal in the store.
TEST_F(ResignPage, ANoOrARulerWithoutTheSealChangesNothingOfTheSeal)
{
    page->showPage(0);
    ASSERT_TRUE(clickItem(page->list(), heir));
    page->confirmPage(0);
    CQueryMissionUI::getInstance()->pressButton(CQueryMissionUI::kCancelTag);
    EXPECT_EQ(camp(0)->getLeader(), ruler);
    EXPECT_TRUE(illustrations.shown.empty());

    ASSERT_TRUE(clickItem(page->list(), heir));
    page->confirmPage(0);
    CQueryMissionUI::getInstance()->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_EQ(camp(0)->getLeader(), heir);
    EXPECT_EQ(camp(0)->getItemCount(426), 0) << "a ruler without the seal leaves none behind";
}

// ---- the resistance union

// Five camps: the player's (city 1), a target holding cities 2 and 3 that borders the player and three
// rivals (cities 4, 5 and 6), none of them allied to it.
class UnionPage : public PoliticsPages {
protected:
    // Rebuilds the three camps of the base world into five. City 2 goes from the player to the
    // target, and cities 4 and 6 are released without an owner so that two new camps can take them
    // as their seats.
    void SetUp() override
    {
        PoliticsPages::SetUp();
        CCampManager* camps = CCampManager::getInstance();
        target = camp(1);
        move(city(2), camp(0), target);
        move(city(4), target, nullptr);
        move(city(6), camp(2), nullptr);
        rivalA = camp(2);
        // Needs city 4 to be released already; general 4 becomes the leader there.
        rivalB = newCamp(3, city(4), 4);
        rivalC = newCamp(4, city(6), 5);
        target->setCapital(city(3));
        // The target touches the three rivals besides the player.
        link(city(3), city(5));
        link(city(2), city(6));
        // Guards the rebuilding itself: the union rules look at the number of camps, so a camp
        // that failed to register would make the tests below fail for a misleading reason.
        ASSERT_EQ(camps->getCampsInPlay().size(), 5u);
        // At -100 the join chance is 1, which removes chance from the tests that expect everybody
        // to join.
        for (CCamp* rival : {rivalA, rivalB, rivalC})
            CCampRelationManager::getInstance()->setRelationValue(rival, target, -100);
        // Past the initial peace.
        campaignInPlay().year = 205;
        page = CResistanceUnionUI::getInstance();
        ASSERT_NE(page, nullptr);
    }

    // Neighbourhood is stored on both cities, so both lists get an entry. Nothing checks for an
    // existing link, so a pair should be linked once.
    static void link(CCity* a, CCity* b)
    {
        a->neighbours.push_back(b);
        b->neighbours.push_back(a);
    }
    // The city leaves its owner for another camp (or for a new one made later), its officers with it.
    static void move(CCity* c, CCamp* from, CCamp* to)
    {
        from->removeCity(c);
        c->setCamp(to);
        if (to)
            to->getCities().push_back(c);
        for (CGeneral* g : c->getOfficerList())
            g->camp = to;
    }
    // Makes a camp with a capital and a leader. It is registered last, when the seat, the capital
    // and the leader are already in place.
    CCamp* newCamp(int id, CCity* seat, int leaderId)
    {
        CCampManager* camps = CCampManager::getInstance();
        CCamp* made = camps->createCamp(id);
        made->active = 1;
        made->color = 1 + id;
        // A released seat has no owner, but move needs a camp to remove the city from, so the new
        // camp stands in for it.
        move(seat, seat->getCityOwner() ? seat->getCityOwner() : made, made);
        made->setCapital(seat);
        CGeneral* g = general(leaderId);
        made->setLeader(g);
        seat->addOfficer(g);
        // The general joins the city after move has run over its officers, so his camp has to be
        // set here by hand.
        g->camp = made;
        camps->registerCamp(made);
        return made;
    }

    CCamp* target = nullptr;
    CCamp* rivalA = nullptr;
    CCamp* rivalB = nullptr;
    CCamp* rivalC = nullptr;
    CResistanceUnionUI* page = nullptr;
};

// Raises rival A in two steps and checks at which point the target drops out of the offer.
// Officers are only added, so the cases must stay in rising order of power.
TEST_F(UnionPage, OnlyATopThreeCampBorderingUsWithoutAStrongerRivalIsATarget)
{
    // The score is cut to a whole number, which lets the test aim at exact ties and a lead of
    // exactly one.
    auto power = [](const CCamp* c) { return static_cast<int>(campPowerScore(c)); };
    std::vector<CCamp*> targets;
    ASSERT_TRUE(CResistanceUnionUI::collectTargetCamps(camp(0), targets));
    EXPECT_EQ(targets, (std::vector<CCamp*>{target}));

    // Ids from 100 up give fresh generals, apart from those that already lead camps or serve in
    // the cities.
    int next = 100;
    struct Case {
        const char* what;
        int rivalPower; // rival A's power against the target's
        bool eligible;
    };
    const Case cases[] = {{"a rival as strong as the target does not exclude it", 0, true},
                          {"a stronger rival does", 1, false}};
    for (const Case& c : cases) {
        // Adds officers one at a time until the wanted margin is reached. The assertion after the
        // loop checks that the last one did not overshoot, since a lead of 2 would not test the
        // limit.
        while (power(rivalA) < power(target) + c.rivalPower)
            city(5)->addOfficer(general(next++));
        ASSERT_EQ(power(rivalA), power(target) + c.rivalPower) << c.what;
        // The same vector is passed in for each case, so the call has to replace its earlier
        // contents. It also returns true in the second case, where the target is no longer
        // offered.
        ASSERT_TRUE(CResistanceUnionUI::collectTargetCamps(camp(0), targets)) << c.what;
        EXPECT_EQ(std::find(targets.begin(), targets.end(), target) != targets.end(), c.eligible) << c.what;
    }
}

// Twenty more officers for each of the three rivals, ids 100 to 159, put all of them ahead of the
// target, which is then fourth at best. The call still returns true, because there are enough
// camps for a union.
TEST_F(UnionPage, TheFourthStrongestCampIsNeverATarget)
{
    int next = 100;
    for (CCamp* strong : {rivalA, rivalB, rivalC})
        for (int n = 0; n < 20; ++n)
            strong->getCapital()->addOfficer(general(next++));
    std::vector<CCamp*> targets;
    ASSERT_TRUE(CResistanceUnionUI::collectTargetCamps(camp(0), targets));
    EXPECT_EQ(std::find(targets.begin(), targets.end(), target), targets.end());
}

TEST_F(UnionPage, TheTargetClickExplainsWhyNoUnionCanBeCalledNow)
{
    page->showPage(0);
    // The year is set back after the page is shown, so the click itself has to check the date and
    // not rely on what was true on opening.
    campaignInPlay().year = 200;
    page->onTargetPortraitClicked();
    EXPECT_NE(talkWords().find("8 more months"), std::string::npos) << talkWords();
    EXPECT_TRUE(world.modes.empty()) << "no pick during the peace";

    // Back past the peace, so that the standing union is the only reason left for a refusal. Its
    // remaining months, 5, must appear in the words.
    campaignInPlay().year = 205;
    CCampManager::getInstance()->unionmonth = 5;
    rivalB->setUnionTargetId(target->id);
    page->onTargetPortraitClicked();
    EXPECT_NE(talkWords().find("5 more months"), std::string::npos) << talkWords();
    EXPECT_TRUE(world.modes.empty()) << "no pick while a union stands";
}

// Walks through a whole successful union: pick, choice of camps, preview, confirmation and the
// relations afterwards.
TEST_F(UnionPage, ThreeCertainJoinersFormTheUnionAndAllSetRelationsFollowThePreview)
{
    page->showPage(0);
    page->onTargetPortraitClicked();
    ASSERT_EQ(world.modes, (std::vector<int>{CResistanceUnionUI::kPickMode}));
    EXPECT_FALSE(page->isVisible()) << "the page makes way for the map";
    // The pick delivers a city, and the page takes the camp that owns it as the target. Picking
    // also brings the page back and hides the map.
    page->onTargetCityPicked(city(3));
    ASSERT_EQ(page->target(), target);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(world.shown);
    EXPECT_EQ(sorted(listed(page->list())),
              sorted({rivalA->getLeader(), rivalB->getLeader(), rivalC->getLeader()}));
    for (CCamp* rival : {rivalA, rivalB, rivalC}) {
        // A chance of 1 makes the result certain, so the joiners can be checked exactly.
        EXPECT_FLOAT_EQ(unionJoinChance(rival, target), 1.0f);
        ASSERT_TRUE(clickItem(page->list(), rival->getLeader()));
    }
    ASSERT_EQ(page->chosen().size(), 3u);
    EXPECT_EQ(page->list()->getMaxSelected(), 3) << "as many as are listed, six at the most";
    EXPECT_TRUE(page->confirmAllowed());
    EXPECT_EQ(page->lineText(10), "-1000/10000");
    EXPECT_EQ(page->lineText(11), "0→-100") << "the value the union sets, not the old one less 100";
    EXPECT_EQ(page->lineText(12), "0→-100");
    EXPECT_EQ(page->panelText({2, 2}), pagetext::formatTextPlain(8580, pagetext::cellText(target, 296),
                                                                 pagetext::cellText(camp(0), 296)));

    page->confirmPage(0);
    CCampManager* camps = CCampManager::getInstance();
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    // 10000 less the 1000 shown in the preview.
    EXPECT_EQ(city(1)->getMoney(), 9000);
    EXPECT_EQ(camps->unionmonth, resistanceunion::kMonths);
    // The joiners are compared in order: the invited camps as they were clicked, then the player's
    // own camp at the end.
    const std::vector<CCamp*> members{rivalA, rivalB, rivalC, camp(0)};
    EXPECT_EQ(page->lastJoiners(), members);
    for (CCamp* m : members) {
        EXPECT_EQ(m->uniontargetid, target->id) << m->id;
        // Runs over each ordered pair of the four members, 12 in all, so relation and alliance are
        // checked in both directions.
        for (CCamp* other : members)
            if (other != m) {
                EXPECT_EQ(relations->getRelationValue(m, other), 50) << m->id << " " << other->id;
                EXPECT_EQ(relations->getAllianceMonths(m, other), 24) << m->id << " " << other->id;
            }
        // The union sets fixed values here. The joiners started at -100 and end at -50, which is
        // higher than before, while the player falls from 0 to -100.
        EXPECT_EQ(relations->getRelationValue(target, m), m == camp(0) ? -100 : -50) << m->id;
    }
    EXPECT_EQ(page->target(), nullptr) << "the page starts afresh";
}

// The player pays and takes the relation penalty before the number of joiners matters, so a failed
// union still costs 1000 and brings the relation with the target to -100.
TEST_F(UnionPage, FewerThanThreeJoinersFailSilentlyYetTheCostAndThePenaltiesStand)
{
    // The computer camps' intrigue setting beyond its levels makes every chance 0: nobody joins.
    CCampManager::getInstance()->setSetting(kAiMoulveRate, 6);
    page->showPage(0);
    page->onTargetPortraitClicked();
    page->onTargetCityPicked(city(3));
    for (CCamp* rival : {rivalA, rivalB, rivalC})
        ASSERT_TRUE(clickItem(page->list(), rival->getLeader()));
    page->confirmPage(0);
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    EXPECT_EQ(city(1)->getMoney(), 9000);
    EXPECT_TRUE(page->lastJoiners().empty());
    // Accepts zero as well as a negative count, since both mean that no union is running.
    EXPECT_LT(CCampManager::getInstance()->unionmonth, 1) << "no coalition";
    EXPECT_EQ(relations->getRelationValue(target, camp(0)), -100);
    EXPECT_EQ(relations->getRelationValue(target, rivalA), -100) << "a camp that did not join keeps its relation";
    EXPECT_TRUE(reportTexts(2).empty() && illustrations.shown.empty()) << "the failure is silent";
}

TEST_F(UnionPage, AFriendOfTheTargetIsNeverInvitedAndNoCapitalInvitesNobody)
{
    // Relation 100 would give a chance of 0 %: such a camp is on the best of terms and is never listed.
    CCampRelationManager::getInstance()->setRelationValue(rivalC, target, 100);
    EXPECT_FLOAT_EQ(unionJoinChance(rivalC, target), 0.0f);
    page->showPage(0);
    page->onTargetPortraitClicked();
    page->onTargetCityPicked(city(3));
    EXPECT_EQ(sorted(listed(page->list())), sorted({rivalA->getLeader(), rivalB->getLeader()}));

    // The target can still be picked without a capital, but nobody is listed for it, and with an
    // empty choice the confirmation stays locked.
    camp(0)->setCapital(nullptr);
    page->onTargetPortraitClicked();
    page->onTargetCityPicked(city(3));
    EXPECT_TRUE(listed(page->list()).empty());
    EXPECT_FALSE(page->confirmAllowed());
}

// The base world has three camps. Unlike the case of a target excluded by a stronger rival, the
// call returns false here, and the click answers with a message without starting a pick.
TEST_F(PoliticsPages, WithFewerThanFourCampsNoUnionTargetIsOffered)
{
    campaignInPlay().year = 205;
    std::vector<CCamp*> targets;
    EXPECT_FALSE(CResistanceUnionUI::collectTargetCamps(camp(0), targets));
    CResistanceUnionUI* page = CResistanceUnionUI::getInstance();
    ASSERT_NE(page, nullptr);
    page->showPage(0);
    page->onTargetPortraitClicked();
    EXPECT_EQ(talkWords(), pagetext::text(CResistanceUnionUI::kNoTargetText));
    EXPECT_TRUE(world.modes.empty());
}

// ---- rumours

class RumourPage : public PoliticsPages {
protected:
    // Sets up four foreign cities so that each rule has its example: 3 and 5 qualify, 6 lacks a
    // satrap and 4 is not known. Cities 3 and 5 belong to different camps, so a rumour against one
    // leaves the other as a target.
    void SetUp() override
    {
        PoliticsPages::SetUp();
        ASSERT_TRUE(loadTinyRoad());
        city(3)->setSatrap(officer(3));
        city(5)->setSatrap(officer(5));
        city(6)->setSatrap(nullptr);
        city(4)->setSatrap(officer(4));
        city(4)->intellige = 0;
        page = CRumourUI::getInstance();
        ASSERT_NE(page, nullptr);
    }
    CRumourUI* page = nullptr;
};

TEST_F(RumourPage, OnlyKnownCitiesWithASatrapAreTargetsAndARunningRumourTakesItsCampOut)
{
    std::vector<CCity*> cities;
    // The return value tells whether a running rumour took targets out of the result. It is false
    // here and true for the second call further down.
    EXPECT_FALSE(CRumourUI::collectTargetCities(cities));
    EXPECT_EQ(cities, (std::vector<CCity*>{city(3), city(5)})) << "city 4 is unknown, city 6 has no satrap";

    page->showPage(0);
    EXPECT_TRUE(page->targetButton()->isEnabled());
    page->pickTarget();
    ASSERT_EQ(world.modes, (std::vector<int>{CRumourUI::kPickMode}));
    page->onTargetCityPicked(city(3));
    ASSERT_EQ(page->target(), city(3));
    CGeneral* agent = officer(1);
    // The ruler himself may be sent, unlike on the resignation page, where he is left out.
    EXPECT_EQ(sorted(listed(page->list())), sorted({leader(0), agent})) << "the idle officers at home";
    ASSERT_TRUE(clickItem(page->list(), agent));
    EXPECT_TRUE(page->confirmAllowed());
    // Read just before confirming, so the check covers exactly the cost of this one order, the
    // same 250 that the work records.
    const int money = city(1)->getMoney();
    page->confirmPage(0);
    EXPECT_EQ(agent->getWork()->getType(), CRumourUI::kWorkType);
    EXPECT_EQ(agent->getWork()->getMoney(), 250);
    EXPECT_EQ(city(1)->getMoney(), money - 250);
    EXPECT_EQ(illustrations.shown, (std::vector<int>{CRumourUI::kIllustration}));
    ASSERT_EQ(reportTexts(CRumourUI::kReportKind).size(), 1u);
    EXPECT_NE(reportTexts(CRumourUI::kReportKind)[0].find(pagetext::fullName(agent)), std::string::npos);
    EXPECT_EQ(page->target(), nullptr);

    // The camp has a rumour running now: its cities are no targets, and the agent is not idle.
    EXPECT_TRUE(CRumourUI::collectTargetCities(cities));
    EXPECT_EQ(cities, (std::vector<CCity*>{city(5)}));
    // Confirming rebuilds the list: the agent now has work and disappears, and the ruler remains.
    EXPECT_EQ(listed(page->list()), (std::vector<CGeneral*>{leader(0)}));
}

// Both cases run in one world and the rumour of the second is not taken back, so the case without
// a rumour has to come first.
TEST_F(RumourPage, WithNoTargetLeftTheCommandSaysWhy)
{
    struct Case {
        const char* what;
        bool running;
        int text;
    };
    const Case cases[] = {{"nothing is known", false, CRumourUI::kNoTargetText},
                          {"a rumour runs against the only camp left", true, CRumourUI::kAllUnderWayText}};
    city(3)->intellige = 0;
    city(5)->intellige = 0;
    for (const Case& c : cases) {
        // Starts the work on the officer directly, without the page. The cities stay unknown, so
        // the changed message comes from the running rumour alone.
        if (c.running)
            officer(1)->startRumourWork(city(5), 0, 0);
        page->pickTarget();
        EXPECT_EQ(talkWords(), pagetext::text(c.text)) << c.what;
        EXPECT_TRUE(world.modes.empty()) << c.what;
    }
}

TEST_F(RumourPage, WithoutACapitalNobodyIsSentAndNothingIsATarget)
{
    camp(0)->setCapital(nullptr);
    page->showPage(0);
    std::vector<CCity*> cities;
    CRumourUI::collectTargetCities(cities);
    EXPECT_TRUE(cities.empty());
    EXPECT_TRUE(listed(page->list()).empty());
    EXPECT_FALSE(page->targetButton()->isEnabled());
    // Calls the handler although the button is disabled, to show that confirming is refused even
    // if a target arrives that way.
    page->onTargetCityPicked(city(3));
    EXPECT_FALSE(page->confirmAllowed());
    EXPECT_EQ(page->lineText(10), "--- ");
}

// Support falls by 65, from 500 to 435. The relation starts at -99, one above the floor, so any
// larger loss has to stop at -100.
TEST_F(RumourPage, ThePreviewShowsTheDropsAndKeepsTheRelationAboveTheFloor)
{
    city(3)->support = 500;
    CCampRelationManager::getInstance()->setRelationValue(camp(0), camp(1), -99);
    page->showPage(0);
    page->onTargetCityPicked(city(3));
    ASSERT_TRUE(clickItem(page->list(), officer(1)));
    EXPECT_EQ(page->lineText(11), "500 → 435 ");
    EXPECT_EQ(page->lineText(12), "-99 → -100 ");
    EXPECT_EQ(page->lineText(10), "-250/10000");

    // A city known only a little hides its support and safety.
    city(3)->intellige = 1;
    page->showPage(0);
    page->onTargetCityPicked(city(3));
    ASSERT_TRUE(clickItem(page->list(), officer(1)));
    EXPECT_EQ(page->lineText(11), "*** → *** ");
}

// ---- the pages as the frames and the desk reach them

TEST_F(PoliticsPages, ThePageFactoryGivesTheThreePagesAndTheDeskOpensTheRumoursPick)
{
    struct Kind {
        int kind;
        cocos2d::Node* page;
    };
    const Kind kinds[] = {{17, CResignUI::getInstance()}, {34, CResistanceUnionUI::getInstance()},
                          {30, CRumourUI::getInstance()}};
    for (const Kind& k : kinds) {
        cocos2d::Node* made = nullptr;
        CComboProtocol* pageInterface = nullptr;
        createTabPage(k.kind, made, pageInterface);
        // Without this check a page that was never created would match a factory that returned
        // null, and the comparison below would pass.
        ASSERT_NE(k.page, nullptr) << k.kind;
        // The factory has to hand out the existing instance, because the frames and the desk act
        // on the same page.
        EXPECT_EQ(made, k.page) << k.kind;
        EXPECT_NE(pageInterface, nullptr) << k.kind;
    }

    // Gives the rumour command a city it can offer; with no target the pick would not start.
    city(3)->setSatrap(officer(3));
    // The opener is global, so it is installed for this test and taken out again at the end, and
    // the recorder is emptied on both sides.
    pages::setPageOpener(&gamePageOpener());
    pages::recordingOpener().clear();
    EXPECT_TRUE(gamePageOpenerHandles("CRumourUI::open"));
    pages::openPage("CRumourUI::open");
    EXPECT_EQ(world.modes, (std::vector<int>{CRumourUI::kPickMode})) << "the command goes straight to the pick";
    EXPECT_TRUE(CRumourUI::getInstance()->isVisible()) << "on the intrigue frame's rumour tab";
    // A call found in the recorder was noted but not carried out, so each one is reported as a
    // failure with its page name.
    for (const pages::PageCall& call : pages::recordingOpener().calls())
        ADD_FAILURE() << "only recorded: " << call.page;
    pages::setPageOpener(nullptr);
    pages::recordingOpener().clear();
}

} // namespace
