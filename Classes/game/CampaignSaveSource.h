#pragma once

#include "game/WorldSaveSource.h"

// The whole campaign for the save writer: the world's records, and besides them the item instances, the
// generals in play, the works under way, the missions, NPC tasks, NPCs and event history, the hall and the
// achievement file, with the campaign's stage, seed and flags.
class CCampaignSaveSource : public CWorldSaveSource {
public:
    CCampaignSaveSource();

    bool saveItems(CTextBuffer& buffer) const override;
    bool saveNewItems(CTextBuffer& buffer) const override;
    bool saveGeneral(int id, CTextBuffer& buffer) const override;
    bool saveWork(int generalId, CTextBuffer& buffer) const override;
    bool saveMissions(CTextBuffer& buffer) const override;
    bool saveNpcTasks(CTextBuffer& buffer) const override;
    bool saveNpcs(CTextBuffer& buffer) const override;
    bool saveEvents(CTextBuffer& buffer) const override;
    bool saveLfgSkills(CTextBuffer& buffer) const override;
    void saveAchievements() const override;
    void saveLfgFile() const override;
};

// What the save header records of the campaign in play: the clock, the start, the difficulty, the seed, the
// stage and the achievements flag.
TSaveCampaignInfo campaignSaveInfo();
