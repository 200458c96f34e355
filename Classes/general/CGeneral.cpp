/*
 * Creates and empties the record of a general and keeps the rules for changing his camp, state,
 * health and loyalty. Both constructors and reset share clearValues, which picks the starting
 * state from the id, so id must be set first. Questions about leaders, satraps, the player and the
 * current year go through generalLinks.
 */
#include "general/CGeneral.h"

#include "common/OfficialManager.h"
#include "general/GeneralLinks.h"

#include <algorithm>

namespace {

// Takes the array by reference so its length comes from the type; T{} gives null for the item
// pointers and 0 for numbers.
template <class T, size_t N> void zero(T (&values)[N])
{
    std::fill(values, values + N, T{});
}

} // namespace

// The work is initialised before reset because reset calls destroy on it.
CGeneral::CGeneral(int generalId) : id(generalId)
{
    work.init(this);
    reset();
}

CGeneral::CGeneral(int generalId, TMadeOnDemand) : id(generalId)
{
    clearValues();
    // Spread by id, so that figures made together do not move in step.
    work.initPosed(this, static_cast<float>(generalId % 10), generalId % 8);
}

CGeneral::~CGeneral() = default;

void CGeneral::reset()
{
    clearValues();
    work.destroy();
    // The blank work replaces what the earlier init set up, so init has to run again to tie it to
    // this general.
    work = CWork{};
    work.init(this);
}

// Item and family pointers are only dropped, not deleted. Camp is assigned directly, so
// clearPlayerPosts does not run as it would in setCamp.
void CGeneral::clearValues()
{
    isa64 = 0;
    sex = ethnic = icon = itemmainweapontype = 0;
    // Not = "0": g++ 12 reports a false overlap inside the library's literal assignment here.
    generalportrait.assign(1, '0');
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
        // Id 2500 starts as kNotInPlay, while 1999 and 3000 start as kNotAppeared.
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
    marrytc = communicationsign = battlevictory = battlefail = 0;
    cof.clear();
    stageSpecialSkill = 0;
    zero(lilianequipid);
    zero(lilianeinfo);
}

// The order matters: reset sets icon and itemmainweapontype to 0, and the second call then gives
// them 4001 and 6.
void CGeneral::resetCreated()
{
    reset();
    clearCreatedValues();
}

void CGeneral::clearCreatedValues()
{
    zero(individuality);
    zero(interest);
    zero(rate);
    zero(achieve);
    solores.clear();
    generalportrait.assign(1, '0');
    itemmainweapontype = 6;
    mainweapontype = subweapontype = 0;
    birth = deathyear = debutyear = 0;
    solotype = 0;
    icon = 4001;
    loyalty = 100;
}

int CGeneral::getAge() const
{
    return generalLinks().currentYear() - birth;
}

int CGeneral::getOfficeClass() const
{
    return officeClassOfType(officialtype);
}

bool CGeneral::isAwayOnWork() const
{
    // Lists the types that keep him in the city; a type added later counts as away until it is
    // named here.
    switch (work.type) {
    case -1:
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
    case 10:
    case 15:
    case 16:
    case 20:
    case 23:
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
    // Without the null test, a general without a camp would match a null player camp.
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
    // Whether he is on the map, and so walked each day, may change: a dozing work counts its days up to here.
    work.wake();
    personalstate = state;
    if (state == kDead)
        deathyear = std::min(deathyear, generalLinks().currentYear());
}

void CGeneral::worsenHealth(int state)
{
    // State 0 cures; otherwise only a higher number is stored. At health 5, a 3 is ignored and a 9
    // is taken.
    if (state == 0 || state > health)
        health = state;
}

void CGeneral::addLoyalty(int delta)
{
    // In 64 bits: a loyalty above 100 (after a change of leader) plus a large gain cannot wrap.
    loyalty = static_cast<int>(std::clamp<long long>(static_cast<long long>(loyalty) + delta, 0, 100));
}

bool CGeneral::isCitySatrap() const
{
    return city && generalLinks().satrapOf(city) == this;
}
