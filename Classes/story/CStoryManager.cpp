/*
 * Builds the story table when getInstance() is first called and answers lookups by folder name,
 * kind and time from it. readTable() walks the XML and readStory() turns each element into one
 * record, with its texts cut to the record's sizes. The table keeps file order, which the searches
 * rely on: the first match wins and positions count from the front. The records stay owned by the
 * table, so pointers handed out end with the next readTable().
 */
#include "story/CStoryManager.h"

#include "platform/FileIO.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"

#include "base/CCConsole.h"

namespace {

constexpr const char* kStoryTablePath = "story/storyconfig.xml";
// The story records keep their texts in fields of these sizes; longer texts are cut.
constexpr std::size_t kPathBytes = 63;
constexpr std::size_t kIconBytes = 31;
constexpr std::size_t kMusicBytes = 127;

std::string childText(const CXMLNode& story, const char* name, std::size_t limit)
{
    const char* text = story.childText(name);
    std::string value = text ? text : "";
    // A path of 70 bytes keeps its first 63, so findStory() matches it only by the cut name.
    if (value.size() > limit)
        value.resize(limit);
    return value;
}

int childNumber(const CXMLNode& story, const char* name)
{
    return textToInt(story.childText(name));
}

std::unique_ptr<CStory> readStory(const CXMLNode& e)
{
    auto story = std::make_unique<CStory>();
    story->time = childNumber(e, "time");
    story->name = childNumber(e, "name");
    story->name2 = childNumber(e, "name2");
    story->path = childText(e, "path", kPathBytes);
    story->description = childNumber(e, "description");
    story->storyType = childNumber(e, "storyType");
    story->history = childNumber(e, "history");
    story->icon = childText(e, "icon", kIconBytes);
    story->bgm = childText(e, "bgm", kMusicBytes);
    story->cinematics = childNumber(e, "cinematics");
    story->nameID = childNumber(e, "nameID");
    return story;
}

} // namespace

CStoryManager* CStoryManager::getInstance()
{
    static CStoryManager instance;
    return &instance;
}

CStoryManager::CStoryManager()
{
    const std::string text = readResourceText(kStoryTablePath);
    requireShippedXml(kStoryTablePath, text);
    readTable(text);
}

bool CStoryManager::readTable(std::string_view text)
{
    m_stories.clear();
    // A string_view need not end in a zero byte, which the parser's C string argument needs.
    const std::string copy(text);
    const CXMLDocment document(copy.c_str(), 0, kStoryTablePath);
    if (!document.loaded())
        return false;
    const CXMLNode table = document.firstElement("storys");
    // Without a storys element the loop does not run, and the result is true with an empty table.
    for (CXMLNode e = table ? table.firstChild("story") : CXMLNode(); e; e = e.nextSibling())
        m_stories.push_back(readStory(e));
    return true;
}

const CStory* CStoryManager::findStory(std::string_view path) const
{
    for (const auto& story : m_stories)
        if (story->path == path)
            return story.get();
    return nullptr;
}

void CStoryManager::collectStoriesOfType(int storyType, std::vector<const CStory*>& list) const
{
    for (const auto& story : m_stories)
        if (story->storyType == storyType)
            list.push_back(story.get());
}

int CStoryManager::indexAmongMainStories(const CStory& story) const
{
    // With main stories of times 10, 20 and 30, time 20 gives 1 and time 25 gives 3. Only the time
    // is compared, so the story passed in may be of another kind.
    int index = 0;
    for (const auto& s : m_stories) {
        if (s->storyType != 0)
            continue;
        if (s->time == story.time)
            return index;
        ++index;
    }
    return index;
}
