#pragma once

#include "game/CampaignSaveSource.h"
#include "common/SaveGame.h"
#include "common/OfficialManager.h"
#include "common/TextBuffer.h"

#include <gtest/gtest.h>

#include <string>

// The campaign's save source with a fixed save time, so two saves of the same game are the same text.
class StampedSource : public CCampaignSaveSource {
public:
    TSaveTime localTime() const override { return TSaveTime{26, 3, 9, 12, 0, 0}; }
};

// The save text (slot 1) of the game in play, written from that source.
inline std::string saveTextFrom(const CCampaignSaveSource& source)
{
    CTextBuffer buffer;
    EXPECT_EQ(buildSaveText(buffer, source, 1), 0);
    return std::string(buffer.data(), buffer.size());
}

// The save text of the game in play at the fixed save time.
inline std::string stampedSaveText()
{
    return saveTextFrom(StampedSource());
}

// The office record of that id, or null.
inline COfficial* officeWithId(int id)
{
    COfficialManager* offices = COfficialManager::getInstance();
    for (int i = 0; i < offices->count(); ++i)
        if (offices->getOfficial(i)->ID == id)
            return offices->getOfficial(i);
    return nullptr;
}
