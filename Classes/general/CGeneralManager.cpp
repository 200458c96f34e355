#include "general/CGeneralManager.h"

#include "common/GameRandom.h"
#include "common/OfficialManager.h"
#include "general/BusyGeneralMarks.h"
#include "general/CGeneral.h"
#include "general/GeneralLinks.h"

#include <memory>

namespace {

constexpr int kPlaceholderId = -1;
// The placeholder is made as the last system unit, so it takes the null city and the neutral camp.
constexpr int kPlaceholderMadeAs = 9999;
constexpr int kFigureheadOffice = 337;
// The table of every record used to be built whole when the manager was made and reset whole with the world:
// each record's work drew its figure's pose twice when made (made, then reset) and twice at each reset. The
// world's clearing scatters the NPCs right after, before the new game is seeded, so the generator is still
// moved on by as many draws: every seeded game replays as it did.
constexpr int kDrawsPerRecordMade = 4;
constexpr int kDrawsPerRecordReset = 2;

} // namespace

CGeneralManager::CGeneralManager() : m_placeholder(std::make_unique<CGeneral>(kPlaceholderMadeAs))
{
    m_placeholder->id = kPlaceholderId;
    m_slots.fill(nullptr);
    m_hall.fill(nullptr);
    skipRandomDraws(kDrawsPerRecordMade * kPoolSize);
}

namespace {

// A record made now reads as one that was made with the manager and cleared with the world: the world's
// clearing leaves every record without a camp, system units included.
void settleBlank(CGeneral& record)
{
    record.camp = nullptr;
}

} // namespace

CGeneral* CGeneralManager::makeRecord(int id)
{
    std::unique_ptr<CGeneral>& record = m_pool[static_cast<std::size_t>(id)];
    if (!record) {
        record = std::make_unique<CGeneral>(id, CGeneral::TMadeOnDemand{});
        settleBlank(*record);
        if (m_createdRangeReset && id >= CGeneral::kFirstCreatedId && id < CGeneral::kFirstSystemId)
            record->clearCreatedValues();
    }
    return record.get();
}

bool CGeneralManager::isRecordMade(int id) const
{
    return id >= 0 && id < kPoolSize && m_pool[static_cast<std::size_t>(id)] != nullptr;
}

CGeneralManager::~CGeneralManager() = default;

CGeneral* CGeneralManager::getPooledGeneral(int index)
{
    return index >= 1 && index < kPoolSize ? makeRecord(index) : nullptr;
}

CGeneral* CGeneralManager::takeFreeCreatedRecord()
{
    for (int i = CGeneral::kFirstCreatedId; i < CGeneral::kFirstSystemId; ++i) {
        if (!m_slots[i]) {
            m_slots[i] = makeRecord(i);
            return m_slots[i];
        }
    }
    return nullptr;
}

void CGeneralManager::resetAllGenerals()
{
    for (int i = 0; i < CGeneral::kFirstSystemId; ++i) {
        m_slots[i] = nullptr;
        CGeneral* record = m_pool[static_cast<std::size_t>(i)].get();
        if (!record) {
            skipRandomDraws(kDrawsPerRecordReset);
            continue;
        }
        if (i < CGeneral::kFirstCreatedId)
            record->reset();
        else
            record->resetCreated();
    }
    m_createdRangeReset = true;
}

void CGeneralManager::clearForNewWorld()
{
    m_slots.fill(nullptr);
    for (int i = 0; i < kPoolSize; ++i) {
        CGeneral* record = m_pool[static_cast<std::size_t>(i)].get();
        if (!record)
            continue;
        // Made again in the same place: nothing of the last campaign stays in it (the values a reset keeps
        // included), and whoever still points at it finds a blank record, never freed memory.
        record->getWork()->destroy();
        std::destroy_at(record);
        std::construct_at(record, i, CGeneral::TMadeOnDemand{});
        settleBlank(*record);
    }
    skipRandomDraws(kDrawsPerRecordReset * kPoolSize);
    busyGeneralMarks().clear();
    dozingGeneralMarks().clear();
    quietDayClock() = QuietDayClock{};
    m_createdRangeReset = false;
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
