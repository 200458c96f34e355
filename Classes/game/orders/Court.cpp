/*
 * Applies filled-in order structs to the camp, its officers and its cities, then calls
 * records::noteChanged once the change is made. An order that stops early on a missing camp, city
 * or satrap does so before changing anything and posts no notice. Ranks go through the helpers
 * giveRank and restoreRanks, which keep an office from having two holders. A city's policy is
 * written to that city first and then copied from it to others, so the copies depend on that
 * order.
 */
#include "game/orders/Court.h"

#include "common/OfficialManager.h"
#include "game/FigureheadRules.h"
#include "general/CGeneral.h"
#include "story/GameEventInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CSubcamp.h"
#include "world/CampaignInPlay.h"
#include "world/RecordsChanged.h"

namespace orders {

namespace {

constexpr int kSupremeOfficeEvent = 8;
// How the supreme office was taken, as the game event records it.
constexpr int kFromFigurehead = 0;
constexpr int kByFounding = 1;
constexpr int kByProclamation = 2;

// Official 0 stands for having no rank; ranks are taken away by setting it.
COfficial* noOffice()
{
    return COfficialManager::getInstance()->getOfficial(0);
}

// The present holder is stripped before the new one is set, so the office has one holder
// throughout. A null general therefore just vacates the office, while a null office changes
// nothing.
void giveRank(CCamp* camp, CGeneral* general, COfficial* office)
{
    if (CGeneral* holder = office ? camp->findOfficerByOffice(office) : nullptr)
        holder->setOfficial(noOffice());
    if (general != nullptr && office != nullptr)
        general->setOfficial(office);
}

// Works record by record and copes with swaps: if A had X and B had Y and they now hold each
// other's, A drops Y, B is stripped of X and A takes X; B's own record then finds Y vacant. An
// officer whose rank is already the recorded one is skipped, so his loyalty and relation stay as
// they are now. Each record must name an officer.
void restoreRanks(CCamp* camp, const std::vector<TRankRecord>& records)
{
    COfficial* none = noOffice();
    const CGeneral* leader = camp->getLeader();
    for (const TRankRecord& record : records) {
        COfficial* present = record.officer->getOfficial();
        if (present == record.office)
            continue;
        if (present != nullptr && present != none)
            record.officer->setOfficial(none);
        // Whoever took the rank since gives it up, so that no rank ends with two holders when two officers
        // swapped theirs.
        if (CGeneral* holder = camp->findOfficerByOffice(record.office); holder && holder != record.officer)
            holder->setOfficial(none);
        record.officer->setOfficial(record.office);
        // Each change of rank moved his loyalty and his relation to the leader: both return to what they were.
        record.officer->setLoyalty(record.loyalty);
        if (leader)
            record.officer->setRelationWith(leader, record.relation);
    }
}

// The event stores the leader's id, or -1 when the camp has none, and the camp's country id as it
// stands at the call.
void recordSupremeOffice(CCamp* camp, int way)
{
    const TCampaignInPlay& calendar = campaignInPlay();
    const CGeneral* leader = camp->getLeader();
    GameEventInfoManager::getInstance()->addEvent(camp, kSupremeOfficeEvent, calendar.year, calendar.month,
                                                  leader ? leader->getId() : -1, way, camp->getCountryId());
}

// Reads the source city itself rather than the order, so the order's policy and tax rates must
// already be on it. The other city's depute is left alone.
void copyPolicy(const TPolicyOrder& order, CCity& other)
{
    const CCity& city = *order.city;
    const TCityPolicy& mine = city.policy;
    TCityPolicy& theirs = other.policy;
    if (order.copy[kCopyTaxes])
        other.setTaxRates(city.moneytax, city.foodtax);
    // Development targets are scaled because the two cities' maximums can differ; stores,
    // transports and troop rows are taken over as they are.
    if (order.copy[kCopyDevelopment]) {
        theirs.agriculture = scaledPolicyTarget(mine.agriculture, city.getMaxAgriculture(), other.getMaxAgriculture());
        theirs.business = scaledPolicyTarget(mine.business, city.getMaxBusiness(), other.getMaxBusiness());
        theirs.irrigation = scaledPolicyTarget(mine.irrigation, city.getMaxIrrigation(), other.getMaxIrrigation());
        theirs.defend = scaledPolicyTarget(mine.defend, city.getMaxDefence(), other.getMaxDefence());
        theirs.safety = scaledPolicyTarget(mine.safety, city.getMaxSafety(), other.getMaxSafety());
    }
    if (order.copy[kCopyStores]) {
        theirs.storefood = mine.storefood;
        theirs.storemoney = mine.storemoney;
    }
    if (order.copy[kCopyTransports]) {
        theirs.transportfood = mine.transportfood;
        theirs.transportmoney = mine.transportmoney;
        for (std::size_t i = 0; i < 3; ++i) {
            theirs.armyTypePolicy[i] = mine.armyTypePolicy[i];
            theirs.armyTypeFlags[i] = mine.armyTypeFlags[i];
        }
        theirs.transport = mine.transport;
    }
}

} // namespace

void appoint(const TAppointmentOrder& order)
{
    CCamp* camp = order.camp;
    if (camp == nullptr)
        return;
    switch (order.kind) {
    case AppointmentKind::kRank:
        giveRank(camp, order.general, order.office);
        break;
    case AppointmentKind::kRedoRanks:
        // The leader and the holders of locked offices keep theirs.
        camp->stripOffices(true);
        // This fills vacant ranks, so it has to follow the stripping; run first, it would find the
        // old holders still in place.
        camp->autoAssignOffices(true);
        break;
    case AppointmentKind::kAutoRanks:
        camp->autoAssignOffices(true);
        break;
    case AppointmentKind::kRestoreRanks:
        restoreRanks(camp, order.restore);
        break;
    case AppointmentKind::kSatrap:
        if (order.city == nullptr)
            return;
        order.city->setSatrap(order.general);
        break;
    case AppointmentKind::kCapitalPosts:
        camp->setDs(order.posts[0]);
        camp->setIm(order.posts[1]);
        camp->setGov(order.posts[2]);
        break;
    }
    records::noteChanged();
}

CGeneral* rewardOfficer(const TRewardOrder& order)
{
    if (order.camp == nullptr || order.item == nullptr || order.receiver == nullptr)
        return nullptr;
    order.camp->giveItemToGeneral(order.item, order.receiver, 0);
    // The regard goes to the leader of the receiver's own camp, looked up after the item is given;
    // that need not be the camp in the order.
    CCamp* own = order.receiver->getCamp();
    CGeneral* head = own ? own->getLeader() : nullptr;
    order.receiver->addRelationWith(head, kRewardRegard);
    records::noteChanged();
    return head;
}

void setSubcampSlots(const TSubcampSlotsOrder& order)
{
    CCamp* camp = order.camp;
    if (camp == nullptr)
        return;
    // Resetting all cities first means that a city named in no slot ends up in the main domain
    // instead of keeping its old sub-camp.
    for (CCity* city : camp->getCities())
        if (city)
            city->joinMainDomain();
    // Sub-camp ids start at 1 and the vector at 0, so slots[0] is id 1 and slots[2] is id 3.
    for (int id = 1; id <= static_cast<int>(order.slots.size()); ++id) {
        const TSubcampSlot& s = order.slots[static_cast<std::size_t>(id - 1)];
        if (s.seat == nullptr) {
            camp->removeSubcamp(id);
            continue;
        }
        for (CCity* city : s.cities)
            city->setSubcampId(id);
        // The main domain has no post 0 to fill: officers[0] is ignored here, whereas other
        // sub-camps take all four entries.
        if (id == 1) {
            camp->setDs(s.officers[1]);
            camp->setIm(s.officers[2]);
            camp->setGov(s.officers[3]);
            camp->refreshMainSubcamp();
            continue;
        }
        if (CSubcamp* subcamp = camp->findSubcamp(id))
            for (int k = 0; k < 4; ++k)
                camp->setSubcampPost(subcamp, k, s.officers[static_cast<std::size_t>(k)]);
    }
    records::noteChanged();
}

CSubcamp* createSubcamp(CCamp* camp, const TSubcampSlot& slot)
{
    if (camp == nullptr)
        return nullptr;
    CGeneral* holders[4] = {slot.officers[0], slot.officers[1], slot.officers[2], slot.officers[3]};
    CSubcamp* made = camp->createSubcamp(holders, slot.cities);
    // When the camp makes no sub-camp, this returns before the seat is assigned and without a
    // notice.
    if (made == nullptr)
        return nullptr;
    camp->assignSeatToSubcamp(made, slot.seat);
    made->setSubcampPolicy(0);
    records::noteChanged();
    return made;
}

// Takes target / fromMaximum as a share of toMaximum and drops the fraction: 300 of 600 becomes
// 450 of 900, and 1 of 3 becomes 33 of 100. A source maximum of zero or less gives 0, which avoids
// the division. The volatile floats force each step to single precision, so extra precision in a
// register cannot tip the truncated result to a neighbouring number.
int scaledPolicyTarget(int target, int fromMaximum, int toMaximum)
{
    if (fromMaximum <= 0)
        return 0;
    const volatile float share = static_cast<float>(target) / static_cast<float>(fromMaximum);
    const volatile float scaled = share * static_cast<float>(toMaximum);
    return static_cast<int>(scaled);
}

bool setCityPolicy(const TPolicyOrder& order)
{
    CCity* city = order.city;
    if (city == nullptr)
        return false;
    // Both refusals come before the first write, which is what lets false mean that nothing
    // changed.
    const CGeneral* satrap = city->getSatrap();
    if (satrap == nullptr || !satrap->isOnMap())
        return false;
    TCityPolicy& p = city->policy;
    // The troop rows are the entrusted policy's alone: a city the player rules himself sends none.
    for (std::size_t i = 0; i < p.armyTypePolicy.size(); ++i) {
        p.armyTypePolicy[i] = {0, 0};
        p.armyTypeFlags[i] = 0;
    }
    if (order.entrusted) {
        // The whole policy is replaced, troop rows and depute included, so depute has to be set
        // after it: 0 for an entrusted city, 1 for one the player rules. In the latter case the
        // development, store and transport targets keep their old values.
        p = order.policy;
        p.depute = 0;
    } else {
        p.depute = 1;
    }
    // Percentages become fractions, 15 turning into 0.15. This must precede the copying below,
    // which reads the rates back from the city.
    city->setTaxRates(static_cast<float>(order.moneyTaxPercent) / 100.0f, static_cast<float>(order.foodTaxPercent) / 100.0f);
    if (order.entrusted)
        if (CCamp* camp = city->getCityOwner())
            for (CCity* other : camp->getCities())
                if (other && other != city && other->subcampid == 1)
                    copyPolicy(order, *other);
    records::noteChanged();
    return true;
}

void takeCountryTitle(const TTitleOrder& order)
{
    CCamp* camp = order.camp;
    if (camp == nullptr)
        return;
    // The title is set before the event is recorded, because the event reads the camp's country
    // id. A throne handed over by the figurehead leaves the title unchanged.
    if (order.way != ThroneWay::kFromFigurehead)
        camp->setCountry(order.title);
    switch (order.way) {
    case ThroneWay::kTitle:
        break;
    case ThroneWay::kFromFigurehead:
        receiveThrone();
        recordSupremeOffice(camp, kFromFigurehead);
        break;
    case ThroneWay::kByFounding:
        seizeThroneByForce();
        recordSupremeOffice(camp, kByFounding);
        break;
    case ThroneWay::kByProclamation:
        proclaimThrone();
        recordSupremeOffice(camp, kByProclamation);
        break;
    case ThroneWay::kByConquest:
        seizeThroneByForce();
        break;
    }
    records::noteChanged();
}

} // namespace orders
