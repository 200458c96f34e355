/*
 * Turns battle events into lines of translated text and hands them to the attached panel. Each
 * event's operation gathers names and numbers and passes them to Write, which checks them against
 * the message table, formats the text and gives the line to Append. LogDamage stands above these
 * and picks the loss message that fits. The panel is shared by all messages and is not owned, so
 * it must be detached before it is destroyed; with none attached, lines are dropped.
 */
#include "map/CBattleFieldMessageManager.h"

#include "base/CCConsole.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CSpecialSkillManager.h"
#include "map/BattleMapCore.h"
#include "map/CMapTile.h"
#include "map/IBattlePanels.h"

#include <cstring>
#include <string>

using cocos2d::log;

namespace {

using EMessage = CBattleFieldMessageManager::EMessage;
using TMessageFormat = CBattleFieldMessageManager::TMessageFormat;

// Which text each message writes and what fills it, in order ('s' a text, 'd' a number). A translated text
// asks for what its message gives; tests/data/check_battle_messages.py holds the language table to it.
constexpr TMessageFormat kMessages[] = {
    {"LogAttack", 640, "sss"},        {"LogAttackKind", 641, "ss"},    {"LogTroopLoss", 642, "sd"},
    {"LogCommand", 643, "ss"},        {"LogMoraleGain", 644, "sd"},    {"LogMoraleChange", 645, "sd"},
    {"LogDuelStart", 646, "ss"},      {"LogAttackFailed", 647, "ss"},  {"LogDuelResult3", 649, "s"},
    {"LogDuelResult1", 650, "s"},     {"LogRankTitle", 651, "ss"},     {"LogUnitEscaped", 652, "s"},
    {"LogUnitDestroyed", 653, "s"},   {"LogTrapSprung", 654, "ss"},    {"LogTrapEntered", 655, "ss"},
    {"LogBoatFire", 656, "s"},        {"LogWeaponManned", 657, "ss"},  {"LogWeaponAttack", 658, "sss"},
    {"LogRoundStart", 659, "d"},      {"LogRaidLoss", 660, "sd"},      {"LogWeaponLoss", 661, "sd"},
    {"LogWeaponRaidLoss", 662, "sd"}, {"LogEnemyTrap", 663, "ss"},     {"LogGeneralCaptured", 664, "s"},
    {"LogTroopsJoined", 665, "sd"},   {"LogInline", 667, "ss"},        {"LogOutreach", 668, "s"},
    {"LogTileHazard", 641, "ss"},     {"LogUnitLeaderless", 670, "s"}, {"LogValue812", 812, "sd"},
    {"LogValue813", 813, "sd"},       {"LogSnipe", 791, "ssss"},       {"LogGateDestroyed", 815, "s"},
    {"LogUnitTurn", 679, "s"},        {"LogWaterLoss", 680, "sd"},     {"LogSkillText", 9083, "ss"},
    {"LogMoraleDrain", 9144, "sd"},   {"LogSkillUse", 641, "ss"},      {"LogAmbush", 9805, "ss"},
    {"LogRaid", 9806, "ss"},          {"LogTacticUse", 641, "ss"},     {"LogMoraleRaised", 822, "sd"},
    {"LogFloatText", 641, "ss"},      {"LogSkillTextB", 641, "ss"},
};
// Only the number of entries is checked. Format indexes the table by the enum's value, so an entry
// out of the enum's order would compile and write another message's text.
static_assert(sizeof kMessages / sizeof kMessages[0] == static_cast<std::size_t>(EMessage::Count),
              "one format per message");

// Text ids by weapon kind, 0 to 8. They do not run in sequence (kind 4 is 763, kind 6 is 761), so
// an id cannot be worked out from the kind.
constexpr int kSiegeWeaponNames[] = {757, 758, 759, 760, 763, 762, 761, 764, 765};
constexpr int kTrapNames[] = {729, 730, 731, 732, 733};
constexpr int kCommandNames[] = {710, 711, 712, 713, 714, 715, 716, 717, 718, 719, 720,
                                 721, 722, 723, 724, 725, 726, 727, 728, 766, 767, 9052};
constexpr int kLastCommandName = 6055;
constexpr int kRankNames[] = {413, 414, 414, 414, 415, 415, 415, 416, 416, 416, 417, 5658};

// Most attack kinds find their name by adding the kind to this base: kind 3 gives 737.
constexpr int kAttackNameBase = 734;
constexpr int kFireBoatType = 36;
constexpr int kFireBoatName = 68;
constexpr int kFirstWeaponArmyType = 37;
constexpr int kNameBufferSize = 1024;

// The bound is deduced from the array, so it follows the table when entries are added. An index
// outside gives 0: of the nine weapon names, 8 gives 765 and 9 gives 0.
template <std::size_t N> int entryOf(const int (&table)[N], int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : 0;
}

std::string textOf(int id)
{
    const char* text = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
    // A std::string must not be built from a null pointer, so a missing text becomes an empty one.
    return text ? text : "";
}

std::string nameOf(const CGeneral* general)
{
    if (general == nullptr)
        return "";
    char buffer[kNameBufferSize];
    const char* name = general->getFullName(buffer, sizeof buffer);
    // Copied into a string before the return, because the name may lie in the local buffer.
    return name ? name : "";
}

const CGeneral* generalOf(const CCorpsMember* member)
{
    if (member == nullptr || !member->HasMainGeneral())
        return nullptr;
    return CGeneralManager::getInstance()->getGeneral(member->MainGeneralId());
}

// A missing unit, member or main general gives an empty name, so operations that pass the unit
// only through here accept null and still write their line.
std::string unitName(const CMapSprite* unit)
{
    return unit ? nameOf(generalOf(unit->m_member)) : "";
}

bool isWeapon(const CMapSprite* unit)
{
    return unit && unit->m_armyClass == 5;
}

// A siege weapon's kind is its army type's place among the machines (37 the first).
int weaponKindOf(const CMapSprite& unit)
{
    const int w = unit.m_armyType - kFirstWeaponArmyType;
    // The second remainder brings negative values into 0..8, as % keeps the sign in C++: army type
    // 36 gives -1, then 8, and stays 8. Type 46 gives 9 and wraps to 0.
    return ((w % 9) + 9) % 9;
}

std::string specialSkillName(int number)
{
    char buffer[kNameBufferSize];
    const char* name = CSpecialSkillManager::getInstance()->getSkillName(number, buffer, sizeof buffer);
    return name ? name : "";
}

// The table uses only 's' and 'd', so an argument of another kind becomes '?', matches no entry
// and makes Write refuse the message.
char kindLetter(const format_detail::Arg& arg)
{
    switch (arg.kind) {
    case format_detail::ArgKind::Text:
        return 's';
    case format_detail::ArgKind::Signed:
        return 'd';
    default:
        return '?';
    }
}

} // namespace

const TMessageFormat& CBattleFieldMessageManager::Format(EMessage message)
{
    const auto i = static_cast<std::size_t>(message);
    // A negative value turns into a huge one in the cast, so this one test sends everything out of
    // range to entry 0.
    return kMessages[i < static_cast<std::size_t>(EMessage::Count) ? i : 0];
}

CBattleFieldMessageManager* CBattleFieldMessageManager::getInstance()
{
    // Made at the first call and not deleted here, so the attached panel pointer carries over from
    // one battle to the next until Attach changes it.
    static CBattleFieldMessageManager* instance = new CBattleFieldMessageManager();
    return instance;
}

void CBattleFieldMessageManager::Attach(IBattleInfoPanel* panel)
{
    m_panel = panel;
}

void CBattleFieldMessageManager::Clear()
{
    if (m_panel)
        m_panel->ClearLog();
}

int CBattleFieldMessageManager::SiegeWeaponName(int kind)
{
    return entryOf(kSiegeWeaponNames, kind);
}

int CBattleFieldMessageManager::TrapName(int kind)
{
    return entryOf(kTrapNames, kind);
}

int CBattleFieldMessageManager::CommandName(int index)
{
    // Index 21 has a text id of its own; the others go through the table, where 19 gives 766 and
    // an index outside gives 0.
    return index == 21 ? kLastCommandName : entryOf(kCommandNames, index);
}

int CBattleFieldMessageManager::RankName(int index)
{
    return entryOf(kRankNames, index);
}

// Answers the text id of an attack's name. With forAttack, kind 20 answers 0, which tells
// LogAttack to use the name of the main general's special skill instead; a failed attack of that
// kind is named by text 754.
int CBattleFieldMessageManager::AttackKindName(const CMapSprite& attacker, int kind, bool forAttack)
{
    switch (kind) {
    case 1: {
        // The target unit's tile goes before the action's target tile. From a tile of kind 4 onto
        // one of kind 6 the name is 9060; any other pair, or a missing tile, gives 735.
        const CMapTile* target = attacker.m_targetUnit ? attacker.m_targetUnit->m_tile : attacker.m_actionTargetTile;
        return attacker.m_tile && attacker.m_tile->kind == 4 && target && target->kind == 6 ? 9060 : 735;
    }
    case 11:
        return attacker.m_onBoat ? 3028 : 745;
    case 40:
        return 3028;
    case 3:
        // Army type 50 has its own name for this kind when the attack is announced; the failure
        // message uses 737 for every type.
        return forAttack && attacker.m_armyType == 50 ? 9454 : 737;
    case 20:
        return forAttack ? 0 : kAttackNameBase + kind;
    default:
        return kAttackNameBase + kind;
    }
}

template <class... Args> void CBattleFieldMessageManager::Write(EMessage message, const Args&... args)
{
    const TMessageFormat& format = Format(message);
    // The empty last element keeps the array from having zero length when a message has no
    // arguments; count leaves it out.
    const format_detail::Arg packed[] = {format_detail::makeArg(args)..., format_detail::Arg{}};
    const std::size_t count = sizeof...(Args);
    // The counts are compared first, so the loop cannot run past the end of the letters. For "sd",
    // a text and an int pass, while two texts fail at the second letter.
    bool matches = std::strlen(format.arguments) == count;
    for (std::size_t i = 0; matches && i < count; ++i)
        matches = kindLetter(packed[i]) == format.arguments[i];
    // A mismatch writes nothing to the panel and leaves a note in the console log, since
    // formatting with the wrong kinds would not fit the text. The check reads the table's letters,
    // not the text's own placeholders, so the two must be kept in step.
    if (!matches) {
        log("CBattleFieldMessageManager: %s is given arguments its table entry does not name", format.name);
        return;
    }
    char line[kNameBufferSize];
    const std::string text = textOf(format.textId);
    format_detail::formatCore(line, sizeof line, text.c_str(), packed, count);
    Append(line);
}

void CBattleFieldMessageManager::Append(const char* line)
{
    if (m_panel)
        m_panel->AppendMarkup(line);
}

void CBattleFieldMessageManager::LogAttack(const CMapSprite* attacker, const CMapSprite* target, int kind)
{
    // AttackKindName takes the attacker by reference, so null has to stop here; a null target only
    // leaves its name empty.
    if (attacker == nullptr)
        return;
    const int id = AttackKindName(*attacker, kind, true);
    const std::string name =
        id ? textOf(id) : specialSkillName(attacker->m_member ? attacker->m_member->MainSpecialSkill() : 0);
    Write(EMessage::Attack, unitName(attacker), unitName(target), name);
}

void CBattleFieldMessageManager::LogAttackKind(const CMapSprite* unit, int kind)
{
    // Adds the base directly, without AttackKindName's exceptions: kind 11 is 745 here even for a
    // unit on a boat.
    Write(EMessage::AttackKind, unitName(unit), textOf(kAttackNameBase + kind));
}

void CBattleFieldMessageManager::LogTroopLoss(const CMapSprite* unit, int soldiers)
{
    // This army type is named by a fixed text instead of by its general.
    const bool fireBoat = unit && unit->m_armyType == kFireBoatType;
    Write(EMessage::TroopLoss, fireBoat ? textOf(kFireBoatName) : unitName(unit), soldiers);
}

void CBattleFieldMessageManager::LogCommand(const CCorpsMember* member, int index)
{
    Write(EMessage::Command, nameOf(generalOf(member)), textOf(CommandName(index)));
}

void CBattleFieldMessageManager::LogMoraleGain(const CMapSprite* unit, int n)
{
    Write(EMessage::MoraleGain, unitName(unit), n);
}

void CBattleFieldMessageManager::LogMoraleChange(const CMapSprite* unit, int n)
{
    // Holds back only the line about a loss, when the unit's side has special skill 1; a gain or a
    // zero change is still written. The morale itself is not touched here.
    if (n < 0 && unit && unit->SideHasSpecialSkill(1))
        return;
    Write(EMessage::MoraleChange, unitName(unit), n);
}

void CBattleFieldMessageManager::LogDuelStart(const CGeneral* a, const CGeneral* b)
{
    Write(EMessage::DuelStart, nameOf(a), nameOf(b));
}

void CBattleFieldMessageManager::LogAttackFailed(const CMapSprite* unit, int kind)
{
    // Kind -1 means there is no attack to report; null must stop here because the unit is
    // dereferenced below.
    if (kind == -1 || unit == nullptr)
        return;
    Write(EMessage::AttackFailed, unitName(unit), textOf(AttackKindName(*unit, kind, false)));
}

void CBattleFieldMessageManager::LogDuelResult3(const CGeneral* general)
{
    Write(EMessage::DuelResult3, nameOf(general));
}

void CBattleFieldMessageManager::LogDuelResult1(const CGeneral* general)
{
    Write(EMessage::DuelResult1, nameOf(general));
}

void CBattleFieldMessageManager::LogRankTitle(const CGeneral* general, int index)
{
    Write(EMessage::RankTitle, nameOf(general), textOf(RankName(index)));
}

void CBattleFieldMessageManager::LogUnitEscaped(const CMapSprite* unit)
{
    Write(EMessage::UnitEscaped, unitName(unit));
}

void CBattleFieldMessageManager::LogUnitDestroyed(const CMapSprite* unit)
{
    Write(EMessage::UnitDestroyed, unitName(unit));
}

void CBattleFieldMessageManager::LogTrapSprung(const CMapSprite* unit, int trap)
{
    Write(EMessage::TrapSprung, unitName(unit), textOf(TrapName(trap)));
}

void CBattleFieldMessageManager::LogTrapEntered(const CMapSprite* unit, int trap)
{
    Write(EMessage::TrapEntered, unitName(unit), textOf(TrapName(trap)));
}

void CBattleFieldMessageManager::LogBoatFire(const CMapSprite* unit)
{
    Write(EMessage::BoatFire, unitName(unit));
}

void CBattleFieldMessageManager::LogWeaponManned(const CMapSprite* unit, int kind)
{
    Write(EMessage::WeaponManned, unitName(unit), textOf(SiegeWeaponName(kind)));
}

void CBattleFieldMessageManager::LogWeaponAttack(const CMapSprite* a, const CMapSprite* b, int kind)
{
    // Written only when at least one side is a siege weapon; a fight between two ordinary units
    // leaves no line here.
    if (a == nullptr || b == nullptr || (!isWeapon(a) && !isWeapon(b)))
        return;
    // A weapon is named by its kind and any other unit by its general. Army type 40 is kind 3,
    // which gives text 760.
    const std::string first = isWeapon(a) ? textOf(SiegeWeaponName(weaponKindOf(*a))) : unitName(a);
    const std::string second = isWeapon(b) ? textOf(SiegeWeaponName(weaponKindOf(*b))) : unitName(b);
    Write(EMessage::WeaponAttack, first, second, textOf(kAttackNameBase + kind));
}

void CBattleFieldMessageManager::LogRoundStart(int round)
{
    Write(EMessage::RoundStart, round);
}

void CBattleFieldMessageManager::LogRaidLoss(const CMapSprite* unit, int soldiers)
{
    Write(EMessage::RaidLoss, unitName(unit), soldiers);
}

void CBattleFieldMessageManager::LogWeaponLoss(int kind, int soldiers)
{
    // Takes the weapon's kind and not its army type, so callers with a unit convert it through
    // weaponKindOf first, as LogDamage does.
    Write(EMessage::WeaponLoss, textOf(SiegeWeaponName(kind)), soldiers);
}

void CBattleFieldMessageManager::LogWeaponRaidLoss(int kind, int soldiers)
{
    Write(EMessage::WeaponRaidLoss, textOf(SiegeWeaponName(kind)), soldiers);
}

void CBattleFieldMessageManager::LogEnemyTrap(const CMapSprite* unit, int trap)
{
    Write(EMessage::EnemyTrap, unitName(unit), textOf(TrapName(trap)));
}

void CBattleFieldMessageManager::LogGeneralCaptured(const CGeneral* general)
{
    Write(EMessage::GeneralCaptured, nameOf(general));
}

void CBattleFieldMessageManager::LogTroopsJoined(const CMapSprite* unit, int soldiers)
{
    Write(EMessage::TroopsJoined, unitName(unit), soldiers);
}

void CBattleFieldMessageManager::LogInline(const CGeneral* main, const CGeneral* vice)
{
    Write(EMessage::Inline, nameOf(main), nameOf(vice));
}

void CBattleFieldMessageManager::LogOutreach(const CMapSprite* unit)
{
    Write(EMessage::Outreach, unitName(unit));
}

void CBattleFieldMessageManager::LogTileHazard(const CMapSprite* unit)
{
    // Shares text 641 with several other messages, which differ in what fills the second place;
    // here it is the fixed text 3040.
    Write(EMessage::TileHazard, unitName(unit), textOf(3040));
}

void CBattleFieldMessageManager::LogUnitLeaderless(const CGeneral* general)
{
    Write(EMessage::UnitLeaderless, nameOf(general));
}

void CBattleFieldMessageManager::LogValue812(const CCorpsMember* member, int n)
{
    Write(EMessage::Value812, nameOf(generalOf(member)), n);
}

void CBattleFieldMessageManager::LogValue813(const CCorpsMember* member, int n)
{
    Write(EMessage::Value813, nameOf(generalOf(member)), n);
}

void CBattleFieldMessageManager::LogSnipe(const CMapSprite* sniper, const CGeneral* target, int result)
{
    // The text wants the target first and the sniper second, the reverse of the parameters. Result
    // 1 picks text 414 and every other result 415.
    Write(EMessage::Snipe, nameOf(target), unitName(sniper), textOf(70), textOf(result == 1 ? 414 : 415));
}

void CBattleFieldMessageManager::LogGateDestroyed(const CMapSprite* unit)
{
    Write(EMessage::GateDestroyed, unitName(unit));
}

void CBattleFieldMessageManager::LogUnitTurn(const CMapSprite* unit)
{
    // Only army classes 1 to 4 announce their turn; siege weapons, class 5, take theirs without a
    // line.
    if (unit == nullptr || unit->m_armyClass < 1 || unit->m_armyClass > 4)
        return;
    Write(EMessage::UnitTurn, unitName(unit));
}

void CBattleFieldMessageManager::LogWaterLoss(const CMapSprite* unit, int soldiers)
{
    Write(EMessage::WaterLoss, unitName(unit), soldiers);
}

void CBattleFieldMessageManager::LogSkillText(const CMapSprite* unit, int id)
{
    // The skill texts start at 9036, so id 52 writes text 9088.
    Write(EMessage::SkillText, unitName(unit), textOf(9036 + id));
}

void CBattleFieldMessageManager::LogMoraleDrain(const CMapSprite* unit, int n)
{
    Write(EMessage::MoraleDrain, unitName(unit), n);
}

void CBattleFieldMessageManager::LogSkillUse(const CMapSprite* unit, int id)
{
    if (unit == nullptr)
        return;
    std::string name;
    // The id's range picks the base: 67 gives 9466, 68 gives 9500, 129 gives 9582 and 206 gives
    // 9638. The order of the tests matters, since the last branch is left with 141 to 205 only
    // because the earlier ones took the rest.
    if (id <= 67) {
        name = textOf(9399 + id);
    } else if (id <= 128 || id > 205) {
        name = textOf(9432 + id);
    } else if (id <= 140) {
        name = textOf(9453 + id);
    } else {
        // Ids 141 to 205 are named by the main general's own special skill. A number below 147 or
        // one the skill manager does not know writes no line at all; a unit without a member
        // counts as 0 and falls under this too.
        const int number = unit->m_member ? unit->m_member->MainSpecialSkill() : 0;
        if (number < 147 || CSpecialSkillManager::getInstance()->getSkill(number) == nullptr)
            return;
        name = specialSkillName(number);
    }
    Write(EMessage::SkillUse, unitName(unit), name);
}

void CBattleFieldMessageManager::LogAmbush(const CMapSprite* hidden, const CMapSprite* mover)
{
    Write(EMessage::Ambush, unitName(hidden), unitName(mover));
}

void CBattleFieldMessageManager::LogRaid(const CMapSprite* mover, const CMapSprite* raider)
{
    Write(EMessage::Raid, unitName(mover), unitName(raider));
}

void CBattleFieldMessageManager::LogTacticUse(const CMapSprite* unit, int id)
{
    // The same text as LogSkillUse but with one base for every id: id 10 gives 9454.
    Write(EMessage::TacticUse, unitName(unit), textOf(9444 + id));
}

void CBattleFieldMessageManager::LogMoraleRaised(const CMapSprite* unit, int n)
{
    Write(EMessage::MoraleRaised, unitName(unit), n);
}

void CBattleFieldMessageManager::LogFloatText(const CMapSprite* unit, int id)
{
    Write(EMessage::FloatText, unitName(unit), textOf(95000 + id));
}

void CBattleFieldMessageManager::LogSkillTextB(const CMapSprite* unit, int id)
{
    // Uses the base 9432 for every id, where LogSkillUse changes it by range, so the two can name
    // the same id differently: 129 gives 9561 here and 9582 there.
    Write(EMessage::SkillTextB, unitName(unit), textOf(9432 + id));
}

void CBattleFieldMessageManager::LogDamage(const CMapSprite* unit, bool attackerRaids, bool waterMarked, int soldiers)
{
    if (unit == nullptr)
        return;
    // The order sets the precedence. A weapon is settled first and its water mark is ignored; for
    // other units a raid goes before water, so a raided unit that is also marked gets the raid
    // line. What remains goes to LogTroopLoss, which also handles the fire boat's name.
    if (isWeapon(unit)) {
        if (attackerRaids)
            LogWeaponRaidLoss(weaponKindOf(*unit), soldiers);
        else
            LogWeaponLoss(weaponKindOf(*unit), soldiers);
    } else if (attackerRaids) {
        LogRaidLoss(unit, soldiers);
    } else if (waterMarked) {
        LogWaterLoss(unit, soldiers);
    } else {
        LogTroopLoss(unit, soldiers);
    }
}
