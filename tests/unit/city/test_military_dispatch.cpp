// The dispatch of the composed force: the equipment paid, the generals taken off their works, the force handed
// to the opener, the busy-generals question and what attacking a friendly camp costs.
#include "MilitaryFixture.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "general/CWork.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "ui/UIButton.h"
#include "world/CCampManager.h"

using militarytest::KeptResult;
using militarytest::MilitaryTest;
namespace {

// The returned string owns its characters, so it stays valid after the local buffer is gone.
std::string fullName(const CGeneral* g)
{
    char name[128];
    return g->getFullName(name, sizeof name);
}

class MilitaryDispatch : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        relations = CCampRelationManager::getInstance();
        // Alliance and relation start at 0, which makes the target neither friendly nor hostile. A
        // test that needs a question of loyalty or a declaration sets its own values.
        relations->setAllianceMonths(camp(0), camp(1), 0);
        relations->setRelationValue(camp(0), camp(1), 0);
        openAttack(city(3));
        keepResults(kept);
    }
    void TearDown() override
    {
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance())
            talk->hide();
        MilitaryTest::TearDown();
    }
    // The runs are joined without anything between them, also across lines, so the result can be
    // compared with a formatted text in one piece.
    std::string talkWords() const
    {
        std::string words;
        for (const auto& line : CCommonTalkUI::getInstance()->textLog()->lines().lines())
            for (const auto& run : line)
                words += run.style.text;
        return words;
    }
    std::string lastReport() const
    {
        // back() on an empty log would be undefined, so no report reads as an empty string.
        const auto& lines = CReportLog::getInstance()->lines();
        return lines.empty() ? std::string() : lines.back().text;
    }

    CCampRelationManager* relations = nullptr;
    KeptResult kept;
};

TEST_F(MilitaryDispatch, TheForceIsHandedOverWithItsEquipmentPaidAndItsGeneralsFreed)
{
    army(0, gen(11), gen(21), kInfantry, 3000);
    army(1, leader(0), nullptr, kArchers, 1000);
    // The equipment goes to row 1 because the leader's army, added second, has already taken row
    // 0. Equipping before that would count for the row the army had then.
    equip(1, 2, 1); // weapon 39 and boat 33 for the army that moved behind the leader's
    ASSERT_EQ(screen->composition().army(1)->weaponType, 39);
    gen(21)->getWork()->setType(20); // not asked about, cancelled all the same
    const int money = home()->getEffectiveMoney();
    screen->onConfirm(nullptr);
    ASSERT_EQ(kept.calls, 1) << "no question for work type 20";
    EXPECT_EQ(kept.force.getCount(), 2);
    EXPECT_EQ(kept.force.getLeader(), leader(0));
    EXPECT_EQ(kept.force.units[1].getGeneral(), gen(11));
    EXPECT_EQ(kept.force.units[1].getViceGeneral(), gen(21));
    EXPECT_EQ(kept.force.units[1].weaponType, 39);
    EXPECT_EQ(kept.force.units[1].boatType, 33);
    EXPECT_EQ(kept.force.money, 1000);
    EXPECT_EQ(kept.force.food, screen->defaultFood());
    // The delegate started no work: the cost is paid and the works are cancelled all the same.
    EXPECT_EQ(home()->getEffectiveMoney(), money - 1500);
    EXPECT_EQ(home()->getMonthStats()[13 + 11], 1500);
    EXPECT_TRUE(gen(21)->isIdle());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(home()->getArmySlot(kInfantry).soldiers, 8000) << "the screen writes nothing to the garrison";
}

TEST_F(MilitaryDispatch, BusyGeneralsAreNamedInAQuestionFirst)
{
    home()->addOfficer(general(31));
    // Work type 0 is a real work, so the generals are made idle with reset() and not with type 0.
    // All four are reset first so that nobody stays busy from the case before.
    const auto busy = [](const std::vector<int>& ids) {
        for (int id : {1, 11, 21, 31})
            gen(id)->getWork()->reset();
        for (int id : ids)
            gen(id)->getWork()->setType(0);
    };
    army(0, gen(11), gen(21), kInfantry, 3000);
    army(1, gen(31), nullptr, kInfantry, 3000);
    const std::string a = fullName(gen(11)), b = fullName(gen(21)), c = fullName(gen(31));
    char more[256];
    // At most two names are written out. With three busy generals the added text gives the whole
    // number, 3, not the one left unnamed.
    formatText(more, sizeof more, textById(8472), 3);
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{11}, a}, {{11, 21}, a + ", " + b}, {{11, 21, 31}, a + ", " + b + more}, {{}, ""}};
    for (const auto& [ids, names] : cases) {
        busy(ids);
        EXPECT_EQ(screen->busyGeneralsText(), names);
    }
    busy({11, 21, 31});
    screen->onConfirm(nullptr);
    EXPECT_EQ(kept.calls, 0) << "the question comes first";
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    box->pressButton(CQueryMissionUI::kCancelTag);
    EXPECT_EQ(kept.calls, 0);
    EXPECT_TRUE(screen->isVisible()) << "a refusal leaves the screen open";
    // The refusal neither freed the generals nor settled the question, so confirming again asks it
    // again. Only the yes hands over the force and ends their works.
    screen->onConfirm(nullptr);
    box->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_EQ(kept.calls, 1);
    for (int id : {11, 21, 31})
        EXPECT_TRUE(gen(id)->isIdle()) << id;
}

TEST_F(MilitaryDispatch, AttackingAnAllyCostsEveryOfficerLoyalty)
{
    relations->setAllianceMonths(camp(0), camp(1), 6);
    relations->setRelationValue(camp(0), camp(1), 50);
    std::vector<CGeneral*> officers;
    // The officers are collected before the attack and set to the same loyalty, so the fall from
    // 87 to 82 can be checked on each. Only gen(11) marches, but those who stay behind lose 5 as
    // well.
    camp(0)->appendOfficers(officers);
    for (CGeneral* g : officers)
        g->setLoyalty(87);
    army(0, gen(11), nullptr, kInfantry, 3000);
    screen->onConfirm(nullptr);
    char expected[1024];
    formatText(expected, sizeof expected, textById(8797), fullName(leader(1)).c_str(), 500, 250);
    EXPECT_EQ(talkWords(), expected);
    for (CGeneral* g : officers)
        EXPECT_EQ(g->getLoyalty(), 82) << g->getId();
    formatText(expected, sizeof expected, textById(8799), fullName(leader(1)).c_str(), 500, 250);
    EXPECT_EQ(lastReport(), expected);
}

TEST_F(MilitaryDispatch, GoodTermsCostNoLoyaltyAndTheAttackIsDeclaredOnce)
{
    // The months of alliance stay at 0, so the target is friendly by its relation alone. The text
    // then names 200 and 100 instead of the 500 and 250 for an ally.
    relations->setRelationValue(camp(0), camp(1), 50);
    gen(11)->setLoyalty(87);
    army(0, gen(11), nullptr, kInfantry, 3000);
    screen->onConfirm(nullptr);
    char expected[1024];
    formatText(expected, sizeof expected, textById(8798), fullName(leader(1)).c_str(), 200, 100);
    EXPECT_EQ(talkWords(), expected);
    EXPECT_EQ(gen(11)->getLoyalty(), 87);
    // One declaration: the pair turns hostile for three months and the relation drops to -40 (a second would
    // take it to -60).
    EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(1)), -3);
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), -40);
}

TEST_F(MilitaryDispatch, AHostileTargetShowsTheDepartureWithTheLeaderAndTheCity)
{
    // A relation of -50 keeps the target from being friendly, so the departure picture is shown
    // with no talk about broken terms.
    relations->setRelationValue(camp(0), camp(1), -50);
    army(0, gen(11), nullptr, kInfantry, 3000);
    screen->onConfirm(nullptr);
    // This is asserted first because the caption is read by index below, which needs a picture to
    // have been shown.
    ASSERT_EQ(illustrations.shown, std::vector<int>{26});
    char expected[1024];
    const TIllustrationInfo* page = CIllustrationManager::getInstance()->illustration(26)->pages[0];
    formatText(expected, sizeof expected, textById(page->TextID), fullName(gen(11)).c_str(), city(3)->getName());
    EXPECT_EQ(illustrations.captions[0][0], expected);
}

} // namespace
