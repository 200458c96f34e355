/*
 * Supplies the local time stamp of a save and the default blocks of ISaveSource. A source that
 * does not override one of these hooks still gets an opening and closing tag written, and the hook
 * reports success, so its save step does not fail.
 */
#include "common/SaveSource.h"

#include "common/TextBuffer.h"
#include "platform/Platform.h"

namespace {

bool appendEmptyBlock(CTextBuffer& buffer, const char* emptyBlock)
{
    buffer.appendText(emptyBlock);
    return true;
}

} // namespace

TSaveTime getLocalSaveTime()
{
    // The clock is read once, so all six fields belong to the same moment. The year is kept as an
    // offset: 2031 becomes 31.
    platform::LocalTime now = platform::localTime();
    return TSaveTime{now.year - 2000, now.month, now.day, now.hour, now.minute, now.second};
}

bool ISaveSource::saveItems(CTextBuffer& buffer) const
{
    return appendEmptyBlock(buffer, "<gameiteminfo>\n</gameiteminfo>\n");
}

bool ISaveSource::saveNewItems(CTextBuffer& buffer) const
{
    return appendEmptyBlock(buffer, "<newgameiteminfo>\n</newgameiteminfo>\n");
}

bool ISaveSource::saveMissions(CTextBuffer& buffer) const
{
    return appendEmptyBlock(buffer, "<missioninfo>\n</missioninfo>\n");
}

bool ISaveSource::saveNpcTasks(CTextBuffer& buffer) const
{
    return appendEmptyBlock(buffer, "<npctaskinfo>\n</npctaskinfo>\n");
}

bool ISaveSource::saveNpcs(CTextBuffer& buffer) const
{
    return appendEmptyBlock(buffer, "<npcinfo>\n</npcinfo>\n");
}

bool ISaveSource::saveEvents(CTextBuffer& buffer) const
{
    return appendEmptyBlock(buffer, "<eventinfo>\n</eventinfo>\n");
}

bool ISaveSource::savePlayerConfig(CTextBuffer& buffer) const
{
    return appendEmptyBlock(buffer, "<playerconfiginfo>\n</playerconfiginfo>\n");
}

bool ISaveSource::saveRelations(CTextBuffer& buffer) const
{
    // One hook writes two blocks, so an override has to append both, relations before armistices.
    return appendEmptyBlock(buffer, "<camprelationship>\n</camprelationship>\n<camparmistice>\n</camparmistice>\n");
}

bool ISaveSource::saveLfgSkills(CTextBuffer& buffer) const
{
    return appendEmptyBlock(buffer, "<lfg_skillinfo>\n</lfg_skillinfo>\n");
}
