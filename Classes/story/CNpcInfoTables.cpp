// The two JSON tables of the NPCs: config/npctask/npcinfo.txt (the thirty records) and caravanitem.txt (the
// goods the caravans carry). Both are an object whose first member holds an array of records.
#include "story/CNpcInfoManager.h"

#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/TextConvert.h"

#include "base/CCConsole.h"

#include <rapidjson/document.h>

#include <string>

namespace {

// Kinds 0..6 price the caravan tasks 0..6 by their kind factor; kinds 26..29 set the amounts of the duels
// 51..54. Another kind naming those tasks would read past its tables.
constexpr int kLastCaravanKind = 6;
constexpr int kLastCaravanTask = 6;
constexpr int kFirstDuelKind = 26;
constexpr int kFirstDuelTask = 51;
constexpr int kLastDuelTask = 54;

// A missing member and one of another type both give 0. A number written as 3.0 is a double to the
// parser, so it gives 0 as well.
int intMember(const rapidjson::Value& object, const char* key)
{
    const auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 0;
}

// Accepts whole numbers too, so a rate written as 1 reads as 1.0.
float floatMember(const rapidjson::Value& object, const char* key)
{
    const auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsNumber() ? it->value.GetFloat() : 0.0f;
}

// Splits the comma-separated string by hand and drops empty pieces. "3,,12" gives 3 and 12: the
// second round finds its comma at its own start, adds nothing and steps past it. A trailing comma
// leaves an empty last piece, which is dropped the same way. A missing or non-string member gives
// an empty list.
std::vector<int> taskListOf(const rapidjson::Value& object)
{
    std::vector<int> list;
    const auto it = object.FindMember("TaskList");
    if (it == object.MemberEnd() || !it->value.IsString())
        return list;
    const std::string text = it->value.GetString();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start)
            list.push_back(textToInt(text.substr(start, end - start).c_str()));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return list;
}

// Tells whether an NPC of this kind may list the task. Task 5 is accepted for kind 3 but refused
// for kind 7; task 52 is accepted for kind 27 but refused for kind 3. Tasks outside the two ranges
// pass for any kind.
bool kindTakes(int kind, int task)
{
    if (task >= 0 && task <= kLastCaravanTask)
        return kind >= 0 && kind <= kLastCaravanKind;
    if (task >= kFirstDuelTask && task <= kLastDuelTask)
        return kind >= kFirstDuelKind && kind < CNpcInfoManager::kCount;
    return true;
}

// The array of the first member, or null (with the reason) when the text is not such a table.
const rapidjson::Value* recordsOf(rapidjson::Document& doc, std::string_view text, std::string* error)
{
    // The iterative parser keeps its own stack on the heap, so deeply nested text cannot exhaust
    // the call stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError()) {
        if (error)
            *error = "not JSON (at byte " + std::to_string(doc.GetErrorOffset()) + ")";
        return nullptr;
    }
    // A wrong shape leaves error untouched and the document without a parse error. The callers
    // tell the two null results apart by that, and report only the parse error as a failure.
    if (!doc.IsObject() || doc.MemberCount() == 0 || !doc.MemberBegin()->value.IsArray()) {
        cocos2d::log("npc tables: the first member holds no array of records; nothing read");
        return nullptr;
    }
    return &doc.MemberBegin()->value;
}

} // namespace

bool CNpcInfoManager::loadNpcTableText(std::string_view text, std::string* error)
{
    rapidjson::Document doc;
    const rapidjson::Value* records = recordsOf(doc, text, error);
    if (!records)
        return !doc.HasParseError();
    // Must come before the loop below, which uses the record's position as an index into the fixed
    // array.
    if (records->Size() > static_cast<rapidjson::SizeType>(kCount)) {
        if (error)
            *error = "names " + std::to_string(records->Size()) + " NPCs, more than " + std::to_string(kCount);
        return false;
    }
    // Filled aside and copied to m_table only at the end, so a refused record leaves the earlier
    // table whole.
    std::array<CNpcInfo, kCount> table{};
    // Slots the text does not reach, or whose record is not an object, keep this number and
    // otherwise default values.
    for (int slot = 0; slot < kCount; ++slot)
        table[static_cast<std::size_t>(slot)].id = slot;
    for (rapidjson::SizeType i = 0; i < records->Size(); ++i) {
        const rapidjson::Value& r = (*records)[i];
        // The position in the array picks the slot; the ID member is only stored in it.
        CNpcInfo& npc = table[i];
        if (!r.IsObject())
            continue;
        npc.id = intMember(r, "ID");
        npc.icon = intMember(r, "Icon");
        npc.param0 = intMember(r, "Parame0");
        npc.param1 = intMember(r, "Parame1");
        npc.generalId = intMember(r, "GeneralID");
        npc.callMoney = intMember(r, "CallMoney");
        npc.moveRate = floatMember(r, "MoveRate");
        npc.loanMoneyRate = floatMember(r, "LoanMoneyRate");
        npc.loanFoodRate = floatMember(r, "LoanFoodRate");
        npc.taskList = taskListOf(r);
        // The kind checked is the ID just read, not the slot. One unsuitable task refuses the
        // whole table.
        for (int task : npc.taskList)
            if (!kindTakes(npc.id, task)) {
                if (error)
                    *error = "NPC " + std::to_string(npc.id) + " lists task " + std::to_string(task) +
                             ", which his kind cannot offer";
                return false;
            }
    }
    // Only the table copy changes here; the live records in m_npcs are left as they are.
    m_table = table;
    return true;
}

bool CNpcInfoManager::loadGoodsTableText(std::string_view text, std::string* error)
{
    rapidjson::Document doc;
    const rapidjson::Value* records = recordsOf(doc, text, error);
    if (!records)
        return !doc.HasParseError();
    // Records that are not objects are skipped, so an entry's index may be lower than its position
    // in the text. Unlike the NPC table, the length has no limit.
    std::vector<TCaravanGoods> goods;
    for (const rapidjson::Value& r : records->GetArray())
        if (r.IsObject())
            goods.push_back({intMember(r, "ID"), intMember(r, "ItemID"), intMember(r, "Type")});
    m_goods = std::move(goods);
    cocos2d::log("size =%d", static_cast<int>(m_goods.size()));
    return true;
}

void CNpcInfoManager::loadTables()
{
    struct Table {
        const char* path;
        bool (CNpcInfoManager::*read)(std::string_view, std::string*);
    };
    // Both readers share one signature, so the loop can handle reading, the missing-file warning
    // and the fatal error alike. The NPC table is read first.
    for (const Table& t : {Table{kNpcTablePath, &CNpcInfoManager::loadNpcTableText},
                           Table{kGoodsTablePath, &CNpcInfoManager::loadGoodsTableText}}) {
        const std::string text = readResourceText(t.path);
        // An empty file is treated like a missing one, and the loop goes on to the next table.
        if (text.empty()) {
            cocos2d::logWarning("npc tables: %s not found; its records stay blank", t.path);
            continue;
        }
        std::string why;
        if (!(this->*t.read)(text, &why))
            fatalFileError(true, t.path, why);
    }
}
