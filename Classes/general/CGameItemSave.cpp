/*
 * Writes an item as a gameitem XML element and fills an item back from one. saveItem and loadItem
 * handle the plain form; saveNewItem and loadNewItem handle the form that also carries the item's
 * own name, description and class. Both forms share the effect, ability and skill lists, written
 * by appendValues and parsed by readValues. Each loader ends in boundReadNumbers, which limits
 * level, equiplevel and the effect and ability values. An attribute renamed in a saver has to be
 * renamed in its loader too.
 */
#include "general/CGameItem.h"

#include "common/DebugLog.h"
#include "common/FormatText.h"
#include "common/SaveBounds.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "common/XmlEscape.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

// The numbers a "%d,%d,..." pattern would take from the text, as many as it gives before a mismatch.
int scanIntList(const char* text, int* out, int count)
{
    // Null counts as empty text: the first strtol finds no digits and the call returns 0 with out
    // untouched.
    const char* p = text ? text : "";
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            if (*p != ',')
                return k;
            ++p;
        }
        char* end = nullptr;
        errno = 0;
        long v = std::strtol(p, &end, 10);
        // No number at this place, as after the first comma of "7,,9": the call returns 1, out[0]
        // holds 7 and the later entries keep their old values.
        if (end == p)
            return k;
        // A long may be wider than an int, so 3000000000 is stored as INT_MAX instead of wrapping
        // to a negative number.
        out[k] = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
        p = end;
    }
    return count;
}

// An own text made safe for an attribute value; the XML reader gives back exactly the original.
std::string escapeAttribute(const std::string& text)
{
    return escapeXmlText(text);
}

template <class... Args> void appendLine(CTextBuffer& out, const char* format, const Args&... args)
{
    // The callers pass only ints, at most 11 characters each, so a line of eight values needs 95
    // characters plus its tags. Texts of free length go to appendText directly.
    char line[1024];
    out.appendText(formatText(line, sizeof line, format, args...));
}

// Also closes the gameitem element, so a saver calls it last, after its opening tag is complete.
void appendValues(CTextBuffer& out, const CGameItem& item)
{
    const int* e = item.effect;
    const int* a = item.ability;
    const int* s = item.skill;
    appendLine(out, "       <effect>%d,%d,%d,%d,%d,%d,%d,%d</effect>\n", e[0], e[1], e[2], e[3], e[4], e[5], e[6],
               e[7]);
    appendLine(out, "       <ability>%d,%d,%d,%d,%d,%d,%d,%d</ability>\n", a[0], a[1], a[2], a[3], a[4], a[5], a[6],
               a[7]);
    appendLine(out, "       <skill>%d,%d,%d,%d</skill>\n", s[0], s[1], s[2], s[3]);
    out.appendText("   </gameitem>\n");
}

// The counts scanIntList returns are ignored: a short or absent list overwrites just the leading
// entries, and the rest stay as they were in the item.
void readValues(const CXMLNode& element, CGameItem& item)
{
    scanIntList(element.childText("effect"), item.effect, 8);
    scanIntList(element.childText("ability"), item.ability, 8);
    scanIntList(element.childText("skill"), item.skill, 4);
}

std::string attributeText(const CXMLNode& element, const char* name)
{
    const char* value = element.attribute(name);
    return value ? value : "";
}

} // namespace

void CGameItem::saveItem(CTextBuffer& out) const
{
    appendLine(out,
               "   <gameitem id=\"%d\"frontid=\"%d\"modeid=\"%d\"level=\"%d\"cost=\"%d\"price=\"%d\"unique=\"%d\""
               "horsetype=\"%d\"equiplevel=\"%d\">\n",
               id, frontid, modeid, level, cost, price, unique ? 1 : 0, horsetype, equiplevel);
    appendValues(out, *this);
}

void CGameItem::loadItem(const CXMLNode& element)
{
    id = element.attributeInt("id", 0);
    frontid = element.attributeInt("frontid", 0);
    modeid = element.attributeInt("modeid", 0);
    level = element.attributeInt("level", 0);
    cost = std::clamp(element.attributeInt("cost", 0), 0, kMaxPrice);
    price = std::clamp(element.attributeInt("price", 0), 0, kMaxPrice);
    unique = element.attributeInt("unique", 0);
    // The default is the present value, so an element without equiplevel leaves it alone;
    // horsetype below is likewise touched only when the attribute exists.
    equiplevel = element.attributeInt("equiplevel", equiplevel);
    if (element.attribute("horsetype")) {
        horsetype = element.attributeInt("horsetype", 0);
        if (horsetype < 0 || horsetype > 2) {
            debugLog("m_nHorseType error! %d", horsetype);
            horsetype = 0;
        }
    }
    readValues(element, *this);
    boundReadNumbers("save");
}

void CGameItem::boundReadNumbers(const char* source)
{
    // Copies id when the lambda is made, so a loader has to read id before it calls
    // boundReadNumbers.
    auto bound = [source, itemId = id](const char* name, int& value, int low, int high) {
        boundRead(source, "game item", itemId, name, value, low, high);
    };
    bound("level", level, -1, kMaxLevel);
    bound("equiplevel", equiplevel, 0, kMaxStars);
    // Only the second half of each list is bounded, where the values lie. The kinds in the first
    // half pass as read; effectText shows "---" for a kind it does not know.
    for (int row = 0; row < kRows; ++row) {
        bound("effect", effect[kRows + row], -kMaxValue, kMaxValue);
        bound("ability", ability[kRows + row], -kMaxValue, kMaxValue);
    }
}

void CGameItem::saveNewItem(CTextBuffer& out) const
{
    // The own texts go between the numbers unbounded: a long name is kept whole.
    appendLine(out,
               "   <gameitem id=\"%d\"frontid=\"%d\"modeid=\"%d\"level=\"%d\"cost=\"%d\"price=\"%d\"unique=\"%d\""
               "isnew=\"%d\"icon=\"%d\"newclass=\"%d\"class=\"%d\"etype=\"%d\"namestr=\"",
               id, frontid, modeid, level, cost, price, unique ? 1 : 0, isnew, icon, newclass, itemclass, etype);
    // The opening line above ends inside the quotes of namestr. Escaping keeps a quote in the name
    // from ending the attribute early.
    out.appendText(escapeAttribute(namestr).c_str());
    out.appendText("\"descstr=\"");
    out.appendText(escapeAttribute(descstr).c_str());
    appendLine(out, "\"liliancount=\"%d\"uitype=\"%d\"liliantasktype=\"%d\"liliangeneral=\"%d\">\n", liliancount,
               uitype, liliantasktype, liliangeneral);
    appendValues(out, *this);
}

void CGameItem::loadNewItem(const CXMLNode& element)
{
    // Ties each attribute to its field. A new number needs an entry here and a place in
    // saveNewItem's format; horsetype and equiplevel are in neither, so this form leaves them
    // unchanged.
    static constexpr std::pair<const char*, int CGameItem::*> kNumbers[] = {
        {"id", &CGameItem::id},
        {"frontid", &CGameItem::frontid},
        {"modeid", &CGameItem::modeid},
        {"level", &CGameItem::level},
        {"cost", &CGameItem::cost},
        {"price", &CGameItem::price},
        {"unique", &CGameItem::unique},
        {"isnew", &CGameItem::isnew},
        {"icon", &CGameItem::icon},
        {"newclass", &CGameItem::newclass},
        {"class", &CGameItem::itemclass},
        {"etype", &CGameItem::etype},
        {"liliancount", &CGameItem::liliancount},
        {"uitype", &CGameItem::uitype},
        {"liliantasktype", &CGameItem::liliantasktype},
        {"liliangeneral", &CGameItem::liliangeneral},
    };
    for (const auto& [name, field] : kNumbers)
        this->*field = element.attributeInt(name, 0);
    // Clamped after the loop has stored the raw numbers: a cost of -5 becomes 0.
    cost = std::clamp(cost, 0, kMaxPrice);
    price = std::clamp(price, 0, kMaxPrice);
    namestr = attributeText(element, "namestr");
    descstr = attributeText(element, "descstr");
    readValues(element, *this);
    boundReadNumbers("save");
}
