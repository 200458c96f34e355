// What a general's items give him, and how items reach him and leave him.
#include "general/CGeneral.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "general/CSpecialAttributeManager.h"
#include "general/EffectiveFigures.h"
#include "common/MonthReport.h"
#include "general/RelationRules.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneralManager.h"
#include "general/GeneralLinks.h"
#include "general/ItemTraits.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int kAbilityRows = 3; // the fourth ability row of an item does not count toward abilities
constexpr int kBookSkillLevel = 51;
constexpr int kEquipmentSkillLevel = 50;
// The report-log tab of the family and item news.
constexpr int kTemperNewsKind = 6;
constexpr int kLastAbilityIndex = 29;
constexpr int kLastSkillIndex = 18;
constexpr int kPrestigeEffect = 108;
constexpr int kExtItemLoyalty = 15;
constexpr int kExtItemRelation = 50;
constexpr int kReturnedExtLoyalty = 30;
constexpr int kReturnedExtRelation = 50;
constexpr int kReturnedPrizedRelation = 120; // class 11 items
constexpr int kPrizedClass = 11;
constexpr int kDeletedLevel = 8; // unowned items of this level and above leave the world
constexpr int kTemperMonths = 3;
constexpr int kTemperedCount = 4;
constexpr int kTemperReportText = 81174;

bool isPercentEffect(int kind)
{
    return (kind >= 29 && kind <= 52) || (kind >= 109 && kind <= 119) || (kind >= 125 && kind <= 129) ||
           (kind >= 139 && kind <= 144);
}

int firstEffectKind(const CGameItem* item)
{
    return item->effect[0];
}

int firstEffectValue(const CGameItem* item)
{
    return item->effect[CGameItem::kRows];
}

bool isEquipment(const CGameItem* item)
{
    int slot = item->getEquipSlot();
    return slot >= 0 && slot < CGeneral::kEquipSlots;
}

bool teachesSkill(const CGameItem* item, int index)
{
    return item && index >= 0 && (item->skill[0] == index || item->skill[1] == index);
}

void clearUniqueOwners(CGameItem* item)
{
    if (item && item->unique)
        item->clearOwners();
}

// An item no valid camp takes: it loses its owners, and a high-level one leaves the world.
void abandon(CGameItem* item)
{
    item->clearOwners();
    if (item->getLevel() >= kDeletedLevel)
        CGameItemManager::getInstance()->deleteItem(item);
}

} // namespace

// ---- what items give

int CGeneral::getEquipmentAbilityBonus(int index) const
{
    int sum = 0;
    for (const CGameItem* equipped : item) {
        if (!equipped)
            continue;
        for (int row = 0; row < kAbilityRows; ++row)
            if (equipped->ability[row] == index)
                sum += equipped->getAbilityBonus(row);
    }
    return sum;
}

int CGeneral::getTemperingAbilityBonus(int index) const
{
    int sign = lilianeinfo[5];
    if (sign <= 0)
        return 0;
    const auto& hall = CGeneralManager::getInstance()->getLfgGenerals();
    if (std::find(hall.begin(), hall.end(), this) == hall.end())
        return 0;
    const auto& signs = CGameItemManager::getInstance()->getEquipmentTables().animalSigns;
    auto it = signs.find(sign);
    if (it == signs.end())
        return 0;
    if (it->second.ability == index)
        return it->second.abilityValue;
    return it->second.ability1 == index ? it->second.abilityValue1 : 0;
}

void CGeneral::addEquipmentAbilityBonuses(int (&bonus)[kAbilityCount]) const
{
    for (const CGameItem* equipped : item) {
        if (!equipped)
            continue;
        for (int row = 0; row < kAbilityRows; ++row)
            if (const int index = equipped->ability[row]; index >= 0 && index < kAbilityCount)
                bonus[index] += equipped->getAbilityBonus(row);
    }
}

void CGeneral::addTemperingAbilityBonuses(int (&bonus)[kAbilityCount]) const
{
    int sign = lilianeinfo[5];
    if (sign <= 0)
        return;
    const auto& hall = CGeneralManager::getInstance()->getLfgGenerals();
    if (std::find(hall.begin(), hall.end(), this) == hall.end())
        return;
    const auto& signs = CGameItemManager::getInstance()->getEquipmentTables().animalSigns;
    auto it = signs.find(sign);
    if (it == signs.end())
        return;
    // An ability named twice takes the first amount only, as getTemperingAbilityBonus gives it.
    const auto& row = it->second;
    if (row.ability >= 0 && row.ability < kAbilityCount)
        bonus[row.ability] += row.abilityValue;
    if (row.ability1 != row.ability && row.ability1 >= 0 && row.ability1 < kAbilityCount)
        bonus[row.ability1] += row.abilityValue1;
}

bool CGeneral::itemConditionHolds(int itemId) const
{
    const CGameItem* found = itemId > 0 ? CGameItemManager::getInstance()->findItem(itemId) : nullptr;
    return !found || found->getOwner() == this;
}

int CGeneral::hasEquipmentSkill(int index) const
{
    return std::any_of(std::begin(item), std::end(item), [&](const CGameItem* i) { return teachesSkill(i, index); })
               ? kEquipmentSkillLevel
               : 0;
}

int CGeneral::getSkillLevel(int index) const
{
    // Only the index is bounded: levels run past 18 (training stops at 50, items grant 51).
    int level = std::max(index >= 0 && index < kSkillCount ? skill[index] : 0, 0);
    return hasEquipmentSkill(index) ? std::max(level, kBookSkillLevel) : level;
}

void readSkillLevels(const CGeneral& general, int (&out)[CGeneral::kSkillCount])
{
    for (int k = 0; k < CGeneral::kSkillCount; ++k)
        out[k] = std::max(general.skill[k], 0);
    for (const CGameItem* equipped : general.item)
        if (equipped)
            for (int k = 0; k < CGeneral::kSkillCount; ++k)
                if (teachesSkill(equipped, k))
                    out[k] = std::max(out[k], kBookSkillLevel);
}

int CGeneral::getSkillLevelForUse(int index) const
{
    int level = index >= 0 && index < kSkillCount ? skill[index] : 0;
    return std::max(level, hasEquipmentSkill(index) ? kEquipmentSkillLevel : 0);
}

float CGeneral::getEquipmentEffect(int kind) const
{
    int sum = 0;
    for (const CGameItem* equipped : item)
        if (equipped)
            for (int row = 0; row < CGameItem::kRows; ++row)
                if (equipped->effect[row] == kind)
                    sum += equipped->effect[CGameItem::kRows + row];
    return isPercentEffect(kind) ? static_cast<float>(sum) * 0.01f : static_cast<float>(sum);
}

bool CGeneral::mountHasEffect5() const
{
    return item[4] && item[4]->hasEffectKind(5);
}

CGameItem* CGeneral::findEquippedItem426() const
{
    for (CGameItem* equipped : item)
        if (CGameItem::isItem426(equipped))
            return equipped;
    return nullptr;
}

int CGeneral::getTotalPrestige() const
{
    const TGeneralSpecialAttribute* active[kSpecialAttrSlots];
    int n = collectActiveSpecialAttributes(active);
    int total = prestige;
    for (int k = 0; k < n; ++k)
        total += active[k]->PRESTIGE;
    for (const CGameItem* equipped : item) {
        if (!equipped)
            continue;
        for (int row = 0; row < CGameItem::kRows; ++row) {
            if (equipped->effect[row] == kPrestigeEffect) {
                total += equipped->effect[CGameItem::kRows + row];
                break;
            }
        }
    }
    return total;
}

bool CGeneral::hasEquipmentInSlot(int slot) const
{
    return getEquippedItem(slot) != nullptr;
}

void CGeneral::copyEquipment(CGameItem* out[kEquipSlots]) const
{
    std::copy(std::begin(item), std::end(item), out);
}

void CGeneral::confirmBook(int bookId)
{
    for (int& entry : book)
        if (std::abs(entry) == bookId)
            entry = bookId;
}

bool CGeneral::canUseMedicine(const CGameItem* medicine) const
{
    if (!medicine)
        return false;
    if (medicine->getClass() != 9)
        return true;
    switch (firstEffectKind(medicine)) {
    case 11:
        return health >= 1 && health <= 3;
    case 12:
        return health >= 1 && health <= 6;
    case 13:
        return health >= 1 && health <= 12;
    case 7:
        return health == 14;
    default:
        return false;
    }
}

// ---- receiving

void CGeneral::receiveItem(CGameItem* received, bool equip)
{
    if (!received)
        return;
    if (equip) {
        if (isEquipment(received))
            takeIntoSlot(received);
        else
            useItem(received);
        if (received->unique) {
            received->setOwner(this);
            received->setOwnerCamp(camp);
        }
    }
    addLoyalty(itemLoyaltyGain(itemTraitsOf(received), this));
    if (isInPlayerCamp() && generalLinks().isValidCamp(camp) && !isCampLeader() && generalLinks().leaderOf(camp))
        addRelationWithLeader(itemRelationGain(itemTraitsOf(received), this));
}

void CGeneral::takeIntoSlot(CGameItem* received)
{
    int slot = received->getEquipSlot();
    CGameItem* old = item[slot];
    if (old && old != received && camp) {
        addLoyalty(-itemLoyaltyGain(itemTraitsOf(old), this));
        if (isInPlayerCamp())
            addRelationWithLeader(-itemRelationGain(itemTraitsOf(old), this));
        generalLinks().storeItem(camp, old);
    }
    item[slot] = received;
}

void CGeneral::useItem(const CGameItem* used)
{
    int kind = firstEffectKind(used);
    int value = firstEffectValue(used);
    if (kind == 7) {
        if (health == 14)
            health = 0;
    } else if (kind == 11 || kind == 12) {
        if (health >= 1 && health <= (kind == 11 ? 3 : 6))
            health = 0;
    } else if (kind == 13) {
        health = 0;
        addLifetime(value);
    } else if (kind >= 57 && kind <= 86) {
        addAbilityExp(kind - 57, value);
    } else if (kind == 87) {
        int given = used->ability[0];
        addAbilityExp(given >= 1 && given <= kLastAbilityIndex ? given : randomRange(0, kAbilityCount), value);
    } else if (kind >= 88 && kind <= 106) {
        skill[kind - 88] = kBookSkillLevel;
    } else if (kind == 107) {
        int given = used->skill[0];
        skill[given >= 1 && given <= kLastSkillIndex ? given : randomRange(0, kSkillCount)] = kBookSkillLevel;
    }
}

void CGeneral::acceptGiftItem(CGameItem* gift)
{
    if (!gift)
        return;
    if (!isEquipment(gift)) {
        int kind = firstEffectKind(gift);
        if ((kind == 5 || kind == 11) && health >= 1 && health <= 3)
            health = 0;
        else if (kind == 12 && health >= 1 && health <= 6)
            health = 0;
        else if (kind == 13) {
            health = 0;
            addLifetime(firstEffectValue(gift));
        }
        return;
    }
    int slot = gift->getEquipSlot();
    CGameItem* held = item[slot];
    bool ownWeapon = gift->getType() == itemmainweapontype;
    bool accepted = held ? held->getLevel() < gift->getLevel() && ownWeapon : slot != 0 || ownWeapon;
    if (!accepted) {
        clearUniqueOwners(gift);
        return;
    }
    clearUniqueOwners(held);
    item[slot] = gift;
    if (gift->unique) {
        gift->setOwner(this);
        gift->setOwnerCamp(camp);
    }
}

void CGeneral::giveExtItem(CGameItem* given)
{
    CGameItem** empty = std::find(std::begin(extitem), std::end(extitem), nullptr);
    if (!given || empty == std::end(extitem))
        return;
    *empty = given;
    addLoyalty(kExtItemLoyalty);
    if (isInPlayerCamp() && generalLinks().isValidCamp(camp) && generalLinks().leaderOf(camp) && !isCampLeader())
        addRelationWithLeader(kExtItemRelation);
}

void CGeneral::equipItemDirect(CGameItem* given)
{
    if (!given || !isEquipment(given))
        return;
    item[given->getEquipSlot()] = given;
    if (given->unique) {
        given->setOwner(this);
        given->setOwnerCamp(nullptr);
    }
}

bool armyTypeAcceptsItem(int itemId, int armyType)
{
    const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(armyType);
    return type && (type->NeedItemId == 0 || type->NeedItemId == itemId);
}

void CGeneral::initLoyaltyForCamp(CCamp* target)
{
    if (camp) {
        loyalty = static_cast<int>(0.5 * individuality[0] + std::max(loyalty, 80));
        return;
    }
    int d = compatibilityDistance(this, generalLinks().leaderOf(target));
    loyalty = static_cast<int>(0.5 * individuality[0] + 95 - d / 5.0);
}

// ---- returning

void CGeneral::freeSlotOf(CGameItem* held)
{
    int slot = held->getEquipSlot();
    if (slot >= 0 && slot < kEquipSlots)
        item[slot] = nullptr;
    if (held->unique)
        held->setOwner(nullptr);
}

void CGeneral::applyReturnPenalty(const CGameItem* held)
{
    if (personalstate != kCaptiveInCity && personalstate != kCaptiveInField)
        addLoyalty(-itemLoyaltyGain(itemTraitsOf(held), this));
    CGeneral* leader = generalLinks().leaderOf(camp);
    if (isInPlayerCamp() && generalLinks().isValidCamp(camp) && leader && leader != this)
        addRelationById(leader->id, -itemRelationGain(itemTraitsOf(held), this));
}

int CGeneral::returnedExtLoyaltyLoss()
{
    return kReturnedExtLoyalty;
}

int CGeneral::returnedExtRelationLoss(const CGameItem* held)
{
    return held && held->getClass() == kPrizedClass ? kReturnedPrizedRelation : kReturnedExtRelation;
}

void CGeneral::returnExtItem()
{
    CGameItem* held = extitem[0];
    extitem[0] = nullptr;
    if (!held)
        return;
    if (held->unique)
        held->setOwner(nullptr);
    if (!generalLinks().isValidCamp(camp))
        return;
    generalLinks().storeItem(camp, held);
    if (isCampLeader())
        return;
    addLoyalty(-returnedExtLoyaltyLoss());
    addRelationWithLeader(-returnedExtRelationLoss(held));
}

void CGeneral::removeItem(CGameItem* held)
{
    if (held)
        freeSlotOf(held);
}

void CGeneral::unequipItem(CGameItem* held)
{
    if (!held)
        return;
    freeSlotOf(held);
    applyReturnPenalty(held);
}

void CGeneral::returnEquipment()
{
    for (CGameItem*& slot : item) {
        CGameItem* held = slot;
        slot = nullptr;
        if (!held)
            continue;
        if (generalLinks().isValidCamp(camp)) {
            freeSlotOf(held);
            applyReturnPenalty(held);
            generalLinks().storeItem(camp, held);
        } else {
            abandon(held);
        }
    }
}

void CGeneral::dropEquipment()
{
    for (CGameItem*& slot : item) {
        CGameItem* held = slot;
        slot = nullptr;
        if (!held)
            continue;
        if (generalLinks().isValidCamp(camp))
            generalLinks().storeItem(camp, held);
        else
            abandon(held);
    }
}

void CGeneral::returnExtItemsTo(CCamp* target)
{
    for (CGameItem*& slot : extitem) {
        CGameItem* held = slot;
        slot = nullptr;
        if (!held)
            continue;
        if (generalLinks().isValidCamp(target))
            generalLinks().storeItem(target, held);
        else
            held->clearOwners();
    }
}

void CGeneral::returnExtItems()
{
    returnExtItemsTo(camp);
}

// ---- tempering

void CGeneral::startTempering(int slot, int templateId, int kind)
{
    if (isTempering() || slot < 0 || slot >= 4)
        return;
    lilianeinfo[0] = 1;
    lilianeinfo[1] = slot + 1;
    lilianeinfo[2] = templateId;
    lilianeinfo[3] = kind;
    lilianeinfo[4] = kTemperMonths;
    if (kind > 0)
        if (CGameItem* made = CGameItemManager::getInstance()->findItem(lilianequipid[slot]))
            made->liliantasktype = kind;
}

void CGeneral::tickTempering()
{
    if (--lilianeinfo[4] > 0)
        return;
    CGameItemManager* items = CGameItemManager::getInstance();
    const auto& templates = items->getEquipmentTables().childEquipTemplates;
    auto tmpl = templates.find(lilianeinfo[2]);
    if (tmpl == templates.end())
        return;
    int slot = getTemperingSlot();
    int kind = lilianeinfo[3];
    if (slot < 0 || slot >= 4)
        return;
    CGameItem* made = items->findItem(lilianequipid[slot]);
    if (made) {
        items->temperChildEquipItem(made, tmpl->second, kind);
        made->liliancount = std::min(made->liliancount + 1, kTemperedCount);
    } else {
        made = items->createChildEquipItem(tmpl->second);
        if (made) {
            made->uitype = tmpl->second.id;
            made->liliangeneral = id;
            receiveItem(made, true);
        }
    }
    if (made && kind == 0)
        lilianequipid[slot] = made->id;
    if (made && kind >= 0 && kind <= 2) {
        char name[256];
        char itemName[256];
        char line[1024];
        formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kTemperReportText),
                   getFullName(name, sizeof name), made->getName(itemName, sizeof itemName));
        if (*line)
            monthReport(nullptr, kTemperNewsKind, line);
    }
    std::fill(lilianeinfo, lilianeinfo + 5, 0);
}

bool CGeneral::isTemperedSetComplete() const
{
    CGameItemManager* items = CGameItemManager::getInstance();
    CGameItem* made[4];
    for (int k = 0; k < 4; ++k)
        if (!(made[k] = items->findItem(lilianequipid[k])))
            return false;
    bool complete = true;
    for (CGameItem* i : made) {
        i->liliancount = std::min(i->liliancount, kTemperedCount);
        complete = complete && i->liliancount == kTemperedCount;
    }
    return complete;
}

bool CGeneral::hasFullTemperedSet() const
{
    const auto& hall = CGeneralManager::getInstance()->getLfgGenerals();
    return isTemperedSetComplete() && std::find(hall.begin(), hall.end(), this) == hall.end();
}
