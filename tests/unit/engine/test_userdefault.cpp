#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SoundFiles.h"
#include "base/CCConsole.h"
#include "base/CCUserDefault.h"
#include "platform/CCFileUtils.h"

using cocos2d::Data;
using cocos2d::UserDefault;

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Data bytesOf(const std::string& s)
{
    Data d;
    d.copy(reinterpret_cast<const unsigned char*>(s.data()), static_cast<ssize_t>(s.size()));
    return d;
}

std::string textOf(const Data& d)
{
    return d.isNull() ? std::string() : std::string(reinterpret_cast<const char*>(d.getBytes()), d.getSize());
}

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = testing_sound::freshTestFolder();
        savedWritable = cocos2d::FileUtils::getInstance()->getWritablePath();
        cocos2d::FileUtils::getInstance()->setWritablePath(dir);
        UserDefault::destroyInstance();
        previousSink = cocos2d::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override
    {
        UserDefault::destroyInstance();
        cocos2d::setLogSink(previousSink);
        cocos2d::FileUtils::getInstance()->setWritablePath(savedWritable);
    }
    // Drops the instance, so the next one reads the file afresh.
    UserDefault* reopen()
    {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    std::string file() const { return dir + "UserDefault.xml"; }

    std::string dir;
    std::string savedWritable;
    std::vector<std::string> logged;
    cocos2d::LogSink previousSink;
};

} // namespace

TEST_F(UserDefaultTest, ValuesSurviveAReload)
{
    const std::vector<std::string> texts = {"",          "plain",      "  padded  ", "a<b&c>\"'", "line\nbreak",
                                            "tab\there", "\xe5\x8d\xa1", "]]>",       "&amp;"};
    const std::vector<int> ints = {0, -5, INT_MIN, INT_MAX};
    const std::vector<float> floats = {0.1f, 1e-7f, FLT_MAX, -2.5f};
    const std::vector<double> doubles = {0.1, 1e-300, -DBL_MAX};
    const std::string blob("\0\xff\x01zz\x80", 6);
    UserDefault* store = UserDefault::getInstance();
    for (size_t i = 0; i < texts.size(); ++i) {
        store->setStringForKey(("text" + std::to_string(i)).c_str(), texts[i]);
    }
    for (size_t i = 0; i < ints.size(); ++i) {
        store->setIntegerForKey(("int" + std::to_string(i)).c_str(), ints[i]);
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        store->setFloatForKey(("float" + std::to_string(i)).c_str(), floats[i]);
    }
    for (size_t i = 0; i < doubles.size(); ++i) {
        store->setDoubleForKey(("double" + std::to_string(i)).c_str(), doubles[i]);
    }
    store->setBoolForKey("readprivacy", true);
    store->setBoolForKey("off", false);
    store->setDataForKey("blob", bytesOf(blob));
    store->setDataForKey("noBytes", Data());

    store = reopen();
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(store->getStringForKey(("text" + std::to_string(i)).c_str(), "missing"), texts[i]) << i;
    }
    for (size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(store->getIntegerForKey(("int" + std::to_string(i)).c_str(), 42), ints[i]) << i;
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(store->getFloatForKey(("float" + std::to_string(i)).c_str(), 42.0f), floats[i]) << i;
    }
    for (size_t i = 0; i < doubles.size(); ++i) {
        EXPECT_EQ(store->getDoubleForKey(("double" + std::to_string(i)).c_str(), 42.0), doubles[i]) << i;
    }
    EXPECT_TRUE(store->getBoolForKey("readprivacy", false));
    EXPECT_FALSE(store->getBoolForKey("off", true));
    EXPECT_EQ(textOf(store->getDataForKey("blob")), blob);
    EXPECT_TRUE(store->getDataForKey("noBytes").isNull());
    EXPECT_TRUE(logged.empty());
}

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults)
{
    UserDefault* store = UserDefault::getInstance();
    EXPECT_FALSE(UserDefault::isXMLFileExist());
    EXPECT_TRUE(store->getBoolForKey("nothing", true));
    EXPECT_EQ(store->getIntegerForKey("nothing", 7), 7);
    EXPECT_EQ(store->getIntegerForKey("nothing"), 0);
    EXPECT_EQ(store->getStringForKey("nothing", "dflt"), "dflt");
    EXPECT_EQ(textOf(store->getDataForKey("nothing", bytesOf("xy"))), "xy");
    store->setStringForKey("gone", "soon");
    store->deleteValueForKey("gone");
    EXPECT_EQ(reopen()->getStringForKey("gone", "deleted"), "deleted");
}

TEST_F(UserDefaultTest, StoresAsElementsUnderTheRootInTheWritableFolder)
{
    UserDefault::getInstance()->setBoolForKey("readprivacy", true);
    EXPECT_EQ(UserDefault::getXMLFilePath(), file());
    std::string text = readFile(file());
    EXPECT_NE(text.find("<userDefaultRoot>"), std::string::npos) << text;
    EXPECT_NE(text.find("<readprivacy>true</readprivacy>"), std::string::npos) << text;
    // Written whole through a temporary file: nothing else is left in the folder.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"UserDefault.xml"});
}

TEST_F(UserDefaultTest, KeysThatAreNotNamesAreRefusedAndTheFileStaysReadable)
{
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("kept", 5);
    const char* badKeys[] = {"", "1st", "has space", "a<b", "-dash", ".dot", "x/y", "q\"", nullptr};
    for (const char* key : badKeys) {
        logged.clear();
        store->setStringForKey(key, "value");
        EXPECT_EQ(store->getStringForKey(key, "absent"), "absent") << (key ? key : "null");
        EXPECT_EQ(logged.size(), 1u) << (key ? key : "null");
    }
    store = reopen();
    EXPECT_EQ(store->getIntegerForKey("kept"), 5);
}

TEST_F(UserDefaultTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty)
{
    const std::string cases[] = {
        "",
        "not xml at all",
        "<userDefaultRoot><a>1</a>",
        "<otherRoot><a>1</a></otherRoot>",
        std::string("\0\x01\x02<", 4),
        "<userDefaultRoot><a>1</b></userDefaultRoot>",
    };
    for (const std::string& content : cases) {
        UserDefault::destroyInstance();
        std::filesystem::remove(dir + "UserDefault.xml.bad");
        {
            std::ofstream out(file(), std::ios::binary | std::ios::trunc);
            out << content;
        }
        logged.clear();
        UserDefault* store = UserDefault::getInstance();
        EXPECT_EQ(store->getIntegerForKey("a", -1), -1) << content;
        ASSERT_EQ(logged.size(), 1u) << content;
        EXPECT_NE(logged[0].find(file()), std::string::npos) << logged[0];
        EXPECT_EQ(readFile(dir + "UserDefault.xml.bad"), content);
        store->setIntegerForKey("a", 3);
        EXPECT_EQ(reopen()->getIntegerForKey("a"), 3) << content;
    }
}

TEST_F(UserDefaultTest, FailedWriteKeepsTheValueForTheRunAndSaysSo)
{
    UserDefault::destroyInstance();
    std::ofstream(dir + "plainfile") << "a file where the folder should be";
    cocos2d::FileUtils::getInstance()->setWritablePath(dir + "plainfile/");
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("level", 9);
    EXPECT_EQ(store->getIntegerForKey("level"), 9);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("cannot write"), std::string::npos) << logged.back();
}
