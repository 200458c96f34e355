/*
 * Checks the text a general is saved as and what loading that text makes of a record. The id
 * selects the form: full for a created general, a different line for a configured one, a short one
 * for a system unit, and a line without relations for the figurehead. Loading fills the record it
 * is called on, turns ids back into generals, items, cities and camps, and enters him in the list
 * of his city that fits his state. Numbers are bounded on the way in so that the rules can add to
 * them later. Records outlive a test, so a test sets the fields it depends on.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "common/OfficialManager.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "game/CTurnBased.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <string>

namespace {

// Saves into a buffer and copies it by its size, so the string stays valid once the buffer is
// gone.
std::string saved(CGeneral* g)
{
    CTextBuffer out;
    g->save(out);
    return std::string(out.data(), out.size());
}

// Keeps the newline, so the comparison covers the end of the line too. With no newline in the
// text, npos + 1 wraps to 0 and the result is empty, which matches no expected line.
std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n') + 1);
}

// Finds the given text directly before a newline. It does not check where the line begins, so
// callers include the leading blanks.
bool hasLine(const std::string& text, const std::string& line)
{
    return text.find(line + "\n") != std::string::npos;
}

// Loads the text's general element into g.
void load(CGeneral* g, const std::string& text)
{
    // The document is gone when this helper returns, so the record must have its own copy of each
    // text it keeps from it.
    CXMLDocment doc(text.c_str());
    // A failed ASSERT leaves this helper only. The calling test runs on with a record that was not
    // loaded, and the message shows the text that could not be read.
    ASSERT_TRUE(doc.loaded()) << text;
    g->load(doc.firstElement("general"));
}

// Compares addresses, so it asks for this very record and not for one with equal contents.
bool holdsGeneral(const std::vector<CGeneral*>& list, const CGeneral* g)
{
    return std::find(list.begin(), list.end(), g) != list.end();
}

// The public wrappers let the lambdas in the test tables, which get the fixture as a GeneralSave&,
// reach its cities and camps.
class GeneralSave : public WorldFixture {
public:
    CCity* cityOf(int id) const { return city(id); }
    CCamp* campOf(int index) const { return camp(index); }
};

TEST_F(GeneralSave, FullFormOpeningLineMatchesByteForByte)
{
    // A created id, so the full form is written, with his texts and descriptions in the line
    // itself.
    CGeneral* g = general(3001);
    // Character values outlive a record's reset, so an earlier test's stage may have left some.
    std::fill(std::begin(g->individuality), std::end(g->individuality), 0);
    g->sex = 1;
    g->ethnic = 2;
    g->itemmainweapontype = 9;
    g->icon = 4001;
    g->desc0 = "first";
    g->desc1 = "";
    g->desc2 = "third";
    g->solores = "zhongyuan_ji";
    g->officialtype = 5;
    g->score = 6;
    g->mainweapontype = 1;
    g->subweapontype = 3;
    g->identity = 4;
    g->career = 7;
    g->birth = 180;
    g->deathyear = 240;
    g->deathmonth = 3;
    g->debutyear = 196;
    g->soundtype = 2;
    g->capturedate = 11;
    g->entryyear = 199;
    g->solotype = 1;
    g->loyalty = 88;
    g->prestige = 1200;
    g->notoriety = 5;
    g->exp = 4000;
    g->strsurname = "Tarn";
    g->strname = "Ovel";
    g->strword = "Ash";
    g->marrytc = 12;
    g->health = 2;
    g->hp = 90;
    g->addlifetime = 1;
    // A missing office is written as -1, a missing city as 0 and a missing camp as -1; the two
    // null pointers further down complete the set.
    g->official = nullptr;
    g->personalstate = 3;
    g->connectionwithplayer = 1;
    g->city = nullptr;
    g->camp = nullptr;
    g->drunkstate = 0;
    g->communicationsign = 9;
    g->specialskill = 150;
    g->generalportrait = "p7";
    g->fallinilltime = -1;
    g->battlevictory = 4;
    g->battlefail = 2;
    char expected[2048];
    // The layout is compared byte for byte: no blank between attributes, but blanks around the
    // equals sign of cityid. Tidying the format string in the writer would break this test. The
    // values surnameid, namestrid and wordid come out as 0.
    std::snprintf(
        expected, sizeof expected,
        "   <general id=\"%d\"surnameid=\"%d\"namestrid=\"%d\"wordid=\"%d\"sex=\"%d\"ethnic=\"%d\""
        "itemmainweapontype=\"%d\"icon=\"%d\"desc0=\"%s\"desc1=\"%s\"desc2=\"%s\"solores=\"%s\"officialtype=\"%d\""
        "score=\"%d\"mainweapontype=\"%d\"subweapontype=\"%d\"identity=\"%d\"career=\"%d\"birth=\"%d\""
        "deathyear=\"%d\"deathmonth=\"%d\"debutyear=\"%d\"soundtype=\"%d\"capturedate=\"%d\"entryyear=\"%d\""
        "solotype=\"%d\"loyalty=\"%d\"prestige=\"%d\"notoriety=\"%d\"exp=\"%d\"strsurname=\"%s\"strname=\"%s\""
        "strword=\"%s\"marrytc=\"%d\"health=\"%d\"hp=\"%d\"addlifetime=\"%d\"official=\"%d\"personalstate=\"%d\""
        "connectionwithplayer=\"%d\"cityid = \"%d\"campid=\"%d\"drunkstate=\"%d\"communicationsign=\"%d\""
        "specialskill=\"%d\"generalportrait=\"%s\"fallinilltime=\"%d\"battlevictory=\"%d\"battlefail=\"%d\">\n",
        3001, 0, 0, 0, 1, 2, 9, 4001, "first", "", "third", "zhongyuan_ji", 5, 6, 1, 3, 4, 7, 180, 240, 3, 196, 2, 11,
        199, 1, 88, 1200, 5, 4000, "Tarn", "Ovel", "Ash", 12, 2, 90, 1, -1, 3, 1, 0, -1, 0, 9, 150, "p7", -1, 4, 2);
    std::string text = saved(g);
    EXPECT_EQ(firstLine(text), expected);
    // The description stands in the opening line and again as an element of its own, and an empty
    // one still gets its element.
    EXPECT_TRUE(hasLine(text, "       <desc0>first</desc0>"));
    EXPECT_TRUE(hasLine(text, "       <desc1></desc1>"));
    EXPECT_TRUE(hasLine(text, "       <individuality>0,0,0</individuality>"));
    EXPECT_TRUE(hasLine(text, "       <specialattr>0,0,0,0,0,0,0,0,0,0</specialattr>"));
    EXPECT_TRUE(text.size() > 9 && text.substr(text.size() - 14) == "   </general>\n");
}

TEST_F(GeneralSave, ConfiguredFormOpeningLineMatchesByteForByte)
{
    // Id 40 is a configured general. His line holds what changes in play and leaves out much that
    // the full form has, such as solores and the individuality element.
    CGeneral* g = general(40);
    g->entryyear = 190;
    g->loyalty = 77;
    g->prestige = 300;
    g->notoriety = 2;
    g->exp = 2500;
    g->health = 0;
    g->hp = 100;
    g->deathmonth = 0;
    // The office is written by its ID, the city and the camp by their ids.
    g->official = COfficialManager::getInstance()->getOfficial(0);
    g->marrytc = 0;
    g->city = city(3);
    g->camp = camp(1);
    g->capturedate = 6;
    g->personalstate = 3;
    g->connectionwithplayer = 0;
    g->record = 17;
    g->officialtype = 8;
    g->addlifetime = 0;
    g->drunkstate = 2;
    g->communicationsign = 0;
    g->icon = 40;
    g->specialskill = 0;
    g->deathyear = 230;
    g->fallinilltime = 4;
    g->battlevictory = 0;
    g->battlefail = 1;
    g->strname = "Brec";
    g->birth = 172;
    // The general records live for the whole run, and other tests give this one interests.
    std::fill(std::begin(g->interest), std::end(g->interest), 0);
    char expected[2048];
    // Some keys differ from the full form and have to stay as they are: capturedate is written as
    // caturedate, connectionwithplayer as connectstate, and here drunkstate is the one with blanks
    // around its equals sign.
    std::snprintf(
        expected, sizeof expected,
        "   <general id=\"%d\"entryyear=\"%d\"loyalty=\"%d\"prestige=\"%d\"notoriety=\"%d\"exp=\"%d\"health=\"%d\""
        "hp=\"%d\"deathmonth=\"%d\"official=\"%d\"marrytc=\"%d\"cityid=\"%d\"campid=\"%d\"caturedate=\"%d\""
        "personalstate=\"%d\"connectstate=\"%d\"record=\"%d\"officialtype=\"%d\"addlifetime=\"%d\""
        "drunkstate = \"%d\"communicationsign=\"%d\"icon=\"%d\"specialskill=\"%d\"deathyear=\"%d\""
        "fallinilltime=\"%d\"battlevictory=\"%d\"battlefail=\"%d\"strname=\"%s\"birth=\"%d\">\n",
        40, 190, 77, 300, 2, 2500, 0, 100, 0, g->official->ID, 0, 3, camp(1)->id, 6, 3, 0, 17, 8, 0, 2, 0, 40, 0, 230,
        4, 0, 1, "Brec", 172);
    std::string text = saved(g);
    EXPECT_EQ(firstLine(text), expected);
    EXPECT_TRUE(hasLine(text, "       <interest>0,0,0,0,0,0,0,0,0</interest>"));
    EXPECT_EQ(text.find("<individuality>"), std::string::npos);
    EXPECT_NE(text.find("<relation>"), std::string::npos);
}

TEST_F(GeneralSave, ShortFormKeepsItsBlanksAndTabs)
{
    // A system unit is saved with just id, hit points, state and isa64. The state 7 is not set
    // here; it is what a system id has from its reset.
    CGeneral* g = general(8100);
    g->hp = 64;
    g->isa64 = 1;
    std::string text = saved(g);
    // The runs of blanks and the four tabs are part of the expected text, which is compared as a
    // whole and not by line.
    EXPECT_EQ(text, "   <general                 id=\"8100\"                hp=\"64\"                "
                    "personalstate=\"7\"\t\t\t\tisa64=\"1\">\n   </general>\n");
    // 9065 belongs to the listed system units, which also save their six equipment slots, with 0
    // for an empty one.
    std::string listed = saved(general(9065));
    EXPECT_TRUE(hasLine(listed, "       <item>0,0,0,0,0,0</item>"));
}

TEST_F(GeneralSave, FigureheadWritesTheConfiguredLineWithoutRelations)
{
    std::string text = saved(general(8007));
    // With a start position of 0, rfind can match at the very beginning only, so this asks whether
    // the text starts with the prefix.
    EXPECT_EQ(text.rfind("   <general id=\"8007\"entryyear=", 0), 0u);
    EXPECT_TRUE(hasLine(text, "       <interest>0,0,0,0,0,0,0,0,0</interest>"));
    EXPECT_EQ(text.find("<relation>"), std::string::npos);
    EXPECT_EQ(text.find("<cof"), std::string::npos);
}

TEST_F(GeneralSave, RelationBlockListsAndRelationMap)
{
    CGeneral* g = general(3002);
    g->wife = {general(120), general(340)};
    g->father = general(50);
    g->book = {-3, 7};
    // Entered with 7 first, but a map is ordered by key, so the text lists 5 before 7. The count
    // of 2 is the number of pairs and not of numbers, and each number is followed by a comma, the
    // last one too.
    g->cof = {{7, -20}, {5, 300}};
    std::string text = saved(g);
    EXPECT_TRUE(hasLine(text, "       <relation>"));
    // The clan links of this record are empty, and each is written as his own id, 3002.
    EXPECT_TRUE(hasLine(text, "       <ancestors id=\"3002\"/>"));
    EXPECT_TRUE(hasLine(text, "       <configancestors id=\"3002\"/>"));
    EXPECT_TRUE(hasLine(text, "       <pedigreeancestors id=\"3002\"/>"));
    EXPECT_TRUE(hasLine(text, "       <father id=\"50\"/>"));
    // A missing parent leaves its element out altogether, whereas an empty list such as brother is
    // still written as an empty element.
    EXPECT_EQ(text.find("<mother"), std::string::npos);
    EXPECT_TRUE(hasLine(text, "       <wife>120,340</wife>"));
    EXPECT_TRUE(hasLine(text, "       <brother></brother>"));
    EXPECT_TRUE(hasLine(text, "       <book>-3,7</book>"));
    EXPECT_TRUE(hasLine(text, "       </relation>"));
    EXPECT_TRUE(hasLine(text, "       <extitem>0,0,0</extitem>"));
    EXPECT_TRUE(hasLine(text, "       <cof count=\"2\">5,300,7,-20,</cof>"));
    // The empty clan links were filled in the record itself.
    EXPECT_EQ(g->ancestors, g);
    EXPECT_EQ(g->configancestors, g);
    EXPECT_EQ(g->pedigreeancestors, g);

    CGeneral* back = general(3003);
    // The text carries id 3002 but is loaded into 3003: load fills the record it is called on and
    // does not look one up by the id in the text.
    load(back, text);
    EXPECT_EQ(back->cof, g->cof);
    EXPECT_EQ(back->wife, g->wife);
    EXPECT_EQ(back->book, g->book);
    EXPECT_EQ(back->father, general(50));
    EXPECT_EQ(back->mother, nullptr);
}

TEST_F(GeneralSave, TextsWithMarkupAndLongLinesSurviveTheRoundTrip)
{
    CGeneral* g = general(3004);
    g->strsurname = "Fen & \"Tall\" <Hill>";
    // 5003 characters, ending in three that need escaping, so a fixed buffer that is too short or
    // an escape cut in half would show.
    g->desc0 = std::string(5000, 'd') + "<&>";
    g->desc1 = "^512";
    std::string text = saved(g);
    EXPECT_NE(text.find("strsurname=\"Fen &amp; &quot;Tall&quot; &lt;Hill&gt;\""), std::string::npos);
    CGeneral* back = general(3005);
    load(back, text);
    EXPECT_EQ(back->strsurname, g->strsurname);
    EXPECT_EQ(back->desc0, g->desc0);
    // Must come back as the same four characters; neither the writer nor the reader may treat the
    // caret as something special.
    EXPECT_EQ(back->desc1, "^512");
}

TEST_F(GeneralSave, SaveLoadSaveGivesTheSameText)
{
    CGeneral* g = general(3006);
    g->strname = "Iva";
    g->birth = 181;
    g->ability[4] = 77;
    g->dynamicability[4] = 3;
    g->skill[2] = 9;
    g->interest[3] = -2;
    g->specialattr[0] = 12;
    g->individuality[2] = 40;
    g->personalstate = 3;
    // Enters him in the city's officer list as well. The loaded copy must end up in the same city
    // and list, and in camp(1).
    city(3)->addOfficer(g);
    g->cof[1] = 250;
    std::string first = saved(g);
    CGeneral* back = general(3007);
    std::string copy = first;
    // id="3006" and its replacement are both nine characters long. Only the first match, in the
    // opening line, is changed; a clan link further down that names 3006 goes on naming that
    // general after the load.
    copy.replace(copy.find("id=\"3006\""), 9, "id=\"3007\"");
    load(back, copy);
    std::string second = saved(back);
    // The same single replacement in the expected text, so any other difference between the two
    // saves is a value that was lost or changed on the way.
    first.replace(first.find("id=\"3006\""), 9, "id=\"3007\"");
    EXPECT_EQ(second, first);
    EXPECT_EQ(back->getCity(), city(3));
    EXPECT_EQ(back->getCamp(), camp(1));
    EXPECT_TRUE(holdsGeneral(city(3)->getOfficerList(), back));
}

// The monthly rules draw for a city's captives and free generals in list order, so a restore must rebuild each
// list in the order play keeps it, whatever order the records come in: taken in with the higher id first, read
// back in the save's id order and in the reverse.
TEST_F(GeneralSave, ACitysCaptivesAndFreeGeneralsComeBackInTheOrderPlayKeeps)
{
    CCity* held = city(2);
    CGeneral* const earlier = general(3030), *const later = general(3031);
    CGeneral* const freeEarlier = general(3032), *const freeLater = general(3033);
    // The later id is taken in first, so a restore that merely added records as they come would
    // not give the same list for both reading orders.
    for (CGeneral* g : {later, earlier})
        held->addCaptive(g);
    for (CGeneral* g : {freeLater, freeEarlier})
        held->addFreeGeneral(g, false);
    // Copies and not references, because the city's own lists are emptied below.
    const std::vector<CGeneral*> captives = held->getCaptiveList();
    const std::vector<CGeneral*> free = held->getFreeGeneralList();
    const std::vector<CGeneral*> records[] = {{earlier, later, freeEarlier, freeLater},
                                              {freeLater, freeEarlier, later, earlier}};
    for (const std::vector<CGeneral*>& order : records) {
        // All four texts are written before anything is cleared or loaded, so that loading one
        // record cannot affect what is saved for the next.
        std::vector<std::string> texts;
        for (CGeneral* g : order)
            texts.push_back(saved(g));
        // Emptied so that the lists compared below are built by the loads alone. The second round
        // saves from the state the first one restored.
        held->getCaptiveList().clear();
        held->getFreeGeneralList().clear();
        for (std::size_t k = 0; k < order.size(); ++k)
            load(order[k], texts[k]);
        EXPECT_EQ(held->getCaptiveList(), captives) << "records from " << order.front()->getId();
        EXPECT_EQ(held->getFreeGeneralList(), free) << "records from " << order.front()->getId();
    }
}

TEST_F(GeneralSave, OfficeCityAndCampEncodings)
{
    CGeneral* g = general(3008);
    g->official = nullptr;
    g->city = nullptr;
    g->camp = nullptr;
    std::string text = saved(g);
    EXPECT_NE(text.find("official=\"-1\""), std::string::npos);
    EXPECT_NE(text.find("cityid = \"0\"campid=\"-1\""), std::string::npos);
    CGeneral* back = general(3009);
    load(back, text);
    // The way back is not symmetrical: -1 does not restore the null pointer but gives the record
    // of office 0.
    EXPECT_EQ(back->getOfficial(), COfficialManager::getInstance()->getOfficial(0));
}

// Configured generals: the stage's fixed values stay where the save holds 0.
TEST_F(GeneralSave, LoadQuirksTable)
{
    // The prepare step puts the record in the state before the load, and check judges the result.
    // Both are plain function pointers, so the lambdas capture nothing and get the fixture and the
    // general as arguments.
    struct Case {
        const char* name;
        int id;
        const char* element;
        void (*prepare)(GeneralSave&, CGeneral*);
        bool (*check)(GeneralSave&, CGeneral*);
    };
    // Gives the record values from the stage that differ from 0 and from what the texts below
    // save, so it is visible which side won.
    auto stageValues = [](GeneralSave&, CGeneral* g) {
        g->birth = 170;
        g->deathyear = 235;
        g->icon = 77;
        g->stageSpecialSkill = 160;
        g->loyalty = 50;
        g->strname = "Stage";
    };
    const Case cases[] = {
        {"zero birth, death year and icon keep the stage's", 41,
         R"(<general id="41" cityid="0" birth="0" deathyear="0" icon="0" specialskill="0" strname=""/>)", stageValues,
         [](GeneralSave&, CGeneral* g) {
             // The saved special skill of 0 is replaced by the stage's 160, and stageSpecialSkill
             // is back at 0 afterwards. An empty strname keeps the old name in the same way.
             return g->birth == 170 && g->deathyear == 235 && g->icon == 77 && g->specialskill == 160 &&
                    g->stageSpecialSkill == 0 && g->strname == "Stage";
         }},
        {"saved values replace the stage's", 42,
         R"(<general id="42" cityid="0" birth="175" deathyear="240" icon="9" specialskill="3" strname="Saved"/>)",
         stageValues,
         [](GeneralSave&, CGeneral* g) {
             // Here the saved values win. Attributes missing from the text do not keep the old
             // value in general: loyalty drops from 50 to 0 and fallinilltime becomes -1.
             return g->birth == 175 && g->deathyear == 240 && g->icon == 9 && g->specialskill == 3 &&
                    g->strname == "Saved" && g->fallinilltime == -1 && g->loyalty == 0;
         }},
        {"relation ids outside 1..9,999 are skipped", 3010,
         R"(<general id="3010" cityid="0"><relation><father id="10000"/><mother id="70"/>
            <wife>0,120,10001,-4,130</wife></relation></general>)",
         [](GeneralSave&, CGeneral* g) { g->father = g; },
         [](GeneralSave& w, CGeneral* g) {
             // Of 0, 120, 10001, -4 and 130 just 120 and 130 are generals' ids, and the others
             // leave no gap in the list. The father was set to the general himself beforehand, so
             // the null must come from the load.
             CGeneralManager* pool = CGeneralManager::getInstance();
             return g->father == nullptr && g->mother == pool->getPooledGeneral(70) &&
                    g->wife == std::vector<CGeneral*>{pool->getPooledGeneral(120), pool->getPooledGeneral(130)};
         }},
        {"the figurehead gets back only hp, state and city", 8007,
         R"(<general id="8007" hp="40" personalstate="7" cityid="4" loyalty="3" exp="99" campid="1"/>)",
         [](GeneralSave&, CGeneral* g) { g->loyalty = 60; },
         [](GeneralSave& w, CGeneral* g) {
             // Loyalty stays at the 60 set beforehand and the saved 99 of experience is ignored.
             // He gets the city as his place, but the city's officer list does not get him.
             return g->hp == 40 && g->getCity() == w.cityOf(4) && g->loyalty == 60 && g->exp == 0 &&
                    !holdsGeneral(w.cityOf(4)->getOfficerList(), g);
         }},
        {"a dead created general keeps his saved death year", 3011,
         R"(<general id="3011" cityid="0" personalstate="6" deathyear="260"/>)", [](GeneralSave&, CGeneral*) {},
         [](GeneralSave&, CGeneral* g) { return g->deathyear == 260 && g->personalstate == 6; }},
        {"a system unit with isa64 serves his city's owner", 8101,
         R"(<general id="8101" hp="100" personalstate="7" isa64="1"/>)",
         [](GeneralSave& w, CGeneral* g) { g->city = w.cityOf(5); },
         [](GeneralSave& w, CGeneral* g) { return g->isa64 == 1 && g->getCamp() == w.campOf(2); }},
        {"a free general leaves his camp and joins the free list", 3012,
         R"(<general id="3012" cityid="2" campid="1" personalstate="2"/>)", [](GeneralSave&, CGeneral*) {},
         [](GeneralSave& w, CGeneral* g) {
             // The text names camp 1, but state 2 overrules it: a free general has no camp.
             return g->getCity() == w.cityOf(2) && g->getCamp() == nullptr &&
                    holdsGeneral(w.cityOf(2)->getFreeGeneralList(), g);
         }},
        {"a captive keeps the saved camp and sits in the captive list", 3013,
         R"(<general id="3013" cityid="2" campid="2" personalstate="4"/>)", [](GeneralSave&, CGeneral*) {},
         [](GeneralSave& w, CGeneral* g) {
             // In contrast to the free general, state 4 keeps the camp named in the text, whoever
             // holds the city.
             return g->getCamp() == w.campOf(2) && holdsGeneral(w.cityOf(2)->getCaptiveList(), g);
         }},
        {"an unknown city leaves city and camp alone", 3014,
         R"(<general id="3014" cityid="77" campid="2" personalstate="3"/>)", [](GeneralSave&, CGeneral*) {},
         [](GeneralSave&, CGeneral* g) { return g->getCity() == nullptr && g->getCamp() == nullptr; }},
        {"a hall general lands in the player's capital", 3015,
         R"(<general id="3015" cityid="5" campid="2" personalstate="3"><lilianeinfo>0,0,0,0,0,4</lilianeinfo>
            </general>)",
         [](GeneralSave&, CGeneral*) {},
         [](GeneralSave& w, CGeneral* g) {
             // The sixth lilianeinfo number, 4, marks him as a hall general. It outweighs the
             // saved city 5 and camp 2, and he must not be left in the officer list of city 5.
             return g->getCity() == w.cityOf(1) && g->getCamp() == w.campOf(0) &&
                    holdsGeneral(w.cityOf(1)->getOfficerList(), g) && !holdsGeneral(w.cityOf(5)->getOfficerList(), g);
         }},
        {"long portrait and duel model texts are cut to their fields", 3016,
         R"(<general id="3016" cityid="0" solores="abcdefghijklmnopqrstuvwxyz0123456789"
            generalportrait="0123456789012345678901234567890123"/>)",
         [](GeneralSave&, CGeneral*) {},
         [](GeneralSave&, CGeneral* g) {
             // Both texts end after 31 characters: solores loses 5 of its 36, the portrait 3 of
             // its 34.
             return g->solores == "abcdefghijklmnopqrstuvwxyz01234" &&
                    g->generalportrait == "0123456789012345678901234567890";
         }},
        {"a cof with fewer numbers than its count reads what is there", 3017,
         R"(<general id="3017" cityid="0"><cof count="5">4,10,6,</cof></general>)", [](GeneralSave&, CGeneral*) {},
         [](GeneralSave&, CGeneral* g) {
             // The count promises five pairs, but the text ends after three numbers. 4 and 10 make
             // a pair, and the 6 without a partner is dropped.
             return g->cof == std::map<int, int>{{4, 10}};
         }},
    };
    for (const Case& c : cases) {
        // Each case has an id of its own, so what one load leaves in a record cannot help or spoil
        // the next case.
        CGeneral* g = general(c.id);
        c.prepare(*this, g);
        load(g, c.element);
        EXPECT_TRUE(c.check(*this, g)) << c.name;
    }
}

// Each number the reader bounds and a rule adds to: what a change of leader makes above 100 comes back as it
// was; at the reader's top (from a stage or a save) the rule's sum saturates instead of wrapping.
TEST_F(GeneralSave, BoundedNumbersAtTheirTopTakeTheRulesSumsWithoutWrapping)
{
    // The loaded value is what the record holds right after reading the saved text, and afterRule
    // what it holds once the rule has run on top of that.
    struct Case {
        const char* attribute;
        const char* saved;
        void (*rule)(CGeneral*);
        int (*read)(const CGeneral*);
        int loaded;
        int afterRule;
    };
    // The largest 32-bit int. The smallest is written as -kMax - 1, since negating kMax gives just
    // -2147483647.
    constexpr int kMax = 2147483647;
    // The reader's limit and the rule's limit are not the same thing. A loyalty of 102 passes the
    // reader and is cut to 100 only by addLoyalty. A notoriety far below zero loads as
    // -kFameLimit, and the rule then lifts it to 0. At the top, adding kMax must stop at the
    // limit, where a plain int sum would wrap to a negative number.
    const Case cases[] = {
        {"loyalty", "102", [](CGeneral* g) { g->addLoyalty(0); }, [](const CGeneral* g) { return g->getLoyalty(); },
         102, 100},
        {"loyalty", "2147483647", [](CGeneral* g) { g->addLoyalty(kMax); },
         [](const CGeneral* g) { return g->getLoyalty(); }, CGeneral::kLoyaltyLimit, 100},
        {"prestige", "2147483647", [](CGeneral* g) { g->addPrestige(kMax); },
         [](const CGeneral* g) { return g->prestige; }, CGeneral::kFameLimit, CGeneral::kFameLimit},
        {"prestige", "2147483647", [](CGeneral* g) { g->addPrestige(-kMax - 1); },
         [](const CGeneral* g) { return g->prestige; }, CGeneral::kFameLimit, 0},
        {"notoriety", "2147483647", [](CGeneral* g) { g->adjustNotoriety(kMax); },
         [](const CGeneral* g) { return g->notoriety; }, CGeneral::kFameLimit, CGeneral::kFameLimit},
        {"notoriety", "-2147483648", [](CGeneral* g) { g->adjustNotoriety(-kMax - 1); },
         [](const CGeneral* g) { return g->notoriety; }, -CGeneral::kFameLimit, 0},
        {"exp", "2147483647", [](CGeneral* g) { g->addExp(kMax); }, [](const CGeneral* g) { return g->exp; },
         CGeneral::kFameLimit, CGeneral::kFameLimit},
        {"addlifetime", "2147483647", [](CGeneral* g) { g->addLifetime(kMax); },
         [](const CGeneral* g) { return g->addlifetime; }, CGeneral::kYearLimit, CGeneral::kYearLimit},
        {"addlifetime", "-2147483648", [](CGeneral* g) { g->addLifetime(-kMax - 1); },
         [](const CGeneral* g) { return g->addlifetime; }, -CGeneral::kYearLimit, -CGeneral::kYearLimit},
        {"battlevictory", "2147483647", [](CGeneral* g) { g->countBattleWon(); },
         [](const CGeneral* g) { return g->getBattleVictory(); }, CGeneral::kFameLimit, CGeneral::kFameLimit},
        {"battlefail", "2147483647", [](CGeneral* g) { g->countBattleLost(); },
         [](const CGeneral* g) { return g->getBattleFail(); }, CGeneral::kFameLimit, CGeneral::kFameLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + "=" + c.saved);
        CGeneral* g = general(3020);
        load(g, std::string(R"(<general id="3020" cityid="0" )") + c.attribute + "=\"" + c.saved + "\"/>");
        EXPECT_EQ(c.read(g), c.loaded);
        // Saving again writes the bounded number and not the one in the text, so a second load
        // would change nothing further.
        EXPECT_NE(saved(g).find(std::string(c.attribute) + "=\"" + std::to_string(c.loaded) + "\""),
                  std::string::npos);
        c.rule(g);
        EXPECT_EQ(c.read(g), c.afterRule);
    }
}

// The experience lists and the skill levels at an int's top read back at their limits, and a gain (which raises
// a trained ability or a skill's level from them) stops there; a lifespan is summed from bounded years.
TEST_F(GeneralSave, ExperienceSkillsAndYearsAtTheirTopTakeTheRulesSumsWithoutWrapping)
{
    // An afterRule of -1 means that no exact value is expected, because a gain may turn experience
    // into ability points or skill levels; for those cases the range checks below decide.
    struct Case {
        const char* element;
        void (*rule)(CGeneral*);
        int (*read)(const CGeneral*);
        int loaded;
        int afterRule;
    };
    constexpr int kMax = 2147483647;
    // Each list starts with a 0, so the number under test is the second one, index 1, which is
    // also the index handed to the rule. In the last case the skill level itself is at its limit,
    // with 19 experience beside it, and the gain must not push the level past kSkillLimit.
    const Case cases[] = {
        {R"(<abilityexp>0,2147483647</abilityexp>)", [](CGeneral* g) { g->addAbilityExpUnscaled(1, kMax); },
         [](const CGeneral* g) { return g->abilityexp[1]; }, CGeneral::kFameLimit, -1},
        {R"(<abilityexp>0,2147483647</abilityexp>)", [](CGeneral* g) { g->addAbilityExp(1, kMax); },
         [](const CGeneral* g) { return g->abilityexp[1]; }, CGeneral::kFameLimit, -1},
        {R"(<skillexp>0,2147483647</skillexp>)", [](CGeneral* g) { g->addSkillExp(1, kMax); },
         [](const CGeneral* g) { return g->skillexp[1]; }, CGeneral::kFameLimit, -1},
        {R"(<skill>0,2147483647</skill><skillexp>0,19</skillexp>)", [](CGeneral* g) { g->addSkillExp(1, kMax); },
         [](const CGeneral* g) { return g->skill[1]; }, CGeneral::kSkillLimit, CGeneral::kSkillLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        CGeneral* g = general(3020);
        load(g, std::string(R"(<general id="3020" cityid="0">)") + c.element + "</general>");
        EXPECT_EQ(c.read(g), c.loaded);
        c.rule(g);
        if (c.afterRule >= 0) {
            EXPECT_EQ(c.read(g), c.afterRule);
        }
        // The whole lists are checked and not just index 1, so a wrapped number at any place would
        // be noticed.
        for (int v : g->abilityexp)
            EXPECT_TRUE(v >= 0 && v <= CGeneral::kFameLimit);
        for (int v : g->skillexp)
            EXPECT_TRUE(v >= 0 && v <= CGeneral::kFameLimit);
        for (int v : g->dynamicability)
            EXPECT_LE(v, CGeneral::kAbilityLimit);
    }
    CGeneral* g = general(3020);
    load(g, R"(<general id="3020" cityid="0" birth="2147483647" deathyear="2147483647" addlifetime="2147483647"/>)");
    EXPECT_EQ(g->birth, CGeneral::kYearLimit);
    EXPECT_EQ(g->deathyear, CGeneral::kYearLimit);
    // Each stored year is bounded on its own, but the death year in effect also counts the added
    // years and may therefore exceed kYearLimit.
    EXPECT_GT(g->getDeathYear(), CGeneral::kYearLimit);
    // A sum that had wrapped would come out negative here.
    EXPECT_GT(g->getLifespan(), 0);
}

TEST_F(GeneralSave, EquipmentSlotFollowsTheItemExceptForListedSystemUnits)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    // Real items of the manager, because a save names equipment by item id and loading has to find
    // the item again. The two differ in the sixth template number, 5 for the sword and 19 for the
    // armour.
    CGameItem* sword = items->createImportedItem(TItemTemplate{0, "", "", 1, 1, 5, 0, 1});
    CGameItem* armour = items->createImportedItem(TItemTemplate{0, "", "", 1, 1, 19, 0, 1});
    // The ids are read right below, so the test has to stop here if either item is missing.
    ASSERT_TRUE(sword && armour);
    const std::string s = std::to_string(sword->id), a = std::to_string(armour->id);

    CGeneral* unit = general(9065);
    unit->item[0] = sword;
    unit->item[3] = armour;
    EXPECT_TRUE(hasLine(saved(unit), "       <item>" + s + ",0,0," + a + ",0,0</item>"));

    // For the listed system units the position is the slot, and a missing item empties its slot.
    CGeneral* other = general(9066);
    // The sword starts in slot 5, for which the text holds a 0, so that the emptying of a slot can
    // be seen.
    other->item[5] = sword;
    load(other, "<general id=\"9066\" hp=\"1\"><item>" + a + "," + s + ",0,0,0,0</item></general>");
    // The armour goes to slot 0 because it is named first, although for an ordinary general the
    // same item belongs in slot 3.
    EXPECT_EQ(other->item[0], armour);
    EXPECT_EQ(other->item[1], sword);
    EXPECT_EQ(other->item[5], nullptr);

    // For everyone else the item names its own slot, and slots not named keep their item.
    CGeneral* g = general(3020);
    // The text names no item for slot 0, so the sword put here must survive the load. The armour
    // is named first but lands in slot 3. The extitem list goes by position instead, and 99999999,
    // the id of no item, leaves its place empty.
    g->item[0] = sword;
    load(g, "<general id=\"3020\" cityid=\"0\"><item>" + a + ",0,0,0,0,0</item><extitem>" + s +
                ",99999999</extitem></general>");
    EXPECT_EQ(g->item[0], sword);
    EXPECT_EQ(g->item[3], armour);
    EXPECT_EQ(g->extitem[0], sword);
    EXPECT_EQ(g->extitem[1], nullptr);
    // The records live on after this test, so the pointers are taken out of them before the items
    // are deleted; otherwise a later save or load of these generals would follow a dangling
    // pointer.
    for (CGeneral* holder : {unit, other, g}) {
        std::fill(std::begin(holder->item), std::end(holder->item), nullptr);
        std::fill(std::begin(holder->extitem), std::end(holder->extitem), nullptr);
    }
    items->deleteItem(sword);
    items->deleteItem(armour);
}

} // namespace
