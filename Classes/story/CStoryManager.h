#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One shipped story: a stage folder under story/ with its own texts, pictures and music.
class CStory {
public:
    virtual ~CStory() = default;

    int time = 0; // the story's key number
    int name = 0; // text ids
    int name2 = 0;
    int storyType = 0;
    int history = 0;
    std::string path; // the folder name under story/, at most 63 bytes
    std::string icon; // at most 31 bytes
    int description = 0;
    std::string bgm; // at most 127 bytes
    int cinematics = 0;
    int available = 1;
    int nameID = 0;
};

// The table of stories from story/storyconfig.xml and the number of the story in play, which the save header
// keeps as litemodeindex.
class CStoryManager {
public:
    static CStoryManager* getInstance();
    virtual ~CStoryManager() = default;

    // Replaces the table by the stories of that text; false (and an empty table) when it does not parse.
    bool readTable(std::string_view text);
    // The first story whose folder name is that text, or null.
    const CStory* findStory(std::string_view path) const;
    std::size_t count() const { return m_stories.size(); }
    // The story at that table position, or null outside the table.
    const CStory* storyAt(std::size_t index) const
    {
        return index < m_stories.size() ? m_stories[index].get() : nullptr;
    }
    // Appends every story of that kind, in table order; a kind no story has leaves the list as it was.
    void collectStoriesOfType(int storyType, std::vector<const CStory*>& list) const;
    // The main stories (kind 0) before the first main story with that story's time; all of them when none has.
    int indexAmongMainStories(const CStory& story) const;

    int currentIndex = 0;

private:
    CStoryManager();

    std::vector<std::unique_ptr<CStory>> m_stories;
};
