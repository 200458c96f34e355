/*
 * Turns a stage file's comma lists into name tables and its relation items into links between
 * generals. Lists go through forEachPiece, which hands the pieces one by one, with their index, to
 * the caller's function; texts are then decoded by decodeStageText, while ids are looked up in the
 * general manager's slots. The name tables end up in the language manager and need nothing else
 * loaded. readStageGeneralRelations resolves ids to pointers at once, so the generals must be in
 * the slots before it runs.
 */
#include "launch/StageReader.h"

#include "common/LanguageManager.h"
#include "common/SystemHelpers.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"

#include "base/CCConsole.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// A list longer than this is not a stage's: every table of the game has far fewer entries.
constexpr int kMaxListEntries = 4096;
// Checked before an id indexes the general slots; ids below 1 are refused too, so a missing
// attribute names nobody.
constexpr int kMaxGeneralId = 9999;

// The eight lists in the order of the language manager's stage name tables.
constexpr const char* kNameLists[CLanguageManager::kStageNameTableCount] = {
    "guohao1", "miaoshu1", "guanzhi1", "diqu1", "zhou1", "hufu1", "teji1", "mingzhu1",
};

// Calls use(index, piece) for each comma-separated piece of text, at most kMaxListEntries of them.
template <class Use> int forEachPiece(const char* text, Use use)
{
    if (!text)
        return 0;
    std::string_view rest(text);
    int index = 0;
    while (index < kMaxListEntries) {
        // A text with no comma is one piece, and an empty text still gives one empty piece; "a,b,"
        // gives three, the last one empty.
        const std::size_t comma = rest.find(',');
        use(index++, rest.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    if (index == kMaxListEntries)
        cocos2d::log("stage: a list longer than %d entries is cut", kMaxListEntries);
    return index;
}

// The key comes from the piece's position, so a skipped text leaves a gap instead of shifting the
// later ones: with three pieces and the second too long, entries 0 and 2 are stored and the result
// is 2.
template <class KeyOf> int readCodedList(const CXMLNode& element, std::map<int, std::string>& table, KeyOf keyOf)
{
    if (!element)
        return 0;
    int stored = 0;
    forEachPiece(element.text(), [&](int index, std::string_view piece) {
        std::string text;
        if (!decodeStageText(std::string(piece).c_str(), text)) {
            cocos2d::log("stage: text %d of <%s> is longer than %zu bytes; skipped", index, element.name(),
                         kStageTextLimit);
            return;
        }
        table[keyOf(index)] = std::move(text);
        ++stored;
    });
    return stored;
}

// The generals a comma list names, in order; ids that name no general in play, and the general himself, are
// left out.
std::vector<CGeneral*> listedGenerals(const char* list, const CGeneral* self)
{
    std::vector<CGeneral*> out;
    CGeneralManager* generals = CGeneralManager::getInstance();
    forEachPiece(list, [&](int, std::string_view piece) {
        // atoi gives 0 for an empty or non-numeric piece, which the range check then drops.
        const int id = std::atoi(std::string(piece).c_str());
        CGeneral* named = id >= 1 && id <= kMaxGeneralId ? generals->getSlots()[id] : nullptr;
        if (named && named != self)
            out.push_back(named);
    });
    return out;
}

CGeneral* generalNamed(const CXMLNode& e, const char* key)
{
    const int id = e.attributeInt(key, 0);
    return id >= 1 && id <= kMaxGeneralId ? CGeneralManager::getInstance()->getSlots()[id] : nullptr;
}

void readFamily(CGeneral& general, const CXMLNode& e)
{
    // Each link is assigned even when its attribute is missing, so an item without "a4" sets
    // father to null.
    general.ancestors = general.configancestors = generalNamed(e, "a2");
    general.pedigreeancestors = generalNamed(e, "a3");
    general.father = generalNamed(e, "a4");
    general.mother = generalNamed(e, "a5");
    general.child = listedGenerals(e.attribute("a6"), &general);
    general.wife = listedGenerals(e.attribute("a7"), &general);
    general.brother = listedGenerals(e.attribute("a8"), &general);
}

void readFeelings(CGeneral& general, const CXMLNode& e)
{
    struct Feeling {
        const char* key;
        int value;
    };
    // The order counts: a general listed under both "a9" and "a13" gets 850 first and -150 last.
    static constexpr Feeling kFeelings[] = {
        {"a9", 850}, {"a10", 550}, {"a11", 250}, {"a12", 25}, {"a13", -150}, {"a14", -550}, {"a15", -9999},
    };
    for (const Feeling& feeling : kFeelings)
        for (CGeneral* other : listedGenerals(e.attribute(feeling.key), &general))
            general.raiseRelationTo(other, feeling.value); // a floor when positive, else the new value
}

} // namespace

bool decodeStageText(const char* base64, std::string& out)
{
    out.clear();
    if (!base64)
        return true;
    // One byte more than the limit shows that the text was longer.
    unsigned char bytes[kStageTextLimit + 2];
    const std::size_t n = base64Decode(base64, bytes, sizeof bytes);
    if (n > kStageTextLimit)
        return false;
    // strnlen cuts the text at the first zero byte within the n decoded ones, so the four bytes A,
    // B, 0, C give "AB".
    out.assign(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), n));
    return true;
}

int readStageTextList(const CXMLNode& element, std::map<int, std::string>& table)
{
    return readCodedList(element, table, [](int n) { return n; });
}

// Keys rise strictly, so no two entries share one: 27 gives 1 + 5 x 26 = 131, 28 gives 136, 43
// gives 181, 46 gives 190 and 50 gives 196.
int stageOfficeKey(int n)
{
    if (n == 0)
        return 0;
    if (n <= 27)
        return 1 + 5 * (n - 1);
    if (n <= 43)
        return 136 + 3 * (n - 28);
    if (n == 44)
        return 184;
    if (n <= 46)
        return 187 + 3 * (n - 45);
    return 193 + (n - 47);
}

int readStageOfficeNames(const CXMLNode& element, std::map<int, std::string>& table)
{
    return readCodedList(element, table, stageOfficeKey);
}

void readStageNameTables(const CXMLNode& root)
{
    CLanguageManager* texts = CLanguageManager::getInstance();
    // Cleared first so that a list this stage lacks leaves its table empty instead of holding an
    // earlier stage's names.
    texts->clearStageNameTables();
    for (int table = 0; table < CLanguageManager::kStageNameTableCount; ++table) {
        const CXMLNode list = root.firstChild(kNameLists[table]);
        if (table == CLanguageManager::kOfficeNames)
            readStageOfficeNames(list, texts->stageNameTable(table));
        else
            readStageTextList(list, texts->stageNameTable(table));
    }
}

void readStageGeneralRelations(const CXMLNode& element)
{
    if (!element)
        return;
    for (CXMLNode e = element.firstChild("item"); e; e = e.nextSiblingNamed("item")) {
        CGeneral* general = generalNamed(e, "a1");
        if (!general) {
            cocos2d::log("stage relations: a1 %d names no general; skipped", e.attributeInt("a1", 0));
            continue;
        }
        readFamily(*general, e);
        readFeelings(*general, e);
    }
}
