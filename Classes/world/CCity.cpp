#include "world/CCity.h"

#include "base/CCConsole.h"
#include "common/LanguageManager.h"
#include "common/FormatText.h"
#include "world/CityUpgradeRules.h"
#include "world/CCityManager.h"
#include "world/ProduceAttributes.h"

#include <algorithm>

CCityLevelTable& CCityLevelTable::instance()
{
    static CCityLevelTable table;
    return table;
}

const TCityLevel& CCityLevelTable::row(int level) const
{
    static const TCityLevel kNone;
    if (m_rows.empty())
        return kNone;
    return m_rows[std::clamp(level, 0, size() - 1)];
}

void CCityLevelTable::setRows(std::vector<TCityLevel> rows)
{
    if (static_cast<int>(rows.size()) > kMaxCityLevels) {
        cocos2d::log("city levels: %d rows, only the first %d are used", static_cast<int>(rows.size()),
                     kMaxCityLevels);
        rows.resize(kMaxCityLevels);
    }
    m_rows = std::move(rows);
}

namespace {

constexpr int kUpgradeLevels = 10;
constexpr int kUpgradeMonths[kUpgradeLevels] = {3, 6, 9, 999, 1000, 1000, 1000, 1000, 1000, 1000};
constexpr int kUpgradeCosts[kUpgradeLevels] = {10000, 30000, 60000, 9999999, 1000, 1000, 1000, 1000, 1000, 1000};

// The city's level as a table row: a level the table lacks (a damaged save or stage) takes the last row.
int upgradeRow(const CCity* city)
{
    const int level = city ? city->dim : 0;
    return level >= 0 && level < kUpgradeLevels ? level : kUpgradeLevels - 1;
}

} // namespace

int CityUpgradeRules::getUpgradeMonths(const CCity* city)
{
    return kUpgradeMonths[upgradeRow(city)];
}

int CityUpgradeRules::getUpgradeCost(const CCity* city)
{
    return kUpgradeCosts[upgradeRow(city)];
}

CCity::CCity()
{
    for (int n = 1; n < kSlotCount; ++n)
        armies[n].armyType = n;
    reset();
}

CCity::~CCity() = default;

bool CCity::isValid(const CCity* city)
{
    return city && city != CCityManager::getInstance()->getNullCity();
}

namespace {

// Each camp that ever owned a city, by address, with the owners stamp of its last change: a camp or two dozen.
std::vector<std::pair<const CCamp*, std::uint64_t>>& ownedCitiesStamps()
{
    static std::vector<std::pair<const CCamp*, std::uint64_t>> stamps;
    return stamps;
}

} // namespace

std::uint64_t CCity::ownedCitiesStamp(const CCamp* camp)
{
    for (const auto& [owner, stamp] : ownedCitiesStamps())
        if (owner == camp)
            return stamp;
    return 0;
}

void CCity::setCamp(CCamp* c)
{
    if (camp == c)
        return;
    ++s_ownersStamp;
    auto& stamps = ownedCitiesStamps();
    for (const CCamp* owner : {static_cast<const CCamp*>(camp), static_cast<const CCamp*>(c)}) {
        if (!owner)
            continue;
        auto known = std::find_if(stamps.begin(), stamps.end(), [owner](const auto& s) { return s.first == owner; });
        if (known == stamps.end())
            stamps.emplace_back(owner, s_ownersStamp);
        else
            known->second = s_ownersStamp;
    }
    camp = c;
}

void CCity::reset()
{
    setCamp(nullptr);
    soldiers = 0;
    std::fill(std::begin(specialattributes), std::end(specialattributes), 0);
    std::fill(std::begin(hearsay), std::end(hearsay), 0);
    resetPolicy();
    for (int n = 1; n < kSlotCount; ++n) {
        armies[n].soldiers = 0;
        armies[n].wounded = 0;
    }
    specialAttributeFlags.clear();
    for (int key = kFirstProduceAttribute; key <= kLastProduceAttribute; ++key)
        specialAttributeFlags[key] = 0;
    std::fill(std::begin(disaster), std::end(disaster), 0);
    grain = 1.0f;
    record = 0;
    dim = 0;
    buildcitymonth = 0;
    people = 0;
    defence = 0;
    satrap = nullptr;
    intellige = royalfood = royalmoney = 0;
    captureday = fallday = 0;
    moneytax = 0.15f;
    foodtax = 0.15f;
    solditax = 15.0f;
    money = food = 0;
    mmr = mme = mfr = mfe = 0;
    mr = me = fr = fe = 0;
    siege = 0;
    maxdim = 0;
    officers.clear();
    freeGenerals.clear();
    captives.clear();
    monthStats.fill(0);
    strname.clear();
    desc.clear();
    pooledRewards.clear();
    subcampid = 1;
    enabled = true;
    pestilence = 0;
    isnull = 1;
    clearSubcampValues();
}

void CCity::clearSubcampValues()
{
    std::fill(std::begin(subcampEnd), std::end(subcampEnd), 0);
    std::fill(std::begin(subcampBegin), std::end(subcampBegin), 0);
    std::fill(std::begin(subcampEndStore), std::end(subcampEndStore), 0);
    std::fill(std::begin(subcampBeginStore), std::end(subcampBeginStore), 0);
}

void CCity::resetPolicy()
{
    policy = TCityPolicy{};
    policy.conscription = 1;
    policy.employ = 1;
}

int CCity::startUpgradeCountdown()
{
    buildcitymonth = CityUpgradeRules::getUpgradeMonths(this);
    return buildcitymonth;
}

// ---- names and icons

const char* CCity::getName() const
{
    return CLanguageManager::getInstance()->getTextForKey(strname.c_str());
}

const char* CCity::formatName(char* buffer, std::size_t size) const
{
    return formatText(buffer, size, "%s", getName());
}

const char* CCity::getDescText() const
{
    return CLanguageManager::getInstance()->getTextForKey(desc.c_str());
}

const char* CCity::cityTypeIcon(int type)
{
    switch (type) {
    case 0: return "elements/a1/new_personnel_08.png";
    case 1: return "elements/a1/new_personnel_08_1.png";
    case 2: return "elements/a1/new_personnel_08_2.png";
    case 3: return "elements/a1/new_personnel_08_3.png";
    case 4: return "elements/a1/new_personnel_08_4.png";
    case 5:
    case 6: return "elements/a1/new_personnel_08_5.png";
    default: return "";
    }
}

int CCity::moneyStatTextId(int kind, bool expense)
{
    static const int kIncome[kMonthStatKinds] = {8725, 8726, 8727, 8728, 8729, 8730, 0, 0, 0, 0, 0, 0, 8731};
    static const int kExpense[kMonthStatKinds] = {0, 0, 8734, 8735, 8736, 8737, 8732, 8733, 8738, 8739, 8740,
                                                  8741, 0};
    if (kind < 0 || kind >= kMonthStatKinds)
        return 0;
    return expense ? kExpense[kind] : kIncome[kind];
}

int CCity::foodStatTextId(int kind, bool expense)
{
    static const int kIncome[kMonthStatKinds] = {8725, 8726, 8727, 8728, 8729, 8730, 0, 0, 0, 0, 0, 8731, 0};
    static const int kExpense[kMonthStatKinds] = {0, 0, 8734, 8735, 8736, 8737, 0, 8738, 8741, 0, 8742, 8732, 0};
    if (kind < 0 || kind >= kMonthStatKinds)
        return 0;
    return expense ? kExpense[kind] : kIncome[kind];
}
