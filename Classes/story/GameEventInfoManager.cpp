#include "story/GameEventInfoManager.h"

#include "common/FormatText.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "story/CommaNumbers.h"

#include <string>

namespace {

template <std::size_t N> void appendValues(CTextBuffer& buffer, const char* name, const std::array<int, N>& values)
{
    std::string line = std::string("   <") + name + ">";
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            line += ',';
        line += std::to_string(values[i]);
    }
    line += std::string("</") + name + ">\n";
    buffer.appendText(line.c_str());
}

template <std::size_t N> void readValues(const CXMLNode& element, std::array<int, N>& values)
{
    if (element)
        readCommaNumbers(element.text(), values.data(), N);
}

} // namespace

GameEventInfoManager* GameEventInfoManager::getInstance()
{
    static GameEventInfoManager instance;
    return &instance;
}

void GameEventInfoManager::clear()
{
    events.clear();
    stateinfo.fill(0);
    areainfo.fill(0);
}

void GameEventInfoManager::addEvent(int kind, int year, int month, int parame0, int parame1, int parame2)
{
    events.push_back(GameEventInfo{kind, (year << 16) | month, parame0, parame1, parame2});
}

void writeEventInfo(CTextBuffer& buffer)
{
    const GameEventInfoManager* history = GameEventInfoManager::getInstance();
    buffer.appendText("<eventinfo>\n");
    appendValues(buffer, "stateinfo", history->stateinfo);
    appendValues(buffer, "areainfo", history->areainfo);
    char line[1024];
    for (const GameEventInfo& e : history->events) {
        formatText(line, sizeof line, "   <event type=\"%d\"date=\"%d\"parame0=\"%d\"parame1=\"%d\"parame2=\"%d\"/>\n",
                   e.kind, e.date, e.parame0, e.parame1, e.parame2);
        buffer.appendText(line);
    }
    buffer.appendText("</eventinfo>\n");
}

int readEventInfo(const CXMLNode& element)
{
    if (!element)
        return 0;
    GameEventInfoManager* history = GameEventInfoManager::getInstance();
    readValues(element.firstChild("stateinfo"), history->stateinfo);
    readValues(element.firstChild("areainfo"), history->areainfo);
    // Every element from the first event on is an event, whatever its name.
    for (CXMLNode e = element.firstChild("event"); e; e = e.nextSibling())
        history->events.push_back(GameEventInfo{textToInt(e.attribute("type")), textToInt(e.attribute("date")),
                                                textToInt(e.attribute("parame0")), textToInt(e.attribute("parame1")),
                                                textToInt(e.attribute("parame2"))});
    return 0;
}
