// The officers' orders over the small world: the heir order's regard and report lines, a move to another city
// with the sub-camp posts it leaves, the academy's teachers and lessons, the bonds and the hall's seats.
#include "RecordsNotices.h"
#include "WorldFixture.h"

#include "common/ReportLog.h"
#include "game/orders/Officers.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CWork.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

#include <array>
#include <utility>

namespace {

class OfficerOrders : public WorldFixture {
protected:
    void TearDown() override
    {
        // The report log is a singleton that outlives the test, so lines left in it would be
        // counted by a later one.
        CReportLog::getInstance()->clear();
        WorldFixture::TearDown();
    }
    // Regard runs from the general toward the leader of camp 0; the opposite direction is not read
    // here.
    int regard(const CGeneral* g) const { return g->getRelation(leader(0)->getId()); }
    RecordsNotices notices;
};

TEST_F(OfficerOrders, TheHeirOrderPaysEachPlacingRemovalAndMoveUp)
{
    CGeneral* a = officer(1);
    CGeneral* b = officer(2);
    CCamp* c = camp(0);
    struct Case {
        const char* what;
        std::array<CGeneral*, orders::kHeirSlots> heirs;
        // The camp's order has one rank more than the heirs passed in, and that last rank is
        // expected to stay 0.
        std::array<int, orders::kHeirSlots + 1> order; // ids after
        int aChange, bChange;
        std::size_t lines;
    };
    // The cases build on one another, each starting from the order the last one left. The ranks
    // are worth 100, 70 and 40. Placed third behind an empty second rank, b gains 40, loses it on
    // moving up and gains 70, a net 70. When a is removed he loses 100, while b gives back 70 and
    // gains 100, a net 30. Every such payment writes one report line, hence three lines in both
    // later cases.
    const Case cases[] = {
        {"a placed first", {a, nullptr, nullptr, nullptr}, {a->getId(), 0, 0, 0, 0}, 100, 0, 1},
        {"b placed third moves up to second", {a, nullptr, b, nullptr}, {a->getId(), b->getId(), 0, 0, 0}, 0,
         40 - 40 + 70, 3},
        {"a removed, b moves up", {nullptr, b, nullptr, nullptr}, {b->getId(), 0, 0, 0, 0}, -100, -70 + 100, 3},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        CReportLog::getInstance()->clear();
        // Regard carries over from case to case, so only the difference made by this call is
        // compared.
        const int aBefore = regard(a), bBefore = regard(b);
        notices.count = 0;
        orders::setHeirOrder({c, t.heirs});
        for (int i = 0; i <= orders::kHeirSlots; ++i)
            EXPECT_EQ(c->inheritorder[i], t.order[static_cast<std::size_t>(i)]) << "rank " << i;
        EXPECT_EQ(regard(a) - aBefore, t.aChange);
        EXPECT_EQ(regard(b) - bBefore, t.bChange);
        EXPECT_EQ(CReportLog::getInstance()->lines().size(), t.lines);
        // The order is announced once, even when it made three payments.
        EXPECT_EQ(notices.count, 1);
    }
}

TEST_F(OfficerOrders, AMoveSendsTheOfficersAtHomeToTheDestination)
{
    CGeneral* mover = officer(2);
    orders::TOfficerMoveOrder order;
    // The second general belongs to no city, so he is dropped from the result while the first is
    // still sent.
    order.officers = {mover, general(60)};
    order.destination = city(1);
    const std::vector<orders::TOfficerMoved> sent = orders::moveOfficers(order);
    ASSERT_EQ(sent.size(), 1u) << "a general in no city goes nowhere";
    EXPECT_EQ(sent[0].officer, mover);
    EXPECT_EQ(sent[0].from, city(2));
    EXPECT_FALSE(mover->isIdle()) << "he is on his way";
    EXPECT_GE(notices.count, 1);
    order.destination = nullptr;
    EXPECT_TRUE(orders::moveOfficers(order).empty());
}

TEST_F(OfficerOrders, TheAcademyPlacesItsTeachersAndEachLessonUsesOneStrengthening)
{
    CCamp* c = camp(0);
    orders::setTeachers({c, {officer(1), nullptr, officer(2)}});
    EXPECT_EQ(c->getTeacher(0), officer(1));
    EXPECT_EQ(c->getTeacher(1), nullptr);
    EXPECT_EQ(c->getTeacher(2), officer(2));
    // An explicit null empties its slot, whereas a slot the list does not reach is left alone: one
    // entry clears teacher 0 and teacher 2 remains.
    orders::setTeachers({c, {nullptr}});
    EXPECT_EQ(c->getTeacher(0), nullptr);
    EXPECT_EQ(c->getTeacher(2), officer(2)) << "slots beyond the list stay";

    // Growth counts as it is at the middle setting.
    CCampManager::getInstance()->setSetting(kGameGeneralGrown, 2);
    // What the student knows of a skill or an ability: its value and the experience toward the next.
    CGeneral* student = officer(1);
    // Value and experience are compared as a pair, so a lesson shows whether it only adds
    // experience or also raises the value.
    const auto knows = [student](bool skill, int index) {
        return skill ? std::make_pair(student->skill[index], student->skillexp[index])
                     : std::make_pair(student->getAbility(index), student->getAbilityExp(index));
    };
    struct Case {
        const char* what;
        // A skill or ability of -1 means that none is named.
        int strengthenings, skill, ability;
        bool taught;
    };
    const Case cases[] = {
        {"a skill", 2, 3, -1, true},
        {"an ability", 1, -1, 8, true},
        {"none left", 0, 3, -1, false},
        {"nothing named", 2, -1, -1, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        c->setStrengthenSize(t.strengthenings);
        const auto skillBefore = knows(true, 3);
        const auto abilityBefore = knows(false, 8);
        notices.count = 0;
        EXPECT_EQ(orders::teachLesson({c, student, t.skill, t.ability, 200}), t.taught);
        // A refused lesson costs nothing: with 0 strengthenings the count stays 0 and does not
        // fall to -1, and a lesson naming no subject leaves both of its 2.
        EXPECT_EQ(c->getStrengthenSize(), t.taught ? t.strengthenings - 1 : t.strengthenings);
        EXPECT_EQ(knows(true, 3) != skillBefore, t.taught && t.skill >= 0);
        EXPECT_EQ(knows(false, 8) != abilityBefore, t.taught && t.skill < 0);
        EXPECT_EQ(notices.count, t.taught ? 1 : 0);
    }
    orders::renameGeneral(student, "Tamsin");
    EXPECT_EQ(student->strname, "Tamsin");
}

TEST_F(OfficerOrders, ABondTakesItsGiftAndTeachesEachBondedGeneral)
{
    constexpr int kGift = 603;
    ASSERT_TRUE(loadItems(R"({"items": [{"ID": 603, "Class": 3, "Type": 1, "Price": 100, "Level": 2}]})"));
    // Three gifts cover the two bonds that succeed, so the refused ones fail by their members and
    // not for want of a gift.
    camp(0)->addItemById(kGift, 3);
    CGeneral* a = general(60);
    CGeneral* b = general(61);
    CGeneral* d = general(62);
    struct Case {
        const char* what;
        orders::BondKind kind;
        std::vector<orders::TBonded> bonded;
        bool made;
    };
    // Sworn brothers need three generals, and a marriage needs both partners present. A refused
    // bond must leave abilities, gifts and notices untouched, even for a member who is valid
    // himself, such as a in the last case.
    const Case cases[] = {
        {"three sworn brothers", orders::BondKind::kSwornBrothers,
         {{a, {{1, 2}, {4, 3}}}, {b, {{1, 2}, {1, 1}}}, {d, {{2, 1}, {4, 1}}}}, true},
        {"two sworn brothers are too few", orders::BondKind::kSwornBrothers, {{a, {{1, 5}}}, {b, {}}}, false},
        {"a marriage", orders::BondKind::kMarriage, {{a, {{6, 4}}}, {d, {{7, 2}}}}, true},
        {"a marriage of nobody", orders::BondKind::kMarriage, {{a, {{6, 4}}}, {nullptr, {}}}, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        const int gifts = camp(0)->getItemCount(kGift);
        // Every ability a bonded general is to gain in, with what he has and what he should have after.
        std::vector<std::pair<int*, int>> expected;
        // The null partner has no gains, so the inner loop never reads through his pointer.
        for (const orders::TBonded& bonded : t.bonded)
            for (const orders::TBondGain& g : bonded.gains) {
                int after = bonded.general->ability[g.ability];
                // A general may list the same ability twice and the gains add up: b has 2 and 1
                // for ability 1, so both of his entries expect a rise of 3.
                for (const orders::TBondGain& all : bonded.gains)
                    after += t.made && all.ability == g.ability ? all.gain : 0;
                // The address is kept beside the expected value so that the ability can be read
                // again once the bond is made.
                expected.emplace_back(&bonded.general->ability[g.ability], after);
            }
        notices.count = 0;
        EXPECT_EQ(orders::makeBond({t.kind, camp(0), kGift, t.bonded}), t.made);
        for (const auto& [ability, after] : expected)
            EXPECT_EQ(*ability, after);
        EXPECT_EQ(camp(0)->getItemCount(kGift), t.made ? gifts - 1 : gifts);
        EXPECT_EQ(notices.count, t.made ? 1 : 0);
    }
    // These ties come from the two bonds that were made. The refused pair of a and b neither adds
    // nor undoes anything, and a and d are brothers and spouses at once.
    EXPECT_TRUE(a->isSwornBrother(b));
    EXPECT_TRUE(b->isSwornBrother(d));
    EXPECT_TRUE(a->isSpouse(d));
    EXPECT_FALSE(a->isSpouse(b));
    // The item catalogue is a singleton, so the gift loaded here has to be released by the test
    // itself.
    CGameItemManager::getInstance()->releaseAll();
}

TEST_F(OfficerOrders, TheHallsSeatsTakeTheirSignsAndOnlyAReplacedGeneralLosesHis)
{
    auto& hall = CGeneralManager::getInstance()->getLfgGenerals();
    // The hall is held by reference and belongs to the general manager, so a copy is taken here
    // and put back at the end.
    const auto kept = hall;
    CGeneral* first = general(60);
    CGeneral* second = general(61);
    CGeneral* newcomer = general(62);
    orders::seatHall({first, second});
    EXPECT_EQ(first->getAnimalSign(), 1);
    EXPECT_EQ(second->getAnimalSign(), 2);
    notices.count = 0;
    // Seat 1 passes from first to the newcomer, which costs first his sign 1; seat 3 then gives
    // him sign 3. Losing the old sign must come before the new one is given, or he would end up
    // seated without a sign. An emptied seat has no newcomer, so second keeps sign 2.
    orders::seatHall({newcomer, nullptr, first});
    EXPECT_EQ(hall[0], newcomer);
    EXPECT_EQ(hall[1], nullptr);
    EXPECT_EQ(hall[2], first);
    EXPECT_EQ(newcomer->getAnimalSign(), 1);
    EXPECT_EQ(first->getAnimalSign(), 3) << "replaced in seat 1, seated again in seat 3";
    EXPECT_EQ(second->getAnimalSign(), 2) << "taken out without a replacement, he keeps his";
    EXPECT_EQ(notices.count, 1);
    hall = kept;
}

} // namespace
