#include "general/CGeneral.h"

#include "common/FormatText.h"
#include "common/OfficialManager.h"
#include "general/GeneralLinks.h"

#include <algorithm>

namespace {

// Experience needed for levels 0..15.
constexpr int kExpLevelThresholds[] = {0,     2000,  3000,  4000,  6000,  8000,  10000, 12000,
                                       16000, 20000, 25000, 30000, 40000, 50000, 60000, 80000};
constexpr int kMaxSoldiersByLevel[] = {5500, 6000,  6500,  7000,  7500,  8000,  8500,  9000,
                                       9500, 10000, 11000, 12000, 13000, 14000, 16000, 20000};
constexpr int kLeaderExtraSoldiers = 5000;
constexpr int kAbilityCap = 256;

template <class T, size_t N> void zero(T (&values)[N])
{
    std::fill(values, values + N, T{});
}

} // namespace

CGeneral::CGeneral(int generalId) : id(generalId)
{
    work.init(this);
    reset();
}

CGeneral::~CGeneral() = default;

void CGeneral::reset()
{
    isa64 = 0;
    sex = ethnic = icon = itemmainweapontype = 0;
    generalportrait = "0";
    officialtype = score = 0;
    strsurname.clear();
    strname.clear();
    strword.clear();
    desc0.clear();
    desc1.clear();
    desc2.clear();
    identity = career = 0;
    soundtype = 1;
    zero(specialattr);
    city = nullptr;
    camp = nullptr;
    zero(item);
    zero(extitem);
    health = 0;
    hp = 100;
    connectionwithplayer = 0;
    if (id >= kFirstSystemId) {
        personalstate = kSystem;
        city = generalLinks().nullCity();
        camp = generalLinks().neutralCamp();
    } else {
        personalstate = id >= kFirstReservedId && id < kFirstCreatedId ? kNotInPlay : kNotAppeared;
    }
    drunkstate = 0;
    father = mother = configancestors = pedigreeancestors = ancestors = nullptr;
    wife.clear();
    brother.clear();
    child.clear();
    book.clear();
    zero(ability);
    zero(dynamicability);
    zero(abilityexp);
    zero(skill);
    zero(skillexp);
    specialskill = 0;
    official = COfficialManager::getInstance()->getOfficial(0);
    capturedate = entryyear = deathmonth = addlifetime = 0;
    loyalty = 100;
    prestige = notoriety = exp = 0;
    fallinilltime = -1;
    record = 0;
    work.destroy();
    work = CWork{};
    work.init(this);
    marrytc = communicationsign = battlevictory = battlefail = 0;
    cof.clear();
    stageSpecialSkill = 0;
    zero(lilianequipid);
    zero(lilianeinfo);
}

void CGeneral::resetCreated()
{
    reset();
    zero(individuality);
    zero(interest);
    zero(rate);
    zero(achieve);
    solores.clear();
    generalportrait = "0";
    itemmainweapontype = 6;
    mainweapontype = subweapontype = 0;
    birth = deathyear = debutyear = 0;
    solotype = 0;
    icon = 4001;
    loyalty = 100;
}

bool CGeneral::isOnMap() const
{
    switch (personalstate) {
    case kFree:
        return city != nullptr;
    case kServing:
    case kCaptiveInCity:
    case kCaptiveInField:
    case kSystem:
        return true;
    default:
        return false;
    }
}

const char* CGeneral::getFullName(char* buffer, std::size_t size) const
{
    return formatText(buffer, size, "%s %s", strsurname.c_str(), strname.c_str());
}

int CGeneral::getAge() const
{
    return generalLinks().currentYear() - birth;
}

int CGeneral::getAbility(int index) const
{
    if (index < 0 || index >= kAbilityCount)
        return 0;
    return std::clamp(ability[index] + dynamicability[index], 0, kAbilityCap);
}

int CGeneral::getBestAbilityIndex() const
{
    int best = 0;
    for (int i = 1; i < kAbilityCount; ++i)
        if (getAbility(i) >= getAbility(best))
            best = i;
    return best;
}

int CGeneral::getExpLevel() const
{
    int level = 0;
    while (level + 1 < static_cast<int>(std::size(kExpLevelThresholds)) && exp >= kExpLevelThresholds[level + 1])
        ++level;
    return level;
}

int CGeneral::getMaxSoldiers() const
{
    return kMaxSoldiersByLevel[getExpLevel()] + (isCampLeader() ? kLeaderExtraSoldiers : 0);
}

int CGeneral::getOfficeClass() const
{
    return officeClassOfType(officialtype);
}

bool CGeneral::isAwayOnWork() const
{
    switch (work.type) {
    case -1: case 0: case 1: case 2: case 3: case 4: case 5: case 9: case 10: case 15: case 16: case 20: case 23:
        return false;
    default:
        return true;
    }
}

bool CGeneral::isCampLeader() const
{
    return camp && generalLinks().leaderOf(camp) == this;
}

bool CGeneral::isInPlayerCamp() const
{
    return camp && camp == generalLinks().playerCamp();
}

CGameItem* CGeneral::getEquippedItem(int slot) const
{
    return slot >= 0 && slot < kEquipSlots ? item[slot] : nullptr;
}

CGameItem* CGeneral::getExtItem(int slot) const
{
    return slot >= 0 && slot < kExtSlots ? extitem[slot] : nullptr;
}

void CGeneral::setCamp(CCamp* value)
{
    if (value != camp)
        generalLinks().clearPlayerPosts(this);
    camp = value;
}

void CGeneral::setPersonalState(int state)
{
    personalstate = state;
    if (state == kDead)
        deathyear = std::min(deathyear, generalLinks().currentYear());
}

void CGeneral::worsenHealth(int state)
{
    if (state == 0 || state > health)
        health = state;
}

void CGeneral::addLoyalty(int delta)
{
    loyalty = std::clamp(loyalty + delta, 0, 100);
}

void CGeneral::addExp(int delta)
{
    exp = std::max(0, exp + static_cast<int>(static_cast<float>(delta) * generalLinks().expFactor()));
}

void CGeneral::addPrestige(int delta)
{
    prestige = std::max(0, prestige + delta);
}

void CGeneral::adjustNotoriety(int delta)
{
    notoriety = std::max(0, notoriety + delta);
}

float CGeneral::getChildAbilityFactor() const
{
    int age = getAge();
    return age >= 5 && age <= 15 ? 0.80f + 0.02f * static_cast<float>(age - 5) : 1.0f;
}

void CGeneral::applyChildAbilityFactor()
{
    float factor = getChildAbilityFactor();
    if (factor == 1.0f)
        return;
    for (int& value : ability)
        value = static_cast<int>(static_cast<float>(value) * factor);
}

void CGeneral::removeChildAbilityFactor()
{
    float factor = getChildAbilityFactor();
    if (factor == 1.0f)
        return;
    for (int& value : ability)
        value = static_cast<int>(static_cast<float>(value) / factor);
}
