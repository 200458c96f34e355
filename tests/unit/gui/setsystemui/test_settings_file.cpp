// The settings record, its file "setinfo.json" and the difficulty set's bytes.
#include "../../common/CommonTestFiles.h"
#include "game/works/AwayServices.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "gui/setsystemui/SetInfoJson.h"
#include "platform/CPlatformSdk.h"
#include "system/SetInfo.h"

#include "base/CCConsole.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Stands in for the platform: it directs the settings file into the test's folder and counts how
// often the picture folders are set.
class SettingsPlatform : public CPlatformSdk {
public:
    std::string writable;
    int pictureFolderCalls = 0;
    // The path is handed out as it stands and the file name is appended directly, so writable must
    // end with a slash.
    std::string getWritablePath() const override { return writable; }
    void setPictureFolders() override { ++pictureFolderCalls; }
};

// The process-wide values start from their defaults in a folder of their own and are put back afterwards.
class SettingsFile : public ::testing::Test {
protected:
    // The copies are taken before the defaults are assigned. The platform and the log sink are
    // swapped last, each call returning the one before, which TearDown needs.
    void SetUp() override
    {
        m_infoWas = theSetInfo();
        m_besideWas = theSetInfoBeside();
        theSetInfo() = SetInfo();
        theSetInfoBeside() = SetInfoBeside();
        platform.writable = folder.path() + "/";
        m_platformWas = CPlatformSdk::setInstance(&platform);
        m_sinkWas = cocos2d::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    // The sink and the platform both point into this fixture, so they are taken out while its
    // members still exist.
    void TearDown() override
    {
        cocos2d::setLogSink(m_sinkWas);
        CPlatformSdk::setInstance(m_platformWas);
        theSetInfo() = m_infoWas;
        theSetInfoBeside() = m_besideWas;
    }
    std::string file() const { return platform.writable + kSetInfoFileName; }
    // Formats the process-wide values as they are now, without touching the disk. Formatting also
    // sets the picture folders, so a call raises pictureFolderCalls.
    std::string written() { return formatSetInfo(theSetInfo(), theSetInfoBeside()); }

    TempFolder folder{"settings-file"};
    SettingsPlatform platform;
    std::vector<std::string> log;

private:
    SetInfo m_infoWas;
    SetInfoBeside m_besideWas;
    CPlatformSdk* m_platformWas = nullptr;
    cocos2d::LogSink m_sinkWas;
};

// Every int field of the record with its default: the saved ones and the run-time ones.
struct TIntField {
    const char* name;
    // A pointer to member lets one loop read or write the same field in different records, as in
    // info.*f.field.
    int SetInfo::*field;
    int defaultValue;
    // True for a field that the file carries. A false one must be back at its default after a
    // save, a fresh record and a read.
    bool saved;
};

// 30 of these 45 fields are saved. With the six unsigned fields, the six texts, the four nd values
// and the difficulty set they make up the 47 members listed in kFileOrder. A new saved field needs
// an entry in both tables and in the expected text below.
const TIntField kIntFields[] = {
    {"newGameStarted", &SetInfo::newGameStarted, 0, false},
    {"difficultyPreset", &SetInfo::difficultyPreset, 1, false},
    {"life", &SetInfo::life, 2, true},
    {"story", &SetInfo::story, 1, true},
    {"expandSpeed", &SetInfo::expandSpeed, 3, true},
    {"soldierRecovery", &SetInfo::soldierRecovery, 2, true},
    {"gernalGrow", &SetInfo::gernalGrow, 3, true},
    {"moneyProduce", &SetInfo::moneyProduce, 2, true},
    {"foodProduce", &SetInfo::foodProduce, 2, true},
    {"receivedFeat", &SetInfo::receivedFeat, 2, true},
    {"hurt", &SetInfo::hurt, 1, true},
    {"exprank", &SetInfo::exprank, 2, true},
    {"pictureLevel", &SetInfo::pictureLevel, 2, true},
    {"developmentSpeed", &SetInfo::developmentSpeed, 3, true},
    {"displayModeIndex", &SetInfo::displayModeIndex, -1, false},
    {"resolutionwidth", &SetInfo::resolutionwidth, 1280, true},
    {"resolutionheight", &SetInfo::resolutionheight, 720, true},
    {"iswindowed", &SetInfo::iswindowed, 1, true},
    {"infoSpeed", &SetInfo::infoSpeed, 1, true},
    {"reelSpeed", &SetInfo::reelSpeed, 1, true},
    {"tacticsEffect", &SetInfo::tacticsEffect, 1, true},
    {"gameTeach", &SetInfo::gameTeach, 1, true},
    {"isLangId", &SetInfo::isLangId, -1, true},
    {"keyUp", &SetInfo::keyUp, 146, false},
    {"keyDown", &SetInfo::keyDown, 142, false},
    {"keyLeft", &SetInfo::keyLeft, 124, false},
    {"keyRight", &SetInfo::keyRight, 127, false},
    {"keyPause", &SetInfo::keyPause, 59, false},
    {"keyMenu", &SetInfo::keyMenu, 6, false},
    {"keyConfirm", &SetInfo::keyConfirm, 10, false},
    {"keyBack", &SetInfo::keyBack, 7, false},
    {"bgMusicVolume", &SetInfo::bgMusicVolume, 100, true},
    {"effectVolume", &SetInfo::effectVolume, 50, true},
    {"speechVolume", &SetInfo::speechVolume, 95, true},
    {"speechMode", &SetInfo::speechMode, 1, true},
    {"difficultyScore", &SetInfo::difficultyScore, 124, false},
    {"functionMode", &SetInfo::functionMode, 1, true},
    {"gameIsSave", &SetInfo::gameIsSave, 1, false},
    {"haveChild", &SetInfo::haveChild, 1, false},
    {"guideLevel", &SetInfo::guideLevel, 0, true},
    {"SZMS", &SetInfo::SZMS, 1, true},
    {"DLCportrait", &SetInfo::DLCportrait, 1, true},
    {"DLCBigMap", &SetInfo::DLCBigMap, 1, true},
    {"DLCMainCity", &SetInfo::DLCMainCity, 1, true},
    {"language", &SetInfo::language, 0, false},
};

// There is no saved flag here, because all six unsigned fields go into the file.
struct TUnsignedField {
    const char* name;
    unsigned SetInfo::*field;
    unsigned defaultValue;
};

const TUnsignedField kUnsignedFields[] = {
    {"recordLog", &SetInfo::recordLog, 0},
    {"isAutoShowHelp", &SetInfo::isAutoShowHelp, 1},
    {"isCanModify", &SetInfo::isCanModify, 1},
    {"isFirst4Event", &SetInfo::isFirst4Event, 1},
    {"isShowCityAnimation", &SetInfo::isShowCityAnimation, 1},
    {"isWYW", &SetInfo::isWYW, 0},
};

// These texts start empty and are all saved, so the name and the field are enough.
struct TTextField {
    const char* name;
    std::string SetInfo::*field;
};

const TTextField kTextFields[] = {
    {"userid", &SetInfo::userid}, {"guid", &SetInfo::guid}, {"isIP", &SetInfo::isIP}, {"isPort", &SetInfo::isPort},
    {"noticeServer", &SetInfo::noticeServer}, {"timeServer", &SetInfo::timeServer}};

// The 47 members of "setInfo" in the order the file has them.
const char* const kFileOrder[] = {"difficulty_items",
                                  "hurt",
                                  "life",
                                  "exprank",
                                  "gernalGrow",
                                  "developmentSpeed",
                                  "story",
                                  "expandSpeed",
                                  "soldierRecovery",
                                  "moneyProduce",
                                  "foodProduce",
                                  "receivedFeat",
                                  "resolutionwidth",
                                  "resolutionheight",
                                  "iswindowed",
                                  "infoSpeed",
                                  "pictureLevel",
                                  "functionMode",
                                  "reelSpeed",
                                  "tacticsEffect",
                                  "gameTeach",
                                  "bgMusicVolume",
                                  "effectVolume",
                                  "speechVolume",
                                  "speechMode",
                                  "recordLog",
                                  "nd0",
                                  "nd1",
                                  "nd2",
                                  "nd3",
                                  "userid",
                                  "guid",
                                  "isAutoShowHelp",
                                  "isCanModify",
                                  "isLangId",
                                  "isFirst4Event",
                                  "isShowCityAnimation",
                                  "SZMS",
                                  "DLCportrait",
                                  "DLCBigMap",
                                  "DLCMainCity",
                                  "isIP",
                                  "isPort",
                                  "noticeServer",
                                  "timeServer",
                                  "guideLevel",
                                  "isWYW"};

// Takes the difficulty digits out of a settings text. The text must be valid and hold both
// members, since rapidjson asserts on a missing one. The result is a copy, because the characters
// belong to the document, which ends with this function.
std::string difficultyText(const std::string& fileText)
{
    rapidjson::Document doc;
    doc.Parse(fileText.c_str());
    return doc["setInfo"]["difficulty_items"].GetString();
}

} // namespace

TEST_F(SettingsFile, TheRecordStartsFromItsDefaults)
{
    // A record of its own is checked, not the process-wide one, so the defaults come from the type
    // itself.
    const SetInfo info;
    for (const TIntField& f : kIntFields)
        EXPECT_EQ(info.*f.field, f.defaultValue) << f.name;
    for (const TUnsignedField& f : kUnsignedFields)
        EXPECT_EQ(info.*f.field, f.defaultValue) << f.name;
    for (const TTextField& f : kTextFields)
        EXPECT_EQ(info.*f.field, "") << f.name;
    EXPECT_EQ(info.storyBasePath, "");
    EXPECT_TRUE(info.dlcPortraitIndexMap.empty());
    // Eight AI-player pairs of 1 and 4, ten single rules, then the four later options.
    const int options[] = {1, 4, 1, 4, 1, 4, 1, 4, 1, 4, 1, 4, 1, 4, 1, 4, 4, 2, 1, 1, 4, 4, 4, 4, 4, 1, 0, 5, 0, 0};
    // The table has 16 + 10 + 4 = 30 entries and must cover kGameOptionCount. Messages count from
    // one, so a failure at index 16 is reported as option 17.
    for (int n = 0; n < SetInfo::kGameOptionCount; ++n)
        EXPECT_EQ(info.gameOptions[n], options[n]) << "option " << n + 1;
    const SetInfoBeside beside;
    // The bitwise or of the four values is zero only when each of them is zero.
    EXPECT_EQ(beside.nd0 | beside.nd1 | beside.nd2 | beside.nd3, 0);
    EXPECT_TRUE(beside.difficulty_items.none());
}

TEST_F(SettingsFile, TheDefaultsAreWrittenByteForByteInTheFileOrder)
{
    // The keys are given out of order on purpose: the map sorts them, so 3 must be written before
    // 7.
    theSetInfo().dlcPortraitIndexMap = {{7, 1}, {3, 2}};
    const std::string text = written();
    // The comparison covers names, order, number format and punctuation at once. Any change to the
    // format or to a default has to be repeated here.
    const std::string expected = "{\"dlcPortraitIndexMap\":[{\"key\":3,\"value\":2},{\"key\":7,\"value\":1}],"
                                 "\"setInfo\":{\"difficulty_items\":\"" +
                                 std::string(256, '0') +
                                 "\",\"hurt\":1,\"life\":2,\"exprank\":2,\"gernalGrow\":3,\"developmentSpeed\":3,"
                                 "\"story\":1,\"expandSpeed\":3,\"soldierRecovery\":2,\"moneyProduce\":2,"
                                 "\"foodProduce\":2,\"receivedFeat\":2,\"resolutionwidth\":1280,"
                                 "\"resolutionheight\":720,\"iswindowed\":1,\"infoSpeed\":1,\"pictureLevel\":2,"
                                 "\"functionMode\":1,\"reelSpeed\":1,\"tacticsEffect\":1,\"gameTeach\":1,"
                                 "\"bgMusicVolume\":100,\"effectVolume\":50,\"speechVolume\":95,\"speechMode\":1,"
                                 "\"recordLog\":0,\"nd0\":0,\"nd1\":0,\"nd2\":0,\"nd3\":0,\"userid\":\"\","
                                 "\"guid\":\"\",\"isAutoShowHelp\":1,\"isCanModify\":1,\"isLangId\":-1,"
                                 "\"isFirst4Event\":1,\"isShowCityAnimation\":1,\"SZMS\":1,\"DLCportrait\":1,"
                                 "\"DLCBigMap\":1,\"DLCMainCity\":1,\"isIP\":\"\",\"isPort\":\"\",\"noticeServer\":\"\","
                                 "\"timeServer\":\"\",\"guideLevel\":0,"
                                 "\"isWYW\":0}}";
    EXPECT_EQ(text, expected);
    // The texts of the default record are empty, so a blank found here could only come from the
    // formatting.
    EXPECT_EQ(text.find_first_of(" \t\r\n"), std::string::npos);

    // The order is checked once more through a parser, against the table of names, which shows a
    // swapped or missing member more clearly than one long string does.
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    ASSERT_TRUE(doc["setInfo"].IsObject());
    std::vector<std::string> order;
    const rapidjson::Value& info = doc["setInfo"]; // const: C++20 finds the mutable iterators' comparison ambiguous
    for (const auto& member : info.GetObject())
        order.emplace_back(member.name.GetString());
    EXPECT_EQ(order, std::vector<std::string>(std::begin(kFileOrder), std::end(kFileOrder)));

    // The picture-folder names are set once in the middle of the write.
    EXPECT_EQ(platform.pictureFolderCalls, 1);
}

TEST_F(SettingsFile, EverySavedValueComesBackAndTheRunTimeOnesReturnToTheirDefaults)
{
    SetInfo& info = theSetInfo();
    // Each field gets a number of its own, so two fields swapped in the writer or the reader would
    // show. The run-time fields become negative: newGameStarted gets -107 and difficultyPreset
    // -108, then life, a saved one, gets 9. No run-time field has such a default, so a value that
    // wrongly came back would be noticed.
    int next = 7;
    for (const TIntField& f : kIntFields)
        info.*f.field = f.saved ? next++ : -100 - next++;
    for (const TUnsignedField& f : kUnsignedFields)
        info.*f.field = 100u + static_cast<unsigned>(next++);
    info.isWYW = 2147483648u; // above every signed 32-bit number
    // The quote, the backslash and the control character all need escaping in JSON, so this shows
    // that the writer escapes and the reader undoes it.
    for (const TTextField& f : kTextFields)
        info.*f.field = std::string("text \"") + f.name + "\"\\\x01";
    // 31 and 255 characters are the longest texts that reading keeps for these two fields, so both
    // must come back uncut.
    info.userid = std::string(31, 'u');
    info.isPort = std::string(255, 'p');
    // The game options and the story path are not members of the file. They are changed here to
    // show that they do not come back.
    info.gameOptions[0] = 6;
    info.storyBasePath = "story/";
    info.dlcPortraitIndexMap = {{-3, 0}, {12, 3}, {9999, 1}};
    SetInfoBeside& beside = theSetInfoBeside();
    // The values include both ends of the int range. The lowest is written as a subtraction
    // because 2147483648 does not fit an int, so its negation would not be an int constant.
    beside = {-1, 2147483647, -2147483647 - 1, 31, {}};
    // The lowest bit, one in the middle and the highest bit show a set that is reversed or
    // shifted.
    beside.difficulty_items.set(0).set(100).set(255);
    // info and beside refer to the process-wide values, which are reset below, so the comparison
    // needs real copies.
    const SetInfo savedInfo = info;
    const SetInfoBeside savedBeside = beside;

    CSetSystemUI::saveConfig();
    const std::string text = TempFolder::read(file());
    // isWYW is the last member, so the two closing braces follow directly. A signed conversion
    // would have written a negative number here.
    EXPECT_NE(text.find("\"isWYW\":2147483648}}"), std::string::npos);

    // The next run: a fresh record and fresh loose values, then the file.
    info = SetInfo();
    // Both resets must come before the read. Reading leaves alone what the file does not name, so
    // without them the old values would still be there and the checks would prove nothing.
    beside = SetInfoBeside();
    CSetSystemUI::readConfig();
    for (const TIntField& f : kIntFields)
        EXPECT_EQ(info.*f.field, f.saved ? savedInfo.*f.field : f.defaultValue) << f.name;
    for (const TUnsignedField& f : kUnsignedFields)
        EXPECT_EQ(info.*f.field, savedInfo.*f.field) << f.name;
    for (const TTextField& f : kTextFields)
        EXPECT_EQ(info.*f.field, savedInfo.*f.field) << f.name;
    EXPECT_EQ(info.gameOptions[0], 1);
    EXPECT_EQ(info.storyBasePath, "");
    EXPECT_EQ(info.dlcPortraitIndexMap, savedInfo.dlcPortraitIndexMap);
    EXPECT_EQ(beside.nd0, savedBeside.nd0);
    EXPECT_EQ(beside.nd1, savedBeside.nd1);
    EXPECT_EQ(beside.nd2, savedBeside.nd2);
    EXPECT_EQ(beside.nd3, savedBeside.nd3);
    EXPECT_EQ(beside.difficulty_items, savedBeside.difficulty_items);
    // Formatting what was read must give the saved text again, which also covers members that the
    // loops above do not name.
    EXPECT_EQ(written(), text);
}

TEST_F(SettingsFile, ReadingLaysTheFileOverTheCurrentValues)
{
    // The closing braces are missing, but a portrait and a life value stand before the break.
    // Neither may be taken, so the text has to be parsed as a whole before anything is applied.
    const std::string broken = "{\"dlcPortraitIndexMap\":[{\"key\":5,\"value\":3}],\"setInfo\":{\"life\":3";
    const char* const kNoFile = "";
    const struct {
        const char* name;
        std::string file; // empty: no file
        // Looks at the record and the loose values after the read. The loop below sets the same
        // starting state for each case, so a check can name the values that should have stayed.
        std::function<void(const SetInfo&, const SetInfoBeside&)> check;
        // Part of the message expected in the log; left null where the read must log nothing.
        const char* logLine = nullptr;
    } cases[] = {
        {"no file", kNoFile,
         [](const SetInfo& i, const SetInfoBeside&) {
             EXPECT_EQ(i.life, 2);
             EXPECT_EQ(i.dlcPortraitIndexMap.size(), 3u);
         }},
        {"an empty object", "{}", [](const SetInfo& i, const SetInfoBeside&) { EXPECT_EQ(i.bgMusicVolume, 100); }},
        {"one member", "{\"setInfo\":{\"bgMusicVolume\":30}}",
         [](const SetInfo& i, const SetInfoBeside&) {
             EXPECT_EQ(i.bgMusicVolume, 30);
             // Comparing the formatted texts covers all the written settings at once: everything
             // but the volume must still be the default. The portraits are copied over because the
             // loop fills them, and both sides get the same empty loose values, which leaves the
             // difficulty set out.
             SetInfo expected;
             expected.bgMusicVolume = 30;
             expected.dlcPortraitIndexMap = i.dlcPortraitIndexMap;
             EXPECT_EQ(formatSetInfo(i, {}), formatSetInfo(expected, {}));
         }},
        {"the tutorial switch apart from the tactics effect", "{\"setInfo\":{\"gameTeach\":0,\"tacticsEffect\":1}}",
         [](const SetInfo& i, const SetInfoBeside&) {
             EXPECT_EQ(i.gameTeach, 0);
             EXPECT_EQ(i.tacticsEffect, 1);
         }},
        {"a short difficulty set", "{\"setInfo\":{\"difficulty_items\":\"101\"}}",
         [](const SetInfo&, const SetInfoBeside& b) {
             // The last digit is bit 0, so "101" sets bits 0 and 2, which makes 5 in byte 1. A
             // count of two also shows that bit 9, set by the loop, was replaced and not kept.
             EXPECT_EQ(b.difficulty_items.count(), 2u);
             EXPECT_EQ(CSetSystemUI::getDifficultyItem(1), 5);
         }},
        // Beyond 256 characters only the first 256 count; the rest must still be digits of the set.
        {"a difficulty set longer than 256 characters",
         "{\"setInfo\":{\"difficulty_items\":\"" + std::string(255, '0') + "1" + "0101\"}}",
         [](const SetInfo&, const SetInfoBeside& b) { EXPECT_EQ(b.difficulty_items, std::bitset<256>().set(0)); }},
        {"text that is not JSON", broken,
         [](const SetInfo& i, const SetInfoBeside&) {
             // The broken text gives life 3 and portrait 5 the value 3; both must still have their
             // starting values.
             EXPECT_EQ(i.life, 2);
             EXPECT_EQ(i.dlcPortraitIndexMap.at(5), 0);
         },
         "\" is not JSON: "},
        {"one portrait named", "{\"dlcPortraitIndexMap\":[{\"key\":12,\"value\":2}]}",
         [](const SetInfo& i, const SetInfoBeside&) {
             // The list is laid over the map entry by entry: 12 changes, while 5 and 20, which the
             // file does not name, stay.
             EXPECT_EQ(i.dlcPortraitIndexMap, (std::map<int, int>{{5, 0}, {12, 2}, {20, 0}}));
         }},
        {"wrong types",
         "{\"setInfo\":{\"life\":\"3\",\"hurt\":1.5,\"exprank\":2147483648,\"story\":-2147483649,\"recordLog\":-1,"
         "\"isWYW\":4294967295,\"userid\":5,\"isIP\":null,\"nd0\":true,\"difficulty_items\":\"10x1\",\"SZMS\":[]},"
         "\"dlcPortraitIndexMap\":[{\"key\":\"20\",\"value\":2},{\"key\":5,\"value\":1.5},3,{\"key\":12},"
         "{\"key\":4294967296,\"value\":1},{\"value\":1,\"key\":30}]}",
         [](const SetInfo& i, const SetInfoBeside& b) {
             // Each member is judged alone, and a wrong type leaves the value before. 2147483648
             // is one above the int range and -2147483649 one below it, so exprank and story keep
             // 2 and 1 and do not wrap around.
             EXPECT_EQ(i.life, 2);
             EXPECT_EQ(i.hurt, 1);
             EXPECT_EQ(i.exprank, 2);
             EXPECT_EQ(i.story, 1);
             EXPECT_EQ(i.recordLog, 0u);
             EXPECT_EQ(i.isWYW, 4294967295u); // the largest unsigned value is one
             EXPECT_EQ(i.userid, "");
             EXPECT_EQ(i.isIP, "");
             EXPECT_EQ(b.nd0, 0);
             // One character that is no binary digit refuses the whole set, so bit 9 from the loop
             // is still there.
             EXPECT_EQ(b.difficulty_items, std::bitset<256>().set(9));
             EXPECT_EQ(i.SZMS, 1);
             // A portrait entry needs a key and a value that are both ints, and one bad entry does
             // not stop the next. Only the last entry qualifies: the order of its members does not
             // matter, and 30 is added although it was not in the map.
             EXPECT_EQ(i.dlcPortraitIndexMap, (std::map<int, int>{{5, 0}, {12, 0}, {20, 0}, {30, 1}}));
         }},
        {"over-long texts",
         "{\"setInfo\":{\"userid\":\"0123456789012345678901234567890123456789\",\"guid\":\"g\",\"isPort\":\"" +
             std::string(300, 'p') + "\",\"isIP\":\"" + std::string(254, 'a') + "\\u00e9\"}}",
         [](const SetInfo& i, const SetInfoBeside&) {
             // 40 digits are cut to the first 31.
             EXPECT_EQ(i.userid, "0123456789012345678901234567890");
             EXPECT_EQ(i.guid, "g");
             EXPECT_EQ(i.isPort, std::string(255, 'p'));
             // The accented letter takes two bytes in UTF-8, so the text has 256 bytes. A plain
             // cut at 255 would split the letter, so it is dropped entirely and 254 remain.
             EXPECT_EQ(i.isIP, std::string(254, 'a')); // no half character is kept
         }},
        {"a root that is not an object", "[{\"setInfo\":{\"life\":3}}]",
         [](const SetInfo& i, const SetInfoBeside&) { EXPECT_EQ(i.life, 2); }},
        {"settings that are not an object", "{\"setInfo\":3,\"dlcPortraitIndexMap\":[{\"key\":20,\"value\":1}]}",
         [](const SetInfo& i, const SetInfoBeside&) { EXPECT_EQ(i.dlcPortraitIndexMap.at(20), 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        theSetInfo() = SetInfo();
        // All three portraits start at 0, so a value that was taken can be told from one that was
        // left alone.
        theSetInfo().dlcPortraitIndexMap = {{5, 0}, {12, 0}, {20, 0}};
        theSetInfoBeside() = SetInfoBeside();
        // One bit is set beforehand to tell a set that was kept from one that was cleared or
        // replaced.
        theSetInfoBeside().difficulty_items.set(9);
        // The file of the case before would otherwise be read again by a case without one.
        // Removing a file that does not exist is no error here.
        std::filesystem::remove(file());
        if (!c.file.empty())
            folder.write(kSetInfoFileName, c.file);
        // Cleared directly before the read, so that the log and the count belong to this case
        // alone.
        log.clear();
        platform.pictureFolderCalls = 0;
        CSetSystemUI::readConfig();
        c.check(theSetInfo(), theSetInfoBeside());
        if (c.logLine) {
            // The player hears which file was passed over, and why.
            ASSERT_EQ(log.size(), 1u);
            // The expected part starts with the quote that closes the path, so the message has to
            // name the full path of this file.
            EXPECT_NE(log[0].find("the settings file \"" + file() + c.logLine), std::string::npos) << log[0];
            EXPECT_NE(log[0].find(" at byte "), std::string::npos) << log[0];
        } else
            EXPECT_TRUE(log.empty()) << log.front();
        // The picture folders are set even when there is no file or the text is broken. The exact
        // number of calls is left open.
        EXPECT_GE(platform.pictureFolderCalls, 1);
        EXPECT_EQ(std::filesystem::exists(file()), !c.file.empty()); // reading never writes
    }
}

TEST_F(SettingsFile, TheDifficultyBytesAreWrittenMostSignificantBitFirstByteThirtyTwoLeading)
{
    // Items are numbered from 1 to 32, and item 1 holds the bits 0 to 7.
    CSetSystemUI::setDifficultyItem(1, 5);
    CSetSystemUI::setDifficultyItem(31, 6);
    CSetSystemUI::setDifficultyItem(0, 255);  // no such byte
    CSetSystemUI::setDifficultyItem(33, 255); // no such byte
    EXPECT_EQ(CSetSystemUI::getDifficultyItem(1), 5);
    EXPECT_EQ(CSetSystemUI::getDifficultyItem(31), 6);
    // A number outside the range reads as 0, and writing to it above changed nothing.
    EXPECT_EQ(CSetSystemUI::getDifficultyItem(33), 0);
    const std::string bits = difficultyText(written());
    ASSERT_EQ(bits.size(), 256u);
    // The highest bit comes first, so item n starts at character 256 - 8 * n: item 1 at 248 and
    // item 31 at 8. Item 32 is at the very start.
    EXPECT_EQ(bits.substr(248, 8), "00000101");
    EXPECT_EQ(bits.substr(8, 8), "00000110");
    // With the two known bytes blanked, any other 1 would come from the calls with 0 and 33, which
    // tried to write 255.
    std::string others = bits;
    others.replace(248, 8, 8, '0').replace(8, 8, 8, '0');
    EXPECT_EQ(others, std::string(256, '0'));

    // The byte is replaced, not combined: the 5 from before is gone, otherwise the result would be
    // 133.
    CSetSystemUI::setDifficultyItem(1, 0x80); // the other bytes stay
    EXPECT_EQ(CSetSystemUI::getDifficultyItem(1), 128);
    EXPECT_EQ(CSetSystemUI::getDifficultyItem(31), 6);
}

TEST_F(SettingsFile, AnInterruptedWriteLeavesThePreviousFile)
{
    theSetInfo().bgMusicVolume = 40;
    CSetSystemUI::saveConfig();
    const std::string before = TempFolder::read(file());
    // The later comparison needs a real first file; two empty texts would be equal as well.
    ASSERT_FALSE(before.empty());

    theSetInfo().bgMusicVolume = 70;
    log.clear();
    {
        // The temporary file is cut short; the replacement must not happen.
        FileSizeLimit limit(16);
        // If the limit could not be set, the save would succeed and the test would say nothing
        // about an interrupted one, so it stops here.
        ASSERT_TRUE(limit.active());
        CSetSystemUI::saveConfig();
    }

    EXPECT_EQ(TempFolder::read(file()), before);
    // A failed save does not undo the setting: the record keeps 70 while the file still has 40.
    EXPECT_EQ(theSetInfo().bgMusicVolume, 70);
    ASSERT_FALSE(log.empty());
    // The failure must be reported under the name of the method that was saving.
    EXPECT_NE(log.back().find("CSetSystemUI::saveConfig"), std::string::npos) << log.back();
    // Each regular file adds one, as true counts as 1. The single one left is the settings file
    // from the first save.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1); // no temporary left behind
}

TEST_F(SettingsFile, TheCardGameOfContestsFollowsTheSetting)
{
    // One object serves all three values, so it must look at the setting at each call and not keep
    // what it saw first.
    IAwayScreens screens;
    // Only 1 chooses the flower cards; 2 shows that the setting is not merely tested for being
    // other than zero.
    for (const auto& [value, flower] : {std::pair{1, true}, {0, false}, {2, false}}) {
        theSetInfo().SZMS = value;
        EXPECT_EQ(screens.flowerCardGame(), flower) << value;
    }
}
