/*
 * Owns the camp records and answers questions that span several camps. m_camps holds the objects,
 * while the in-play list, the special list and the player pointer only refer into it, so they must
 * be emptied whenever it is. createCamp makes a bare record; registerCamp or createNewCamp then
 * brings it into play and enters it in the relation manager. clearAll drops everything and unhooks
 * the cities and generals that pointed at the camps.
 */
#include "world/CCampManager.h"

#include "common/GameRandom.h"
#include "common/OfficialManager.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/WorldGeneralLinks.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kNeutralLeaderId = 3200;
// Random draws of a new camp's colour or country id before the first free value is taken instead.
constexpr int kMaxValueDraws = 64;

bool holdsRulerOffice(const CCamp* camp)
{
    const CGeneral* leader = camp->getLeader();
    return leader && leader->getOfficial() && leader->getOfficial()->isLeaderOffice();
}

// A value in [first, last] that no listed camp holds: random draws first (bounded), then the first free
// value, and when every value is held the least used one.
template <class Holds, class Draw>
int pickFreeValue(const std::vector<CCamp*>& camps, int first, int last, Holds holds, Draw draw)
{
    auto used = [&](int v) {
        return static_cast<int>(std::count_if(camps.begin(), camps.end(), [&](const CCamp* c) { return holds(c) == v; }));
    };
    // Bounded, because with every value held the draws would never find a free one.
    for (int i = 0; i < kMaxValueDraws; ++i) {
        const int v = draw();
        if (used(v) == 0)
            return v;
    }
    // The strict comparison keeps the lowest value among equals, and a free value, used 0 times,
    // beats every held one.
    int best = first;
    for (int v = first; v <= last; ++v)
        if (used(v) < used(best))
            best = v;
    return best;
}

} // namespace

CCampManager::CCampManager()
{
    // The flag makes CCamp::isValid refuse this camp whatever its other fields say. It lives
    // outside m_camps, so findCampById never returns it.
    m_neutralCamp.m_neutral = true;
    m_neutralCamp.id = -1;
    m_neutralCamp.active = 0;
    m_neutralCamp.color = 0;
    m_neutralCamp.leaderId = kNeutralLeaderId;
    m_neutralCamp.capital = CCityManager::getInstance()->getNullCity();
    installWorldGeneralLinks();
}

CCampManager::~CCampManager() = default;

CCamp* CCampManager::findCampById(int n) const
{
    if (n < 0)
        return nullptr;
    for (const auto& camp : m_camps)
        if (camp->id == n || camp->id == static_cast<long long>(n) + 10000)
            return camp.get();
    return nullptr;
}

int CCampManager::getGameEndState() const
{
    if (!m_playerCamp)
        return 0;
    // Tested before the count of camps, so an inactive player camp gives 1 even when a single camp
    // is left in play.
    if (!m_playerCamp->active)
        return 1;
    return m_campsInPlay.size() == 1 ? 3 : 0;
}

CCamp* CCampManager::createCamp(int id)
{
    // A negative id could never be found again, so the record would sit in the list unreachable.
    if (id < 0)
        return nullptr;
    auto camp = std::make_unique<CCamp>();
    camp->id = id;
    m_camps.push_back(std::move(camp));
    return findCampById(id);
}

void CCampManager::registerCamp(CCamp* camp)
{
    if (!camp || !camp->active)
        return;
    // Special camps get their own list and stay out of m_campsInPlay and the relation manager. Id
    // 1000 itself still counts as an ordinary camp.
    if (camp->id > 1000) {
        m_specialCamps.push_back(camp);
        return;
    }
    m_campsInPlay.push_back(camp);
    CCampRelationManager::getInstance()->addCamp(camp);
}

int CCampManager::nextNewCampId() const
{
    auto taken = [this](int id) {
        return std::any_of(m_camps.begin(), m_camps.end(), [id](const auto& c) { return c->id == id; });
    };
    // One more than the highest id below 1000, so gaps are not filled: ids 0, 1 and 4 give 5.
    int candidate = 0;
    for (const auto& camp : m_camps)
        if (camp->id < 1000 && camp->id >= candidate)
            candidate = camp->id + 1;
    // Ids of 1000 and above are not counted above, so the candidate may already be in use.
    if (!taken(candidate))
        return candidate;
    // Takes the lowest unused id instead; the list is finite, so the loop ends. With 999 and 1000
    // both in use and 0 free, the result is 0.
    for (candidate = 0; taken(candidate); ++candidate) {
    }
    return candidate;
}

int CCampManager::pickCampColour() const
{
    return pickFreeValue(m_campsInPlay, 1, 78, [](const CCamp* c) { return c->color; },
                         [] { return randomRange(1, 79); });
}

int CCampManager::pickCountryIdForNewCamp() const
{
    return pickFreeValue(m_campsInPlay, 0, 63, [](const CCamp* c) { return c->contryid; },
                         [] { return randomBelow(64); });
}

CCamp* CCampManager::createNewCamp(bool addToTurnOrder)
{
    CCamp* camp = createCamp(nextNewCampId());
    // Colour and country are picked before the camp joins m_campsInPlay; otherwise the random
    // colour and zero country from its construction would count as held.
    camp->color = pickCampColour();
    // Set directly, since setCountry would replace the colour just picked with the title's own.
    camp->contryid = pickCountryIdForNewCamp();
    m_campsInPlay.push_back(camp);
    camp->active = 1;
    campMadeInPlay(camp, camp == m_playerCamp, addToTurnOrder);
    CCampRelationManager::getInstance()->addCamp(camp);
    return camp;
}

void CCampManager::listCountryIds(std::vector<std::pair<int, bool>>& list, const CCamp* camp) const
{
    bool taken[64] = {};
    // Only a camp whose leader holds a ruler's office blocks its title. The asking camp is left
    // out, so its own title shows as free unless another ruler has it.
    for (const CCamp* other : m_campsInPlay)
        if (other != camp && holdsRulerOffice(other) && other->contryid >= 0 && other->contryid < 64)
            taken[other->contryid] = true;
    for (int id = 1; id < 64; ++id)
        list.emplace_back(id, !taken[id]);
}

void CCampManager::pickCountryId(CCamp* camp)
{
    std::vector<std::pair<int, bool>> list;
    listCountryIds(list, camp);
    int chosen = camp->contryid;
    // The list starts at title 1, so title 12 is entry 11; the range test comes first to keep the
    // index inside the list.
    const bool keeps = chosen > 0 && chosen < 64 && list[chosen - 1].second;
    if (!keeps) {
        std::vector<int> free;
        for (const auto& entry : list)
            if (entry.second)
                free.push_back(entry.first);
        // With no title free the camp keeps the id it had, even one another ruler holds.
        if (!free.empty())
            chosen = free[randomBelow(static_cast<int>(free.size()))];
    }
    // Also run when the title is kept, which sets the camp's colour to the title's again.
    camp->setCountry(chosen);
}

void CCampManager::setPlayerCamp(int id, bool resetIntel)
{
    // Only camps in play are searched, so an id that is special or not registered leaves no player
    // camp.
    m_playerCamp = nullptr;
    for (CCamp* camp : m_campsInPlay)
        if (camp->id == id) {
            m_playerCamp = camp;
            break;
        }
    if (!resetIntel)
        return;
    CCityManager* cities = CCityManager::getInstance();
    // Without a player camp every city found here drops to 0.
    for (int n = 0; n <= 107; ++n)
        if (CCity* city = cities->findCity(n))
            city->intellige = m_playerCamp && city->getCityOwner() == m_playerCamp ? 4000 : 0;
}

void CCampManager::clearAll()
{
    std::fill(std::begin(inheritorder), std::end(inheritorder), -1);
    lmnpcid = lm = lmbc = lmc = lmy = lmm = -1;
    lfnpcid = lf = lfbc = lfc = lfy = lfm = -1;
    // Filling every byte with 0xFF makes a signed integer field of any width read -1, matching the
    // plain fields above.
    std::memset(&lmr, 0xFF, sizeof lmr);
    std::memset(&lfr, 0xFF, sizeof lfr);
    std::fill(std::begin(m_settings), std::end(m_settings), -1);
    m_playerCamp = nullptr;
    campRecordsDropped();
    // Deletes the camps. Each destructor still calls into its cities, so those must exist at this
    // point; the lists cleared next hold plain pointers to the deleted records.
    m_camps.clear();
    m_campsInPlay.clear();
    m_specialCamps.clear();
    m_officialEnemies.clear();
    m_coalitionMembers.clear();
    unionmonth = -1;
    std::fill(std::begin(calltype), std::end(calltype), 0);
    std::fill(std::begin(calltokenstate), std::end(calltokenstate), -1);
    std::fill(std::begin(yimingzucof), std::end(yimingzucof), 0);
    std::fill(std::begin(yimingzucofon_off), std::end(yimingzucofon_off), 1);
    dlcinfo = 0;
    counters.reset();
    breedingSummary.clear();
    itemsFoundThisMonth.clear();
    // Every city, the special ones included: an owner left on them would point at a deleted camp.
    CCityManager* cities = CCityManager::getInstance();
    for (int n = 1; n <= CCityManager::kMaxCityId; ++n)
        if (CCity* city = cities->findCity(n))
            city->setCamp(nullptr);
    for (auto& general : CGeneralManager::getInstance()->getMadeRecords())
        if (general)
            general->setCamp(nullptr);
}

void CCampManager::refreshRulerOffices()
{
    // setLeader does not touch leaderOffice, so this copy has to be renewed after a leader or his
    // office changes.
    for (CCamp* camp : m_campsInPlay)
        camp->leaderOffice = camp->getLeader() ? camp->getLeader()->getOfficial() : nullptr;
}

void CCampManager::copyCampCities(const CCamp* camp, std::vector<CCity*>& list) const
{
    if (camp)
        list.insert(list.end(), camp->getCities().begin(), camp->getCities().end());
}

bool CCampManager::cityOwnersHaveArmistice(const CCity* a, const CCity* b) const
{
    if (!a || !b || !a->getCityOwner())
        return false;
    const CCamp* ownerA = a->getCityOwner();
    const CCamp* ownerB = b->getCityOwner();
    // Also catches a city b without an owner, since isValid refuses null, as well as neutral and
    // inactive camps.
    if (!CCamp::isValid(ownerA) || !CCamp::isValid(ownerB))
        return false;
    return CCampRelationManager::getInstance()->hasArmistice(ownerA, ownerB);
}

int CCampManager::cityOwnersAllianceState(const CCity* a, const CCity* b) const
{
    // 2 is the answer whenever there are no two valid owners to compare.
    if (!a || !b || !a->getCityOwner())
        return 2;
    const CCamp* ownerA = a->getCityOwner();
    const CCamp* ownerB = b->getCityOwner();
    if (!CCamp::isValid(ownerA) || !CCamp::isValid(ownerB))
        return 2;
    return CCampRelationManager::getInstance()->getAllianceState(ownerA, ownerB);
}

const char* CCampManager::getTechClassIcon(int techClass, int state)
{
    static const char* const kIcons[4][2] = {
        {"elements/a1/public_32_n.png", "elements/a1/public_32_d.png"},
        {"elements/a1/public_30_n.png", "elements/a1/public_30_d.png"},
        {"elements/a1/public_34_n.png", "elements/a1/public_34_d.png"},
        {"elements/a1/public_33_n.png", "elements/a1/public_33_d.png"},
    };
    // An unknown class gives an empty string rather than null, so the result can be used as text
    // without a check.
    if (techClass < 0 || techClass > 3)
        return "";
    return kIcons[techClass][state != 0 ? 1 : 0];
}

int CCampManager::collectRecruitCandidates(std::vector<CGeneral*>& list) const
{
    CCityManager* cities = CCityManager::getInstance();
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    // Three sources are appended in city order: disloyal officers of other camps, free generals,
    // and captives in the player's own cities. The list is not cleared first, and the returned
    // length includes what it already held.
    for (int n = 1; n <= 107; ++n) {
        CCity* city = cities->findCity(n);
        if (!city || !city->isEnabled())
            continue;
        CCamp* owner = city->getCityOwner();
        const bool players = m_playerCamp && owner == m_playerCamp;
        if (!players) {
            // Leaves the whole city out, its free generals included, when the owner's alliance
            // state with the player is 0.
            if (CCamp::isValid(owner) && relations->getAllianceState(owner, m_playerCamp) == 0)
                continue;
            if (city->getIntelLevel() >= 1)
                for (CGeneral* g : city->getOfficerList())
                    if (g->getLoyalty() < 90 && g->getCamp() && g->getCamp()->getLeader() != g &&
                        !g->isAwayOnWork() && g->getHealthState() == 0)
                        list.push_back(g);
        }
        for (CGeneral* g : city->getFreeGeneralList())
            if (g->getConnectionWithPlayer() == 1 && g->getHealthState() != 13)
                list.push_back(g);
        if (players)
            for (CGeneral* g : city->getCaptiveList())
                if (g->getPersonalState() == CGeneral::kCaptiveInCity)
                    list.push_back(g);
    }
    return static_cast<int>(list.size());
}

void CCampManager::clearCallTokens()
{
    // The same reset as in clearAll, but calltype keeps its values.
    std::fill(std::begin(calltokenstate), std::end(calltokenstate), -1);
}
