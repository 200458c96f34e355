#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Texts by id. A main table for the running language and, while a stage is played, a story table; ids of
// 1,000,000 and above (compared unsigned, so negative ids too) go to the story table when one is loaded.

// The text of every id that has none.
inline constexpr const char* kNoText = "XXX";
inline constexpr std::uint32_t kFirstStoryTextId = 1000000;
// Longest id text or text of one record; longer ones are cut to this many bytes.
inline constexpr std::size_t kLanguageLineLimit = 4095;

// One text table, parsed from "id:text" records ended by LF.
class CLanguage {
public:
    virtual ~CLanguage() = default;

    // The stored text; a text "^n" (n > 0) gives the text of id n as stored (no second redirection).
    // kNoText when the id, or the id it refers to, is absent.
    const char* getText(std::uint32_t id) const;
    // Adds the records of a file when it exists (a missing file adds nothing).
    void loadFile(const char* path);
    // Adds the records of a text; the first record of an id wins.
    void addRecords(std::string_view data);
    void clear();
    std::size_t size() const { return _texts.size(); }

private:
    std::map<std::uint32_t, std::string> _texts;
};

// The two-letter language code ("en", "ge", "fr", ...), set at launch before any text is asked for.
void setLanguageCode(const char* code);
const char* languageCode();

class CLanguageManager {
public:
    static constexpr int kStageNameTableCount = 8;
    // Indexes of the stage name tables that are read.
    enum StageNameTable { kCountryNames = 0, kOfficeNames = 2, kAreaNames = 3, kStateNames = 4, kSkillNames = 6 };

    // The manager of the run; the first call loads "config/language/language_<code>.txt".
    static CLanguageManager* getInstance();
    // A manager over the code's main table, English when the install has none for the code; a table that
    // cannot be read stops the program with a message naming it.
    static CLanguageManager* loadForLanguage(const char* code);

    // A manager over the given main table file (the instance uses the language file).
    explicit CLanguageManager(const char* mainTablePath);
    virtual ~CLanguageManager();
    CLanguageManager(const CLanguageManager&) = delete;
    CLanguageManager& operator=(const CLanguageManager&) = delete;

    const char* getText(std::uint32_t id) const;
    // How many times an id was answered with kNoText, and those ids (each once, first asked first): a
    // screen that shows one shows the marker to the player.
    std::size_t missingTextCount() const { return _missingCount; }
    const std::vector<std::uint32_t>& missingTextIds() const { return _missingIds; }
    // "" gives the main table's id 0; a key not starting with "^" is returned itself; "^n" gives text n.
    const char* getTextForKey(const char* key) const;
    // The text of a decimal id written as text.
    const char* getTextForIdText(const char* idText) const;

    // Loads "story/<folder>/language_<code>.txt" for a built-in stage (kind 1), else
    // "<baseFolder><folder>/language_<code>.txt". A folder name that is not a single plain folder name is
    // refused (returns false and loads nothing), so a stage or save cannot point the reader elsewhere.
    bool loadStoryTable(const char* folder, int kind, const char* baseFolder);
    void unloadStoryTable();
    bool hasStoryTable() const { return _story != nullptr; }

    CLanguage& mainTable() { return *_main; }

    std::map<int, std::string>& stageNameTable(int table);
    void clearStageNameTables();
    // The stage's own name at index (resolved as a key) when the table has a non-empty entry, else the text
    // of fallbackId.
    const char* stageName(int table, int index, std::uint32_t fallbackId) const;

    // Copies text and, when longer than two bytes, cuts it after the first three (one CJK character).
    static char* firstCharacter(const char* text, char* buffer, std::size_t size);

private:
    CLanguage* _main = nullptr;
    CLanguage* _story = nullptr;
    std::map<int, std::string> _stageNames[kStageNameTableCount];
    mutable std::size_t _missingCount = 0;
    mutable std::vector<std::uint32_t> _missingIds;
};
