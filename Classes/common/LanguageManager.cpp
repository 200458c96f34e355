/*
 * Answers text ids with strings from a main table for the running language and, during a stage, a
 * story table chosen by id range. One record parser fills both tables, and the manager's getText
 * picks between them and records misses. The language code must be set before the first
 * getInstance, because the manager is built once from it and not reloaded. Returned texts point
 * into the tables or the caller's key, so they last only as long as those do.
 */
#include "common/LanguageManager.h"

#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/TextConvert.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "base/CCConsole.h"

namespace {

std::string& languageCodeStorage()
{
    static std::string code = "en";
    return code;
}

// A stage folder is one plain folder name: no separators, not "." or "..".
bool isPlainFolderName(const char* folder)
{
    if (!folder || !*folder || std::strcmp(folder, ".") == 0 || std::strcmp(folder, "..") == 0) {
        return false;
    }
    return std::strpbrk(folder, "/\\:") == nullptr;
}

} // namespace

// ---- CLanguage -------------------------------------------------------------

const char* CLanguage::getText(std::uint32_t id) const
{
    auto it = _texts.find(id);
    if (it == _texts.end()) {
        return kNoText;
    }
    const std::string& text = it->second;
    if (text.empty() || text[0] != '^') {
        return text.c_str();
    }
    // A redirect is followed one step and inside this table only, which also ends a
    // self-reference: with the record "5:^5", id 5 gives the literal text "^5". A story text "^12"
    // is therefore looked up among the story's ids, not the main table's.
    int target = textToInt(text.c_str() + 1);
    if (target <= 0) {
        return kNoText;
    }
    auto ref = _texts.find(static_cast<std::uint32_t>(target));
    return ref == _texts.end() ? kNoText : ref->second.c_str();
}

void CLanguage::loadFile(const char* path)
{
    if (!resourceFileExists(path)) {
        return;
    }
    std::string data = readResourceText(path);
    addRecords(data);
}

void CLanguage::addRecords(std::string_view data)
{
    // One pass with one line buffer: bytes before a record's first colon are its id text (a colon-less line
    // stays in front of the next id), the bytes after it up to LF its text.
    std::string line;
    line.reserve(256);
    bool colonSeen = false;
    std::uint32_t id = 0;
    for (char c : data) {
        // Later colons belong to the text, and a tilde becomes a line break: "12:a:b~c" ended by
        // LF stores "a:b", a line break and "c" under id 12.
        if (c == ':' && !colonSeen) {
            id = static_cast<std::uint32_t>(textToInt(line.c_str()));
            line.clear();
            colonSeen = true;
        } else if (c != '\n') {
            if (line.size() < kLanguageLineLimit) {
                line.push_back(c == '~' ? '\n' : c);
            }
        } else if (colonSeen) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            // Storing happens only here, at the LF, so an unfinished last line adds nothing.
            // emplace leaves an existing text untouched, so pointers handed out by getText stay
            // valid when more records are added.
            _texts.emplace(id, line);
            line.clear();
            colonSeen = false;
        }
    }
}

void CLanguage::clear()
{
    _texts.clear();
}

// ---- language code ---------------------------------------------------------

void setLanguageCode(const char* code)
{
    languageCodeStorage() = code ? code : "";
}

const char* languageCode()
{
    return languageCodeStorage().c_str();
}

std::string joinPersonName(std::string_view surname, std::string_view name)
{
    std::string joined(surname);
    if (languageCodeStorage() == "en")
        joined += ' ';
    joined += name;
    return joined;
}

// ---- CLanguageManager ------------------------------------------------------

CLanguageManager* CLanguageManager::getInstance()
{
    static CLanguageManager* instance = loadForLanguage(languageCode());
    return instance;
}

CLanguageManager* CLanguageManager::loadForLanguage(const char* code)
{
    char path[256];
    formatText(path, sizeof path, "config/language/language_%s.txt", code ? code : "");
    if (!resourceFileExists(path)) {
        // A language the install has no table for reads in English; without that table no text can show.
        cocos2d::log("language: %s is missing; English is used", path);
        // Only the path switches to English; languageCode() keeps the requested code, and story
        // tables are still looked up under it.
        formatText(path, sizeof path, "config/language/language_%s.txt", "en");
    }
    auto manager = std::make_unique<CLanguageManager>(path);
    fatalFileError(manager->mainTable().size() == 0, path,
                   resourceFileExists(path) ? "it holds no text" : "the file is missing");
    return manager.release();
}

CLanguageManager::CLanguageManager(const char* mainTablePath) : _main(new CLanguage)
{
    _main->loadFile(mainTablePath);
}

CLanguageManager::~CLanguageManager()
{
    unloadStoryTable();
    delete _main;
}

const char* CLanguageManager::getText(std::uint32_t id) const
{
    // With a story table loaded, a high id is not retried in the main table when the story lacks
    // it. Id -1 arrives as 4294967295 and so counts as a story id.
    const char* text = _story && id >= kFirstStoryTextId ? _story->getText(id) : _main->getText(id);
    // This compares pointers, not characters: a stored text that happens to read "XXX" is not
    // counted as missing.
    if (text == kNoText) {
        ++_missingCount;
        if (std::find(_missingIds.begin(), _missingIds.end(), id) == _missingIds.end()) {
            _missingIds.push_back(id);
        }
    }
    return text;
}

const char* CLanguageManager::getTextForKey(const char* key) const
{
    if (!key || !*key) {
        return _main->getText(0);
    }
    if (key[0] != '^') {
        return key;
    }
    char digits[33];
    std::size_t n = strnlen(key + 1, sizeof digits - 1);
    std::memcpy(digits, key + 1, n);
    digits[n] = '\0';
    return getText(static_cast<std::uint32_t>(textToInt(digits)));
}

const char* CLanguageManager::getTextForIdText(const char* idText) const
{
    return getText(static_cast<std::uint32_t>(parseId(idText ? idText : "")));
}

bool CLanguageManager::loadStoryTable(const char* folder, int kind, const char* baseFolder)
{
    if (!isPlainFolderName(folder)) {
        return false;
    }
    char path[1024];
    if (kind == 1) {
        formatText(path, sizeof path, "story/%s/language_%s.txt", folder, languageCode());
    } else {
        // No separator is put between the two parts, so baseFolder must bring its own: "base/" and
        // "a" give "base/a/language_en.txt" under code "en".
        formatText(path, sizeof path, "%s%s/language_%s.txt", baseFolder ? baseFolder : "", folder, languageCode());
    }
    // The old table goes only after the folder name is accepted, so a refusal leaves it in use. A
    // missing file still returns true with an empty table, and ids from 1,000,000 up then give
    // kNoText.
    unloadStoryTable();
    _story = new CLanguage;
    _story->loadFile(path);
    return true;
}

void CLanguageManager::unloadStoryTable()
{
    if (_story) {
        _story->clear();
        delete _story;
        _story = nullptr;
    }
}

std::map<int, std::string>& CLanguageManager::stageNameTable(int table)
{
    if (table < 0 || table >= kStageNameTableCount) {
        // No such table: hand out an empty scratch table rather than touch a real one.
        static std::map<int, std::string> scratch;
        scratch.clear();
        return scratch;
    }
    return _stageNames[table];
}

void CLanguageManager::clearStageNameTables()
{
    for (auto& t : _stageNames) {
        t.clear();
    }
}

const char* CLanguageManager::stageName(int table, int index, std::uint32_t fallbackId) const
{
    if (table >= 0 && table < kStageNameTableCount) {
        auto it = _stageNames[table].find(index);
        if (it != _stageNames[table].end() && !it->second.empty()) {
            return getTextForKey(it->second.c_str());
        }
    }
    return getText(fallbackId);
}

char* CLanguageManager::firstCharacter(const char* text, char* buffer, std::size_t size)
{
    formatText(buffer, size, "%s", text ? text : "");
    if (std::strlen(buffer) > 2) {
        // The length is measured after any cut to the buffer's size, so index 3 lies inside the
        // buffer whenever this runs: "abcde" becomes "abc".
        buffer[3] = '\0';
    }
    return buffer;
}
