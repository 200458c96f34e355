/*
 * Keeps the player's item templates by id, reads them from an XML list and writes them back.
 * Reading goes from the file to its text and then element by element, each row being built on a
 * copy and stored only when it is accepted. Reading does not empty the table first, so rows are
 * laid over the entries already there. Saving builds the whole text in memory before the file is
 * written. The editor's callers share one table through newItemTable.
 */
#include "editor/NewItemList.h"

#include "common/DebugLog.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "common/XmlEscape.h"
#include "platform/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Both ends are inclusive.
struct TBound {
    int low;
    int high;
};

// The log gets each problem; the list is filled only for a caller that passed one.
void report(std::vector<TItemListProblem>* problems, const std::string& file, int line, const std::string& reason)
{
    debugLog("%s:%d: %s", file.c_str(), line, reason.c_str());
    if (problems)
        problems->push_back({file, line, reason});
}

// A "%d,%d,%d,%d" scan: the slots after the first mismatch keep their values; the numbers it takes are held
// inside the bound.
void scanList(const char* text, int (&slots)[CGameItem::kRows], TBound bound)
{
    // Without the child element the slots keep what the item began with: blank values or those of
    // the earlier entry.
    if (!text)
        return;
    const char* p = text;
    for (int k = 0; k < CGameItem::kRows; ++k) {
        if (k > 0) {
            // For "3,x,5,7" slot 0 becomes 3, the comma is taken, and the scan ends at x with the
            // other slots untouched. A space after a comma is accepted because strtoll skips it,
            // but one before a comma ends the scan here.
            if (*p != ',')
                return;
            ++p;
        }
        char* end = nullptr;
        errno = 0;
        long long v = std::strtoll(p, &end, 10);
        if (end == p)
            return;
        // A number too long for strtoll comes back as the largest or smallest long long, so it too
        // lands on an end of the bound.
        slots[k] = static_cast<int>(std::clamp<long long>(v, bound.low, bound.high));
        p = end;
    }
}

// One numeric attribute: missing gives 0, a number past the bound its nearest end; false for text that is no
// number, which refuses the row.
bool readNumber(const CXMLNode& element, const char* name, TBound bound, int& out, std::string& why)
{
    const char* text = element.attribute(name);
    if (!text) {
        out = std::clamp(0, bound.low, bound.high);
        return true;
    }
    int value = 0;
    if (readCheckedInt(text, value) == NumberRead::kNotANumber) {
        why = std::string("attribute ") + name + " is not a whole number";
        return false;
    }
    out = std::clamp(value, bound.low, bound.high);
    return true;
}

// Fills item from one element; false (item then half filled, the caller drops it) when the row is refused.
bool readTemplate(const CXMLNode& element, TItemTemplate& item, std::string& why)
{
    using T = CNewItemTable;
    const char* name = element.attribute("name");
    // A missing attribute overwrites: name and desc become empty and the numbers 0, even for an
    // item begun from an earlier entry. Only the child lists below keep old values when missing.
    item.namestr = name ? name : "";
    const char* desc = element.attribute("desc");
    item.descstr = desc ? desc : "";
    struct TField {
        const char* name;
        int* target;
        TBound bound;
    };
    // The low ends are 0, so a level, price or cost of -1 in the file is read as 0.
    const TField fields[] = {
        {"level", &item.level, {0, T::kMaxLevel}},
        {"newtype", &item.newclass, {0, T::kMaxNewType}},
        {"classtype", &item.itemClass, {0, T::kMaxClass}},
        {"smalltype", &item.type, {0, T::kMaxSmallType}},
        {"price", &item.price, {0, T::kMaxPrice}},
        {"cost", &item.cost, {0, T::kMaxPrice}},
        {"icon", &item.icon, {0, T::kMaxIcon}},
        {"unique", &item.unique, {0, 1}},
    };
    for (const TField& f : fields)
        if (!readNumber(element, f.name, f.bound, *f.target, why))
            return false;
    scanList(element.childText("ability"), item.abilityId, {-1, T::kMaxAbility});
    scanList(element.childText("abilityv"), item.abilityValue, {-1, T::kMaxAbilityValue});
    scanList(element.childText("skill"), item.skillId, {-1, T::kMaxSkill});
    scanList(element.childText("effect"), item.effectKind, {0, T::kMaxEffect});
    scanList(element.childText("effectv"), item.effectValue, {-1, T::kMaxEffectValue});
    return true;
}

// The element's id: missing reads 0; text that is no number or a negative id refuses the row.
bool readId(const CXMLNode& element, int& id, std::string& why)
{
    const char* text = element.attribute("id");
    id = 0;
    if (!text)
        return true;
    if (readCheckedInt(text, id) == NumberRead::kNotANumber) {
        why = "attribute id is not a whole number";
        return false;
    }
    // A negative id is refused rather than raised to 0, which would lay the row over the template
    // with id 0.
    if (id < 0) {
        why = "attribute id is below 0";
        return false;
    }
    return true;
}

void appendList(std::string& out, const char* tag, const int (&slots)[CGameItem::kRows])
{
    // Four ints of at most 11 characters, three commas and the terminator need 48 bytes.
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%d,%d,%d,%d", slots[0], slots[1], slots[2], slots[3]);
    out += std::string(" <") + tag + ">" + numbers + "</" + tag + ">\n";
}

} // namespace

TItemTemplate blankItemTemplate()
{
    TItemTemplate item;
    // No real id yet: addNewItem and the reader each set one before storing the item.
    item.id = -1;
    item.level = -1;
    item.cost = -1;
    item.price = -1;
    item.unique = 1;
    resetItemBonuses(item);
    return item;
}

void resetItemBonuses(TItemTemplate& item)
{
    for (int k = 0; k < CGameItem::kRows; ++k) {
        // An empty effect row has kind 0, whereas an empty ability or skill has id -1. These match
        // the low ends scanList is given for the same lists.
        item.effectKind[k] = 0;
        item.effectValue[k] = -1;
        item.abilityId[k] = -1;
        item.abilityValue[k] = -1;
        item.skillId[k] = -1;
    }
}

int itemClassOfSmallType(int smallType)
{
    // Small type 18 gives class 2 and 19 gives class 3. Numbers in the gaps, such as 11, 21 or 28,
    // fall through to 0.
    switch (smallType) {
    case 1: case 2: case 3: case 4:
        return 1;
    case 5: case 6: case 7: case 8: case 9: case 10:
    case 12: case 13: case 14: case 15: case 16: case 17: case 18:
        return 2;
    case 19:
        return 3;
    case 20: case 22: case 23: case 24: case 25: case 26: case 27:
        return 4;
    case 30: case 43:
        return 6;
    case 34: case 38:
        return 7;
    case 35:
        return 8;
    case 40: case 41:
        return 9;
    default:
        return 0;
    }
}

int CNewItemTable::readNewItems(const std::string& path, std::vector<TItemListProblem>* problems)
{
    // No file is a normal start with no templates added, so it counts as success. Only a text that
    // does not parse gives 0; refused rows do not.
    if (!fileExists(path))
        return 1;
    std::string text;
    if (readWholeFile(path, text) != 0)
        return 1; // an empty file holds no template
    if (readNewItemsText(text, path, problems))
        return 1;
    // Kept aside, so that the next save writes a fresh file without losing what the player can still mend.
    const std::string aside = path + ".bad";
    // Moving the file away also means that the next read finds nothing at the path and succeeds.
    // If the rename fails, the result is still 0 and the file stays where it was.
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        debugLog("%s: unreadable, kept as %s", path.c_str(), aside.c_str());
    else
        debugLog("%s: unreadable and cannot be kept as %s: %s", path.c_str(), aside.c_str(), std::strerror(errno));
    return 0;
}

int CNewItemTable::readNewItemsText(const std::string& text, const std::string& source,
                                    std::vector<TItemListProblem>* problems)
{
    CXMLDocment document(text.c_str(), 0, source.c_str());
    if (!document.loaded()) {
        report(problems, source, document.errorLine(), "not an XML text: " + document.errorReason());
        return 0;
    }
    CXMLNode root = document.firstElement("newiteminfo");
    // A document without this root adds nothing and is still no error.
    if (!root)
        return 1;
    // The walk starts at the first newitem but then takes each sibling whatever its name, which is
    // why the name is tested inside.
    for (CXMLNode element = root.firstChild("newitem"); element; element = element.nextSibling()) {
        std::string why;
        int id = 0;
        if (std::strcmp(element.name(), "newitem") != 0) {
            why = std::string("element ") + element.name() + " is not a newitem";
        } else if (readId(element, id, why)) {
            auto found = _items.find(id);
            // Work is done on a copy, so a row refused halfway leaves the stored entry as it was.
            // When two rows share an id, the second is laid over the first.
            TItemTemplate item = found != _items.end() ? found->second : blankItemTemplate();
            item.id = id;
            if (readTemplate(element, item, why)) {
                _items[id] = item;
                continue;
            }
        }
        // A refused row is reported and the walk goes on, so one bad row does not cost the rest.
        report(problems, source, element.line(), "row refused: " + why);
    }
    return 1;
}

std::string CNewItemTable::newItemsText() const
{
    // Grown as needed: a line cut at a fixed size would cut a long description's start tag and leave a file
    // that no longer parses.
    std::string out = "<newiteminfo>\n";
    // Holds only the fixed text and the numbers: eight ints of at most 11 characters and their
    // attribute names stay well below 256. Names and descriptions are appended directly.
    char numbers[256];
    for (const auto& [id, item] : _items) {
        std::snprintf(numbers, sizeof numbers, "   <newitem id=\"%d\"name=\"", id);
        out += numbers;
        // Names and descriptions are free text; a bare quote or angle bracket in them would break
        // the element.
        out += escapeXmlText(item.namestr);
        out += "\"desc=\"";
        out += escapeXmlText(item.descstr);
        std::snprintf(numbers, sizeof numbers,
                      "\"level=\"%d\"newtype=\"%d\"classtype=\"%d\"smalltype=\"%d\"price=\"%d\"cost=\"%d\"icon=\"%d\""
                      "unique=\"%d\">\n",
                      item.level, item.newclass, item.itemClass, item.type, item.price, item.cost, item.icon,
                      item.unique);
        out += numbers;
        appendList(out, "ability", item.abilityId);
        appendList(out, "abilityv", item.abilityValue);
        appendList(out, "skill", item.skillId);
        appendList(out, "effect", item.effectKind);
        appendList(out, "effectv", item.effectValue);
        out += "   </newitem>\n";
    }
    out += "</newiteminfo>\n";
    return out;
}

bool CNewItemTable::writeNewItems(const std::string& path, std::string* why) const
{
    const std::string text = newItemsText();
    CTextBuffer buffer;
    buffer.append(text.data(), text.size());
    std::string reason;
    bool ok = buffer.writeToFile(path, false, &reason) == CTextBuffer::kWriteOk;
    if (!ok)
        debugLog("%s: not saved: %s", path.c_str(), reason.c_str());
    // On success why is emptied, so a reason from an earlier attempt does not linger.
    if (why)
        *why = ok ? std::string() : reason;
    return ok;
}

TItemTemplate* CNewItemTable::findNewItem(int id)
{
    auto found = _items.find(id);
    // The pointer leads into the table, so a change made through it is part of the next save.
    return found != _items.end() ? &found->second : nullptr;
}

int CNewItemTable::nextItemId() const
{
    int id = kFirstId;
    // Finds the lowest free id from kFirstId up, relying on the keys being in order. With
    // kFirstId, kFirstId + 1 and kFirstId + 3 taken, the walk stops at the gap and gives kFirstId
    // + 2. Lower ids are not looked at.
    for (auto it = _items.lower_bound(kFirstId); it != _items.end() && it->first == id; ++it)
        ++id;
    return id;
}

TItemTemplate& CNewItemTable::addNewItem()
{
    TItemTemplate item = blankItemTemplate();
    item.id = nextItemId();
    // The returned reference is the stored entry, already carrying its id, so the caller fills it
    // in place.
    return _items[item.id] = item;
}

bool CNewItemTable::removeNewItem(int id)
{
    // The id becomes free again, and addNewItem may hand it to a different template. False means
    // there was no such entry.
    return _items.erase(id) > 0;
}

CNewItemTable& newItemTable()
{
    // Built on the first call and kept until the program ends, so each caller sees the same
    // templates.
    static CNewItemTable table;
    return table;
}

std::string newItemListPath()
{
    return writablePath() + CNewItemTable::kFileName;
}
