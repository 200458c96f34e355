// The upkeep at the start of every battle day: the day's weather, energy and healing by the units' special
// skills, the food of the food-gathering skill, the activity battle's daily rules, the removal of the
// defeated, the area attacks, the day texts and one day of siege damage to the besieged city.

#include "map/CMapLayer.h"
#include "map/CBattleFieldMessageManager.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "map/CBattleMap.h"
#include "map/CCorps.h"
#include "map/BattleEffects.h"
#include "map/CMapEffectSprite.h"
#include "map/CMapObjectPool.h"
#include "map/CTileManager.h"
#include "map/IBattleHud.h"
#include "map/IBattleRoundParts.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/skills/CSupplySkills.h"
#include "world/CCity.h"

#include "base/CCConsole.h"
#include "ui/UIText.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

using namespace cocos2d;

namespace {

constexpr int kSkillFood = 84;
constexpr int kFoodSettingFactor = 31;
// Upper end of the army types 41 to 45 that DayUnitUpkeep leaves out of the fog.
constexpr int kArmyTypeBanner = 45;
constexpr int kDayBannerText = 202;
constexpr int kRoundBannerTag = 9;
constexpr int kHurtAnimation = 5;

double param(int skill, int k)
{
    return SkillParam(skill, k);
}

// The first skill of the list the unit's side has; 0 for none.
int firstSideSkill(const CMapSprite& unit, std::initializer_list<int> skills)
{
    // The order of the list is the priority. A side with both 140 and 201 gets 140, and the
    // callers then read the parameters of that one skill.
    for (int skill : skills)
        if (unit.SideHasSpecialSkill(skill))
            return skill;
    return 0;
}

// The set bonus of a healing skill's item set: its value when at least four pieces are worn.
float setBonus(const CMapSprite& unit, int set)
{
    // The table value is scaled to a fraction, so 5 becomes 0.05 and can be added straight to a
    // healing rate.
    return WornSetParam(&unit, set, 4, 0) * 0.01f;
}

int wounded(const CMapSprite& unit)
{
    // A unit without a member counts as having no wounded, so the healing steps that test this
    // count pass it by.
    return unit.m_member ? unit.m_member->getWounded() : 0;
}

// Applies the daily healing sources one after another. They add up rather than exclude each other,
// and the wounded are counted afresh before each, so a source is skipped once nobody is left to
// heal.
void healDaily(CMapSprite& unit, IBattleRoundParts& parts)
{
    if (unit.HasSpecialSkill(8) && wounded(unit) > 0)
        parts.HealWounded(unit, static_cast<float>(param(8, 2)));
    if (unit.SideHasSpecialSkill(66) && wounded(unit) > 0)
        parts.HealWounded(unit, static_cast<float>(param(66, 0)));
    if (const int k = firstSideSkill(unit, {140, 201, 202, 203}); k && wounded(unit) > 0)
        parts.HealWounded(unit, static_cast<float>(param(k, 1)));
    const int shared = firstSideSkill(unit, {131, 184});
    // The set must match the skill found: 131 goes with set 21, 184 with set 77.
    if (shared && wounded(unit) >= 1)
        parts.HealWounded(unit, static_cast<float>(param(shared, 2)) + setBonus(unit, shared == 131 ? 21 : 77));
    const int divided = firstSideSkill(unit, {133, 188, 189, 190});
    // The share count is the divisor below, so a count of zero must be kept out here.
    if (divided && wounded(unit) > 0 && unit.m_skillShareCount > 0) {
        // Each skill has its own item set: 133 takes 23, 188 takes 81, 189 takes 82, and the
        // remaining 190 takes 83.
        const int set = divided == 133 ? 23 : divided == 188 ? 81 : divided == 189 ? 82 : 83;
        // The rate and the set bonus are added first and then divided. A rate of 0.30 with a bonus
        // of 0.05 and a share count of 7 heals at 0.05.
        parts.HealWounded(unit, (static_cast<float>(param(divided, 3)) + setBonus(unit, set)) /
                                    static_cast<float>(unit.m_skillShareCount));
    }
}

// Sums soldiers times fight cost times factor over the combat units of one side. An army type that
// is not found adds nothing.
int sideFood(const std::vector<CMapSprite*>& units, int side, float factor)
{
    float food = 0.0f;
    for (const CMapSprite* unit : units) {
        if (unit->m_side != side || !IsCombatCategory(unit->m_category))
            continue;
        const CArmyType* type = FindArmyType(unit->m_armyType);
        food += static_cast<float>(unit->Soldiers()) * (type ? type->FightCost : 0.0f) * factor;
    }
    // Fractions are cut once, after the sum. Two units of 6 soldiers at cost 0.25 and factor 1
    // give 1.5 + 1.5 = 3, where cutting per unit would give 2.
    return static_cast<int>(food);
}

bool isPlayerUnit(const CMapSprite* unit)
{
    return unit && unit->m_member && unit->m_member->IsPlayerCamp();
}

} // namespace

double CMapLayer::AssaultSetDamage(const CMapSprite& unit)
{
    // Two pieces of the assault sets 47 or 48 count as two of set 6, whose first value is given.
    for (int set : {6, 47, 48})
        if (unit.m_setPieces[static_cast<std::size_t>(set)] >= 2) {
            // The value is read from the row of set 6 whichever of the three sets matched. Without
            // the item tables or that row the result is 0.
            const CItemManager* items = BattleFormulaTables().items;
            const TItemSetInfo* row = items ? items->findItemSet(6) : nullptr;
            return row ? row->effectValue[0] : 0.0;
        }
    return 0.0;
}

// Runs the day's steps in a fixed order: clear the scratch lists, set round and weather, gather
// food, upkeep for each unit, removal of the defeated, area attacks, then display and siege
// damage. Later steps read what earlier ones stored.
void CMapLayer::BeginBattleDay(int day)
{
    IBattleRoundWorld& world = *battleRoundWorld();
    world.StopAutoContinue();
    // While the field is being laid out, the call ends here: round, weather and units stay as they
    // are.
    if (m_fieldLayout)
        return;
    m_fallenSkill75Count = {};
    // Both lists must be empty before the upkeep, since DayUnitUpkeep appends attackers and
    // UnitAreaAttack appends hits.
    m_roundWords.areaAttackers.clear();
    m_roundWords.areaHits.clear();
    world.ProgramDayStart(day);
    // Set before the upkeep and the day texts, which read m_round instead of taking the day as an
    // argument.
    m_round = day;
    // Today's weather has to be known before the unit loop, because DayUnitUpkeep derives each
    // unit's fog flag from it.
    GetRoundWeather(day, m_todayWeather, m_todayWind);
    ChangeWeather(m_todayWeather);
    --m_roundWords.dayCountdown;
    if (!m_specialBattle[1] && !m_specialBattle[2] && !m_specialBattle[3])
        m_strategyFlag = 0;
    if (day >= 2)
        GatherFood();
    // The loop walks m_unitSprites directly, so the upkeep must not add or remove units. The
    // defeated are taken out after the loop.
    for (CMapSprite* unit : m_unitSprites)
        DayUnitUpkeep(unit);
    RemoveDefeatedUnits();
    // On day 1 attackers are listed but do not strike. Their entries are dropped when the next day
    // begins.
    if (day >= 2 && !m_roundWords.areaAttackers.empty()) {
        // A copy is walked, so a change to the shared list during a strike cannot upset the loop.
        const std::vector<CMapSprite*> attackers = m_roundWords.areaAttackers;
        for (CMapSprite* unit : attackers)
            UnitAreaAttack(unit);
        // The effects come after all attackers have struck. A unit may be listed more than once,
        // and one that has lost its tile skips the tile effect but still gets the animation.
        for (CMapSprite* hit : m_roundWords.areaHits) {
            if (hit->m_tile)
                PlayTileEffect(hit->m_tile, "effect_yjdq.txt", hit);
            hit->SetAnimationAction(kHurtAnimation);
        }
        m_roundWords.areaAttackers.clear();
        m_roundWords.areaHits.clear();
    }
    if (CBattleMap* minimap = CBattleMap::current())
        minimap->RefreshUnits();
    DayTexts();
    // Role 2 marks the besieged side. Roles {1, 2} give side 1, and with no such role the result
    // is -1 and no city takes damage.
    const int defender = m_siegeRole[0] == 2 ? 0 : (m_siegeRole[1] == 2 ? 1 : -1);
    if (defender >= 0 && m_corps[static_cast<std::size_t>(defender)])
        if (CCity* city = m_corps[static_cast<std::size_t>(defender)]->m_workCity)
            world.ApplySiegeDamage(day, city, m_statistics);
}

void CMapLayer::GatherFood()
{
    // The leader is looked for on the first side alone. Without one the method ends, and the
    // second side gathers nothing either.
    const auto leaderIt = std::find_if(m_unitSprites.begin(), m_unitSprites.end(), [](const CMapSprite* unit) {
        return unit->m_side == kSideFirst && unit->m_isCommander == 1;
    });
    if (leaderIt == m_unitSprites.end())
        return;
    CMapSprite* leader = *leaderIt;
    IBattleRoundWorld& world = *battleRoundWorld();
    const bool siege = m_ignoreGate == 0;
    const bool bannerWithLeader = SideHasArmyType45(leader->m_side);
    // Used as the index for the setting factor. The other side takes 1 - leaderPlayer, so a player
    // leader reads index 1 and his opponent index 0.
    const int leaderPlayer = isPlayerUnit(leader) ? 1 : 0;
    if (leader->SideHasSpecialSkill(kSkillFood)) {
        const int food = sideFood(m_unitSprites, leader->m_side, world.SettingFactor(kFoodSettingFactor, leaderPlayer));
        // Food goes to the city when it is a siege and the side has army type 45; otherwise it
        // goes to the leader's work food.
        if (siege && bannerWithLeader)
            GiveCityFood(leader, food);
        else
            world.AddWorkFood(*leader, food);
    }
    // The second side's skill is tested on its own, so both sides can gather on the same day.
    if (!battleRoundParts()->OpposingSideHasSpecialSkill(*leader, kSkillFood))
        return;
    const int other = leader->m_side == kSideFirst ? kSideSecond : kSideFirst;
    // The receiver is the first combat unit found on the other side, which need not be its
    // commander.
    const auto receiver = std::find_if(m_unitSprites.begin(), m_unitSprites.end(), [other](const CMapSprite* unit) {
        return unit->m_side == other && IsCombatCategory(unit->m_category);
    });
    if (receiver == m_unitSprites.end())
        return;
    const int food = sideFood(m_unitSprites, other, world.SettingFactor(kFoodSettingFactor, 1 - leaderPlayer));
    // The other side's own garrison banner sends its food to its city, as the leader's does for his.
    if (siege && SideHasArmyType45(other))
        GiveCityFood(*receiver, food);
    else
        world.AddWorkFood(**receiver, food);
}

void CMapLayer::DayUnitUpkeep(CMapSprite* unit)
{
    IBattleRoundParts& parts = *battleRoundParts();
    // The break lists a unit once even if it has several of these skills, so it makes one area
    // attack a day.
    for (int skill : {98, 154, 155, 156}) {
        if (unit->HasSpecialSkill(skill)) {
            m_roundWords.areaAttackers.push_back(unit);
            break;
        }
    }
    float t = 1.0f;
    if (unit->SideHasSpecialSkill(47))
        t = static_cast<float>(param(47, 0));
    // Skill 42 adds its excess over 1 to the factor, while skill 47 replaces the factor. With 1.5
    // from 47 and 1.25 from 42, t is 1.75 and the energy is 3.5, cut to 3. With neither skill it
    // is 2.
    if (unit->SideHasSpecialSkill(42))
        t = t + static_cast<float>(param(42, 1)) - 1.0f;
    parts.AddEnergy(*unit, static_cast<int>(2.0f * t));
    // This energy comes on top of the basic amount and is truncated separately.
    if (const int k = firstSideSkill(*unit, {140, 201, 202, 203}))
        parts.AddEnergy(*unit, static_cast<int>(static_cast<double>(unit->m_energyBonus) + param(k, 0)));
    healDaily(*unit, parts);
    // Buff 30 takes its number of soldiers from the parameters of skill 113.
    if (unit->HasBuff(30)) {
        const int soldiers = static_cast<int>(param(113, 1));
        parts.AddSoldiers(*unit, soldiers);
    }
    if (unit->HasSpecialSkill(51) && wounded(*unit) > 0)
        parts.HealWounded(*unit, static_cast<float>(param(51, 0)));
    // Skill 130 goes before 164; a unit with both uses the values of 130 alone.
    const int factorSkill = unit->HasSpecialSkill(130) ? 130 : (unit->HasSpecialSkill(164) ? 164 : 0);
    if (factorSkill && unit->m_member) {
        // The growth is multiplied, not set, so it compounds from day to day. A parameter of 1.05
        // with an equipment effect of 0.05 gives 1.1 after one day and 1.21 after two.
        unit->m_attackGrowth *= static_cast<float>(param(factorSkill, 0)) + unit->m_member->MainEquipmentEffect(142);
        unit->m_defenceGrowth *= static_cast<float>(param(factorSkill, 1)) + unit->m_member->MainEquipmentEffect(143);
    }
    double points = 0.0;
    if (unit->HasSpecialSkill(39))
        points += param(39, 0);
    if (unit->HasSpecialSkill(53))
        points += param(53, 0);
    if (unit->SideHasSpecialSkill(108))
        points += param(108, 0);
    if (unit->m_armyType == 17 && unit->SideHasSpecialSkill(141))
        points += param(141, 0);
    // For army type 16, skill 142 goes before 205 and the two never add up.
    if (unit->m_armyType == 16)
        points +=
            unit->SideHasSpecialSkill(142) ? param(142, 0) : (unit->SideHasSpecialSkill(205) ? param(205, 0) : 0.0);
    // The points are summed as doubles and cut once here, so two halves count as one.
    unit->m_skillCounter += static_cast<int>(points);
    if (m_specialBattle[1] == 1) {
        TBattleRoundWords& w = m_roundWords;
        // While the unit is there its soldiers are saved; once the pointer is null, the last saved
        // number serves as the score.
        const int score = w.unit9597 ? w.unit9597->Soldiers() : m_unit9597Soldiers;
        if (w.unit9597)
            m_unit9597Soldiers = score;
        // Stage 1 needs day 2 or later, a score under 200000 and exactly four units of type 51
        // with generals 9598 to 9601 on the field.
        if (m_activityStage == 0 && m_round >= 2 && score < 200000) {
            const auto guards = std::count_if(m_unitSprites.begin(), m_unitSprites.end(), [](const CMapSprite* u) {
                return u->m_armyType == 51 && u->MainGeneralId() >= 9598 && u->MainGeneralId() <= 9601;
            });
            if (guards == 4)
                m_activityStage = 1;
        }
        if (m_activityStage == 1 && m_round >= 2 && score > 0) {
            if (m_activityFallen.size() == 6)
                w.activitySixFallen = 1;
            // The block runs in every unit's upkeep, so the flag keeps the soldiers to a single
            // grant, made when the turn comes to general 9597.
            if (w.activitySixFallen == 1 && w.activityBonusGiven == 0 && unit->MainGeneralId() == 9597) {
                parts.AddSoldiers(*unit, static_cast<int>(param(54, 0)));
                w.activityBonusGiven = 1;
            }
        }
    }
    // The machines that watch the field are seen through the fog.
    const int type = unit->m_armyType;
    const bool seen = type == 37 || (type >= 41 && type <= kArmyTypeBanner);
    // The flag is written anew each day, so it also clears when the fog of weather 2 lifts.
    unit->m_inFog = m_todayWeather == 2 && !seen ? 1 : 0;
    unit->m_dayReady = 1;
}

void CMapLayer::UnitAreaAttack(CMapSprite* unit)
{
    if (unit == nullptr || unit->m_tile == nullptr)
        return;
    const double setDamage = AssaultSetDamage(*unit);
    const double setRange = WornSetParam(unit, 6, 4, 1);
    const float tech = unit->m_member ? unit->m_member->TechPlus(10) : 0.0f;
    const int attack = static_cast<int>(CalcArmyFinalAttackVaule(unit->m_shortAttack, unit, tech, 0, nullptr));
    // The multiplier is truncated before it is applied. A set value of 0.4 with a parameter of 1.5
    // makes 1.9, cut to 1, so the damage equals the attack.
    const int damage = attack * static_cast<int>(std::trunc(setDamage + param(98, 1)));
    const int range = static_cast<int>(std::trunc(setRange + param(98, 2)));
    std::vector<CMapTile*> tiles;
    CollectAllTiles(tiles);
    // Once per tile: a unit standing on several tiles in range is struck on each.
    const std::size_t first = m_roundWords.areaHits.size();
    for (CMapTile* tile : tiles) {
        CMapSprite* other = tile->unit;
        if (other == nullptr || other->m_side == unit->m_side || other->m_armyClass == kArmyClassEngine)
            continue;
        // The range is inclusive: a tile at exactly this distance is hit.
        if (CTileManager::TileDistance(tile, unit->m_tile) <= range)
            m_roundWords.areaHits.push_back(other);
    }
    IBattleRoundParts& parts = *battleRoundParts();
    // Starts at the entries this attacker added. Earlier attackers' hits stay in the list for
    // BeginBattleDay's effects and must not be damaged again here.
    for (std::size_t i = first; i < m_roundWords.areaHits.size(); ++i)
        parts.TakeDamage(*m_roundWords.areaHits[i], unit, damage, 0);
}

void CMapLayer::DayTexts()
{
    CLanguageManager* texts = CLanguageManager::getInstance();
    char day[kFormatBufferSize];
    formatText(day, sizeof day, texts->getText(kDayBannerText), m_round);
    const std::string date = BattleDateText();
    IBattleHud* hud = CurrentBattleHud();
    Node* forecast = hud ? hud->ForecastGroup() : nullptr;
    if (Node* banner = forecast ? forecast->getChildByTag(kRoundBannerTag) : nullptr) {
        // The banner's texts are found by child order: the first shows the day, the second the
        // date. A missing HUD, banner or child is passed over.
        const auto& children = banner->getChildren();
        if (auto* first = children.size() > 0 ? dynamic_cast<ui::Text*>(children.at(0)) : nullptr)
            first->setString(day);
        if (auto* second = children.size() > 1 ? dynamic_cast<ui::Text*>(children.at(1)) : nullptr)
            second->setString(date);
    }
    if (auto* dateText = dynamic_cast<ui::Text*>(DateText()))
        dateText->setString(date);
    log("battle day %d: %s", m_round, date.c_str());
    CBattleFieldMessageManager::getInstance()->LogRoundStart(m_round);
}
