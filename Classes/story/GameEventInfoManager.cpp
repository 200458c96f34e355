/*
 * Keeps the campaign's history in one shared object: a list of dated events and two fixed arrays
 * of values. addEvent() packs game events into records, the save functions write and read those
 * records as XML, and formatEvent() turns a record into display text. The meaning of the three
 * parameters depends on the kind, so addEvent(), its callers and formatEvent() must agree on it.
 * Reading a save appends to the list, so replacing a history needs clear() first.
 */
#include "story/GameEventInfoManager.h"

#include "common/CountryNameText.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "story/CommaNumbers.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <string>

namespace {

// Writes the values as one comma-separated element, the form readValues() takes back: 1, 2 and 3
// become "1,2,3" with no comma at the end.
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

// A missing element or a short list leaves the remaining values as they were, so they are 0 only
// if the array was cleared before.
template <std::size_t N> void readValues(const CXMLNode& element, std::array<int, N>& values)
{
    if (element)
        readCommaNumbers(element.text(), values.data(), N);
}

enum EventKind : int {
    kCampsTreatyKind = 1,
    kCampFallenKind = 4,
    kDebutKind = 5,
    kRulerOfficeKind = 7,
    kProclaimedKind = 8,
    kCampDestroyedKind = 10,
};

constexpr int kCampsText = 8202;
constexpr int kCampFallenText = 8205;
constexpr int kRulerOfficeText = 71732;
constexpr int kProclaimedText = 71734;
constexpr int kCountryNameSize = 128;

std::string generalName(int id)
{
    const CGeneral* general = id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
    char name[256];
    return general ? general->getFullName(name, sizeof name) : "???";
}

std::string campName(int id)
{
    const CCamp* camp = CCampManager::getInstance()->findCampById(id);
    char name[256];
    return camp ? camp->getName(name, sizeof name) : "???";
}

std::string countryName(int title)
{
    char name[kCountryNameSize];
    name[0] = '\0';
    const char* text = getCountryNameText(title, name, sizeof name);
    // The cut to 127 bytes applies to the returned text, whether or not it lies in the local
    // buffer.
    return std::string(text).substr(0, kCountryNameSize - 1);
}

// The destroyer of a camp: his ruler title when he holds one, else his name.
std::string destroyerName(const GameEventInfo& e)
{
    // Undoes the packing in addEvent(): 3012 is rank 3 with country 12. A packed 0, or a rank of
    // 0, falls through to the general's name.
    const int rank = e.parame2 / 1000;
    const int country = e.parame2 % 1000;
    if (rank > 0 && country != 0) {
        char title[512];
        return formatCountryTitle(country, rank, title, sizeof title);
    }
    return generalName(e.parame0);
}

template <class... Names> char* formatDated(char* out, const GameEventInfo& e, int textId, const Names&... names)
{
    const char* format = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(textId));
    // Shifting as unsigned keeps a high year from being read as negative. Date 12451843 is 190 *
    // 65536 + 3, so year 190 and month 3.
    const unsigned year = static_cast<unsigned>(e.date) >> 16;
    const int month = e.date & 0xFFFF;
    return formatText(out, GameEventInfoManager::kFormatSize, format, year, month, names...);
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

void GameEventInfoManager::addEvent(GameEventSubject subject, int kind, int year, int month, int parame0,
                                    int parame1, int parame2)
{
    if (kind < 2 || kind > 10 || kind == kCampFallenKind)
        return;
    if (kind == kDebutKind) {
        if (!subject.general || subject.general->record != 0)
            return;
        // The mark lives on the general and not in the list, so clear() does not reset it. Nothing
        // below rejects the event any more, so a general marked here has his debut recorded.
        subject.general->record = 1;
    }
    if (kind == kCampDestroyedKind) {
        // Without a camp, or without its leader or country, the matching parameter becomes 0.
        // parame1 stays as the caller passed it; formatEvent() reads it as the id of the destroyed
        // camp.
        const CGeneral* leader = subject.camp ? subject.camp->getLeader() : nullptr;
        parame0 = leader ? leader->getId() : 0;
        int rank = 0;
        const int country = subject.camp ? subject.camp->getCountryRank(&rank) : 0;
        parame2 = country != 0 ? rank * 1000 + country : 0;
    }
    // The month must fit the low 16 bits, or it would spill into the year.
    const int date = static_cast<int>((static_cast<unsigned>(year) << 16) | static_cast<unsigned>(month));
    events.push_back(GameEventInfo{kind, date, parame0, parame1, parame2});
}

char* GameEventInfoManager::formatEvent(const GameEventInfo& e, char* out)
{
    // Emptied first, so the paths below that return out unformatted hand back an empty text.
    out[0] = '\0';
    switch (e.kind) {
    case kCampsTreatyKind:
        return formatDated(out, e, kCampsText, campName(e.parame0), campName(e.parame1));
    case kCampFallenKind:
        return formatDated(out, e, kCampFallenText, campName(e.parame0));
    case kRulerOfficeKind:
        // parame1 picks between two neighbouring texts: 71733 when it is 1, otherwise 71732.
        return formatDated(out, e, e.parame1 == 1 ? kRulerOfficeText + 1 : kRulerOfficeText,
                           generalName(e.parame0), countryName(e.parame2));
    case kProclaimedKind:
        // parame1 is added to the text id, so only 0..2 may pass, giving 71734 to 71736. A loaded
        // record can hold any number here.
        if (e.parame1 < 0 || e.parame1 > 2)
            return out;
        return formatDated(out, e, kProclaimedText + e.parame1, generalName(e.parame0), countryName(e.parame2));
    case kCampDestroyedKind:
        return formatDated(out, e, kCampsText, destroyerName(e), campName(e.parame1));
    default:
        return out;
    }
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
    // The events go straight into the list and not through addEvent(), which would drop kinds 1
    // and 4, filter debuts and overwrite the parameters of kind 10.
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
