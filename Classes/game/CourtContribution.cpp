/*
 * Turns tribute into contribution points and spends them on prestige, lower notoriety, offices,
 * court enemies and armistices. The balance is the contribute counter kept by the camp manager,
 * which the orders here read and change directly. Orders run their tests first and return an
 * Outcome, so a refused order leaves the balance alone. An envoy's rate adds to a tribute and
 * lowers the price of fame and offices, while enemies and armistices have fixed prices paid
 * through payTheCourt. A paid tribute blocks the next until resetCourtFlags runs.
 */
#include "game/CourtContribution.h"

#include "common/CountryNameText.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "common/ReportLog.h"
#include "game/CTurnBased.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "platform/CPlatformSdk.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cmath>

namespace court {

namespace {

constexpr int kMaxYears = 49;
constexpr int kEnvoyAptitudeFloor = 60;
constexpr int kEnvoyAptitudeSpan = 150;
constexpr int kTributeReportText = 9958;
constexpr int kFameReportText = 71403;
constexpr int kPrestigeReportText = 9959;
constexpr int kNotorietyReportText = 9960;
constexpr int kTitleReportText = 9961;

const char* language(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// A camp without a capital, or no camp at all, still gets its line, filed with a null city.
void report(const CCamp* camp, const char* line)
{
    CReportLog::getInstance()->addReport(camp ? camp->getCapital() : nullptr, kReportKind, line, false);
}

// Returns a reference to the live counters, so a change made through it takes effect at once.
CCampaignCounters& counters()
{
    return CCampManager::getInstance()->counters;
}

std::string nameOf(const CGeneral* general)
{
    char buffer[256] = "";
    if (general != nullptr)
        general->getFullName(buffer, sizeof buffer);
    return buffer;
}

} // namespace

const std::vector<PurchasableOffice>& purchasableOffices()
{
    static const std::vector<PurchasableOffice> offices = {
        {27, 1},    {47, 2},    {71, 3},    {93, 4},    {120, 5},   {135, 6},   {162, 7},   {181, 8},   {207, 9},
        {233, 10},  {255, 11},  {267, 12},  {297, 14},  {308, 16},  {321, 18},  {334, 20},  {335, 24},  {336, 30},
    };
    return offices;
}

int townsForOffice(int officeId)
{
    // -1 is kept apart from any real town count, so callers can tell an office missing from the
    // table from one with a requirement.
    for (const PurchasableOffice& office : purchasableOffices())
        if (office.id == officeId)
            return office.towns;
    return -1;
}

int tributeMoneyBase(int years)
{
    // Year 0 gives 1000 and the growth stops at year 49, at roughly 106,700. A negative year count
    // is treated as 0.
    const int n = std::clamp(years, 0, kMaxYears);
    return static_cast<int>(std::pow(1.1, n) * 10.0 * 100.0);
}

int yearsElapsed()
{
    const CTurnBased* turn = CTurnBased::getInstance();
    // Without a turn loop the count is 0, which gives the lowest base.
    return turn ? campaignInPlay().year - campaignInPlay().campaignStartYear : 0;
}

int tributeMoneyBase()
{
    return tributeMoneyBase(yearsElapsed());
}

int tributeItemValue(const CGameItem* item)
{
    if (item == nullptr)
        return 0;
    // This item has a flat value whatever its level. Others grow with the level: level 10 gives
    // 10^1.7 = 50.1, cut to 50, and level 0 or less gives 0.
    if (item->id == kRichItem)
        return 1000;
    return static_cast<int>(std::pow(static_cast<double>(std::max(0, item->getLevel())), 1.7));
}

int tributePoints(int money, const CGameItem* item, int moneyBase)
{
    int points = 0;
    // 500 paid on a base of 1000 gives 50 points, and paying more than the base still gives 100.
    // The product is taken in long long so that a large sum cannot overflow. The item's value is
    // added outside this cap.
    if (money > 0 && moneyBase > 0)
        points = std::min(100, static_cast<int>(static_cast<long long>(money) * 100 / moneyBase));
    return points + tributeItemValue(item);
}

float envoyBonusRate(const CGeneral* envoy)
{
    return envoy ? envoyBonusRateFor(envoy->getDiplomacyAptitude()) : 0.f;
}

float envoyBonusRateFor(int aptitude)
{
    // The cap is reached at aptitude 210, where the rate is about 0.64, so an envoy never makes a
    // purchase free. Aptitude 100 gives tanh(0.2) + 0.005, about 0.202. Low aptitudes turn the sum
    // negative and are raised to 0, so a poor envoy costs nothing extra.
    const int a = std::min(aptitude - kEnvoyAptitudeFloor, kEnvoyAptitudeSpan);
    const float r = std::tanh(static_cast<float>(a) / 200.f) + 0.005f;
    return r > 0.f ? r : 0.f;
}

int applyEnvoyBonus(const CGeneral* envoy, int value)
{
    // The fraction is dropped: 250 at a rate of 0.202 gives 50.
    return static_cast<int>(static_cast<float>(value) * envoyBonusRate(envoy));
}

int tributeMoneyLimit(const CCity* capital, int moneyBase)
{
    // A negative treasury also gives 0, so the result can serve as the upper bound of a clamp from
    // 0.
    return capital ? std::max(0, std::min(capital->getMoney(), moneyBase)) : 0;
}

int notorietySliderLimit(int points)
{
    // A third, because buyFame charges three points for each point of notoriety. 15002 points give
    // 5000; from 15003 on the limit is 1666.
    return points < kNotorietyCapPoints ? points / 3 : kNotorietyCap;
}

int notorietyPadDivisor(int points)
{
    // The two branches meet at 10000 points, where a third is already 3333. Fewer than 3 points
    // give 0.
    return points <= 10000 ? points / 3 : 3333;
}

bool courtIsFree(const CCity* capital)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    // An unplaced figurehead leaves the court free even for a camp without a capital, so this
    // comes before the capital is looked at.
    if (generals->isFigureheadUnplaced())
        return true;
    const CGeneral* figurehead = generals->getGeneral(kFigureheadId);
    return capital != nullptr && figurehead != nullptr && figurehead->getCity() == capital;
}

namespace {

// The court's price taken from the contribution points, when the court is free and the points reach it.
Outcome payTheCourt(const CCamp* player, int cost, Outcome tooFew)
{
    // A held court is reported ahead of a lack of points, and nothing is deducted until both tests
    // pass. The player must not be null. tooFew lets each caller name its own refusal.
    if (!courtIsFree(player->getCapital()))
        return Outcome::CourtHeld;
    CCampaignCounters& c = counters();
    if (c.contribute < cost)
        return tooFew;
    c.contribute -= cost;
    return Outcome::Done;
}

} // namespace

Outcome payTribute(CCamp* camp, const TributeOrder& order, int& gained)
{
    // Set before any return, so the caller reads 0 after a refused tribute.
    gained = 0;
    CCampaignCounters& c = counters();
    if (camp == nullptr)
        return Outcome::Nothing;
    if (c.iscontribute)
        return Outcome::AlreadyPaid;
    CCity* capital = camp->getCapital();
    // Without a capital nothing can be paid in money; the item may still go.
    const int money = capital ? std::clamp(order.money, 0, tributeMoneyLimit(capital, tributeMoneyBase())) : 0;
    CGameItem* item = order.item ? order.item->item : nullptr;
    if (money <= 0 && item == nullptr)
        return Outcome::Nothing;
    // The item is valued here, before it is removed from the storehouse below.
    const int points = tributePoints(money, item, tributeMoneyBase());
    // 500 money on a base of 1000 is 50 points; an envoy of aptitude 100 adds 10 (10.1 cut), so 60
    // are gained.
    gained = points + applyEnvoyBonus(order.envoy, points);
    c.contribute += gained;
    char line[1024];
    report(camp, formatText(line, sizeof line, language(kTributeReportText), gained));
    if (item != nullptr)
        camp->removeItemById(item->id, 1);
    // Money above 0 implies a capital, since the amount was set to 0 without one; the pointer
    // needs no test of its own.
    if (money > 0)
        capital->addCityMoney(-money, 0);
    c.iscontribute = 1;
    return Outcome::Done;
}

Outcome buyFame(CCamp* camp, int prestige, int notoriety, const CGeneral* envoy)
{
    CGeneral* leader = camp ? camp->getLeader() : nullptr;
    if (leader == nullptr || (prestige <= 0 && notoriety <= 0))
        return Outcome::Nothing;
    // A negative amount counts as 0, so it cannot lower the cost of the other one or pay points
    // back.
    prestige = std::max(0, prestige);
    notoriety = std::max(0, notoriety);
    // 100 prestige and 50 notoriety cost 250; an envoy of aptitude 100 saves 50, leaving 200 to
    // pay.
    const int cost = 3 * notoriety + prestige;
    const int net = cost - applyEnvoyBonus(envoy, cost);
    CCampaignCounters& c = counters();
    // The page's limits keep one amount within the points; the test holds for either all the same.
    if (c.contribute < net)
        return Outcome::TooFewPoints;
    char line[1024];
    if (prestige > 0)
        leader->addPrestige(prestige);
    if (notoriety > 0)
        leader->adjustNotoriety(-notoriety);
    c.contribute -= net;
    // At least one amount is above 0 here, so the last branch is reached only for notoriety alone.
    if (prestige > 0 && notoriety > 0)
        formatText(line, sizeof line, language(kFameReportText), prestige, notoriety);
    else if (prestige > 0)
        formatText(line, sizeof line, language(kPrestigeReportText), prestige);
    else
        formatText(line, sizeof line, language(kNotorietyReportText), notoriety);
    report(camp, line);
    return Outcome::Done;
}

Outcome buyOffice(CCamp* camp, COfficial* office, int countryId, const CGeneral* envoy)
{
    CGeneral* leader = camp ? camp->getLeader() : nullptr;
    if (leader == nullptr || office == nullptr)
        return Outcome::Nothing;
    const int cost = office->ContributionsCost;
    const int net = cost - applyEnvoyBonus(envoy, cost);
    CCampaignCounters& c = counters();
    if (c.contribute < net)
        return Outcome::TooFewPoints;
    const int towns = townsForOffice(office->ID);
    // The town test applies only to offices in the table; -1 skips it. It stands before the first
    // change, so a refusal leaves the leader's office and the points untouched.
    if (towns >= 0 && camp->countTowns() < towns)
        return Outcome::TooFewTowns;
    leader->setOfficial(office);
    if (office->Level == 5)
        CPlatformSdk::getInstance()->reportMilestone(kMilestoneOffice);
    // The chosen country must be set before reportNewTitle, which picks one itself while the camp
    // has none and then builds the title from it.
    if (office->ID == kFirstRulerOffice)
        camp->setCountry(countryId);
    reportNewTitle(camp);
    c.contribute -= net;
    c.isrank = 1;
    return Outcome::Done;
}

Outcome declareCourtEnemy(CCamp* player, CCamp* target)
{
    if (player == nullptr || target == nullptr)
        return Outcome::Nothing;
    std::vector<CCamp*>& enemies = CCampManager::getInstance()->getOfficialEnemies();
    // Tested before payment, so naming the same camp twice costs nothing and the list holds no
    // duplicate from here.
    if (std::find(enemies.begin(), enemies.end(), target) != enemies.end())
        return Outcome::AlreadyEnemy;
    const Outcome paid = payTheCourt(player, kCourtEnemyCost, Outcome::EnemyTooFew);
    if (paid == Outcome::Done)
        enemies.push_back(target);
    return paid;
}

Outcome imposeArmistice(CCamp* player, CCamp* a, CCamp* b)
{
    if (player == nullptr || a == nullptr || b == nullptr)
        return Outcome::Nothing;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    // An armistice already in force is refused before payment, so its months are neither charged
    // for again nor reset.
    if (relations->hasArmistice(a, b))
        return Outcome::AlreadyArmistice;
    const Outcome paid = payTheCourt(player, kArmisticeCost, Outcome::ArmisticeTooFew);
    if (paid == Outcome::Done)
        relations->setArmisticeMonths(a, b, kArmisticeMonths);
    return paid;
}

void titleOf(const CCamp* camp, char* buffer, int size)
{
    if (size <= 0)
        return;
    buffer[0] = '\0';
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    const COfficial* office = leader ? leader->getOfficial() : nullptr;
    if (office == nullptr) {
        // The placeholder stands for a missing camp, leader or office alike.
        formatText(buffer, static_cast<std::size_t>(size), "%s", "---");
        return;
    }
    if (office->isLeaderOffice()) {
        // The rank counts from 1 at the first ruler office: 335 gives 1 and 336 gives 2.
        formatCountryTitle(camp->getCountryId(), office->ID - kFirstRulerOffice + 1, buffer, size);
        return;
    }
    char name[256];
    formatText(buffer, static_cast<std::size_t>(size), "%s", office->getName(name, sizeof name));
}

void reportNewTitle(CCamp* camp)
{
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    const COfficial* office = leader ? leader->getOfficial() : nullptr;
    if (office == nullptr)
        return;
    // A ruler without a country gets one before the title is written, because titleOf reads the
    // camp's country id. The setCountry call below then applies whichever id the camp has by now.
    if (camp->getCountryId() <= 0 && office->isLeaderOffice())
        CCampManager::getInstance()->pickCountryId(camp);
    if (office->isLeaderOffice())
        camp->setCountry(camp->getCountryId());
    char title[512];
    titleOf(camp, title, sizeof title);
    char line[1024];
    report(camp, formatText(line, sizeof line, language(kTitleReportText), nameOf(leader).c_str(), title));
}

void resetCourtFlags(CCampaignCounters& c)
{
    // Only the flags are cleared; the contribute balance is not touched, so unspent points carry
    // over.
    c.iscontribute = 0;
    c.isprestige = 0;
    c.isnotoriety = 0;
    c.isrank = 0;
}

} // namespace court
