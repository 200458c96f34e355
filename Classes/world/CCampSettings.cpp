// The game settings, the difficulty presets and the content switches of the camp manager.
#include "world/CCampManager.h"

#include "common/ScrambledImage.h"
#include "world/CampaignInPlay.h"
#include "world/SettingFactor.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

const char* const kGameSettingNames[kGameSettingCount] = {
    "gamedifficulty",     "gamelife",            "gamegernalgrown",       "gamehurt",
    "gameexprank",        "gamedevelopmentspeed", "gameiscanmodify",      "gameissave",
    "havechild",          "aiinitialfoodmoney",  "playerinitialfoodmoney", "aiinitialsoldiernum",
    "playerinitialsoldiernum", "aifoodmoneyincome", "playerfoodmoneyincome", "aiemployrate",
    "playeremployrate",   "aizhanfarate",        "playerzhanfarate",      "aicarriagerate",
    "playercarriagerate", "aimoulverate",        "playermoulverate",      "aisoldierrecover",
    "playersoldierrecover", "initialpeacetime",  "chuzhengprotacttime",   "aichuzhengrate",
    "aifightintensity",   "aidefenceintensity",  "aiemployprotecttime",   "playergetinformation",
    "playergetcollegeexp", "disasterprotecttime", "longluosize",          "alldifficulty",
    "aimarryrate",        "soldierhurtpercent",  "soldierconsume",        "disaterrate",
};

namespace {

// The content whose painted portraits come in the scrambled picture container.
constexpr int kScrambledPortraitContent = 4;

// Settings 26..40 for difficulties 1..4, in the order of EGameSetting.
struct PresetRow {
    EGameSetting setting;
    int values[4];
};

constexpr PresetRow kPresetRows[] = {
    {kInitialPeaceTime, {4, 3, 2, 1}},     {kChuzhengProtectTime, {2, 3, 4, 5}},
    {kAiChuzhengRate, {1, 2, 3, 4}},       {kAiFightIntensity, {1, 2, 3, 4}},
    {kAiDefenceIntensity, {4, 3, 2, 1}},   {kAiEmployProtectTime, {4, 3, 2, 1}},
    {kPlayerGetInformation, {4, 3, 2, 1}}, {kPlayerGetCollegeExp, {4, 3, 2, 1}},
    {kDisasterProtectTime, {4, 3, 2, 1}},  {kLongluoSize, {1, 2, 3, 4}},
    {kAllDifficulty, {150, 150, 150, 150}}, {kAiMarryRate, {0, 1, 3, 4}},
    {kSoldierHurtPercent, {5, 4, 3, 1}},   {kSoldierConsume, {0, 1, 3, 4}},
    {kDisasterRate, {2, 3, 4, 5}},
};

// value x factor, truncated toward zero and kept inside 32 bits.
int scaled(int value, float factor)
{
    const double product = static_cast<double>(value) * factor;
    return static_cast<int>(std::clamp(product, -2147483648.0, 2147483647.0));
}

} // namespace

void CCampManager::setSetting(int index, int value)
{
    if (index >= 0 && index < kGameSettingCount)
        m_settings[index] = value;
}

void CCampManager::applyDifficultyPreset(int difficulty)
{
    if (difficulty < 1 || difficulty > 4) {
        m_settings[kAllDifficulty] = 150;
        m_settings[kAiMarryRate] = 0;
        m_settings[kSoldierHurtPercent] = 5;
        m_settings[kSoldierConsume] = 0;
        return;
    }
    // The eight AI / player pairs of settings 10..25.
    for (int s = kAiInitialFoodMoney; s <= kPlayerSoldierRecover; s += 2) {
        m_settings[s] = difficulty;
        m_settings[s + 1] = 5 - difficulty;
    }
    for (const PresetRow& row : kPresetRows)
        m_settings[row.setting] = row.values[difficulty - 1];
}

int CCampManager::getPeaceMonthsLeft() const
{
    const int peace = static_cast<int>(getSettingFactor(5, true));
    return std::max(0, peace - campaignInPlay().getMonthsElapsed());
}

namespace {

// Every base city that exists, with the setting factor of a kind for its side (the player's or the AI's).
template <class Apply>
void applyFactorToCities(const CCamp* player, int kind, Apply apply)
{
    CCityManager* cities = CCityManager::getInstance();
    for (int n = 0; n <= CCityManager::kLastBaseCityId; ++n)
        if (CCity* city = cities->findCity(n)) {
            const bool players = player && city->getCityOwner() == player;
            apply(*city, getSettingFactor(kind, players), players);
        }
}

} // namespace

void CCampManager::applyInitialResourceFactors()
{
    applyFactorToCities(m_playerCamp, 18, [](CCity& city, float factor, bool players) {
        city.money = scaled(city.money, factor);
        city.food = scaled(city.food, factor);
        if (players)
            city.intellige = 4000;
    });
}

void CCampManager::applyInitialSoldierFactors()
{
    applyFactorToCities(m_playerCamp, 20, [](CCity& city, float factor, bool) {
        for (int slot = 1; slot < CCity::kSlotCount; ++slot) {
            CArmyUnit& unit = city.getArmySlot(slot);
            if (unit.soldiers != 0)
                unit.soldiers = scaled(unit.soldiers, factor);
        }
    });
}

CCampManager::StartFigures CCampManager::startFigures(const CCamp& camp, float resources, float troops)
{
    StartFigures out;
    for (const CCity* city : camp.getCities()) {
        if (city == nullptr)
            continue;
        // Only the base cities are scaled at the start; the bonus of a city's special attributes stays.
        const bool base = city->id >= 0 && city->id <= CCityManager::kLastBaseCityId;
        out.money += (base ? scaled(city->money, resources) : city->money) + city->getEffectiveMoney() - city->money;
        out.food += (base ? scaled(city->food, resources) : city->food) + city->getEffectiveFood() - city->food;
        for (int slot = 1; slot < CCity::kSlotCount; ++slot) {
            const int soldiers = city->getSlotSoldiers(slot);
            out.troops += base && soldiers != 0 ? scaled(soldiers, troops) : soldiers;
        }
    }
    return out;
}

int CCampManager::setDlcBit(int n, bool on)
{
    if (n < 0 || n > 31)
        return dlcinfo;
    const unsigned bit = 1u << n;
    const unsigned value = static_cast<unsigned>(dlcinfo);
    dlcinfo = static_cast<int>(on ? value | bit : value & ~bit);
    // The painted portraits of content 4 come in the scrambled picture container.
    if (n == kScrambledPortraitContent && on)
        setScrambledImagesEnabled(true);
    return dlcinfo;
}
