/*
 * Works out the money side of cities and camps: loan terms and repayments, monthly figurehead
 * costs, the share of a transport that arrives, and what sieges, conscription and discharges do to
 * a city. The loan functions combine a loan being arranged with the running loans kept in the camp
 * manager, while time-based costs read the years since the campaign began. Both delivery functions
 * share the same safety and distance shares. The rate and cost functions only compute, whereas the
 * siege, unrest and discharge functions change the city directly.
 */
#include "game/CityFinances.h"

#include "common/GameRandom.h"
#include "game/CCombatStatistics.h"
#include "game/CTurnBased.h"
#include "world/SettingFactor.h"
#include "game/TechBonus.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct LoanTerm {
    int period;
    int fee;
    float rate;
    int periodFactor;
};

// termOfMonths picks these rows by index, so their order must stay 6, 12, 18, 24 months.
constexpr LoanTerm kLoanTerms[4] = {{6, 10, 0.2f, 10}, {12, 15, 0.3f, 10}, {18, 20, 0.4f, 10}, {24, 25, 0.5f, 10}};

const LoanTerm& termOfMonths(unsigned int months)
{
    switch (months) {
    case 12:
        return kLoanTerms[1];
    case 18:
        return kLoanTerms[2];
    case 24:
        return kLoanTerms[3];
    default:
        return kLoanTerms[0];
    }
}

int repayment(int amount, int months, float rate, int favour)
{
    const float effective = rate - loanRateDiscount(favour);
    return static_cast<int>(effective * (static_cast<float>(amount) * 0.01f) * static_cast<float>(months) +
                            static_cast<float>(amount));
}

// While the camp's own loan of the kind is overdue, each month overdue adds amount x 1 % x rate x weight.
int withOverdueSurcharge(int total, int amount, float rate, int lent, int monthsLeft, float weight)
{
    // A loan with 0 months left is not yet overdue; the surcharge starts at -1. Three months
    // overdue on 1000 at rate 0.2 adds 6 at weight 1 and 12 at weight 2.
    if (lent <= 0 || monthsLeft >= 0)
        return total;
    return static_cast<int>(static_cast<float>(total) + static_cast<float>(amount) * 0.01f * rate * weight *
                                                            static_cast<float>(std::abs(monthsLeft)));
}

int yearsSinceStart()
{
    const TCampaignInPlay& calendar = campaignInPlay();
    return calendar.year - calendar.campaignStartYear;
}

float figureheadShare()
{
    return yearsSinceStart() >= 25 ? 0.02f : 0.015f;
}

// The road share both deliveries start from: the safety of both ends and the distance between them.
float safetyShare(const CCity* from, const CCity* to)
{
    const float safety = static_cast<float>(to->getSafety()) * 0.5f + static_cast<float>(from->getSafety()) * 0.5f;
    // The inner cast makes safety count in steps of 200: an average of 100 to 299 gives 0.8, 300
    // gives 0.85 and 900 gives 1.0.
    return static_cast<float>(static_cast<int>((safety + 100.0f) / 200.0f)) * 0.05f + 0.75f;
}

float distanceShare(const CCity* from, const CCity* to)
{
    // A route cost up to 80 loses nothing; 120 gives 0.9, and from 200 on the share stays at 0.7.
    const float d = static_cast<float>(from->getRouteCost(to));
    return std::clamp(1.2f - d / 400.0f, 0.7f, 1.0f);
}

int siegeLoss(int value, float rate)
{
    // Above 25,000 the loss turns negative and the siege adds to the value; the game keeps it that way.
    const float v = static_cast<float>(value);
    return static_cast<int>(v * rate * (1.0f - v / 25000.0f));
}

} // namespace

float loanTermValue(int kind, unsigned int months)
{
    const LoanTerm& term = termOfMonths(months);
    switch (kind) {
    case 0:
        // This kind uses the months as passed, not the chosen row: 7 months give 105 here, while
        // the other kinds fall back to the 6-month row.
        return static_cast<float>(months) * 15.0f;
    case 1:
        return static_cast<float>(term.period * term.periodFactor);
    case 2:
        return static_cast<float>(term.fee);
    case 3:
        return term.rate;
    default:
        return 0.0f;
    }
}

// Favour counts in whole steps of five, each worth 0.005: 20 to 24 all give 0.02.
float loanRateDiscount(int favour)
{
    return static_cast<float>(favour / 5) * 0.005f;
}

int moneyLoanRepayment(const LoanArrangement& loan)
{
    const CCampManager* camps = CCampManager::getInstance();
    // Amount, months and rate come from the loan being arranged, but whether a surcharge applies,
    // and for how many months, comes from the loan the camp already has.
    return withOverdueSurcharge(repayment(loan.moneyAmount, loan.moneyMonths, loan.moneyRate, loan.favour),
                                loan.moneyAmount, loan.moneyRate, camps->lm, camps->lmc, 1.0f);
}

int foodLoanRepayment(const LoanArrangement& loan)
{
    // The food loan's overdue surcharge is doubled.
    const CCampManager* camps = CCampManager::getInstance();
    return withOverdueSurcharge(repayment(loan.foodAmount, loan.foodMonths, loan.foodRate, loan.favour),
                                loan.foodAmount, loan.foodRate, camps->lf, camps->lfc, 2.0f);
}

bool isLoanOverdue(int kind)
{
    const CCampManager* camps = CCampManager::getInstance();
    const bool money = camps->lm > 0 && camps->lmc < 0;
    const bool food = camps->lf > 0 && camps->lfc < 0;
    return kind == 0 ? money : kind == 1 ? food : money || food;
}

int yearlyPriceIndex()
{
    int y = yearsSinceStart();
    // The index stops growing after 49 years. It starts at 1000 in the first year and rises by a
    // tenth each year, compounded.
    if (y + 1 > 50)
        y = 49;
    return static_cast<int>(std::pow(1.1, y) * 10.0 * 100.0);
}

int figureheadFoodCost(const CCity* capital)
{
    if (!capital)
        return 1000;
    // From the 60th year the cost is the flat maximum, whatever the capital holds. Before that it
    // is a share of the stock: 400,000 food costs 6000 in year 10 and 8000 in year 30.
    if (yearsSinceStart() >= 60)
        return 45000;
    return std::min(45000, static_cast<int>(static_cast<float>(capital->getEffectiveFood()) * figureheadShare()));
}

int figureheadMoneyCost(const CCity* capital)
{
    if (!capital)
        return 100;
    if (yearsSinceStart() >= 60)
        return 5000;
    return std::min(5000, static_cast<int>(static_cast<float>(capital->getEffectiveMoney()) * figureheadShare()));
}

float convoyRouteFactor(const CCity* from, const CCity* to)
{
    if (!from || !to || !CCamp::isValid(from->getCityOwner()))
        return 1.0f;
    return std::clamp(safetyShare(from, to) * distanceShare(from, to), 0.3f, 1.0f);
}

float transportDeliveryRate(const CCity* from, const CCity* to, const CGeneral* general, int escort)
{
    // With any party to the transport missing, no loss is worked out and everything arrives.
    if (!from || !to || !general || !from->getCityOwner() || !to->getCityOwner() || !general->getCamp())
        return 1.0f;
    const float skill =
        (0.3f * static_cast<float>(general->getAbility(22)) + 0.7f * static_cast<float>(general->getAbility(8))) *
            0.01f +
        0.15f;
    // Ability 8 weighs more than twice as much as ability 22. With both at 85 the skill is 1.0 and
    // so is the factor; better generals gain up to 1.2.
    const float m = std::min(1.2f, 0.6f * std::pow(skill, 1.5f) + 0.4f);
    // The escort counts in full blocks of 2500: 2499 men add nothing, 5000 add 20 %.
    const float v = escort <= 0 ? 1.0f : static_cast<float>(escort / 2500) * 0.1f + 1.0f;
    const float c = safetyShare(from, to) * m * distanceShare(from, to) * v;
    const float carriage = sideRate(general->getCamp(), kPlayerCarriageRate, kAiCarriageRate);
    const float h = carriage * (1.0f + campTechBonus(general->getCamp(), 19)) * c;
    // Good factors can make up for a bad road, but the cap means a transport never delivers more
    // than was sent.
    return std::clamp(h, 0.3f, 1.0f);
}

void applySiegeDamage(int days, CCity* city, CCombatStatistics* stats)
{
    if (days <= 0 || !city)
        return;
    // The integer division sets the steps: days 1 to 5 cost nothing, 6 to 10 cost 1 %, 11 to 15
    // cost 2 %, and from day 16 it stays at 3 %.
    const float rate = std::min(0.03f, static_cast<float>((days - 1) / 5) * 0.01f);
    // All losses are taken from the values before any of them is reduced. At 1 %, a value of 1000
    // loses 9.
    const int def = siegeLoss(city->getDefence(), rate);
    const int agr = siegeLoss(city->getEffectiveAgriculture(), rate);
    const int bus = siegeLoss(city->getEffectiveBusiness(), rate);
    const int irr = siegeLoss(city->getEffectiveIrrigation(), rate);
    const int saf = siegeLoss(city->getSafety(), rate);
    city->addDefence(-def);
    city->addAgriculture(-agr);
    city->addBusiness(-bus);
    city->addIrrigation(-irr);
    city->addSafety(-saf);
    if (stats)
        stats->addCityDamage(city, def, agr, bus, irr, saf);
}

void conscriptionUnrest(CCity* city, int count, bool skip)
{
    if (skip || !city)
        return;
    city->addSupport(-count / 70);
    // Safety drops by a base of 20 however few are conscripted. For 700 men the loss is 25 in a
    // player's city and 17 elsewhere, and support falls by 10.
    const int loss = static_cast<int>(static_cast<float>(count) / 120.0f + 20.0f);
    city->addSafety(city->isPlayerCity() ? -loss : -static_cast<int>(static_cast<float>(loss) * 0.7f));
}

void dischargeSoldiers(int slot, CCity* city, int count, bool toPeople)
{
    if (!city || slot < 0 || slot >= CCity::kSlotCount)
        return;
    CArmyUnit& unit = city->getArmySlot(slot);
    // Wounded men go first; only the rest of the count is taken from the fit soldiers.
    const int w = std::min(unit.wounded, count);
    unit.wounded -= w;
    // A slot never goes below no soldiers; the people still grow by the whole count, as the game has it.
    if (count - w > 0)
        unit.soldiers = std::max(0, unit.soldiers - (count - w));
    if (toPeople)
        city->addPeople(count);
}

int populationAmount(int a, float x)
{
    return static_cast<int>((static_cast<float>(a) / 200000.0f + 0.5f) * 2000.0f * x);
}

void pickRandomNeighbours(const CCity* city, std::vector<CCity*>& out)
{
    if (!city || city->neighbours.empty())
        return;
    // The shuffle works on a copy, so the city's own neighbour list keeps its order.
    std::vector<CCity*> list = city->neighbours;
    // Which neighbours take refugees changes the game, so the order is a game draw too.
    shuffleWithGameRandom(list.data(), static_cast<int>(list.size()));
    const int n = static_cast<int>(list.size());
    // This relies on randomRange leaving out its upper bound; a draw of n + 1 would copy past the
    // end of the list.
    const int k = randomRange(1, n + 1);
    out.insert(out.end(), list.begin(), list.begin() + k);
}
