/*
 * Parses music lists from JSON into a table from scene key to file paths, and answers lookups by
 * index or by a random draw. Shipped and story files both go through readText, which replaces the
 * whole table, so only the lists read last can be found. A lookup clears its output first, and an
 * unknown key leaves it empty.
 */
#include "common/BgMusicConfigManager.h"

#include <rapidjson/document.h>

#include <utility>

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "common/GameRandom.h"
#include "platform/CCFileUtils.h"
#include "system/SetInfo.h"

namespace {

void appendPaths(const rapidjson::Value& paths, std::vector<std::string>& list)
{
    // Entries without a string path are dropped and later ones move up: if the second of three is
    // bad, the third is found at index 1.
    for (const auto& entry : paths.GetArray()) {
        if (!entry.IsObject())
            continue;
        auto it = entry.FindMember("path");
        if (it != entry.MemberEnd() && it->value.IsString())
            list.emplace_back(it->value.GetString(), it->value.GetStringLength());
    }
}

} // namespace

CBgMusicConfigManager* CBgMusicConfigManager::getInstance()
{
    // The lambda runs once, on the first call, so the shipped lists are read before a caller gets
    // the manager.
    static CBgMusicConfigManager* instance = [] {
        auto* manager = new CBgMusicConfigManager();
        manager->readConfig();
        return manager;
    }();
    return instance;
}

int CBgMusicConfigManager::readConfig()
{
    std::string why;
    const int read = readText(cocos2d::FileUtils::getInstance()->getStringFromFile(kShippedFile), &why);
    // Without its lists the game would go on without music and without a word why.
    fatalFileError(read == 0, kShippedFile, why);
    return read;
}

int CBgMusicConfigManager::readStoryConfig(const std::string& storyFolder)
{
    const std::string path = theSetInfo().storyBasePath + storyFolder + "/soundConfig.json";
    auto* files = cocos2d::FileUtils::getInstance();
    if (files->isFileExist(path) && readText(files->getStringFromFile(path)) == 1)
        return 1;
    // A story file that failed to parse has emptied the table, and a missing one leaves the
    // previous lists in it, so both cases need the shipped lists read again.
    readConfig();
    return 0;
}

int CBgMusicConfigManager::readText(const std::string& text, std::string* why)
{
    _table.clear();
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError()) {
        const std::string problem = jsonProblem(doc.GetParseError(), doc.GetErrorOffset());
        cocos2d::log("music lists: %s", problem.c_str());
        if (why)
            *why = problem;
        return 0;
    }
    // Text that parses but holds no bgMusicConfig array still counts as read: the result is 1 with
    // an empty table, and readStoryConfig does not fall back.
    if (!doc.IsObject())
        return 1;
    auto config = std::as_const(doc).FindMember("bgMusicConfig");
    if (config == std::as_const(doc).MemberEnd() || !config->value.IsArray())
        return 1;
    for (const auto& element : config->value.GetArray()) {
        if (!element.IsObject())
            continue;
        auto key = element.FindMember("key");
        if (key == element.MemberEnd() || !key->value.IsString())
            continue;
        // Elements that repeat a key add to the same list, and a key without a path array still
        // gets an empty one.
        auto& list = _table[std::string(key->value.GetString(), key->value.GetStringLength())];
        auto paths = element.FindMember("path");
        if (paths != element.MemberEnd() && paths->value.IsArray())
            appendPaths(paths->value, list);
    }
    return 1;
}

void CBgMusicConfigManager::getRandomMusic(const std::string& key, std::string& out) const
{
    out.clear();
    auto it = _table.find(key);
    if (it == _table.end() || it->second.empty())
        return;
    const auto& list = it->second;
    // A single path needs no draw, so the random generator is left untouched.
    if (list.size() == 1) {
        out = list.front();
        return;
    }
    out = list[randomRange(0, static_cast<int>(list.size()))];
}

void CBgMusicConfigManager::getMusic(const std::string& key, int index, std::string& out) const
{
    out.clear();
    auto it = _table.find(key);
    // With three paths, indices 0 to 2 answer, while -1 and 3 leave out empty.
    if (it == _table.end() || index < 0 || index >= static_cast<int>(it->second.size()))
        return;
    out = it->second[index];
}
