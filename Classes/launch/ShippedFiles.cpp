#include "launch/ShippedFiles.h"

#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "common/ElementColumns.h"
#include "cocostudio/ScreenLoader.h"
#include "gui/framework/StyleTables.h"
#include "launch/UsedTextIds.h"
#include "platform/CCFileUtils.h"
#include "vm/CByteCode1ASM.h"
#include "vm/CNoviceGuidanceVMManager.h"
#include "world/TechnologyTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace {

const char* const kLanguageTable = "config/language/language_en.txt";
const char* const kScreenFolder = "res/layers";
// The screens the start shows before any other: without them the game opens on nothing.
const char* const kStartScreens[] = {"res/layers/logoui.json", "res/layers/launch.json", "res/layers/loading.json"};

std::string fault(const std::string& file, const std::string& why)
{
    return loadErrorMessage(0, file.c_str()) + " " + why;
}

// The length of the UTF-8 sequence that starts at text[at], or 0 when the bytes there are not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

std::string readShipped(const char* name)
{
    auto* files = cocos2d::FileUtils::getInstance();
    return files->getStringFromFile(files->fullPathForFilename(name));
}

// ---- the style tables

// The rows a table holds by its own end rule (see StyleTables::parse): lines up to the first one that is
// empty but for a carriage return, the runs of line feeds skipped.
std::size_t tableLines(std::string_view text)
{
    std::size_t rows = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty())
            continue;
        if (line == "\r")
            break;
        ++rows;
    }
    return rows;
}

std::string styleTablesFault()
{
    const StyleTableKind kinds[] = {StyleTableKind::kFonts,         StyleTableKind::kColours,
                                    StyleTableKind::kFontSizes,     StyleTableKind::kTextStyles,
                                    StyleTableKind::kPictureStyles, StyleTableKind::kButtonStyles};
    auto* files = cocos2d::FileUtils::getInstance();
    StyleTables tables;
    for (StyleTableKind kind : kinds) {
        const char* name = styleTableFile(kind);
        if (!files->isFileExist(name))
            return fault(name, "the file is missing");
        const std::string text = readShipped(name);
        if (text.find('\0') != std::string::npos)
            return fault(name, "it holds a NUL byte");
        const std::size_t lines = tableLines(text);
        const std::size_t rows = tables.parse(kind, text, name);
        if (rows != lines)
            return fault(name, "row " + std::to_string(rows) + " does not read");
        if (rows == 0)
            return fault(name, "it holds no row");
    }
    // Each row that another table names, and the highest text style the code's markup names, is there.
    const auto missingRow = [](const char* name, std::size_t held, int asked, const std::string& by) {
        return fault(name, "it holds " + std::to_string(held) + " rows, but " + by + " names row " +
                               std::to_string(asked));
    };
    const char* textStyles = styleTableFile(StyleTableKind::kTextStyles);
    for (std::size_t i = 0; i < tables.textStyles.size(); ++i) {
        const TextStyleRow& row = tables.textStyles[i];
        const std::string by = "row " + std::to_string(i) + " of " + textStyles;
        if (row.font < 0 || static_cast<std::size_t>(row.font) >= tables.fonts.size())
            return missingRow(styleTableFile(StyleTableKind::kFonts), tables.fonts.size(), row.font, by);
        if (row.size < 0 || static_cast<std::size_t>(row.size) >= tables.fontSizes.size())
            return missingRow(styleTableFile(StyleTableKind::kFontSizes), tables.fontSizes.size(), row.size, by);
        if (row.colour < 0 || static_cast<std::size_t>(row.colour) >= tables.colours.size())
            return missingRow(styleTableFile(StyleTableKind::kColours), tables.colours.size(), row.colour, by);
    }
    const char* buttons = styleTableFile(StyleTableKind::kButtonStyles);
    for (std::size_t i = 0; i < tables.buttonStyles.size(); ++i)
        for (int title : tables.buttonStyles[i].titleStyles)
            if (title < 0 || static_cast<std::size_t>(title) >= tables.textStyles.size())
                return missingRow(textStyles, tables.textStyles.size(), title,
                                  "row " + std::to_string(i) + " of " + buttons);
    if (static_cast<std::size_t>(kHighestUsedTextStyle) >= tables.textStyles.size())
        return missingRow(textStyles, tables.textStyles.size(), kHighestUsedTextStyle, "the game's text");
    return std::string();
}

// ---- the screen files

std::string screensFault()
{
    auto* files = cocos2d::FileUtils::getInstance();
    for (const char* screen : kStartScreens)
        if (!files->isFileExist(screen))
            return fault(screen, "the file is missing");
    const std::string folder = files->fullPathForFilename(kScreenFolder);
    if (folder.empty())
        return fault(kScreenFolder, "the folder is missing");
    for (const std::string& path : files->listFiles(folder)) {
        if (path.size() < 5 || path.compare(path.size() - 5, 5, ".json") != 0)
            continue;
        const std::string name = std::string(kScreenFolder) + "/" + path.substr(path.find_last_of('/') + 1);
        try {
            rapidjson::Document document;
            cocostudio::screenfile::parseScreenText(files->getStringFromFile(path), document);
        } catch (const std::exception& e) {
            return fault(name, std::string("it is not a screen file: ") + e.what());
        }
    }
    return std::string();
}

// ---- the page guides' script

// Without the script the guides show nothing and the game plays on; a script that is there but cut or damaged
// would leave every help button silent without a word, so it stops the start like a broken table.
std::string guideScriptFault()
{
    const char* name = CNoviceGuidanceVMManager::kGuideScript;
    if (!cocos2d::FileUtils::getInstance()->isFileExist(name))
        return std::string();
    const std::string bytes = readShipped(name);
    if (!CreateByteCodeVM(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                          CNoviceGuidanceVMManager::kGuideHeap, CNoviceGuidanceVMManager::kGuideStack))
        return fault(name, "it is not a script image the machine can run");
    return std::string();
}

// ---- the technology table

// A technology's pick table lists generals: a row naming another kind of layout for it (a city's, a record's)
// would have each general read as that kind. The page falls back to the plain general layout; the shipped
// table must not need it. The table's own reader stops the start on a table that does not read at all.
std::string technologyTableFault()
{
    const char* name = CTechnologyTable::kPath;
    CConfigTable table;
    if (!table.parse(readShipped(name)))
        return std::string();
    for (int i = 0; i < table.rowCount(); ++i) {
        const int layout = table.row(i).getInt("SelGeneralType");
        if (!isGeneralLayoutKind(layout))
            return fault(name, "technology " + std::to_string(i + 1) + " has SelGeneralType " +
                                   std::to_string(layout) + ", which is not a layout of generals");
    }
    return std::string();
}

// The ids of a language table's text (the number before each line's colon) and its line count; the fault of
// the text, naming its line, when it holds bytes that are not UTF-8 or a NUL byte.
std::string readTextIds(std::string_view text, std::set<std::uint32_t>& ids, int& lines)
{
    int lineNo = 1;
    bool lineStart = true;
    for (std::size_t at = 0; at < text.size();) {
        if (lineStart) {
            // The id before the colon; a line without one stays with the record before it, as the reader has it.
            std::size_t end = at;
            std::uint32_t id = 0;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9' && id < 100000000u)
                id = id * 10 + static_cast<std::uint32_t>(text[end++] - '0');
            if (end > at && end < text.size() && text[end] == ':')
                ids.insert(id);
            lineStart = false;
        }
        if (text[at] == '\0')
            return "line " + std::to_string(lineNo) + " holds a NUL byte";
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0)
            return "line " + std::to_string(lineNo) + " is not UTF-8 text";
        if (text[at] == '\n') {
            ++lineNo;
            lineStart = true;
        }
        at += length;
    }
    lines = lineNo;
    return std::string();
}

// ---- the text ids the data tables name

// The columns of the shipped tables whose numbers are text ids, as their readers take them (0 or less: no
// text). Some of these tables are read only when a screen first asks for them: one that does not read is named
// here, at the start.
struct TTextColumns {
    const char* file;
    std::array<const char*, 8> columns;
};
const TTextColumns kTextColumns[] = {
    {"config/army/armytype.txt", {"AttributeNameID", "CounterNameID", "R_CounterNameID"}},
    {"config/battlefield/skill.txt", {"Name"}},
    {"config/battlefield/shenshoubattlefieldmapinfo.txt", {"battleMapNameId"}},
    {"config/general/curriculumvitae.txt", {"Name", "Desc"}},
    {"config/general/general.txt", {"Surname", "Name"}},
    {"config/general/generalChildrenConnection.txt", {"Name", "Decs"}},
    {"config/general/generalChildrenEquipAttr.txt", {"UIName", "Desc"}},
    {"config/general/generalEquipSkill.txt",
     {"Name", "Decs_1", "Decs_2", "Decs_3", "Star1_Decs", "Star2_Decs", "Star3_Decs"}},
    {"config/general/generalspecialattributes.txt", {"NAME", "DEPICT", "EffectDesc", "ConditionDesc"}},
    {"config/general/generalspecialskill.txt", {"Name", "Decs"}},
    {"config/general/official.txt", {"Name"}},
    {"config/utility/gameelementlistinfo.txt", {"LanguageID"}},
    {"config/utility/illustrationinfo.txt", {"TextID"}},
    {"config/utility/tipsbtnbindinfo.txt", {"LanguageID"}},
    {"config/world/Dispatch.txt", {"m_nName"}},
    {"config/world/DispatchTask.txt", {"m_nName", "m_nDesc", "m_nRequirementDesc"}},
    {"config/world/achievementype.txt", {"Name", "Describle", "StrReport"}},
    {"config/world/battlefield.txt", {"Name"}},
    {"config/world/city.txt", {"Desc"}},
    {"config/world/citydimensions.txt", {"DimensionsLanguageID"}},
    {"config/world/cityspecialattributes.txt", {"NAME", "Desc", "ConditionDesc", "EffectDesc"}},
    {"config/world/gamestartconfig.txt", {"TextStr"}},
    {"config/world/gamevictoryconfig.txt", {"LgId"}},
    {"config/world/items.txt", {"Name", "Desc"}},
    {"config/world/itemstaozhuang.txt", {"Name"}},
    {"config/world/technology.txt", {"Name", "LabName", "Describe", "Describe1"}},
};

// Story texts, from this id on, are the stage's own language table's.
constexpr int kFirstStoryText = 1000000;

// The first text id a data table names that the language table lacks.
std::string dataTableTextFault(const std::set<std::uint32_t>& ids)
{
    for (const TTextColumns& table : kTextColumns) {
        CConfigTable rows;
        const std::string text = readShipped(table.file);
        if (!rows.parse(text))
            return fault(table.file, tableTextProblem(text));
        for (int i = 0; i < rows.rowCount(); ++i)
            for (const char* column : table.columns) {
                if (!column)
                    break;
                const int id = rows.row(i).getInt(column);
                if (id > 0 && id < kFirstStoryText && !ids.count(static_cast<std::uint32_t>(id)))
                    return fault(kLanguageTable, "it lacks text " + std::to_string(id) + " that \"" + table.file +
                                                     "\" names (row " + std::to_string(i + 1) + ", column " +
                                                     column + ")");
            }
    }
    return std::string();
}

// The language table's fault, or empty with ids holding its text ids.
std::string languageFault(std::string_view text, std::set<std::uint32_t>& ids)
{
    int lines = 0;
    if (std::string why = readTextIds(text, ids, lines); !why.empty())
        return why;
    std::vector<int> lacking;
    for (int id : kTextIdsInUse)
        if (!ids.count(static_cast<std::uint32_t>(id)))
            lacking.push_back(id);
    if (lacking.empty())
        return std::string();
    std::string why = "it lacks text " + std::to_string(lacking.front());
    if (lacking.size() > 1)
        why += " and " + std::to_string(lacking.size() - 1) + " more";
    return why + " that the game shows (" + std::to_string(ids.size()) + " texts read, " +
           std::to_string(lines) + " lines)";
}

} // namespace

std::string languageTableFault(std::string_view text)
{
    std::set<std::uint32_t> ids;
    return languageFault(text, ids);
}

std::string shippedFileProblem()
{
    auto* files = cocos2d::FileUtils::getInstance();
    if (!files->isFileExist(kLanguageTable))
        return fault(kLanguageTable, "the file is missing");
    std::set<std::uint32_t> ids;
    if (const std::string why = languageFault(readShipped(kLanguageTable), ids); !why.empty())
        return fault(kLanguageTable, why);
    if (std::string problem = dataTableTextFault(ids); !problem.empty())
        return problem;
    if (std::string problem = styleTablesFault(); !problem.empty())
        return problem;
    if (std::string problem = technologyTableFault(); !problem.empty())
        return problem;
    if (std::string problem = guideScriptFault(); !problem.empty())
        return problem;
    return screensFault();
}
