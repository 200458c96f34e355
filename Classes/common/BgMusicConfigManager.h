#pragma once

#include <map>
#include <string>
#include <vector>

// Turns a scene key ("cityBg", "diplomacyBg" ...) into a music file path, from the shipped lists or a story's own.
class CBgMusicConfigManager {
public:
    static constexpr const char* kShippedFile = "config/soundConfig.json";
    static CBgMusicConfigManager* getInstance();

    // Reads the shipped lists: 1 on success. A shipped file that cannot be read or does not parse is a broken
    // installation: the program stops with the file's name and the reason (fatalFileError).
    int readConfig();
    // 1 when the story's own file was used; 0 when it fell back to the default file.
    int readStoryConfig(const std::string& storyFolder);
    int reload() { return readConfig(); }
    // Fills the table from a JSON text; what readConfig does once the file is read. 0, with the table empty and
    // the reason in why when given, when the text does not parse.
    int readText(const std::string& text, std::string* why = nullptr);

    void getRandomMusic(const std::string& key, std::string& out) const;
    void getMusic(const std::string& key, int index, std::string& out) const;
    void getBigMapMusic(std::string& out, int index) const { getMusic("bigmapBg", index, out); }
    void getCityMusic(std::string& out, int index) const { getMusic("cityBg", index, out); }
    void getFightWorkStateMusic(std::string& out, int index) const { getMusic("fightworkstateBg", index, out); }
    void getGameEndMusic(std::string& out, int index) const { getMusic("gameendBg", index, out); }

    const std::map<std::string, std::vector<std::string>>& table() const { return _table; }

private:
    CBgMusicConfigManager() = default;
    std::map<std::string, std::vector<std::string>> _table;
};
