/*
 * Settles the costs, rewards and hand-overs of orders about items and money, writing straight to
 * camps, cities and generals. The usual path is a check of the needed pointers, then payment or
 * removal through CCamp and CCity, the new item or relation change, and the records-changed
 * notice, which addCityMoney gives itself for plain bookings. An item may be freed when a camp
 * gives it up, so ids, levels and traits are read before the removal. The two tournament prize
 * functions share the pool in CCampManager's counters.
 */
#include "game/orders/Treasury.h"

#include "common/GameRandom.h"
#include "game/BanquetRules.h"
#include "game/ItemRewards.h"
#include "game/WorkAwards.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemRewardTables.h"
#include "general/EquipmentTables.h"
#include "general/GeneralBirths.h"
#include "general/ItemTraits.h"
#include "general/RelationRules.h"
#include "story/CAchievementManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignCounters.h"
#include "world/RecordsChanged.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace orders {

namespace {

constexpr int kForgeExpenseKind = 12;
constexpr int kFirstMaterialEntry = 1;
// The gift's gain is multiplied by this and then cut to a whole number: 7 gives 8.4, booked as 8.
constexpr float kGiftFactor = 1.2f;
constexpr int kMatchExperience = 1000;
constexpr int kMatchAbility = 8;
constexpr int kFirstRunnerUpItem = 90130;
constexpr int kLastRunnerUpItem = 90138;
constexpr int kEffectTraining = 124;
constexpr int kEffectJoin = 123;
constexpr int kEffectChild = 56;
// Effect numbers 57 to 86 name an ability by their distance from 57, so 60 is ability 3, and 88 to
// 106 name a skill the same way from 88; 87 and 107 draw one. The kind counts must fit these gaps:
// 87 - 57 = 30 and 107 - 88 = 19.
constexpr int kEffectFirstAbility = 57;
constexpr int kEffectRandomAbility = 87;
constexpr int kEffectFirstSkill = 88;
constexpr int kEffectRandomSkill = 107;
constexpr int kAbilityKinds = 30;
constexpr int kSkillKinds = 19;

void regardBothWays(CGeneral* a, CGeneral* b, int amount)
{
    a->addRelationWith(b, amount);
    b->addRelationWith(a, amount);
}

} // namespace

CGameItem* forgeItem(const TForgeOrder& order)
{
    if (order.camp == nullptr || order.city == nullptr)
        return nullptr;
    const TForgeRule& rule = order.rule;
    CGameItemManager* items = CGameItemManager::getInstance();
    // A material is taken only if the manager knows its id, so a rule may leave a material slot
    // unused.
    if (items->findItem(rule.material1))
        order.camp->removeItemById(rule.material1, rule.materialCount1);
    if (items->findItem(rule.material2))
        order.camp->removeItemById(rule.material2, rule.materialCount2);
    // A negative fee counts as 0, so forging never pays money into the city.
    order.city->addCityMoney(-std::max(rule.costMoney, 0), 0);
    // A failed forge keeps what it cost: the smith's materials and fee are gone either way.
    CGameItem* made = items->forgeItem(order.itemClass, rule.itemType, order.forgeLevel, false, false);
    if (made)
        order.camp->addItem(made, 1);
    records::noteChanged();
    return made;
}

CGameItem* fuseItems(const TFusionOrder& order)
{
    CGameItem* const* inputs = order.inputs;
    if (order.camp == nullptr || !inputs[0] || !inputs[1] || !inputs[2])
        return nullptr;
    CGameItemManager* items = CGameItemManager::getInstance();
    // The new item is made while the inputs still exist; they are taken afterwards even when made
    // is null.
    CGameItem* made = items->fuseItems(order.itemClass, order.itemType, inputs[0], inputs[1], inputs[2], false);
    if (made)
        order.camp->addItem(made, 1);
    for (CGameItem* input : order.inputs) {
        const int id = input->id;
        order.camp->removeItemById(id, 1);
        // The same item may fill two slots: it is freed once, when the last slot naming it is taken.
        if (items->findItem(id) == input && std::count(std::begin(order.inputs), std::end(order.inputs), input) == 1)
            items->deleteItem(input);
    }
    records::noteChanged();
    return made;
}

void refineItem(const TRefineOrder& order)
{
    if (order.item == nullptr || order.camp == nullptr || order.city == nullptr)
        return;
    // Without a cost entry the refinement takes no money and no materials, but the level still
    // goes up.
    const TUpgradeCostGroup* cost = order.cost;
    const int money = cost ? cost->currencyAmount : 0;
    order.city->addCityMoney(-money, 0);
    order.city->addMoneyExpenseStat(kForgeExpenseKind, std::abs(money));
    // Entries 1 to 3 of the cost group are the materials used here; entry 0 is passed over, and a
    // negative count given to addItemById takes items away.
    for (int k = kFirstMaterialEntry; k < kFirstMaterialEntry + 3 && cost; ++k)
        if (cost->materialCount[k] > 0)
            order.camp->addItemById(cost->materialItem[k], -cost->materialCount[k]);
    order.item->equiplevel = std::min(order.item->equiplevel + 1, CGameItem::kMaxStars);
    records::noteChanged();
}

int holdBanquet(const TBanquetOrder& order)
{
    if (order.camp == nullptr || order.city == nullptr || order.item == nullptr)
        return 0;
    const int cost = banquet::kCostPerGuest * order.guests;
    order.city->addCityMoney(-cost, 0);
    order.city->addCityFood(-cost, 0);
    // The grade reads the item's level, so it is worked out before the item leaves the storehouse.
    const int grade = banquet::grade(order.guests, order.item->getLevel());
    order.camp->removeItemById(order.item->id, 1);
    CCampManager::getInstance()->addItemType2(-1);
    records::noteChanged();
    return grade;
}

CGeneral* playBanquetScene(const TBanquetSceneOrder& order)
{
    const std::vector<CGeneral*>& in = order.participants;
    CGeneral* drawn = nullptr;
    if (order.kind <= 4 && in.size() == 2) {
        // Kinds up to 1 lower the regard between the two, 2 to 4 raise it, and 2 also makes both
        // drunk.
        regardBothWays(in[0], in[1], order.kind <= 1 ? -kBanquetSceneRegard : kBanquetSceneRegard);
        if (order.kind == 2) {
            in[0]->setDrunkState(1);
            in[1]->setDrunkState(1);
        }
    } else if (order.kind == 5 && !in.empty() && order.guests != nullptr) {
        // Only the last participant's regard changes here, once for each guest id.
        CGeneral* g = in.back();
        for (int id : *order.guests)
            g->addRelationWith(CGeneralManager::getInstance()->getGeneral(id), kBanquetSceneRegard);
    } else if ((order.kind == 6 || order.kind == 7) && order.available != nullptr) {
        // Who leaves the table is drawn as the scene plays, the leader among them.
        std::list<int>& left = *order.available;
        const int index = randomBelow(static_cast<int>(left.size()));
        // This return must stay before the clamp: for an empty list its upper bound would be -1,
        // below the lower bound of 0, which std::clamp does not allow.
        if (left.empty())
            return nullptr;
        auto it = left.begin();
        std::advance(it, std::clamp(index, 0, static_cast<int>(left.size()) - 1));
        drawn = CGeneralManager::getInstance()->getGeneral(*it);
        left.erase(it);
        if (drawn != nullptr && order.kind == 7)
            drawn->setDrunkState(1);
    } else {
        // An unknown kind, or one without the participants or lists it needs, changes nothing and
        // gives no notice. Null is also what kinds up to 5 return on success, since only 6 and 7
        // draw someone.
        return nullptr;
    }
    records::noteChanged();
    return drawn;
}

std::vector<TBanquetGain> giveBanquetGains(const std::list<int>& guests, CGeneral* leader, int grade)
{
    std::vector<TBanquetGain> gains;
    for (int id : guests) {
        CGeneral* g = CGeneralManager::getInstance()->getGeneral(id);
        if (g == nullptr || g == leader)
            continue;
        // Gains are worked out from his state before the two additions below change it.
        const banquet::Gains gained = banquet::gains(*g, leader, grade);
        g->addRelationWithLeader(gained.relation);
        g->addLoyalty(gained.loyalty);
        // The roll is made for a guest already drunk too, so his state does not change the number
        // of draws. A chance of 0.3 against a roll of 0.25 makes him drunk.
        const float roll = randomUnit();
        const bool drunk = banquet::drunkChance(banquet::interestIndex(*g)) >= roll || g->getDrunkState() != 0;
        if (drunk)
            g->setDrunkState(1);
        gains.push_back({g, gained.relation, gained.loyalty, drunk});
    }
    if (!gains.empty())
        records::noteChanged();
    return gains;
}

TTavernOutcome actInTavern(const TTavernOrder& order)
{
    TTavernOutcome outcome;
    CGeneral* host = order.host;
    CGeneral* guest = order.guest;
    if (host == nullptr || guest == nullptr)
        return outcome;
    switch (order.act) {
    case TavernAct::kDrink:
        if (order.item == nullptr || order.camp == nullptr)
            return outcome;
        outcome.regard = order.item->getLevel();
        order.camp->removeItemById(order.item->id, 1);
        regardBothWays(guest, host, outcome.regard);
        break;
    case TavernAct::kGift: {
        if (order.item == nullptr || order.camp == nullptr)
            return outcome;
        const ItemTraits traits = itemTraitsOf(order.item);
        outcome.regard = static_cast<int>(giftRelationGain(host, guest, &traits) * kGiftFactor);
        regardBothWays(guest, host, outcome.regard);
        order.camp->removeItemById(order.item->id, 1);
        break;
    }
    case TavernAct::kTalk:
        // The sign is read before it is set below, so the outcome tells whether this was the first
        // talk.
        outcome.talkedBefore = guest->communicationsign != 0;
        // Only a first talk draws: a guest who has talked once is not won by talking again.
        outcome.won = !outcome.talkedBefore && randomUnit() < order.winChance;
        guest->communicationsign = 1;
        break;
    case TavernAct::kDuel:
        // A duel only changes health here; regard, won and talkedBefore keep their starting
        // values.
        host->worsenHealth(0);
        guest->worsenHealth(0);
        break;
    }
    records::noteChanged();
    return outcome;
}

void rewardTournamentMatch(CGeneral* player, CGeneral* opponent)
{
    for (CGeneral* fighter : {player, opponent})
        if (fighter != nullptr)
            fighter->addAbilityExp(kMatchAbility, kMatchExperience);
    records::noteChanged();
}

CGameItem* awardTournamentPrizes(CGeneral* champion, CGeneral* runnerUp)
{
    CCampManager* camps = CCampManager::getInstance();
    if (camps->counters.tournamentitems.empty())
        CItemRewardTables::getInstance()->seedTournamentItems();
    // The runner-up's item is drawn whether or not it is given, so the draws stay in their order.
    const int definition = randomRange(kFirstRunnerUpItem, kLastRunnerUpItem);
    CCamp* runnerUpCamp = runnerUp != nullptr ? runnerUp->getCamp() : nullptr;
    if (runnerUpCamp != nullptr && CCamp::isValid(runnerUpCamp))
        if (CGameItem* item = CGameItemManager::getInstance()->createItemFromDefinition(definition))
            runnerUpCamp->addItem(item, 1);
    // Drawn even when the champion has no valid camp, so a returned prize is not proof that it was
    // stored.
    CGameItem* prize = camps->drawTournamentItem();
    CCamp* championCamp = champion != nullptr ? champion->getCamp() : nullptr;
    if (prize != nullptr && championCamp != nullptr && CCamp::isValid(championCamp))
        championCamp->addItem(prize, 1);
    records::noteChanged();
    return prize;
}

TTreasureOutcome giveTreasure(const TTreasureOrder& order)
{
    TTreasureOutcome outcome;
    CGameItem* item = order.item;
    CGeneral* general = order.general;
    if (order.camp == nullptr || item == nullptr || general == nullptr)
        return outcome;
    const int kind = item->effect[0];
    outcome.kind = kind;
    if (kind == kEffectTraining) {
        distributeAbilityExp(general, outcome.trained);
        // The list is brought to exactly five entries, with 0 for those missing, so a reader of
        // the outcome can count on that length.
        outcome.trained.resize(5, 0);
    } else if (kind == kEffectJoin) {
        // summonCardGeneral takes a storehouse entry, so one of count 1 is made up on the stack
        // for this call.
        CampItemEntry card{item, 1};
        outcome.joined = summonCardGeneral(&card);
    } else if (kind == kEffectChild) {
        outcome.child = createChildOf(general);
    } else if (kind >= kEffectFirstAbility && kind <= kEffectRandomAbility) {
        // The drawn ability is stored where the receiver reads it, before the hand-over, where a stored value
        // below 1 would be drawn anew: drawing from 1 keeps the named and the trained ability the same.
        if (kind == kEffectRandomAbility)
            item->ability[0] = randomRange(1, kAbilityKinds);
        outcome.ability = kind == kEffectRandomAbility ? item->ability[0] : kind - kEffectFirstAbility;
    } else if (kind >= kEffectFirstSkill && kind <= kEffectRandomSkill) {
        if (kind == kEffectRandomSkill)
            item->skill[0] = randomRange(1, kSkillKinds);
        outcome.skill = kind == kEffectRandomSkill ? item->skill[0] : kind - kEffectFirstSkill;
    }
    // The gain is read before the hand-over, which may change or free the item.
    outcome.relationGain = itemRelationGain(itemTraitsOf(item), general);
    // Items are handed over one at a time, and the achievement counter is called once for each.
    for (int n = 0; n < order.count; ++n) {
        order.camp->giveItemToGeneral(item, general, order.equip ? 1 : 0);
        CAchievementManager::getInstance()->countItemHandedOut();
    }
    records::noteChanged();
    return outcome;
}

void bookPayment(const TPaymentOrder& order)
{
    // Money may be of either sign: a positive amount is paid in, a negative one taken out.
    if (order.purse == nullptr || order.money == 0)
        return;
    // The booking gives the records-changed notice itself.
    order.purse->addCityMoney(order.money, 0);
}

void storeItem(const TStoreOrder& order)
{
    if (order.camp == nullptr || order.item == nullptr || order.count <= 0)
        return;
    order.camp->addItem(order.item, order.count);
    records::noteChanged();
}

CGameItem* awardEntrancePrize(CGeneral* champion)
{
    CCampManager* camps = CCampManager::getInstance();
    if (camps->counters.tournamentitems.empty())
        CItemRewardTables::getInstance()->seedTournamentItems();
    CGameItem* prize = camps->drawTournamentItem();
    // The notice is given only when the prize reached a camp, but the prize is returned either
    // way.
    if (prize != nullptr && champion != nullptr && champion->getCamp() != nullptr) {
        champion->getCamp()->addItem(prize, 1);
        records::noteChanged();
    }
    return prize;
}

bool startTempering(const TTemperOrder& order)
{
    // A purse holding exactly the cost is enough: 500 against a cost of 500 passes. A refusal
    // changes nothing.
    if (order.general == nullptr || order.purse == nullptr || order.general->isTempering() ||
        order.purse->getEffectiveMoney() < order.cost)
        return false;
    order.general->startTempering(order.slot, order.templateId, order.option);
    // The booking gives the records-changed notice.
    order.purse->addCityMoney(-order.cost, 0);
    return true;
}

void writeBook(const TBookOrder& order)
{
    if (order.camp == nullptr || order.writer == nullptr)
        return;
    // Without a book the materials are still used up; confirmBook is called only for a book marked
    // authored.
    if (order.book != nullptr) {
        if (order.authored)
            order.writer->confirmBook(order.book->id);
        order.camp->addItem(order.book, 1);
    }
    // An id of 0 or less is an empty place, and an id listed twice takes two items.
    for (int id : order.materials)
        if (id > 0)
            order.camp->removeItemById(id, 1);
    records::noteChanged();
}

void breedHorses(const TBreedingOrder& order)
{
    if (order.camp == nullptr || order.parents[0] == nullptr || order.parents[1] == nullptr)
        return;
    if (order.stall != nullptr && order.foal != nullptr)
        *order.stall = *order.foal;
    // The ids are read before either leaves: taking the first may free it.
    const int first = order.parents[0]->id;
    const int second = order.parents[1]->id;
    order.camp->removeItemById(first, 1);
    order.camp->removeItemById(second, 1);
    records::noteChanged();
}

std::vector<TConfiscated> confiscateEquipment(const TConfiscationOrder& order)
{
    std::vector<TConfiscated> taken;
    CGeneral* general = order.general;
    if (general == nullptr || order.taker == nullptr)
        return taken;
    for (CGameItem* item : order.items) {
        const int gain = itemRelationGain(itemTraitsOf(item), general);
        general->unequipItem(item);
        order.taker->addItem(item, 1);
        // The general loses regard for the leader only if he serves another camp than the taker: a
        // gain of 12 becomes -12. The gain is listed in the result either way.
        if (general->getCamp() != order.taker && order.leader != nullptr)
            general->addRelationWith(order.leader, -gain);
        taken.push_back({item, gain});
    }
    if (!taken.empty())
        records::noteChanged();
    return taken;
}

int reclaimKeepsake(CGeneral* holder)
{
    const CGameItem* held = holder != nullptr ? holder->getExtItem(0) : nullptr;
    if (held == nullptr)
        return 0;
    // The loss is computed while the keepsake is still his, since returnExtItem takes it away, and
    // is handed back to the caller rather than applied here. A camp leader gives 0, as does a
    // holder with no keepsake.
    const int loss = holder->isCampLeader() ? 0 : CGeneral::returnedExtRelationLoss(held);
    holder->returnExtItem();
    records::noteChanged();
    return loss;
}

} // namespace orders
