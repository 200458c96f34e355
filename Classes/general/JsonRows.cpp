/*
 * Reads JSON row tables with forgiving cell access. readRows parses a text and passes each row, up
 * to a limit, to a callback, which can use intOf and textOf to get 0 or "" for a missing or
 * mistyped member.
 */
#include "general/JsonRows.h"

#include "common/ConfigTable.h"
#include "common/DebugLog.h"

#include <climits>
#include <cmath>

namespace jsonrows {

const Value* member(const Value& row, const char* name)
{
    if (!row.IsObject())
        return nullptr;
    auto it = row.FindMember(name);
    return it == row.MemberEnd() ? nullptr : &it->value;
}

int intValue(const Value* v)
{
    if (!v || !v->IsNumber())
        return 0;
    if (v->IsInt())
        return v->GetInt();
    const double d = std::trunc(v->GetDouble());
    // Clamped because converting an out-of-range double to int is undefined: 3e9 gives INT_MAX,
    // while 2.9 was already truncated to 2.
    return d >= INT_MAX ? INT_MAX : d <= INT_MIN ? INT_MIN : static_cast<int>(d);
}

int intOf(const Value& row, const char* name)
{
    return intValue(member(row, name));
}

const char* textOf(const Value& row, const char* name)
{
    const Value* v = member(row, name);
    return v && v->IsString() ? v->GetString() : "";
}

bool readRows(const char* path, const std::function<std::string(const char*)>& readText, int maxRows,
              const std::function<void(const Value& row, int k)>& onRow)
{
    const std::string text = readText(path);
    rapidjson::Document doc;
    // The iterative parser keeps deeply nested input from using up the call stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    fatalFileError(doc.HasParseError(), path, jsonProblem(doc.GetParseError(), doc.GetErrorOffset()));
    if (doc.HasParseError() || !doc.IsObject())
        return false;
    if (doc.MemberCount() == 0 || !doc.MemberBegin()->value.IsArray())
        return true;
    int k = 0;
    for (const Value& row : doc.MemberBegin()->value.GetArray()) {
        if (++k > maxRows)
            break;
        // Rows are numbered from 1. They belong to doc, which is destroyed on return, so the
        // callback must copy any text it keeps.
        onRow(row, k);
    }
    return true;
}

} // namespace jsonrows
