/*
 * Builds the scenario lists of the selection screen and the detail text of a row. listScenarios
 * gathers candidates by story type and, except for type 0, passes each through readScenarioFolder,
 * which requires a stage.xml and reads the optional summary.xml through readSummaryText. The
 * reader resets the row's story pointer when it finds a header, so the list code sets category and
 * story only after it returns. detailLines later formats the fields collected this way.
 */
#include "gui/flow/ScenarioRows.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/XMLDocment.h"
#include "gui/widgets/RichMarkup.h"
#include "common/StagePaths.h"
#include "platform/CPlatformSdk.h"
#include "platform/Platform.h"
#include "platform/WorkshopItemInfo.h"
#include "story/CStoryManager.h"

#include "platform/CCFileUtils.h"

#include <cstring>

namespace scenariorows {

namespace {

constexpr const char* kLanguageCodes[kLanguageCount] = {"cn", "tc", "jp", "en", "kr", "vi",
                                                        "ge", "fr", "ru", "sp", "po", "th"};

constexpr const char* kDefaultLanguage = "cn";

std::string attributeText(const CXMLNode& node, const char* name)
{
    const char* value = node.attribute(name);
    // A missing attribute comes back as null, which must not be used to construct a string; it
    // becomes empty text here.
    return value ? value : "";
}

std::vector<const CStory*> storiesOfType(int storyType)
{
    std::vector<const CStory*> stories;
    CStoryManager::getInstance()->collectStoriesOfType(storyType, stories);
    return stories;
}

const char* rowText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

} // namespace

int storyTypeLabel(int storyType)
{
    switch (storyType) {
    case 0:
        return 71216;
    case 1:
        return 71217;
    case 2:
        return 71719;
    case 3:
        return 71824;
    default:
        return 0;
    }
}

const char* languageCode(int index)
{
    // The index counts from 1, so 1 gives "cn", 4 gives "en" and 12 gives "th". Anything outside
    // 1..12 gives null.
    return index >= 1 && index <= kLanguageCount ? kLanguageCodes[index - 1] : nullptr;
}

bool matchesLanguageFilter(const CampScriptInfo& row, int index)
{
    // Index 0 or below means no filter, so every row matches.
    if (index < 1)
        return true;
    const char* code = languageCode(index);
    // The code is searched for within the text, so a scenario that lists several languages matches
    // each of them. An index above 12 has no code and matches nothing.
    return code != nullptr && row.languagetype.find(code) != std::string::npos;
}

bool readSummaryText(const std::string& summary, CampScriptInfo& row)
{
    CXMLDocment document(summary.c_str(), 0, "summary.xml");
    if (!document.loaded())
        return false;
    // A scenario that names no language, for want of a header too, was made for the first one.
    row.languagetype = kDefaultLanguage;
    // The stage writer's summaries name their root as stage.xml does; the other spelling is read too.
    CXMLNode root = document.firstElement("kestrumgqeltstage");
    if (!root)
        root = document.firstElement("kestrumqeltstage");
    // An empty node stands in when neither root is found, so a missing root and a missing header
    // take the same way out. Both count as a readable summary, with just the default language set.
    const CXMLNode header = root ? root.firstChild("header") : CXMLNode();
    if (!header)
        return true;
    row.storyname = attributeText(header, "storyname");
    row.editorversion = attributeText(header, "editorversion");
    row.guid = attributeText(header, "guid");
    row.versionstring = attributeText(header, "versionstring");
    row.versioncode = attributeText(header, "versioncode");
    row.author = attributeText(header, "author");
    row.descript = attributeText(header, "descript");
    row.year = attributeText(header, "year");
    row.month = attributeText(header, "month");
    row.day = attributeText(header, "day");
    row.hour = attributeText(header, "hour");
    row.minute = attributeText(header, "minute");
    row.second = attributeText(header, "second");
    row.languagetype = attributeText(header, "languagetype");
    // The header may lack the attribute or leave it empty, which would have wiped the default set
    // above, so it is put back.
    if (row.languagetype.empty())
        row.languagetype = kDefaultLanguage;
    row.story = nullptr;
    return true;
}

bool readScenarioFolder(std::uint64_t source, const std::string& folder, CampScriptInfo& row)
{
    // Folder names come from a folder listing, a workshop item or the story table: one component each.
    if (!isStageFolderName(folder))
        return false;
    // The name is checked before this point because it becomes part of a path; a name with several
    // components could lead out of the stage folder.
    const std::string path = buildStagePath(source, folder);
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    // stage.xml is what makes a folder a scenario. The row is still unchanged when this fails.
    if (!files->isFileExist(path + "/stage.xml"))
        return false;
    row.folder = folder;
    row.source = source;
    row.languagetype = kDefaultLanguage;
    const std::string summaryPath = path + "/summary.xml";
    // A scenario without a summary is still listed, with empty details and the default language. A
    // summary that does not load rejects the folder instead.
    if (!files->isFileExist(summaryPath))
        return true;
    return readSummaryText(files->getStringFromFile(summaryPath), row);
}

std::vector<CampScriptInfo> listScenarios(int storyType, int languageFilter)
{
    std::vector<CampScriptInfo> rows;
    const std::vector<const CStory*> stories = storiesOfType(storyType);
    switch (storyType) {
    case 0:
        // These rows come straight from the story table; no folder is read, so their summary
        // fields are not filled in.
        for (const CStory* story : stories) {
            CampScriptInfo row;
            row.source = 0;
            row.category = 0;
            row.story = story;
            rows.push_back(row);
        }
        break;
    case 1: {
        // All three sources of type 1 go through this step, which sets the order of the list:
        // story table, writable folder, then subscribed items. Names are not compared, so the same
        // folder name can appear once per source.
        const auto add = [&rows](std::uint64_t source, const std::string& folder) {
            CampScriptInfo row;
            if (readScenarioFolder(source, folder, row)) {
                row.category = 1;
                row.story = nullptr;
                rows.push_back(row);
            }
        };
        for (const CStory* story : stories)
            add(kOfficialStage, story->path);
        CPlatformSdk* sdk = CPlatformSdk::getInstance();
        std::vector<platform::FolderItem> entries;
        platform::listFolder(sdk->getWritablePath(), entries);
        // Other directories in the writable folder need no filter here, since readScenarioFolder
        // refuses those without a stage.xml.
        for (const platform::FolderItem& entry : entries)
            if (entry.isDirectory && entry.name != "." && entry.name != "..")
                add(kStageInWritableFolder, entry.name);
        std::vector<TWorkshopItemInfo> items;
        sdk->listSubscribedItems(items);
        for (const TWorkshopItemInfo& item : items)
            // Ids 0 and 1 name the writable and story folders: no workshop item can stand for them.
            if (item.publishedFileId > kOfficialStage)
                add(item.publishedFileId, item.itemName);
        break;
    }
    case 2:
    case 3:
        for (const CStory* story : stories) {
            CampScriptInfo row;
            if (!readScenarioFolder(kOfficialStage, story->path, row))
                continue;
            row.category = storyType;
            // This has to follow readScenarioFolder, which may have cleared the pointer. Rows of
            // type 3 carry no story.
            row.story = storyType == 2 ? story : nullptr;
            // The language filter applies to type 3 alone; for the other types the argument has no
            // effect.
            if (storyType == 3 && !matchesLanguageFilter(row, languageFilter))
                continue;
            rows.push_back(row);
        }
        break;
    default:
        break;
    }
    return rows;
}

std::vector<std::string> detailLines(const CampScriptInfo& row)
{
    char date[512];
    // The parts are joined as stored, so 2020, 5 and 1 give "2020 - 5 - 1". A row without a
    // summary shows just the dashes.
    formatText(date, sizeof date, "%s - %s - %s", row.year.c_str(), row.month.c_str(), row.day.c_str());
    const std::pair<int, std::string> lines[] = {{25137, row.storyname},  {25138, row.author},
                                                 {25139, row.versionstring}, {25140, row.versioncode},
                                                 {25141, date},           {25142, row.descript}};
    std::vector<std::string> out;
    for (const auto& [id, argument] : lines) {
        char line[2048];
        // The language text serves as the format and takes one string argument. Scenario fields
        // are free text, so they are escaped first; otherwise their characters could be read as
        // markup by the text display.
        formatText(line, sizeof line, rowText(id), escapeMarkupText(argument).c_str());
        out.emplace_back(line);
    }
    return out;
}

} // namespace scenariorows
