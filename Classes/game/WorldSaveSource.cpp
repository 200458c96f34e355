/*
 * Wraps the live camp, leader and city records in small read-only adapters, so that the save
 * writer can walk the world without knowing its classes. The constructor builds one adapter for
 * each camp and remembers which of them is the player's; the queries then hand out pointers that
 * this object still owns. Names, ids and figures are read from the records when asked for, not
 * copied at construction. The block writers pass the buffer on to the record or manager that owns
 * the data.
 */
#include "game/WorldSaveSource.h"

#include "common/LanguageManager.h"
#include "common/TextBuffer.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <utility>

namespace {

class City final : public ISaveCity {
public:
    explicit City(const CCity* city) : m_city(city) {}
    std::string name() const override
    {
        char text[256];
        return m_city->formatName(text, sizeof text);
    }

private:
    const CCity* m_city;
};

class Leader final : public ISaveLeader {
public:
    explicit Leader(const CGeneral* general) : m_general(general), m_city(general->getCity()) {}
    int portraitIcon() const override { return m_general->icon; }
    std::string surname() const override { return textOf(m_general->strsurname); }
    std::string givenName() const override { return textOf(m_general->strname); }
    // Validity is asked of the general's present city, while the adapter returned wraps the city
    // he had at construction. A general without a valid city gives null.
    const ISaveCity* city() const override { return CCity::isValid(m_general->getCity()) ? &m_city : nullptr; }

private:
    static std::string textOf(const std::string& key)
    {
        const char* text = CLanguageManager::getInstance()->getTextForKey(key.c_str());
        return text ? text : "";
    }

    const CGeneral* m_general;
    City m_city;
};

} // namespace

class CWorldSaveSource::Camp final : public ISaveCamp {
public:
    explicit Camp(const CCamp* camp) : m_camp(camp)
    {
        // A camp without a leader keeps a null adapter, which leader() passes on to the writer.
        if (camp->getLeader())
            m_leader = std::make_unique<Leader>(camp->getLeader());
    }
    int id() const override { return m_camp->id; }
    int colour() const override { return m_camp->color; }
    int rulerCountryId() const override { return m_camp->getCountryId(); }
    const ISaveLeader* leader() const override { return m_leader.get(); }
    bool save(CTextBuffer& buffer) const override
    {
        m_camp->save(buffer);
        return true;
    }

private:
    const CCamp* m_camp;
    // Held by its interface: the class is this file's own, the camp record is the header's.
    std::unique_ptr<ISaveLeader> m_leader;
};

CWorldSaveSource::CWorldSaveSource(TSaveCampaignInfo info) : m_info(std::move(info))
{
    CCampManager* camps = CCampManager::getInstance();
    for (const auto& camp : camps->getCamps()) {
        m_camps.push_back(std::make_unique<Camp>(camp.get()));
        // The pointer stays good while the vector grows, since the adapters live on the heap and
        // only their owning pointers move. It stays null when no camp is the player's.
        if (camp.get() == camps->getPlayerCamp())
            m_player = m_camps.back().get();
    }
}

CWorldSaveSource::~CWorldSaveSource() = default;

TSaveCampaignInfo CWorldSaveSource::campaign() const
{
    // Works on a copy, so the stored info keeps what the caller gave and a later call reads the
    // clock anew.
    TSaveCampaignInfo info = m_info;
    const TCampaignInPlay& calendar = campaignInPlay();
    info.year = calendar.year;
    info.month = calendar.month;
    info.startYear = calendar.campaignStartYear;
    info.startMonth = calendar.campaignStartMonth;
    info.difficulty = CCampManager::getInstance()->getAllDifficulty();
    return info;
}

const ISaveCamp* CWorldSaveSource::playerCamp() const
{
    return m_player;
}

const ISaveCamp* CWorldSaveSource::camp(std::size_t index) const
{
    return index < m_camps.size() ? m_camps[index].get() : nullptr;
}

bool CWorldSaveSource::saveCity(int id, CTextBuffer& buffer) const
{
    // The extra cities sit apart from the base table, so the lookup is by id rather than by position.
    CCity* city = CCityManager::getInstance()->findCity(id);
    // An id without a city of its own writes nothing and still counts as success, so a gap in the
    // ids does not stop the save.
    if (city && city->getId() == id)
        city->save(buffer);
    return true;
}

bool CWorldSaveSource::savePlayerConfig(CTextBuffer& buffer) const
{
    CCampManager::getInstance()->savePlayerConfig(buffer);
    return true;
}

bool CWorldSaveSource::saveRelations(CTextBuffer& buffer) const
{
    CCampRelationManager::getInstance()->save(buffer);
    return true;
}
