/*
 * Runs the works of one officer in the player's capital and checks what they do to money, city
 * values, the garrison, reports and the save text. The fixture gives him high abilities, an office
 * ratio of one and known city limits, so expected numbers come from the same formulas the works
 * use. A test starts a work, drives it with runDay, then ends it with monthEnd or cancel and reads
 * the city. The ratio table, level table, report log and random generator are shared singletons or
 * globals, so their state is set before the steps that rely on it.
 */
#include "works/WorksFixture.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "TestTexts.h"
#include "common/LanguageManager.h"
#include "general/CArmyUnit.h"
#include "game/CityFormulas.h"
#include "game/ConscriptionRules.h"
#include "game/OfficerRatio.h"
#include "game/works/DevelopmentCost.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <functional>

namespace {

// A state of the game generator whose next unit draw is below 0.001: any bonus roll with a chance comes up.
std::uint32_t luckyState()
{
    // The search begins at 1, which leaves 0 free to mean that no state was found. Testing a state
    // uses up its draw, so the generator is one step past the returned state and the caller must
    // set it again.
    for (std::uint32_t s = 1; s < 1000000; ++s) {
        setRandomState(s);
        if (randomUnit() < 0.001f)
            return s;
    }
    return 0;
}

// Officer 1 works in city 1. The values set here are those the tests count from: limits of 9000
// for agriculture, business and defence, and 1000 for support and safety.
class HomeCityWorks : public WorksFixture {
protected:
    void SetUp() override
    {
        WorksFixture::SetUp();
        testtexts::useTexts(
            "1773:%s brought the agriculture to its limit\n1715:%s raised %s's %s to %d (+%d)\n"
            "1730:%s raised %d %s\n71964:%s raised %d %s with a banner\n");
        // Gains scale with the office ratio; a table of ones leaves them as the general earns them.
        m_savedRatio = *COfficeRatioTable::getInstance();
        COfficeRatioTable::Row row;
        row.fill(1.0f);
        COfficeRatioTable::getInstance()->setRows(std::vector<COfficeRatioTable::Row>(300, row));
        for (int id = 1; id <= kCityCount; ++id)
            city(id)->getMoneyRef() = 100000;
        // With all thirty abilities equal, the gain does not hang on which of them a work reads.
        for (int k = 0; k < 30; ++k)
            officer(1)->ability[k] = 90;
        std::vector<TCityLevel> rows(1);
        rows[0].AgricultureLimit = rows[0].BusinessLimit = rows[0].DefenceLimit = 9000;
        rows[0].IrrigationLimit = rows[0].SafetyLimit = 1000;
        rows[0].PeopleLimit = 1000000;
        CCityLevelTable::instance().setRows(rows);
        city(1)->dim = 0;
        city(1)->setSupport(1000);
        city(1)->setSafety(1000);
    }
    // The ratio table outlives the test, so the copy taken in SetUp goes back before the base
    // class takes the world down.
    void TearDown() override
    {
        *COfficeRatioTable::getInstance() = m_savedRatio;
        WorksFixture::TearDown();
    }
    // This is a view of the live log: a clear or a new line shows in it at once, and earlier
    // references into it do not outlast a clear.
    const std::vector<CReportLog::Line>& reports() const { return CReportLog::getInstance()->lines(); }
    CCity* home() const { return city(1); }
    CWork& work() { return workOf(officer(1)); }
    static std::string text(int id) { return CLanguageManager::getInstance()->getText(id); }
    // The report line of a month's gain as the language table words it.
    std::string gainLine(int nameText, int target, int gain) const
    {
        // The target is the value after the gain, not before it, and the arguments follow the
        // order of text 1715. The name is that of officer 1, whose id is 11.
        char line[1024];
        formatText(line, sizeof line, text(1715).c_str(), "Surname11 Given11", home()->getName(),
                   text(nameText).c_str(), target, gain);
        return line;
    }
    static std::string raisedLine(int textId, int soldiers, int armyType)
    {
        // Texts 1730 and 71964 take the same three arguments in the same order, so one helper
        // words both reports.
        char line[1024];
        formatText(line, sizeof line, text(textId).c_str(), "Surname11 Given11", soldiers,
                   CArmyTypeManager::getInstance()->getArmyType(armyType)->getName());
        return line;
    }

private:
    COfficeRatioTable m_savedRatio;
};

// One month of an agriculture work in the player's capital: paid at once, a bonus rolled on day 1, the gain
// on day 30, renewed at the month end.
TEST_F(HomeCityWorks, ADevelopmentMonthPaysRollsGainsAndRenews)
{
    // 2000 is far below the limit of 9000, so the gain is not cut and the work is still wanted at
    // the month end.
    home()->setAgriculture(2000);
    const int cost = developmentCost(home(), 0, 0);
    const int before = home()->getMoney();
    work().startDevelopment(0, 0, 1);
    EXPECT_EQ(work().getType(), 0);
    EXPECT_EQ(work().getMoney(), cost);
    EXPECT_EQ(home()->getMoney(), before - cost);

    // The state is searched for here but set again right before day 1, the day of the bonus roll,
    // because the search itself moves the generator.
    const std::uint32_t lucky = luckyState();
    ASSERT_NE(lucky, 0u);
    for (int day = 1; day <= 29; ++day) {
        if (day == 1)
            setRandomState(lucky);
        runDay(work(), day);
    }
    EXPECT_EQ(work().state, 2);
    EXPECT_EQ(work().data<TCityWorkData>()->bonus, 1);
    EXPECT_EQ(home()->getAgriculture(), 2000) << "nothing visible before day 30";
    // The bonus triples the gain in single precision and the cast drops the fraction. It is worked
    // out before day 30 because agricultureGain is given the city that this day changes.
    const int gain = static_cast<int>(static_cast<float>(agricultureGain(officer(1), 0, home())) * 3.0f);
    runDay(work(), 30);
    EXPECT_EQ(home()->getAgriculture(), 2000 + gain);
    EXPECT_GT(gain, 0);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].text, gainLine(520, 2000 + gain, gain));

    // The money is read again after day 30, so only the renewal's payment lies between this and
    // the last check. That payment is compared with the cost for the city as it now stands.
    const int money = home()->getMoney();
    work().monthEnd();
    EXPECT_EQ(work().getType(), 0) << "persistent and below the limit: another month";
    EXPECT_EQ(work().state, 0);
    EXPECT_EQ(home()->getMoney(), money - developmentCost(home(), 0, 0));
}

TEST_F(HomeCityWorks, ADevelopmentReachingTheLimitStopsAtTheMonthEnd)
{
    // Each value starts 10 short of 9000, so a larger gain has to be cut at the limit rather than
    // carried past it.
    for (int type : {0, 1, 4}) {
        CReportLog::getInstance()->clear();
        home()->setAgriculture(8990);
        home()->setBusiness(8990);
        home()->setDefence(8990);
        work().startDevelopment(type, 2, 1);
        // One earlier day gets the work under way and day 30 brings the gain. Day 1 is left out,
        // so no bonus roll takes part.
        runDay(work(), 2);
        runDay(work(), 30);
        const int value = type == 0   ? home()->getAgriculture()
                          : type == 1 ? home()->getBusiness()
                                      : home()->getDefence();
        EXPECT_EQ(value, 9000) << type;
        // Reaching the limit clears the persistent mark that the start had set, which is why the
        // month end leaves the officer idle instead of paying for another month.
        EXPECT_EQ(work().data<TCityWorkData>()->persistent, 0) << type;
        ASSERT_EQ(reports().size(), 2u) << "the limit and the gain, type " << type;
        if (type == 0) {
            EXPECT_EQ(reports()[0].text, "Surname11 Given11 brought the agriculture to its limit") << "text 1773";
        }
        work().monthEnd();
        EXPECT_TRUE(work().isIdle()) << type;
    }
}

TEST_F(HomeCityWorks, OnlyAnUnstartedDevelopmentIsRefunded)
{
    for (int type : {0, 1, 4}) {
        const int before = home()->getMoney();
        // The same entry of the month's figures is read before the start and after the cancel, so
        // a refund has to take back the booking as well as the money.
        const int expense = home()->getMonthStats()[13 + 7];
        work().startDevelopment(type, 1, 0);
        const int cost = work().getMoney();
        EXPECT_GT(cost, 0) << type;
        // cancel gives 1 here and also for a work under way, so its result does not tell whether
        // money came back; only the city's balance does.
        EXPECT_EQ(work().cancel(), 1);
        EXPECT_TRUE(work().isIdle());
        EXPECT_EQ(home()->getMoney(), before) << type;
        EXPECT_EQ(home()->getMonthStats()[13 + 7], expense) << type;

        work().startDevelopment(type, 1, 0);
        // A single day is enough to lose the refund. The city stays short by the cost, so the next
        // kind reads its own starting balance.
        runDay(work(), 1);
        EXPECT_EQ(work().cancel(), 1);
        EXPECT_EQ(home()->getMoney(), before - cost) << "under way: no refund, type " << type;
    }
}

TEST_F(HomeCityWorks, ACityOffersOneWorkOfEachDevelopmentKindWhileBelowItsLimit)
{
    home()->setAgriculture(100);
    EXPECT_EQ(canStartAgricultureWork(home(), 100000), 1);
    // One coin less than the price is refused, which pins the lower edge of the money check.
    EXPECT_EQ(canStartAgricultureWork(home(), developmentCost(home(), 0, 0) - 1), 0);
    work().startDevelopment(0, 0, 0);
    EXPECT_EQ(canStartAgricultureWork(home(), 100000), 0) << "one officer already on it";
    EXPECT_EQ(canStartBusinessWork(home(), 100000), 1);
    home()->setDefence(9000);
    EXPECT_EQ(canStartDefenceWork(home(), 100000), 0) << "at the limit";
}

TEST_F(HomeCityWorks, ConscriptionCancelOnTheDayOfTheOrderRestoresEverything)
{
    // This count is the city's pool of recruits, apart from the garrison's army slots. Emptying it
    // first makes it exactly 3000.
    home()->setSoldiers(0);
    home()->addSoldiers(3000);
    const int money = home()->getMoney();
    const int food = home()->getFood();
    const int people = home()->getPeople();
    // auto makes a copy, so the later comparison is with the figures from before the order and not
    // with the live ones.
    const auto stats = home()->getMonthStats();
    const int me = home()->me, fe = home()->fe, mr = home()->mr, fr = home()->fr;
    work().startConscription(3, 5000, 700, 90, 0);
    EXPECT_EQ(work().data<TConscriptData>()->soldiers, 3000) << "no more than the recruits";
    EXPECT_EQ(home()->getMoney(), money - 700) << "the full price all the same";
    EXPECT_EQ(home()->getSoldiers(), 0);
    EXPECT_EQ(work().cancel(), 1);
    EXPECT_TRUE(work().isIdle());
    EXPECT_EQ(home()->getMoney(), money);
    EXPECT_EQ(home()->getFood(), food);
    EXPECT_EQ(home()->getSoldiers(), 3000);
    EXPECT_EQ(home()->getPeople(), people);
    EXPECT_EQ(home()->getMonthStats(), stats);
    // Only the difference of each pair must come back; the cancel may raise both numbers by the
    // same amount.
    EXPECT_EQ(home()->me - home()->mr, me - mr);
    EXPECT_EQ(home()->fe - home()->fr, fe - fr);

    // The first cancel restored the city, so the old balance still serves. 1000 of the 3000
    // recruits are taken, and after one day they are lost with the money.
    work().startConscription(3, 1000, 700, 90, 0);
    runDay(work(), 1);
    EXPECT_EQ(work().cancel(), 1);
    EXPECT_EQ(home()->getMoney(), money - 700) << "after its first day nothing comes back";
    EXPECT_EQ(home()->getSoldiers(), 2000);
    EXPECT_EQ(home()->getArmySlot(3).soldiers, 0) << "and no soldiers are made";
}

TEST_F(HomeCityWorks, ConscriptionJoinsTheGarrisonOnDayThirty)
{
    struct Case {
        int item;
        int recruitsLeft;
        int report;
    };
    // Without the item 600 of the 1000 recruits are used up and 400 stay; with it the pool is
    // untouched and the report takes the banner text.
    for (const Case& c : {Case{0, 400, 1730}, Case{1, 1000, 71964}}) {
        CReportLog::getInstance()->clear();
        home()->setSoldiers(0);
        home()->addSoldiers(1000);
        home()->setSupport(1000);
        home()->setSafety(1000);
        CArmyUnit& slot = home()->getArmySlot(6);
        slot.armyType = 6;
        slot.soldiers = 600;
        slot.wounded = 0;
        slot.exp = 90;
        slot.morale = 60;
        work().startConscription(6, 600, 100, 0, c.item);
        EXPECT_EQ(home()->getSoldiers(), c.recruitsLeft);
        char target[64];
        EXPECT_EQ(work().getTargetText(target, sizeof target), text(604));
        // No month end is run: the work finishes by itself on day 30.
        for (int day = 1; day <= 30; ++day)
            runDay(work(), day);
        EXPECT_TRUE(work().isIdle());
        EXPECT_EQ(slot.soldiers, 1200);
        // With 600 men on each side, 90 and 30 average to 60, and a morale of 60 and 30 to 45.
        EXPECT_EQ(slot.exp, 60) << "averaged toward 30";
        EXPECT_EQ(slot.morale, 45);
        // The division is in whole numbers: 600 / 70 is 8, so support falls to 992.
        EXPECT_EQ(home()->getSupport(), c.item ? 1000 : 1000 - 600 / 70);
        EXPECT_EQ(home()->getSafety(), c.item ? 1000 : 1000 - 25);
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_EQ(reports()[0].text, raisedLine(c.report, 600, 6));
        EXPECT_EQ(reports()[0].kind, 3);
    }
}

TEST_F(HomeCityWorks, ConscriptionTargetTextsAndAvailability)
{
    char text[64];
    work().startConscription(31, 0, 1, 0, 1);
    // The local buffer hides the fixture's text(), hence the qualified name.
    EXPECT_EQ(work().getTargetText(text, sizeof text), HomeCityWorks::text(636));
    home()->setSoldiers(0);
    EXPECT_EQ(canStartConscription(home(), 0, 100), 0) << "no recruits";
    home()->setSoldiers(1);
    EXPECT_EQ(canStartConscription(home(), 0, 100), 1);
    EXPECT_EQ(canStartConscription(home(), 100, 0), 0) << "no money";
}

TEST_F(HomeCityWorks, UnrestFromConscription)
{
    struct Case {
        CCity* city;
        int soldiers;
        int safetyLoss;
    };
    // The safety loss has a part that does not depend on the men: city 3 loses 14 for none and 21
    // for 1200, while the capital loses 30 for the same 1200.
    for (const Case& c : {Case{city(1), 1200, 30}, Case{city(3), 1200, 21}, Case{city(3), 0, 14}}) {
        c.city->dim = 0;
        c.city->setSupport(1000);
        c.city->setSafety(500);
        applyConscriptionUnrest(c.city, c.soldiers, 0);
        EXPECT_EQ(c.city->getSupport(), 1000 - c.soldiers / 70) << c.city->getId();
        EXPECT_EQ(c.city->getSafety(), 500 - c.safetyLoss) << c.city->getId();
        applyConscriptionUnrest(c.city, c.soldiers, 1);
        EXPECT_EQ(c.city->getSafety(), 500 - c.safetyLoss) << "the item leaves the city calm";
    }
}

class HomeWorkSave : public HomeCityWorks {
protected:
    void expectRoundTrip(CWork& w, const char* label)
    {
        // Comparing the text of a second save catches any written attribute that the load drops or
        // changes, without naming the fields one by one.
        const std::string first = saved(w);
        CWork copy;
        copy.init(w.getGeneral());
        loadInto(copy, first);
        EXPECT_EQ(copy.getType(), w.getType()) << label;
        EXPECT_EQ(saved(copy), first) << label;
    }
};

TEST_F(HomeWorkSave, EveryNewTypeRoundTrips)
{
    home()->addSoldiers(5000);
    const std::vector<std::pair<const char*, std::function<void(CWork&)>>> cases = {
        {"agriculture", [](CWork& w) { w.startDevelopment(0, 2, 1); }},
        {"business", [](CWork& w) { w.startDevelopment(1, 1, 0); }},
        {"defence under way",
         [](CWork& w) {
             w.startDevelopment(4, 0, 1);
             runDay(w, 1);
         }},
        {"conscription", [](CWork& w) { w.startConscription(5, 800, 300, 20, 1); }},
        {"walk back", [](CWork& w) { w.startWalkBack(20 * 36, 5 * 36); }},
        {"walk back under way",
         [](CWork& w) {
             w.startWalkBack(20 * 36, 5 * 36);
             runDay(w, 1);
         }},
    };
    for (const auto& c : cases) {
        CWork& w = work();
        c.second(w);
        expectRoundTrip(w, c.first);
        // The cases share one officer's work, so it is emptied before the next one starts.
        w.reset();
    }
    work().startConscription(5, 800, 300, 20, 1);
    // The exact text is held, with its indentation and no blank between attributes.
    EXPECT_NE(saved(work()).find("      <workdata armytype=\"5\"soldiers=\"800\"isusedliteitem=\"1\"/>\n"),
              std::string::npos);
}

TEST_F(HomeWorkSave, AnOlderConscriptionWithoutTheItemFlagLoadsAsAPlainOne)
{
    CWork w;
    w.init(officer(1));
    loadInto(w, "<work id=\"11\"type=\"5\"class=\"3\"state=\"0\"pt=\"0\"workday=\"0\"money=\"5\"food=\"0\">"
                "<workdata armytype=\"4\"soldiers=\"70\"/></work>");
    // The type is asserted first because the payload may be read as conscription data only if the
    // work is one.
    ASSERT_EQ(w.getType(), 5);
    EXPECT_EQ(w.data<TConscriptData>()->soldiers, 70);
    EXPECT_EQ(w.data<TConscriptData>()->isusedliteitem, 0);
}

} // namespace
