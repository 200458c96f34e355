#pragma once

#include <map>
#include <string>

#include "base/CCData.h"

namespace cocos2d {

// The key-value store of small settings, kept as UserDefault.xml in the writable folder. Each
// change rewrites the file through a temporary file and a rename, so an interrupted write
// leaves the previous version in place. Keys are XML names (letters, digits, "_", "-", ".",
// not starting with a digit, "-" or "."); any other key is refused with a log line, since it
// would make the whole file unreadable.
class UserDefault {
public:
    static UserDefault* getInstance();
    static void destroyInstance();

    bool getBoolForKey(const char* key) { return getBoolForKey(key, false); }
    bool getBoolForKey(const char* key, bool defaultValue);
    int getIntegerForKey(const char* key) { return getIntegerForKey(key, 0); }
    int getIntegerForKey(const char* key, int defaultValue);
    float getFloatForKey(const char* key) { return getFloatForKey(key, 0.0f); }
    float getFloatForKey(const char* key, float defaultValue);
    double getDoubleForKey(const char* key) { return getDoubleForKey(key, 0.0); }
    double getDoubleForKey(const char* key, double defaultValue);
    std::string getStringForKey(const char* key) { return getStringForKey(key, std::string()); }
    std::string getStringForKey(const char* key, const std::string& defaultValue);
    Data getDataForKey(const char* key) { return getDataForKey(key, Data::Null); }
    Data getDataForKey(const char* key, const Data& defaultValue);

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    void setDataForKey(const char* key, const Data& value);
    void deleteValueForKey(const char* key);

    // Every change is already on disk; kept for callers that ask for it.
    void flush() {}

    static const std::string& getXMLFilePath();
    static bool isXMLFileExist();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

private:
    UserDefault();
    ~UserDefault() = default;

    const std::string* find(const char* key) const;
    void store(const char* key, const std::string& text);
    void load();
    bool save() const;

    std::map<std::string, std::string> _values;
};

} // namespace cocos2d
