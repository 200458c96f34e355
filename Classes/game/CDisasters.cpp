/*
 * Rolls each month which disasters strike which cities, and works out what a disaster costs a
 * city. monthlyRoll drives the stages, which pass results on through each city's disaster flags
 * and the campaign's pestilence counters, so their order matters: some read last month's flags,
 * others what was set moments before. applyToCity turns one kind into changes of the city's values
 * and formatEffects describes them, both from the kEffects table. The rolls take their chances
 * from draws(), whose source can be swapped, and an added or dropped draw shifts every later
 * result of the same seed.
 */
#include "game/CDisasters.h"
#include "common/LanguageId.h"

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "game/CityFinances.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/PlayerCapital.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kLastRolledCity = 58;
constexpr int kRateFactorKind = 32;
constexpr int kPestilence = 5;
constexpr int kFollowUp = 6;
constexpr int kUnrest = 7;
constexpr int kRefugees = 8;
constexpr int kGoodHarvest = 9;
constexpr int kPoorHarvest = 10;

// Per kind: safety, support, agriculture, business, irrigation, defence (fractions), people factor, unused,
// grain added.
constexpr float kEffects[CDisasterManager::kKinds][9] = {
    {-0.1f, -0.1f, -0.1f, -0.1f, -0.2f, -0.1f, -1.0f, 0, 0},
    {0, -0.1f, -0.1f, 0, -0.2f, 0, 0, 0, 0},
    {-0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.2f, -2.0f, 0, 0},
    {-0.1f, -0.1f, -0.1f, -0.1f, -0.1f, 0, -1.0f, 0, 0},
    {0, 0, 0, -0.1f, 0, 0, -1.0f, 0, 0},
    {0, 0, -0.1f, -0.1f, 0, 0, -3.0f, 0, 0},
    {-0.1f, -0.1f, -0.1f, 0, 0, 0, 0, 0, 0},
    {-0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -1.0f, 0, 0},
    {-0.1f, -0.1f, 0, 0, 0, 0, -0.1f, 0, 0},
    {0, 0.1f, 0, 0, 0, 0, 0, 0, 0},
    {-0.1f, -0.1f, 0, 0, 0, 0, 0, 0, 0},
};
// Column 1 thus takes 8275 for a rise and 8276 for a fall.
constexpr int kRaiseText = 8273; // + 2 x column
constexpr int kLowerText = 8274;
constexpr int kPestilenceEndedText = 71618;
constexpr int kPestilenceIllText = 71619;
constexpr int kPestilenceText = 71622;
constexpr int kCompensation = 50;

// Adds nothing of its own: the base class methods already draw from the game's generator.
class CGameDraws final : public IDisasterDraws {};

// The id is compared because a lookup may hand back a city other than the one asked for; that case
// becomes null, leaving callers one test.
CCity* rolledCity(int id)
{
    CCity* city = CCityManager::getInstance()->findCity(id);
    return city && city->getId() == id ? city : nullptr;
}

template <class F> void forRolledCities(F&& f)
{
    for (int id = 1; id <= kLastRolledCity; ++id)
        if (CCity* city = rolledCity(id))
            f(city);
}

// Every city after the null city.
template <class F> void forAllCities(F&& f)
{
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        if (CCity* city = rolledCity(id))
            f(city);
}

// A city of 100000 people at factor -1 loses (0.5 + 0.5) x 2000 = 2000. The 0.5 makes even a tiny
// city lose about 1000, and factor 0 changes nothing.
int peopleChangeForFactor(int people, float factor)
{
    return static_cast<int>((people / 200000.0 + 0.5) * 2000 * factor);
}

// Each band includes its lower bound: 99 gives 0.7, 100 gives 0.9 and 399 gives 1.2. Negative
// values and those from 400 up are neutral.
float difficultyWeight(int all)
{
    if (all < 0)
        return 1.0f;
    if (all < 100)
        return 0.7f;
    if (all < 200)
        return 0.9f;
    if (all < 300)
        return 1.0f;
    if (all < 400)
        return 1.2f;
    return 1.0f;
}

// Safety 400 and support 500 give 0.5 x 0.5 = 0.25, squared and times 0.2 about 0.0125. With both
// at 0 the chance is 0.2; safety 800 or support 1000 brings it to 0.
float unrestChance(const CCity* city)
{
    const float p = std::max(0.0f, (1 - city->safety / 800.0f) * (1 - city->support / 1000.0f));
    return p * p * 0.2f;
}

// Slot 0 is left out. Each unit's loss is rounded down on its own, so at a share of 0.1 a unit of
// 9 soldiers loses nobody.
int sumSlotLosses(CCity* city, float share)
{
    int lost = 0;
    for (int n = 1; n < CCity::kSlotCount; ++n) {
        CArmyUnit& unit = city->armies[n];
        if (unit.soldiers <= 0)
            continue;
        const int loss = static_cast<int>(unit.soldiers * share);
        unit.soldiers -= loss;
        lost += loss;
    }
    return lost;
}

std::string firstTwoNames(const std::vector<CGeneral*>& ill)
{
    std::string names;
    char name[256];
    for (std::size_t i = 0; i < ill.size() && i < 2; ++i) {
        if (i > 0)
            names += listSeparator();
        names += ill[i]->getFullName(name, sizeof name);
    }
    return names;
}

} // namespace

float IDisasterDraws::unit()
{
    return randomUnit();
}

int IDisasterDraws::range(int a, int b)
{
    return randomRange(a, b);
}

float IDisasterDraws::floatRange(float a, float b)
{
    return randomFloatRange(a, b);
}

float IDisasterDraws::floatBelow(float x)
{
    return randomFloatBelow(x);
}

CDisasterManager* CDisasterManager::getInstance()
{
    // The lambda runs on the first call only, so the rate table is read once.
    static CDisasterManager* manager = [] {
        auto* m = new CDisasterManager;
        CConfigTable table = CConfigTable::load(kPath);
        std::vector<TDisasterRate> rows;
        for (int i = 0; i < table.rowCount(); ++i) {
            const CConfigRow& row = table.row(i);
            TDisasterRate rate;
            rate.ID = row.getInt("ID");
            rate.Area = row.getInt("Area");
            rate.Month = row.getInt("Month");
            for (int k = 0; k < 9; ++k)
                rate.rates[k] = row.getFloat(("Disaster" + std::to_string(k)).c_str());
            rows.push_back(rate);
        }
        m->setRows(rows);
        return m;
    }();
    return manager;
}

// The table is emptied first, so an area and month without a row keep the default rates. Month 6
// is stored at index 5, and a later row for the same area and month replaces the earlier one.
void CDisasterManager::setRows(const std::vector<TDisasterRate>& rows)
{
    for (auto& area : rates)
        for (TDisasterRate& row : area)
            row = TDisasterRate{};
    for (const TDisasterRate& row : rows) {
        if (row.Area < 0 || row.Area >= kAreas || row.Month < 1 || row.Month > 12) {
            cocos2d::log("%s: row %d names area %d, month %d: skipped", kPath, row.ID, row.Area, row.Month);
            continue;
        }
        rates[row.Area][row.Month - 1] = row;
    }
}

// Null brings back the game's generator. The previous source is returned so that a caller can
// restore it; a source must stay alive as long as it is set.
IDisasterDraws* CDisasterManager::setDraws(IDisasterDraws* value)
{
    IDisasterDraws* previous = m_draws;
    m_draws = value;
    return previous;
}

IDisasterDraws& CDisasterManager::draws()
{
    static CGameDraws game;
    return m_draws ? *m_draws : game;
}

// Pestilence and follow-up flags are spared because rollFollowUps has just set them for this
// month.
void CDisasterManager::clearMonthFlags()
{
    forAllCities([](CCity* city) {
        for (int k = 0; k < kKinds; ++k)
            if (k != kPestilence && k != kFollowUp)
                city->disaster[k] = 0;
    });
}

void CDisasterManager::resetOutbreaks()
{
    disasterOutbreaks().reset();
}

void CDisasterManager::monthlyRoll()
{
    const float factor = getSettingFactor(kRateFactorKind, 0);
    if (stepPestilence(factor))
        rollFollowUps(factor);
    // This has to come after the follow-ups, which read last month's flags, and before the
    // outbreaks, which take a set flag as one from this month.
    clearMonthFlags();
    rollOutbreaks(factor);
    markHarvests();
    if (languageNumber != kGentleLanguage) {
        rollUnrest();
        startPestilence();
    }
}

// The pestilence counters; false when a pestilence ended this month (kinds 5 and 6 then keep last month's).
bool CDisasterManager::stepPestilence(float)
{
    // A pestilencetime above 0 counts the months left, and -1 means none is running, when the
    // cooldown counts down instead. A count going from 1 to 0 ends the pestilence in the same
    // call.
    CCampaignCounters& c = CCampManager::getInstance()->counters;
    if (c.pestilencetime > 0)
        --c.pestilencetime;
    else if (c.pestilencetime == -1 && c.pestilencecdtime > 0)
        --c.pestilencecdtime;
    if (c.pestilencetime == 0) {
        forAllCities([](CCity* city) { city->pestilence = 0; });
        if (CCampManager::getInstance()->getPlayerCamp()) {
            char text[1024];
            formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kPestilenceEndedText));
            reportToPlayerCapital(text, 6);
        }
        c.pestilencetime = -1;
        c.isdealwithpestilence = 0;
        c.pestilencetimecityid = 0;
        // The cooldown starts to fall next month, so 23 months stay blocked and the 24th, when it
        // reaches 0, can bring a new pestilence.
        c.pestilencecdtime = 24;
        return false;
    }
    if (c.pestilencetime == -1)
        forAllCities([](CCity* city) { city->pestilence = 0; });
    return true;
}

void CDisasterManager::rollFollowUps(float factor)
{
    const CCampaignCounters& c = CCampManager::getInstance()->counters;
    // No new pestilence may start during the cooldown or while any city still has one. The flag is
    // also raised below once a city is hit, which keeps the two later chances to one city a month.
    bool blocked = c.pestilencecdtime > 0;
    forAllCities([&blocked](const CCity* city) { blocked = blocked || city->pestilence != 0; });
    IDisasterDraws& d = draws();
    // Drawn even when blocked. At factor 1 the chance is 1 in 100; the city is drawn only if it
    // succeeds.
    const float r0 = d.unit();
    int chosen = 0;
    const bool pick = !blocked && r0 < 0.01f * factor;
    if (pick)
        chosen = d.range(1, 59);
    const int month = std::clamp(campaignInPlay().month, 1, 12);
    forRolledCities([&](CCity* city) {
        if (!city->camp)
            return;
        int* flag = city->disaster;
        // A city whose Area lies outside the table uses the rates of area 0.
        const int area = city->Area >= 0 && city->Area < kAreas ? city->Area : 0;
        const TDisasterRate& rate = rates[area][month - 1];
        const float r = d.unit();
        // A follow-up needs kind 1 in the same city last month, which is why the flags must not be
        // cleared yet.
        flag[kFollowUp] = flag[1] && rate.rates[6] * factor > r ? 1 : 0;
        if (languageNumber == kGentleLanguage)
            return;
        d.unit(); // drawn and dropped
        // Once pick is set, the two chances below are off for every city, even if the chosen id
        // matches no city with a camp.
        if (pick && city->getId() == chosen) {
            flag[kPestilence] = 1;
            return;
        }
        flag[kPestilence] = 0;
        // The draw stands first in the condition so that it is taken whatever the other tests say.
        // At factor 1 this is a 5 percent chance after kind 0.
        if (d.unit() < 0.05f * factor && !pick && !blocked && flag[0]) {
            flag[kPestilence] = 1;
            blocked = true;
            return;
        }
        // The weaker chance, 1.2 percent at factor 1, follows any of these kinds; kFollowUp
        // already holds this month's result, the others last month's.
        const bool anyLast = flag[0] || flag[2] || flag[1] || flag[kFollowUp] || flag[3];
        if (d.unit() < 0.012f * factor && !pick && !blocked && anyLast) {
            flag[kPestilence] = 1;
            blocked = true;
        }
    });
}

void CDisasterManager::rollOutbreaks(float factor)
{
    for (int area = 0; area < kOutbreakAreas; ++area) {
        for (int kind = 0; kind < kOutbreakKinds; ++kind) {
            // A kind already recorded for this area is not rolled there again while the record
            // stands.
            if (areaOutbreaks[area][kind])
                continue;
            // A kind strikes one area a month: if a city of another area already has it, this area
            // passes it over.
            bool elsewhere = false;
            forRolledCities(
                [&](const CCity* city) { elsewhere = elsewhere || (city->Area != area && city->disaster[kind]); });
            if (elsewhere)
                continue;
            // One kind that marks a city ends the area's month, so lower kinds, and lower areas,
            // have the first chance.
            if (rollKind(area, kind, factor))
                break;
        }
    }
}

// Two steps: one draw against the area's rate for the month, then one draw for each city of the
// area. The first draw is taken even when the rate is 0.
bool CDisasterManager::rollKind(int area, int kind, float factor)
{
    IDisasterDraws& d = draws();
    const int month = std::clamp(campaignInPlay().month, 1, 12);
    const float rate = factor * rates[area][month - 1].rates[kind];
    // A zero rate never breaks out, not even on a draw of exactly 0.
    if (d.unit() > rate || rate <= 0)
        return false;
    const float h = difficultyWeight(CCampManager::getInstance()->getAllDifficulty());
    // The share grows with the campaign and stops at 0.2, reached after 240 months.
    const float t = std::min(0.2f, campaignInPlay().getMonthsElapsed() / 1200.0f);
    bool marked = false;
    forRolledCities([&](CCity* city) {
        if (city->Area != area)
            return;
        const int maximum = city->getMaxIrrigation();
        // A level without irrigation counts as fully irrigated.
        const float w = maximum > 0 ? static_cast<float>(city->getEffectiveIrrigation()) / maximum : 1.0f;
        const float dry = (1 - w) * (1 - w);
        static constexpr float kBase[kOutbreakKinds] = {0.05f, 0.02f, 0.05f, 0.2f, 0.5f};
        static constexpr float kDry[kOutbreakKinds] = {0.31f, 0.4f, 0, 0, 0};
        // With kind 1, t = 0.1, h = 1 and irrigation at half, dry is 0.25 and p = 1.1 x 0.02 +
        // 0.25 x 0.4 = 0.122. Poor irrigation matters only for kinds 0 and 1; the others have a
        // kDry of 0.
        const float p = (t + 1) * h * kBase[kind] + dry * kDry[kind];
        if (p >= d.unit()) {
            areaOutbreaks[area][kind] = 1;
            city->disaster[kind] = 1;
            marked = true;
        }
    });
    // False when the area's draw succeeded but no city was marked; the caller then goes on to the
    // next kind.
    return marked;
}

void CDisasterManager::markHarvests()
{
    if (campaignInPlay().month != 6)
        return;
    forRolledCities([](CCity* city) {
        if (std::none_of(city->disaster, city->disaster + 9, [](int f) { return f != 0; }))
            return;
        // Both limits count: 1.3 is already a good harvest and 0.7 a poor one, while anything
        // between sets neither flag.
        if (city->grain >= 1.3f)
            city->disaster[kGoodHarvest] = 1;
        else if (city->grain <= 0.7f)
            city->disaster[kPoorHarvest] = 1;
    });
}

void CDisasterManager::rollUnrest()
{
    IDisasterDraws& d = draws();
    candidates.clear();
    forRolledCities([&](CCity* city) {
        const float p7 = unrestChance(city);
        // The draw comes before the camp test, so a city without a camp uses one too and the
        // sequence stays the same.
        if (p7 >= d.unit() && city->camp)
            city->disaster[kUnrest] = 1;
        const float r = d.unit();
        // The unrest test allows one and a half times the chance used above. floatBelow is drawn
        // only for a pestilence city that failed it, and anything but exactly 0 lets that city in.
        if ((city->disaster[kUnrest] && p7 * 1.5f >= r) || (city->disaster[kPestilence] && d.floatBelow(0.5f) != 0))
            candidates.push_back(city);
    });
    // Two candidates take the refugees in. Where there are more, the game's generator picks them: the C
    // library's, which the loading screens' tips seed from the clock and the weather draws from, would send them
    // elsewhere in a second run of the same seed or after a restore. Two or fewer are all taken, drawing nothing.
    for (int chosen = 0; chosen < 2 && !candidates.empty(); ++chosen) {
        const int count = static_cast<int>(candidates.size());
        // Three candidates draw twice (3 > 2, then 2 > 1); two never draw (2 > 2, then 1 > 1).
        // Erasing the chosen one keeps a city from being taken twice.
        const int index = count > 2 - chosen ? d.range(0, count) : 0;
        const int pickIndex = std::clamp(index, 0, count - 1);
        candidates[pickIndex]->disaster[kRefugees] = 1;
        candidates.erase(candidates.begin() + pickIndex);
    }
}

// Relies on the flags left by rollFollowUps. If several cities carry one, only the lowest id falls
// ill.
void CDisasterManager::startPestilence()
{
    CCity* city = nullptr;
    for (int id = 1; id <= kLastRolledCity && !city; ++id)
        if (CCity* c = rolledCity(id); c && c->disaster[kPestilence])
            city = c;
    if (!city)
        return;
    CCampManager* camps = CCampManager::getInstance();
    CCampaignCounters& c = camps->counters;
    city->pestilence = 1;
    c.pestilencetime = draws().range(6, 12);
    if (city->isPlayerCity())
        c.pestilencetimecityid = city->getId();
    // The losses are worked out before any is taken off, and the same figures go into the report:
    // 50000 people lose 5000.
    const int people = static_cast<int>(city->people * 0.1);
    const int agriculture = static_cast<int>(city->getEffectiveAgriculture() * 0.2);
    const int business = static_cast<int>(city->getEffectiveBusiness() * 0.2);
    city->addPeople(-people);
    city->addAgriculture(-agriculture);
    city->addBusiness(-business);
    const int soldiers = sumSlotLosses(city, 0.1f);
    std::vector<CGeneral*> ill;
    if (CCamp::isValid(city->camp))
        city->fallIll(ill);
    // The losses above hit any owner's city; only the player's is reported.
    if (!city->isPlayerCity())
        return;
    char text[1024], name[256];
    city->formatName(name, sizeof name);
    CLanguageManager* texts = CLanguageManager::getInstance();
    // The text names at most two of the ill generals but gives the count of all.
    if (!ill.empty())
        formatText(text, sizeof text, texts->getText(kPestilenceIllText), name, people, agriculture, business, soldiers,
                   firstTwoNames(ill).c_str(), static_cast<int>(ill.size()));
    else
        formatText(text, sizeof text, texts->getText(kPestilenceText), name, people, agriculture, business, soldiers);
    reportToPlayerCapital(text, 2);
}

void CDisasterManager::applyRefugees(CCity* city)
{
    // Unrest drives out its own chance as a share of the people. Under pestilence, or when that
    // comes to 0, support decides if it gives more: at support 600, (1100 - 600) / 1000 x 0.5 is a
    // quarter of the people. The maximum also keeps the number from going negative above 1100.
    int leaving = city->disaster[kUnrest] ? static_cast<int>(unrestChance(city) * city->people) : 0;
    if (city->disaster[kPestilence] || leaving == 0)
        leaving =
            std::max(leaving, static_cast<int>(city->people * ((1100 - city->getEffectiveSupport()) / 1000.0 * 0.5)));
    std::vector<CCity*> chosen;
    pickRandomNeighbours(city, chosen);
    CCityManager* cities = CCityManager::getInstance();
    long long total = 0;
    for (const CCity* n : chosen)
        total += std::max(0, cities->getDistance(city, n));
    // The people leave before the roads are checked, so they are gone even when no neighbour takes
    // them in.
    city->addPeople(-leaving);
    // Without a road length to share by, nobody arrives.
    if (total <= 0)
        return;
    for (CCity* n : chosen) {
        const int distance = std::max(0, cities->getDistance(city, n));
        // Shares follow distance: 4000 leaving for neighbours at 100 and 300 split into 1000 and
        // 3000.
        const int share = static_cast<int>(static_cast<double>(distance) / total * leaving);
        // Between 5 and 60 percent of a share arrives, with the top reached at distance 30. The
        // shares above become 600 and 1800, and the rest are lost on the way.
        const int arriving = static_cast<int>(share * std::min(std::max(distance / 50.0, 0.05), 0.6));
        // Measured against the people living there before the arrivals are added. Without arrivals
        // the root is 0.9, so safety 500 falls by about 60; arrivals of 40.5 percent or more bring
        // strain to 0 and cost all of it.
        const double strain = n->people > 0 ? std::max(0.0, 0.81 - 2.0 * arriving / n->people) : 0.0;
        const int s = n->safety, u = n->getEffectiveSupport();
        const int lossS = static_cast<int>(s - (s * std::sqrt(strain) - 10));
        const int lossP = static_cast<int>(u - (u * std::sqrt(strain) - 10));
        n->addPeople(arriving);
        n->addSafety(-std::max(lossS, 1));
        n->addSupport(-std::max(lossP, 1));
    }
}

void CDisasterManager::applyToCity(CCity* city, int kind)
{
    if (!city || kind < 0 || kind >= kKinds)
        return;
    const float* e = kEffects[kind];
    // Refugees don't use the table's fractions; their row matters for the text of formatEffects.
    if (kind == kRefugees) {
        applyRefugees(city);
    } else {
        IDisasterDraws& d = draws();
        // Six draws are taken whatever the row holds, a zero fraction included. Safety 400 at -0.1
        // falls by 38 to 40, since the cast drops the remainder.
        city->addSafety(static_cast<int>(d.floatRange(0.95f, 1.0f) * city->safety * e[0]));
        city->addSupport(static_cast<int>(d.floatRange(0.95f, 1.0f) * city->getEffectiveSupport() * e[1]));
        city->addAgriculture(static_cast<int>(d.floatRange(0.95f, 1.0f) * city->getEffectiveAgriculture() * e[2]));
        city->addBusiness(static_cast<int>(d.floatRange(0.95f, 1.0f) * city->getEffectiveBusiness() * e[3]));
        city->addIrrigation(static_cast<int>(d.floatRange(0.95f, 1.0f) * city->getEffectiveIrrigation() * e[4]));
        city->addDefence(static_cast<int>(d.floatRange(0.95f, 1.0f) * city->getEffectiveDefence() * e[5]));
        city->addPeople(peopleChangeForFactor(city->people, e[6]));
    }
    // Every kind gives this back to cities that aren't the player's, refugees and harvests
    // included. A city that lost 40 safety ends 10 higher than before; lost people are not made
    // up.
    if (!city->isPlayerCity()) {
        city->addSafety(kCompensation);
        city->addSupport(kCompensation);
        city->addAgriculture(kCompensation);
        city->addBusiness(kCompensation);
        city->addIrrigation(kCompensation);
        city->addDefence(kCompensation);
    }
    city->grain += e[8];
}

void CDisasterManager::formatEffects(int kind, char* buffer, std::size_t size) const
{
    if (size == 0)
        return;
    // The buffer is made an empty string first, so an unknown kind still leaves the caller valid
    // text.
    buffer[0] = '\0';
    if (kind < 0 || kind >= kKinds)
        return;
    std::string text;
    CLanguageManager* texts = CLanguageManager::getInstance();
    for (int column = 0; column < 8; ++column) {
        const float f = kEffects[kind][column];
        if (f == 0)
            continue;
        char piece[kFormatBufferSize];
        formatText(piece, sizeof piece, texts->getText(f > 0 ? kRaiseText + 2 * column : kLowerText + 2 * column));
        // Each effect's text begins with its own space; a comma parts one from the next.
        if (!text.empty())
            text += ",";
        text += piece;
    }
    // Passing the text through "%s" keeps a percent sign in it from being read as a format.
    formatText(buffer, size, "%s", text.c_str());
}
