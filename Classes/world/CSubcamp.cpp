/*
 * Turns a sub-camp's policy into targets for its cities, follows the progress toward them and
 * saves the sub-camp. applyPolicy plans each member city from its present values and stores start
 * and target in the city itself, while the transport maxima go into the sub-camp's own policy; the
 * gain and goal methods later work from these stored numbers. monthStep drives this: it plans if
 * that is still due, then falls back to kind 0 once the targets are reached. Membership is not
 * kept here: a city of the owner camp belongs when its subcampid equals the sub-camp's id.
 */
#include "world/CSubcamp.h"

#include "common/FormatText.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// Share of the remaining way to the maximum that levels 0 to 4 plan for; level 0 plans no change.
constexpr float kLevelFractions[5] = {0.0f, 0.1f, 0.3f, 0.6f, 1.0f};

// A minor site stores less than a city.
constexpr int kMinorFoodCap = 20000;
constexpr int kMinorCap = 10000;
constexpr int kCityFoodCap = 300000;
constexpr int kCityCap = 100000;

// The position is the field number: kFields must list the members in the same order, and the level
// getters count on development at 3, stores at 9 and transport at 14. A field put in before these
// shifts them.
constexpr const char* kFieldNames[CSubcampPolicy::kFieldCount] = {
    "subcamppolicytype",
    "isopenattack",
    "selectattackcampid",
    "affirsvalue0",
    "affirsvalue1",
    "affirsvalue2",
    "affirsvalue3",
    "affirsvalue4",
    "isautoupcity",
    "armsvalue0",
    "armsvalue1",
    "armsvalue2",
    "firstseniorsoldier",
    "firstspecialsoldier",
    "transportvalue0",
    "transportvalue1",
    "isarmstransport",
    "transportsubcampId",
    "isopenemploy",
    "subcamphavetransportfood",
    "subcampmaxtransportfood",
    "subcamphavetransportmoney",
    "subcampmaxtransportmoney",
};

constexpr int CSubcampPolicy::*kFields[CSubcampPolicy::kFieldCount] = {
    &CSubcampPolicy::subcamppolicytype,
    &CSubcampPolicy::isopenattack,
    &CSubcampPolicy::selectattackcampid,
    &CSubcampPolicy::affirsvalue0,
    &CSubcampPolicy::affirsvalue1,
    &CSubcampPolicy::affirsvalue2,
    &CSubcampPolicy::affirsvalue3,
    &CSubcampPolicy::affirsvalue4,
    &CSubcampPolicy::isautoupcity,
    &CSubcampPolicy::armsvalue0,
    &CSubcampPolicy::armsvalue1,
    &CSubcampPolicy::armsvalue2,
    &CSubcampPolicy::firstseniorsoldier,
    &CSubcampPolicy::firstspecialsoldier,
    &CSubcampPolicy::transportvalue0,
    &CSubcampPolicy::transportvalue1,
    &CSubcampPolicy::isarmstransport,
    &CSubcampPolicy::transportsubcampId,
    &CSubcampPolicy::isopenemploy,
    &CSubcampPolicy::subcamphavetransportfood,
    &CSubcampPolicy::subcampmaxtransportfood,
    &CSubcampPolicy::subcamphavetransportmoney,
    &CSubcampPolicy::subcampmaxtransportmoney,
};

constexpr const char* kPostNames[4] = {"generalid0", "generalid1", "generalid2", "generalid3"};

int generalIdOf(const CGeneral* g)
{
    return g ? g->getId() : 0;
}

// Kinds here run agriculture, business, irrigation, defence, safety, and developmentMaximum must
// keep that order. offeredSeats numbers its kinds with safety at 3 and defence at 4, so the two
// numberings cannot be exchanged.
int developmentValue(const CCity& city, int index)
{
    switch (index) {
    case 0:
        return city.getAgriculture();
    case 1:
        return city.getBusiness();
    case 2:
        return city.getIrrigation();
    case 3:
        return city.getDefence();
    default:
        return city.getSafety();
    }
}

int developmentMaximum(const CCity& city, int index)
{
    switch (index) {
    case 0:
        return city.getMaxAgriculture();
    case 1:
        return city.getMaxBusiness();
    case 2:
        return city.getMaxIrrigation();
    case 3:
        return city.getMaxDefence();
    default:
        return city.getMaxSafety();
    }
}

int storeCap(const CCity& city, int index)
{
    if (city.isMinorSite())
        return index == 0 ? kMinorFoodCap : kMinorCap;
    return index == 0 ? kCityFoodCap : kCityCap;
}

int storeValue(const CCity& city, int index)
{
    return index == 0 ? city.getFood() : index == 1 ? city.getMoney() : city.getTotalTroops();
}

// The value a reached store target is compared with: the special attributes' bonus counts.
int effectiveStoreValue(const CCity& city, int index)
{
    return index == 0 ? city.getEffectiveFood() : index == 1 ? city.getEffectiveMoney() : city.getTotalTroops();
}

int clampLevel(int level)
{
    return std::clamp(level, 0, 4);
}

// Moves current toward the maximum by a share of the distance and cuts off the fraction. A value
// of 400 with maximum 1000 at level 2 has span 600, so the target is 600 * 0.3 + 400 = 580 and the
// gain 180. A negative span, from a value above its maximum, puts the target below current at
// levels above 0.
CSubcampTarget planned(int current, float span, float fraction)
{
    CSubcampTarget out;
    out.current = current;
    out.target = static_cast<int>(span * fraction + static_cast<float>(current));
    out.gain = out.target - out.current;
    return out;
}

// A sub-camp's sum over its cities: each city's term keeps to its stores' range, but many cities at that range's
// ends pass an int's, so the sum holds there rather than wrap.
class CitySum {
public:
    void add(long long term) { m_sum += term; }
    int value() const
    {
        return static_cast<int>(std::clamp<long long>(m_sum, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    }

private:
    long long m_sum = 0;
};

// Collected anew on each call, so a city that changes sub-camp counts at once. Without a camp the
// list is empty, which makes the sums 0.
std::vector<CCity*> citiesOf(CCamp* camp, int subcampId)
{
    std::vector<CCity*> list;
    if (camp)
        for (CCity* city : camp->getCities())
            if (city && city->subcampid == subcampId)
                list.push_back(city);
    return list;
}

} // namespace

int CSubcampPolicy::developmentLevel(int index) const
{
    return index >= 0 && index < 5 ? field(3 + index) : 0;
}

int CSubcampPolicy::storeLevel(int index) const
{
    return index >= 0 && index < 3 ? field(9 + index) : 0;
}

int CSubcampPolicy::transportLevel(int index) const
{
    return index >= 0 && index < 2 ? field(14 + index) : 0;
}

const char* CSubcampPolicy::fieldName(int n)
{
    return n >= 0 && n < kFieldCount ? kFieldNames[n] : "";
}

int& CSubcampPolicy::field(int n)
{
    return this->*kFields[std::clamp(n, 0, kFieldCount - 1)];
}

int CSubcampPolicy::field(int n) const
{
    return this->*kFields[std::clamp(n, 0, kFieldCount - 1)];
}

// Has to run before setSeat, which passes the id on to the city. The owner is left null, and
// without one no city is found; updated at 0 makes the next monthStep plan the policy.
void CSubcamp::initSubcamp(int newId)
{
    id = newId;
    owner = nullptr;
    seat = nullptr;
    clearPosts();
    updated = 0;
    policy = CSubcampPolicy{};
}

void CSubcamp::setSeat(CCity* city)
{
    seat = city;
    if (city)
        city->setSubcampId(id);
}

void CSubcamp::setSubcampOfficer(int post, CGeneral* general)
{
    if (post >= 0 && post < 4)
        posts[post] = general;
}

void CSubcamp::setSubcampOfficers(CGeneral* const holders[4])
{
    for (int post = 0; post < 4; ++post)
        posts[post] = holders[post];
}

void CSubcamp::clearPosts()
{
    for (CGeneral*& post : posts)
        post = nullptr;
}

float CSubcamp::levelFraction(int level)
{
    return kLevelFractions[clampLevel(level)];
}

void CSubcamp::applyPolicyPreset(CSubcampPolicy& out, int kind)
{
    out = CSubcampPolicy{};
    out.subcamppolicytype = kind;
    if (kind < 0 || kind >= kPolicyKinds)
        return;
    // Kind 0 develops and defends, 1 arms for war, 2 builds up and sends its goods, 3 develops in peace.
    static constexpr int kAttack[kPolicyKinds] = {1, 1, 0, 0};
    // Indexed by kind, and the values are levels: kind 2 develops at level 3, which plans 0.6 of
    // the remaining distance, while kind 1 leaves development alone and raises only troops, by 0.3
    // of the free room.
    static constexpr int kDevelop[kPolicyKinds] = {2, 0, 3, 1};
    static constexpr int kStore[kPolicyKinds][3] = {{1, 1, 1}, {0, 0, 2}, {1, 1, 1}, {1, 1, 1}};
    static constexpr int kArmsTransport[kPolicyKinds] = {0, 0, 1, 0};
    static constexpr int kEmploy[kPolicyKinds] = {1, 0, 0, 1};
    out.isopenattack = kAttack[kind];
    for (int i = 0; i < kDevelopmentKinds; ++i)
        out.field(3 + i) = kDevelop[kind];
    out.isautoupcity = 1;
    for (int i = 0; i < kStoreKinds; ++i)
        out.field(9 + i) = kStore[kind][i];
    out.firstseniorsoldier = 0;
    out.firstspecialsoldier = 0;
    out.transportvalue0 = 0;
    out.transportvalue1 = 0;
    out.isarmstransport = kArmsTransport[kind];
    out.transportsubcampId = 0;
    out.isopenemploy = kEmploy[kind];
}

CSubcampTarget CSubcamp::developmentTarget(const CCity& city, const CSubcampPolicy& given, int index)
{
    const int current = developmentValue(city, index);
    const float span = static_cast<float>(developmentMaximum(city, index) - current);
    return planned(current, span, levelFraction(given.developmentLevel(index)));
}

// The stock is cut to the cap first, so the span is never negative and an overfull store plans no
// gain. City money of 40000 at level 1 plans 40000 + 0.1 * 60000 = 46000.
CSubcampTarget CSubcamp::storeTarget(const CCity& city, const CSubcampPolicy& given, int index)
{
    const int cap = storeCap(city, index);
    const int current = std::min(storeValue(city, index), cap);
    return planned(current, static_cast<float>(cap - current), levelFraction(given.storeLevel(index)));
}

// A share of the cap itself, not of what the city holds: at level 1 a city's food quota is 0.1 *
// 300000 = 30000, even if its store is empty.
CSubcampTarget CSubcamp::transportTarget(const CCity& city, const CSubcampPolicy& given, int index)
{
    return planned(0, static_cast<float>(storeCap(city, index)), levelFraction(given.transportLevel(index)));
}

// Plans from the values of this moment, so calling it again moves both start and target and sets
// the transported amounts back to 0. Setting updated keeps reapplyPolicyIfNeeded from planning a
// second time.
void CSubcamp::applyPolicy(const CSubcampPolicy& given)
{
    updated = 1;
    int foodSum = 0;
    int moneySum = 0;
    for (CCity* city : citiesOf(owner, id)) {
        // A value above its level's maximum plans a target below it; the city keeps every start value at most
        // its target (as its save reader does), so a restored game holds what the running one held.
        for (int i = 0; i < kDevelopmentKinds; ++i) {
            const CSubcampTarget t = developmentTarget(*city, given, i);
            city->subcampBegin[i] = std::min(t.current, t.target);
            city->subcampEnd[i] = t.target;
        }
        for (int i = 0; i < kStoreKinds; ++i) {
            const CSubcampTarget t = storeTarget(*city, given, i);
            city->subcampBeginStore[i] = std::min(t.current, t.target);
            city->subcampEndStore[i] = t.target;
        }
        foodSum += transportTarget(*city, given, 0).target;
        moneySum += transportTarget(*city, given, 1).target;
    }
    for (int n = 0; n < CSubcampPolicy::kTransportFieldsFrom; ++n)
        policy.field(n) = given.field(n);
    policy.subcamphavetransportfood = 0;
    policy.subcampmaxtransportfood = foodSum;
    policy.subcamphavetransportmoney = 0;
    policy.subcampmaxtransportmoney = moneySum;
}

void CSubcamp::setSubcampPolicy(int kind)
{
    policy.subcamppolicytype = kind;
    CSubcampPolicy preset;
    applyPolicyPreset(preset, kind);
    applyPolicy(preset);
}

// Acts only while updated is 0, as after initSubcamp or a save that says so. The plan then comes
// from the preset of the stored kind, not from the other stored fields.
void CSubcamp::reapplyPolicyIfNeeded()
{
    if (updated != 0)
        return;
    CSubcampPolicy preset;
    applyPolicyPreset(preset, policy.subcamppolicytype);
    applyPolicy(preset);
}

// An open attack on a valid camp, or goods still to send, keep the policy going before any city is
// looked at. A sub-camp with neither and without cities counts as done.
bool CSubcamp::areTargetsReached() const
{
    if (policy.isopenattack == 1 &&
        CCamp::isValid(CCampManager::getInstance()->findCampById(policy.selectattackcampid)))
        return false;
    if (policy.subcamphavetransportfood < policy.subcampmaxtransportfood ||
        policy.subcamphavetransportmoney < policy.subcampmaxtransportmoney)
        return false;
    for (const CCity* city : citiesOf(owner, id)) {
        // Level 0 is skipped: its target is just the value at planning time, and a later drop
        // would otherwise hold the policy open.
        for (int i = 0; i < kDevelopmentKinds; ++i)
            if (policy.developmentLevel(i) != 0 && developmentValue(*city, i) < city->subcampEnd[i])
                return false;
        for (int i = 0; i < kStoreKinds; ++i)
            if (policy.storeLevel(i) != 0 && effectiveStoreValue(*city, i) < city->subcampEndStore[i])
                return false;
    }
    return true;
}

// Targets must be planned before they are compared. Falling back to kind 0 replans from the values
// reached, so development goes on in steps: 400 of 1000 aims at 580 and, once all targets are
// reached, at 706.
void CSubcamp::monthStep()
{
    reapplyPolicyIfNeeded();
    if (areTargetsReached())
        setSubcampPolicy(0);
}

// Progress since the policy was planned; negative when a value has fallen below its start.
// Widening before the subtraction keeps the difference from overflowing.
int CSubcamp::getDevelopmentGain(int kind) const
{
    if (kind < 0 || kind >= kDevelopmentKinds)
        return 0;
    CitySum sum;
    for (const CCity* city : citiesOf(owner, id))
        sum.add(static_cast<long long>(developmentValue(*city, kind)) - city->subcampBegin[kind]);
    return sum.value();
}

int CSubcamp::getStoreGain(int kind) const
{
    if (kind < 0 || kind >= kStoreKinds)
        return 0;
    CitySum sum;
    for (const CCity* city : citiesOf(owner, id))
        sum.add(static_cast<long long>(effectiveStoreValue(*city, kind)) - city->subcampBeginStore[kind]);
    return sum.value();
}

int CSubcamp::getTransported(int kind) const
{
    return kind == 0 ? policy.subcamphavetransportfood : kind == 1 ? policy.subcamphavetransportmoney : 0;
}

void CSubcamp::addTransported(int food, int money)
{
    policy.subcamphavetransportfood += food;
    policy.subcamphavetransportmoney += money;
}

// With preview the goal is worked out from the given policy and nothing is stored; otherwise given
// is ignored and the planned numbers in the cities count. The two differ for a value above its
// maximum: 1200 against 1000 at level 4 previews -200, while the stored start is cut to the target
// and gives 0.
int CSubcamp::getDevelopmentGoal(int kind, int subcampId, const CSubcampPolicy& given, CCamp* camp, bool preview)
{
    if (kind < 0 || kind >= kDevelopmentKinds)
        return 0;
    CitySum sum;
    for (const CCity* city : citiesOf(camp, subcampId))
        sum.add(preview ? developmentTarget(*city, given, kind).gain
                        : static_cast<long long>(city->subcampEnd[kind]) - city->subcampBegin[kind]);
    return sum.value();
}

int CSubcamp::getStoreGoal(int kind, int subcampId, const CSubcampPolicy& given, CCamp* camp, bool preview)
{
    if (kind < 0 || kind >= kStoreKinds)
        return 0;
    CitySum sum;
    for (const CCity* city : citiesOf(camp, subcampId))
        sum.add(preview ? storeTarget(*city, given, kind).gain
                        : static_cast<long long>(city->subcampEndStore[kind]) - city->subcampBeginStore[kind]);
    return sum.value();
}

// Unlike the other goals, the planned figure comes from the sub-camp's record in the camp, not
// from its cities; without such a record it is 0.
int CSubcamp::getTransportGoal(int kind, int subcampId, const CSubcampPolicy& given, CCamp* camp, bool preview)
{
    if (kind != 0 && kind != 1)
        return 0;
    if (preview) {
        int sum = 0;
        for (const CCity* city : citiesOf(camp, subcampId))
            sum += transportTarget(*city, given, kind).target;
        return sum;
    }
    const CSubcamp* record = camp ? camp->findSubcamp(subcampId) : nullptr;
    if (record == nullptr)
        return 0;
    return kind == 0 ? record->policy.subcampmaxtransportfood : record->policy.subcampmaxtransportmoney;
}

unsigned CSubcamp::getSubcampColor(int number)
{
    static constexpr unsigned kColours[7] = {0xFFFFFF, 0xFFFFFF, 0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00, 0x00FFFF};
    return number >= 1 && number <= 6 ? kColours[number] : 0xFFFFFF;
}

// An empty seat or post is written as 0, which load reads as empty. The policy goes into a child
// element, one attribute per field under the names of kFieldNames.
void CSubcamp::save(CTextBuffer& buffer) const
{
    char line[1024];
    formatText(line, sizeof line,
               "   <subcamp id=\"%d\"cityid=\"%d\"generalid0=\"%d\"generalid1=\"%d\"generalid2=\"%d\""
               "generalid3=\"%d\"isupdated=\"%d\">\n",
               id, seat ? seat->getId() : 0, generalIdOf(posts[0]), generalIdOf(posts[1]), generalIdOf(posts[2]),
               generalIdOf(posts[3]), updated);
    buffer.appendText(line);
    std::string policyLine = "   <subcamppolicyinfo ";
    for (int n = 0; n < CSubcampPolicy::kFieldCount; ++n)
        policyLine += std::string(kFieldNames[n]) + "=\"" + std::to_string(policy.field(n)) + "\"";
    policyLine += ">\n";
    buffer.appendText(policyLine.c_str());
    buffer.appendText("   </subcamppolicyinfo>\n");
    buffer.appendText("   </subcamp>\n");
}

// The id is not read from the element: it must be set before, since setSeat hands it to the city.
// The owner is also left as it was.
void CSubcamp::load(const CXMLNode& element)
{
    if (!element)
        return;
    const int cityId = element.attributeInt("cityid", 0);
    // A record written without a seat names city 0, the empty entry of the table: it reads back seatless.
    CCity* city = cityId > 0 ? CCityManager::getInstance()->findCity(cityId) : nullptr;
    seat = nullptr;
    if (city && city->getId() == cityId)
        setSeat(city);
    for (int post = 0; post < 4; ++post) {
        const int generalId = element.attributeInt(kPostNames[post], 0);
        posts[post] =
            generalId > 0 && generalId < 10000 ? CGeneralManager::getInstance()->getGeneral(generalId) : nullptr;
    }
    updated = element.attributeInt("isupdated", 0);
    policy = CSubcampPolicy{};
    const CXMLNode saved = element.firstChild("subcamppolicyinfo");
    if (!saved)
        return;
    // A missing attribute keeps the field's default rather than reading as 0.
    for (int n = 0; n < CSubcampPolicy::kTransportFieldsFrom; ++n)
        if (saved.attribute(kFieldNames[n]))
            policy.field(n) = saved.attributeInt(kFieldNames[n], policy.field(n));
    // One attribute stands for the whole transport group: without it these fields all start at 0,
    // so a save lacking them has no quota left to send.
    const bool hasTransport = saved.attribute("subcamphavetransportfood") != nullptr;
    for (int n = CSubcampPolicy::kTransportFieldsFrom; n < CSubcampPolicy::kFieldCount; ++n)
        policy.field(n) = hasTransport ? saved.attributeInt(kFieldNames[n], 0) : 0;
}
