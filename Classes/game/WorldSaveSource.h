#pragma once

#include "common/SaveSource.h"

#include <memory>
#include <vector>

// The save writer's view of the running world: the camps in the camp manager's order, the city table, the
// player's configuration and the relation tables. What the world does not know of the campaign (stage, user,
// seed) comes with the info it is made with; the clock and the difficulty are read from the world. Blocks of
// records the world does not hold keep their empty form. Made for one save: camps added or removed
// afterwards are not seen.
class CWorldSaveSource : public ISaveSource {
public:
    explicit CWorldSaveSource(TSaveCampaignInfo info);
    ~CWorldSaveSource() override;

    TSaveCampaignInfo campaign() const override;
    const ISaveCamp* playerCamp() const override;
    std::size_t campCount() const override { return m_camps.size(); }
    const ISaveCamp* camp(std::size_t index) const override;

    bool saveCity(int id, CTextBuffer& buffer) const override;
    bool savePlayerConfig(CTextBuffer& buffer) const override;
    bool saveRelations(CTextBuffer& buffer) const override;

    class Camp;

private:
    TSaveCampaignInfo m_info;
    std::vector<std::unique_ptr<Camp>> m_camps;
    const Camp* m_player = nullptr;
};
