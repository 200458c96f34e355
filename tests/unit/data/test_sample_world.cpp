#include <gtest/gtest.h>

#include "../common/FatalStopCapture.h"
#include "world/CitySpecialAttribute.h"
#include "common/CareerTable.h"
#include "common/ConfigTable.h"
#include "platform/FileIO.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "common/Scrambler.h"
#include "common/SystemHelpers.h"
#include "common/XMLDocment.h"
#include "general/CArmyUnit.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include "BuildPaths.h"

// The shipped sample world, read through the game's own readers: a broken data file fails here, not in a
// player's game.

namespace {

namespace fs = std::filesystem;

CConfigTable loadTable(const char* path)
{
    FatalStopCapture stop;
    CConfigTable table;
    EXPECT_NO_THROW(table = CConfigTable::load(path)) << path;
    EXPECT_EQ(stop.boxes, 0) << path;
    return table;
}

std::vector<std::string> shippedRowTables()
{
    std::vector<std::string> out;
    fs::path config = fs::path(VARKELM_DATA_DIR) / "config";
    for (const auto& entry : fs::recursive_directory_iterator(config)) {
        fs::path rel = fs::relative(entry.path(), VARKELM_DATA_DIR);
        // The task list is XML despite its name; the mission tests read it with the scripts it names. The
        // privacy and terms texts are rich-text markup read whole.
        if (entry.is_regular_file() && rel.extension() == ".txt" && rel.parent_path() != "config/language" &&
            rel.parent_path() != "config/litecfg" && rel != "config/task/tasklist.txt") {
            out.push_back(rel.generic_string());
        }
    }
    return out;
}

TEST(SampleWorld, EveryRowTableLoadsWithRows)
{
    std::vector<std::string> tables = shippedRowTables();
    ASSERT_NE(std::find(tables.begin(), tables.end(), "config/world/city.txt"), tables.end());
    for (const std::string& path : tables) {
        EXPECT_GT(loadTable(path.c_str()).rowCount(), 0) << path;
    }
}

TEST(SampleWorld, TablesHoldTheRowsTheirReadersIndex)
{
    struct Case {
        const char* path;
        int rows;
        const char* idColumn; // column that must equal firstId + row position, or null
        int firstId;
    };
    const Case cases[] = {
        {"config/world/city.txt", 130, "ID", 1},
        {"config/world/citydimensions.txt", 10, nullptr, 0},
        {"config/world/technology.txt", 81, "ID", 1},
        {"config/army/armytype.txt", 57, "Type", 1},
        {"config/general/official.txt", 338, "ID", 0},
        {"config/utility/disasterinfo.txt", 84, nullptr, 0},
        {"config/general/generalattributeexp.txt", 257, nullptr, 0},
        {"config/army/armyRestraint.txt", 57, "id", 1},
    };
    for (const Case& c : cases) {
        CConfigTable table = loadTable(c.path);
        ASSERT_EQ(table.rowCount(), c.rows) << c.path;
        for (int i = 0; c.idColumn && i < table.rowCount(); ++i) {
            EXPECT_EQ(table.row(i).getInt(c.idColumn), c.firstId + i) << c.path << " row " << i;
        }
    }
}

TEST(SampleWorld, EveryTextIdATableNamesHasItsText)
{
    setLanguageCode("en");
    CLanguageManager texts("config/language/language_en.txt");
    struct Case {
        const char* path;
        const char* column;
    };
    const Case cases[] = {
        {"config/world/city.txt", "Desc"},
        {"config/world/citydimensions.txt", "DimensionsLanguageID"},
        {"config/world/technology.txt", "Name"},
        {"config/world/technology.txt", "Describe"},
        {"config/general/official.txt", "Name"},
        {"config/general/curriculumvitae.txt", "Name"},
        {"config/general/curriculumvitae.txt", "Desc"},
        {"config/utility/illustrationinfo.txt", "TextID"},
        {"config/utility/tipsbtnbindinfo.txt", "LanguageID"},
        {"config/battlefield/shenshoubattlefieldmapinfo.txt", "battleMapNameId"},
        {"config/world/cityspecialattributes.txt", "NAME"},
        {"config/world/cityspecialattributes.txt", "Desc"},
    };
    for (const Case& c : cases) {
        CConfigTable table = loadTable(c.path);
        for (int i = 0; i < table.rowCount(); ++i) {
            int id = table.row(i).getInt(c.column);
            EXPECT_STRNE(texts.getText(static_cast<std::uint32_t>(id)), kNoText)
                << c.path << " " << c.column << " " << id;
        }
    }
    // Texts the code asks for by fixed id: area and state names, the blank army type, loading tips.
    for (std::uint32_t id : {2302u, 2308u, 6207u, 6220u, 7800u, 7879u, 8832u, 43000u, 43043u}) {
        EXPECT_STRNE(texts.getText(id), kNoText) << id;
    }
}

TEST(SampleWorld, RecordTablesFillThroughTheirLoaders)
{
    setLanguageCode("en");
    CLanguageManager texts("config/language/language_en.txt");

    COfficialManager offices;
    offices.addRows(loadTable(COfficialManager::kPath));
    ASSERT_EQ(offices.count(), 338);
    EXPECT_EQ(offices.getOfficial(0)->ID, 0);
    for (int id : {335, 336, 337}) {
        EXPECT_TRUE(offices.getOfficial(id)->isLeaderOffice()) << id;
        EXPECT_STRNE(texts.getText(static_cast<std::uint32_t>(offices.getOfficial(id)->Name)), kNoText) << id;
    }

    CCareerTable careers;
    careers.addRows(loadTable(CCareerTable::kPath));
    for (int type = 0; type < CCareerTable::kTypeCount; ++type) {
        EXPECT_GT(careers.count(type), 0) << type;
    }

    // Every attribute a city lists is a record of the attribute table.
    CCitySpecialAttributeTable attributes;
    {
        FatalStopCapture stop;
        ASSERT_NO_THROW(loadCitySpecialAttributes(kCitySpecialAttributesPath, attributes));
    }
    CConfigTable cities = loadTable("config/world/city.txt");
    for (int i = 0; i < cities.rowCount(); ++i) {
        std::string list = cities.row(i).getString("specialattributes");
        for (std::size_t at = 0; at < list.size();) {
            std::size_t end = std::min(list.find(',', at), list.size());
            int id = std::stoi(list.substr(at, end - at));
            const TCitySpecialAttribute* record = findCitySpecialAttribute(attributes, id);
            ASSERT_NE(record, nullptr) << id;
            EXPECT_EQ(record->id, id);
            EXPECT_STRNE(texts.getText(static_cast<std::uint32_t>(record->nameText)), kNoText) << id;
            at = end + 1;
        }
    }
}

// A written book's common outcome and the market shop's chest both draw the even item ids 582 to 640: every
// item there is a book, or the academy's writing could give a weapon.
TEST(SampleWorld, TheIdsACommonBookIsDrawnFromHoldBooksOnly)
{
    constexpr int kBookClass = 6;
    CConfigTable items = loadTable("config/world/items.txt");
    int books = 0;
    for (int i = 0; i < items.rowCount(); ++i) {
        const int id = items.row(i).getInt("ID");
        if (id < 582 || id > 640 || id % 2 != 0)
            continue;
        EXPECT_EQ(items.row(i).getInt("Class"), kBookClass) << "item " << id;
        ++books;
    }
    EXPECT_GE(books, 1);
}

std::string decodeText(const char* base64)
{
    unsigned char buffer[1024];
    std::size_t n = base64Decode(base64 ? base64 : "", buffer, sizeof buffer);
    return std::string(reinterpret_cast<const char*>(buffer), n);
}

TEST(SampleWorld, StageFolderReadsWithItsStoryTexts)
{
    setLanguageCode("en");
    CLanguageManager texts("config/language/language_en.txt");
    ASSERT_TRUE(texts.loadStoryTable("varkelm_first", 1, ""));
    ASSERT_TRUE(resourceFileExists("story/varkelm_first/summary.xml"));
    CXMLDocment summary(readResourceText("story/varkelm_first/summary.xml").c_str());
    EXPECT_TRUE(summary.loaded());

    CXMLDocment stage(readResourceText("story/varkelm_first/stage.xml").c_str());
    ASSERT_TRUE(stage.loaded());
    CXMLNode root = stage.firstElement("kestrumqeltstage");
    ASSERT_FALSE(root.isNull());
    CXMLNode header = root.firstChild("header");
    EXPECT_EQ(header.attributeInt("startyear", 0), 190);
    EXPECT_EQ(header.attributeInt("startmonth", 0), 1);
    EXPECT_GE(root.firstChild("campinfo").childCountNamed("camp"), 6);
    EXPECT_GE(root.firstChild("generalinfo").childCountNamed("general"), 100);

    // Every city's name is a "^" key into the story table; every general has a literal name.
    int cities = 0;
    for (CXMLNode city = root.firstChild("cityinfo").firstChild("city"); city; city = city.nextSiblingNamed("city")) {
        std::string key = decodeText(city.attribute("a3"));
        ASSERT_EQ(key.rfind("^", 0), 0u) << key;
        EXPECT_STRNE(texts.getTextForKey(key.c_str()), kNoText) << key;
        ++cities;
    }
    EXPECT_EQ(cities, 130);
    for (CXMLNode g = root.firstChild("generalinfo").firstChild("general"); g; g = g.nextSiblingNamed("general")) {
        EXPECT_FALSE(decodeText(g.attribute("a2")).empty()) << g.attribute("a0");
    }
    // Office names of the stage resolve through the main table.
    std::string offices = root.firstChild("guanzhi1").text();
    std::string first = decodeText(offices.substr(0, offices.find(',')).c_str());
    EXPECT_STRNE(texts.getTextForKey(first.c_str()), kNoText);
}

// A garrison opens with numbers a unit can hold: morale past what any rule gives a unit would read as more
// than fully drilled (no camp would train it) and would multiply its siege power.
TEST(SampleWorld, StageGarrisonsOpenWithinTheirUnitsRanges)
{
    for (const char* folder : {"varkelm_first", "expo_v2"}) {
        CXMLDocment stage(readResourceText((std::string("story/") + folder + "/stage.xml").c_str()).c_str());
        ASSERT_TRUE(stage.loaded()) << folder;
        CXMLNode garrisons = stage.firstElement("kestrumqeltstage").firstChild("cityarmyinfo");
        int units = 0;
        for (CXMLNode e = garrisons.firstChild("cityarmy"); e; e = e.nextSiblingNamed("cityarmy"), ++units) {
            const std::string where = std::string(folder) + " city " + std::to_string(e.attributeInt("a1", 0)) +
                                      " type " + std::to_string(e.attributeInt("a2", 0));
            EXPECT_LE(e.attributeInt("a4", -1), CArmyUnit::kMaxExp) << where;
            EXPECT_GE(e.attributeInt("a5", -1), 0) << where;
            EXPECT_LE(e.attributeInt("a5", -1), CArmyUnit::kMaxTrainedMorale) << where;
            EXPECT_LE(e.attributeInt("a6", -1), CArmyUnit::kMaxEnergy) << where;
        }
        EXPECT_GT(units, 0) << folder;
    }
}

// The hero roster, opened from the title menu where no world is loaded, shows each general of a roster group
// from the heroes file: a group member the file lacks would be an empty "---" cell.
TEST(SampleWorld, EveryHeroOfTheRosterGroupsHasARecordInTheHeroesFile)
{
    CXMLDocment heroes(readResourceText("config/general/generalmodelstate.xml").c_str());
    ASSERT_TRUE(heroes.loaded());
    std::vector<int> recorded;
    for (CXMLNode g = heroes.firstElement("kestrumgqeltstage").firstChild("generalinfo").firstChild("general"); g;
         g = g.nextSiblingNamed("general"))
        recorded.push_back(g.attributeInt("a0", 0));
    const CConfigTable suits = loadTable("config/world/cp_equip.txt");
    int grouped = 0;
    for (int i = 0; i < suits.rowCount(); ++i) {
        const int group = suits.row(i).getInt("m_nForce");
        const int id = suits.row(i).getInt("m_nID");
        if (group < 1 || group > 4)
            continue;
        ++grouped;
        EXPECT_NE(std::find(recorded.begin(), recorded.end(), id), recorded.end()) << "general " << id;
    }
    EXPECT_GT(grouped, 0);
}

// The army's departure (illustration 26) writes its caption from the page's text with the leader's name and
// the target city: a page text without those two places shows a title alone.
TEST(SampleWorld, TheDeparturePageNamesTheLeaderAndTheTarget)
{
    const CConfigTable illustrations = loadTable("config/utility/illustration.txt");
    const CConfigTable pages = loadTable("config/utility/illustrationinfo.txt");
    int page = -1;
    for (int i = 0; i < illustrations.rowCount(); ++i)
        if (illustrations.row(i).getInt("ID") == 26)
            page = illustrations.row(i).getInt("Info0");
    ASSERT_GE(page, 0);
    ASSERT_LT(page, pages.rowCount());
    setLanguageCode("en");
    CLanguageManager texts("config/language/language_en.txt");
    const std::string caption = texts.getText(static_cast<std::uint32_t>(pages.row(page).getInt("TextID")));
    const std::size_t first = caption.find("%s");
    ASSERT_NE(first, std::string::npos) << caption;
    EXPECT_NE(caption.find("%s", first + 2), std::string::npos) << caption;
}

// A caption says what its column holds: the camp table's technology columns by the technologies' own names
// (not "Lore 27"), and a general's health column by a word of its own, not the healthy state's, which the
// treasure page's rows would read twice ("Healthy: Healthy").
TEST(SampleWorld, ColumnCaptionsNameWhatTheirColumnsHold)
{
    const CConfigTable columns = loadTable("config/utility/gameelementlistinfo.txt");
    const CConfigTable technologies = loadTable("config/world/technology.txt");
    setLanguageCode("en");
    CLanguageManager texts("config/language/language_en.txt");
    auto caption = [&](int column) {
        return std::string(texts.getText(static_cast<std::uint32_t>(columns.row(column).getInt("LanguageID"))));
    };
    auto technology = [&](int id) {
        return std::string(texts.getText(static_cast<std::uint32_t>(technologies.row(id - 1).getInt("Name"))));
    };
    ASSERT_GT(columns.rowCount(), 395);
    ASSERT_GE(technologies.rowCount(), 67);
    // Columns 319..385 hold technologies 1..67, 390..395 technologies 31..36.
    for (int column = 319; column <= 395; ++column)
        if (column <= 385 || column >= 390) {
            EXPECT_EQ(caption(column), technology(column <= 385 ? column - 318 : column - 359)) << "column " << column;
        }
    for (int column : {22, 122}) {
        EXPECT_FALSE(caption(column).empty()) << "column " << column;
        EXPECT_NE(caption(column), texts.getText(413)) << "column " << column;
    }
}

TEST(SampleWorld, JsonAndXmlFilesParse)
{
    for (const char* path : {"config/world/cityPosInfo.json", "config/soundConfig.json", "config/gameInfo.json"}) {
        std::string text = readResourceText(path);
        rapidjson::Document doc;
        doc.Parse(text.c_str(), text.size());
        EXPECT_FALSE(doc.HasParseError()) << path;
        EXPECT_TRUE(doc.IsObject()) << path;
    }
    CXMLDocment words(readResourceText("config/utility/filterword.xml").c_str());
    ASSERT_TRUE(words.loaded());
    EXPECT_GE(words.firstElement("items").childCountNamed("item"), 5);
}

TEST(SampleWorld, FrameSheetsListTheirFramesAndPicture)
{
    struct Case {
        const char* plist;
        const char* frame;
    };
    // The stand-by frame, the list arrows and the selection marker are asked for by these names.
    const Case cases[] = {
        {"elements/a1.plist", "elements/a1/information_button_1_n.png"},
        {"cityscene/effectplist/Plist1.plist", "cityscene/listarrow/6.png"},
        {"worldmap/worldmap.plist", "worldmap/world_14.png"},
    };
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    for (const Case& c : cases) {
        cocos2d::ValueMap sheet = files->getValueMapFromFile(c.plist);
        ASSERT_TRUE(sheet.count("frames")) << c.plist;
        EXPECT_TRUE(sheet["frames"].asValueMap().count(c.frame)) << c.plist << " " << c.frame;
        std::string folder = std::string(c.plist).substr(0, std::string(c.plist).rfind('/') + 1);
        std::string picture = folder + sheet["metadata"].asValueMap()["textureFileName"].asString();
        EXPECT_TRUE(files->isFileExist(picture)) << picture;
    }
}

TEST(SampleWorld, PicturesDecodeAtTheirSizes)
{
    struct Case {
        const char* path;
        int width, height;
    };
    const Case cases[] = {
        {"config/world/worldpath.png", 120, 80},
        {"res/elements/000000.png", 64, 64},
        {"res/elements/a1.png", 512, 0},
        {"res/generalicon/1.jpg", 96, 120},
        {"res/illustration/illustration_00.jpg", 480, 270},
    };
    for (const Case& c : cases) {
        cocos2d::Image image;
        ASSERT_TRUE(image.initWithImageFile(c.path)) << c.path;
        EXPECT_EQ(image.getWidth(), c.width) << c.path;
        if (c.height) {
            EXPECT_EQ(image.getHeight(), c.height) << c.path;
        }
    }
}

TEST(SampleWorld, EveryCityStandsOnAnOpenRoadCell)
{
    // The road grid blocks a cell only where its pixel is opaque black.
    cocos2d::Image grid;
    ASSERT_TRUE(grid.initWithImageFile("config/world/worldpath.png"));
    const unsigned char* px = grid.getData();
    CConfigTable cities = loadTable("config/world/city.txt");
    for (int i = 0; i < cities.rowCount(); ++i) {
        int x = cities.row(i).getInt("PosX");
        int y = cities.row(i).getInt("PosY");
        ASSERT_TRUE(x >= 0 && x < grid.getWidth() && y >= 0 && y < grid.getHeight()) << i;
        const unsigned char* p = px + (static_cast<std::size_t>(y) * grid.getWidth() + x) * 4;
        EXPECT_FALSE(p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 255) << "city " << cities.row(i).getInt("ID");
    }
}

TEST(SampleWorld, ScrambledPicturesOpenWithTheKeyInUse)
{
    for (const char* path : {"res/worldmap/cityicon_1.qmx", "res/generalicon_upgrade/1.qmx"}) {
        std::string data = readResourceText(path);
        ASSERT_GT(data.size(), 16u) << path;
        std::uint32_t marker = 0;
        std::int32_t length = 0;
        std::memcpy(&marker, data.data(), 4);
        std::memcpy(&length, data.data() + 4, 4);
        EXPECT_EQ(marker, 0x917B53C3u) << path;
        ASSERT_EQ(static_cast<std::size_t>(length) + 16, data.size()) << path;
        std::string body = data.substr(16);
        scrambleBuffer(body.data(), body.size());
        EXPECT_EQ(body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << path;
    }
}

} // namespace
