#include "general/CGeneralManager.h"

#include "common/OfficialManager.h"
#include "general/CGeneral.h"
#include "general/GeneralLinks.h"

namespace {

constexpr int kPlaceholderId = -1;
// The placeholder is made as the last system unit, so it takes the null city and the neutral camp.
constexpr int kPlaceholderMadeAs = 9999;
// Ids 10,000..19,998 name the general of id - 9,999.
constexpr int kAliasOffset = CGeneralManager::kPoolSize - 1;
constexpr int kLastAliasId = 2 * CGeneralManager::kPoolSize - 2;
constexpr int kFigureheadOffice = 337;

} // namespace

CGeneralManager* CGeneralManager::getInstance()
{
    static CGeneralManager* instance = new CGeneralManager;
    return instance;
}

CGeneralManager::CGeneralManager() : m_placeholder(std::make_unique<CGeneral>(kPlaceholderMadeAs))
{
    m_placeholder->id = kPlaceholderId;
    for (int i = 0; i < kPoolSize; ++i) {
        m_slots[i] = nullptr;
        m_pool[i] = std::make_unique<CGeneral>(i);
    }
    m_hall.fill(nullptr);
}

CGeneralManager::~CGeneralManager() = default;

CGeneral* CGeneralManager::getGeneral(int id)
{
    if (id < 0 || id > kLastAliasId)
        return nullptr;
    return m_slots[id < kPoolSize ? id : id - kAliasOffset];
}

CGeneral* CGeneralManager::getPooledGeneral(int index)
{
    return index >= 1 && index < kPoolSize ? m_pool[index].get() : nullptr;
}

CGeneral* CGeneralManager::takeFreeCreatedRecord()
{
    for (int i = CGeneral::kFirstCreatedId; i < CGeneral::kFirstSystemId; ++i) {
        if (!m_slots[i]) {
            m_slots[i] = m_pool[i].get();
            return m_slots[i];
        }
    }
    return nullptr;
}

void CGeneralManager::resetAllGenerals()
{
    for (int i = 0; i < CGeneral::kFirstSystemId; ++i) {
        if (i < CGeneral::kFirstCreatedId)
            m_pool[i]->reset();
        else
            m_pool[i]->resetCreated();
        m_slots[i] = nullptr;
    }
}

CGeneral* CGeneralManager::findIdleCarrier()
{
    for (int i = kFirstCarrierId; i <= kLastCarrierId; ++i)
        if (m_slots[i] && !m_slots[i]->isBusy())
            return m_slots[i];
    return nullptr;
}

CGeneral* findRefugeeCarrier(CGeneralManager* manager)
{
    return manager ? manager->findIdleCarrier() : nullptr;
}

bool CGeneralManager::isFigureheadPlaced()
{
    const CGeneral* figurehead = getFigureheadGeneral();
    const CCity* city = figurehead ? figurehead->getCity() : nullptr;
    return city && generalLinks().cityId(city) != 0 && generalLinks().isCityEnabled(city);
}

bool CGeneralManager::isFigureheadUnplaced()
{
    return generalLinks().playerCamp() && !isFigureheadPlaced();
}

bool CGeneralManager::isFigureheadUnavailable()
{
    if (isFigureheadUnplaced())
        return true;
    CCamp* player = generalLinks().playerCamp();
    const CGeneral* leader = player ? generalLinks().leaderOf(player) : nullptr;
    const COfficial* office = leader ? leader->getOfficial() : nullptr;
    return office && office->ID == kFigureheadOffice;
}

bool CGeneralManager::isFigureheadOutsideCity()
{
    return !isFigureheadPlaced();
}

void CGeneralManager::clearRosterSlots()
{
    for (int i = kFirstRosterId; i <= kLastRosterId; ++i)
        m_slots[i] = nullptr;
}
