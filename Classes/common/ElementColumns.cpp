/*
 * Parses the element column table from JSON text into one static vector, where a row's position is
 * its column id. The load call fetches the file's text and hands it to the parser; the lookups
 * then read the shared vector through one range check, so an unknown id gives zero instead of a
 * bad read. Until a table has been parsed the vector is empty and the lookups answer as for
 * unknown ids.
 */
#include "common/ElementColumns.h"

#include <cstdio>

#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "platform/CCFileUtils.h"
#include "rapidjson/document.h"

namespace {

// Columns beyond the ids the game uses are not kept: a longer table is cut here.
constexpr std::size_t kMaxColumns = 2048;
// The table is one array of flat objects; anything nested deeper is not a column table, and refusing it keeps
// the parse and the tree's teardown shallow.
constexpr int kMaxNesting = 8;

// Works on the raw text, so it has to tell structure from string contents: brackets inside strings
// are not counted, and a backslash skips the character after it, so an escaped quote does not end
// the string. Eight open brackets pass; a ninth returns true.
bool nestsTooDeep(const std::string& text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            depth += 1;
        else if (c == ']' || c == '}')
            depth -= 1;
        if (depth > kMaxNesting)
            return true;
    }
    return false;
}

std::vector<ElementColumnInfo>& table()
{
    static std::vector<ElementColumnInfo> t;
    return t;
}

int member(const rapidjson::Value& row, const char* key)
{
    auto it = row.FindMember(key);
    if (it == row.MemberEnd() || !it->value.IsInt())
        return 0;
    return it->value.GetInt();
}

const ElementColumnInfo* infoOf(int column)
{
    const auto& t = table();
    return column >= 0 && column < int(t.size()) ? &t[std::size_t(column)] : nullptr;
}

} // namespace

bool parseElementColumnTable(const std::string& text)
{
    if (nestsTooDeep(text))
        return false;
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError())
        return false;
    if (!doc.IsObject())
        return true;
    auto& t = table();
    // Cleared no earlier than here, so text that fails to parse, or a root that is no object,
    // leaves the old rows in place.
    t.clear();
    if (doc.MemberCount() == 0 || !doc.MemberBegin()->value.IsArray())
        return true;
    for (const auto& row : doc.MemberBegin()->value.GetArray()) {
        if (t.size() >= kMaxColumns)
            break;
        ElementColumnInfo info;
        // A row that is no object still adds an entry of zeros; skipping it would shift the later
        // rows to wrong column ids.
        if (row.IsObject()) {
            info.languageId = member(row, "LanguageID");
            info.cn = member(row, "CN");
            info.tc = member(row, "TC");
            info.en = member(row, "EN");
            info.jp = member(row, "JP");
            info.kr = member(row, "KR");
            info.androidCn = member(row, "ANDROID_CN");
            info.androidEn = member(row, "ANDROID_EN");
        }
        t.push_back(info);
    }
    return true;
}

void loadElementColumnTable()
{
    std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(kElementColumnFile);
    fatalFileError(text.empty() || !parseElementColumnTable(text), kElementColumnFile,
                   [&] { return tableTextProblem(text); });
}

const std::vector<ElementColumnInfo>& elementColumnTable()
{
    return table();
}

int getColumnTextId(int column)
{
    const ElementColumnInfo* info = infoOf(column);
    return info != nullptr ? info->languageId : 0;
}

const char* getColumnCaption(int column, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return "";
    const char* text = CLanguageManager::getInstance()->getText(std::uint32_t(getColumnTextId(column)));
    std::snprintf(buffer, std::size_t(size), "%s", text);
    return buffer;
}

int getColumnWidth(int column)
{
    const ElementColumnInfo* info = infoOf(column);
    if (info == nullptr)
        return 0;
    return languageId() == 0 ? info->androidEn : info->androidCn;
}
