/*
 * Saves single works as XML text, loads such text or hand-written elements into a work, and checks
 * what comes back. A test takes a work from the fixture, fills it or starts it through one of its
 * start calls, then compares the text from saved() or the fields after loadInto(). Exact fragments
 * pin the writer's layout, while the reader is also fed blanks, extreme numbers and bad
 * references. A refused element must leave an idle work and a message in the log, so the log is
 * cleared just before a load whose message is checked.
 */
#include "WorksFixture.h"

#include "common/XMLDocment.h"
#include "general/CArmyUnit.h"
#include "world/CCity.h"

#include <functional>

namespace {

class WorkSave : public WorksFixture {
protected:
    // Saves the work, loads the text into a fresh record of the same general and saves again.
    void expectRoundTrip(CWork& w, const char* label)
    {
        // Comparing two saved texts catches a value the writer emits but the reader loses. A value
        // the writer fixes, such as the sprite, goes unnoticed here.
        const std::string first = saved(w);
        CWork copy;
        // The copy needs its general before the load, so that the ids in the text meet the same
        // owner as in the first record.
        copy.init(w.getGeneral());
        loadInto(copy, first);
        EXPECT_EQ(saved(copy), first) << label;
    }
};

TEST_F(WorkSave, TheCommonLineHasNoBlankBetweenAttributes)
{
    CWork& w = workOf(officer(1));
    w.setType(35);
    w.money = 12;
    // The float nearest to 1.005 lies just below it, at about 1.004999995, so two decimals give
    // 1.00 and not 1.01.
    w.startx = 1.005f;
    w.movespeed = 72.5f;
    // Nonzero on purpose: the sprite="0" expected below then shows that the writer ignores the
    // field.
    w.sprite = 3;
    const std::string line = saved(w);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
    // text starts with this fragment.
    EXPECT_EQ(line.rfind("  <work id=\"11\"type=\"35\"class=\"4\"state=\"0\"pt=\"0\"workday=\"0\"money=\"12\"food=\"0\"", 0),
              0u)
        << line;
    EXPECT_NE(line.find("\"startx=\"1.00\"starty="), std::string::npos) << line;
    EXPECT_NE(line.find("movespeed=\"72.50\""), std::string::npos);
    EXPECT_NE(line.find("moved=\"0\"sprite=\"0\">\n  </work>\n"), std::string::npos) << "sprite is always 0";
    // The indentation follows line breaks, not quotes, so this search over the whole text hits
    // only a blank after an attribute's value.
    EXPECT_EQ(line.find("\" "), std::string::npos);
}

TEST_F(WorkSave, RoundTripsEveryTypeOfThisShare)
{
    // A saved training names its garrison slot by army type, so the slot needs a type before the
    // case starts.
    CArmyUnit& slot = city(1)->getArmySlot(3);
    slot.armyType = 3;
    slot.soldiers = 500;
    const std::vector<std::pair<const char*, std::function<void(CWork&)>>> cases = {
        {"irrigation", [](CWork& w) { w.startIrrigation(2, 1); }},
        {"safety", [](CWork& w) { w.startSafety(0, 0); }},
        {"convoy under way", [](CWork& w) {
             w.startConvoy(300, 200);
             w.update(1, 0.f);
         }},
        {"research", [this](CWork& w) { w.startResearch(officer(2), 4); }},
        {"intelligence", [](CWork& w) {
             w.startIntelligence(3, 1);
             // The start call takes no such argument, so the value is written straight into the
             // data for the round trip to carry.
             w.data<TCityWorkData>()->intellpoint = 77;
         }},
        {"training", [&slot](CWork& w) { w.startTraining(&slot, 1); }},
        {"go to city under way", [this](CWork& w) {
             w.startGoToCity(city(2));
             w.update(1, 0.f);
         }},
        {"relocation", [this](CWork& w) { w.startRelocation(city(2), {officer(1)}, 10, 20); }},
        {"relocation without party", [this](CWork& w) { w.startRelocation(city(2), {}, 0, 0); }},
        {"idle happening", [](CWork& w) {
             w.startIdleHappening();
             w.data<TIdleHappeningData>()->itempresenttype = 6;
         }},
        {"fight follower", [this](CWork& w) { w.startFightFollower(leader(0), 2); }},
        {"relocation follower", [this](CWork& w) { w.startRelocationFollower(leader(0)); }},
        {"research assistant", [this](CWork& w) { w.startResearchAssistant(leader(0)); }},
        {"visitor walk", [this](CWork& w) {
             // The walk has a path only once update() has run; without that call the saved text
             // would hold no tiles to compare.
             w.startVisitorWalk(city(1), city(4));
             w.update(1, 0.f);
         }},
        {"refugees", [this](CWork& w) {
             w.startRefugeesAt(200, 190, city(3), city(1), 900, 5, 6);
             w.update(1, 0.f);
         }},
    };
    // General 40 serves every case in turn. He joins city 1, starts the work and runs one day's
    // begin and end before the save. The reset and the removal undo this, or the next case would
    // begin with a busy general already listed in the city.
    for (const auto& [label, start] : cases) {
        CGeneral* g = general(40);
        city(1)->addOfficer(g);
        CWork& w = workOf(g);
        start(w);
        w.beginDay(1);
        w.endDay(1);
        expectRoundTrip(w, label);
        g->resetWork();
        city(1)->removeGeneral(g, false);
    }
}

TEST_F(WorkSave, PathsAreWrittenInWalkingOrderAndReadBackSo)
{
    CWork& w = workOf(officer(1));
    w.startVisitorWalk(city(1), city(4));
    w.update(1, 0.f);
    const std::string text = saved(w);
    EXPECT_NE(text.find("      <walkdata workid=\"11\"targetcity=\"4\">\n          <path x=\""), std::string::npos)
        << text;
    EXPECT_NE(text.find("\"y=\"5\"/>\n"), std::string::npos);
    CWork copy;
    copy.init(officer(1));
    loadInto(copy, text);
    // Stops the test here when no path was read, since the next line dereferences the pointer.
    ASSERT_NE(copy.getPath(), nullptr);
    // Compares the tiles, not the addresses. A path read back in reverse would pass the fragment
    // checks above but fail here.
    EXPECT_EQ(*copy.getPath(), *w.getPath());
}

TEST_F(WorkSave, TrainingLeavesNoLineBreakBeforeTheClosingLine)
{
    CArmyUnit& slot = city(1)->getArmySlot(2);
    slot.armyType = 2;
    CWork& w = workOf(officer(1));
    w.startTraining(&slot, 0);
    // The two blanks after the workdata element are the indentation of the closing tag, which
    // stays on the same line.
    EXPECT_NE(saved(w).find("      <workdata armytype=\"2\"persistent=\"0\"/>  </work>\n"), std::string::npos);
}

TEST_F(WorkSave, AttributesWithBlanksReadTheSame)
{
    CWork& w = workOf(officer(1));
    // Blanks may stand between attributes and even before a number: money=" 5" reads as 5. A minus
    // sign is kept, and the target city's number becomes the city itself.
    loadInto(w, "<work id=\"11\" type=\"17\" class=\"2\" state=\"3\" pt=\"6\" money=\" 5\" posx=\"-36\" curposx=\"1.5\">"
                "<workdata cityx=\"1\" cityy=\"2\" targetcity=\"2\"/></work>");
    EXPECT_EQ(w.getType(), 17);
    EXPECT_EQ(w.state, 3);
    EXPECT_EQ(w.getPhase(), 6);
    EXPECT_EQ(w.money, 5);
    EXPECT_EQ(w.posx, -36);
    EXPECT_FLOAT_EQ(w.curposx, 1.5f);
    EXPECT_EQ(w.getTargetCity(), city(2));
}

// The days a work has run and the days its research waits for, at an int's top in a save: read back at a work's
// limit, and the next day's count stops there instead of wrapping.
TEST_F(WorkSave, DaysAtTheTopReadBackAtAWorksLimitAndTheDaysCountStopsThere)
{
    struct Case {
        const char* attribute;
        int (*read)(CWork&);
    };
    const Case cases[] = {
        {"workday", [](CWork& w) { return w.getWorkday(); }},
        {"neceday", [](CWork& w) { return w.data<TResearchData>()->neceday; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        CWork& w = workOf(officer(1));
        w.startResearch(officer(2), 4);
        std::string text = saved(w);
        const std::string key = std::string(c.attribute) + "=\"";
        const size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << text;
        // The key ends with the opening quote, so at + key.size() is the first digit and the next
        // quote ends the number. For workday="0" the key is 9 characters long and exactly 1
        // character is replaced.
        text.replace(at + key.size(), text.find('"', at + key.size()) - at - key.size(), "2147483647");
        CWork copy;
        copy.init(officer(1));
        loadInto(copy, text);
        ASSERT_NE(copy.data<TResearchData>(), nullptr) << text;
        EXPECT_EQ(c.read(copy), CWork::kMaxWorkday);
        // Begins one more day on a count that may already stand at the limit. The text saved
        // afterwards must still show the limit for the attribute that was patched.
        copy.beginDay(1);
        EXPECT_LE(copy.getWorkday(), CWork::kMaxWorkday);
        EXPECT_NE(saved(copy).find(key + std::to_string(CWork::kMaxWorkday) + "\""), std::string::npos);
    }
}

TEST_F(WorkSave, ALoadedWalkStepsTwoTilesAtATime)
{
    CWork& w = workOf(officer(1));
    w.startRefugees(city(1), city(4), 10, 0, 0);
    w.update(1, 0.f);
    // Counted after the first update, when the path exists. If it has 10 tiles here, the next day
    // leaves 9, and the loaded copy's single day leaves 7.
    const int before = static_cast<int>(w.getPath()->size());
    w.update(2, 0.f);
    EXPECT_EQ(static_cast<int>(w.getPath()->size()), before - 1) << "refugees walk one tile a day";
    CWork copy;
    copy.init(officer(1));
    loadInto(copy, saved(w));
    copy.update(3, 0.f);
    EXPECT_EQ(static_cast<int>(copy.getPath()->size()), before - 3) << "after a load two";
}

TEST_F(WorkSave, RefugeesWithoutPeopleReadAThousand)
{
    CWork& w = workOf(officer(1));
    // The element gives neither people nor safety, so both values checked below are the reader's
    // defaults.
    loadInto(w, "<work id=\"11\"type=\"33\"><workdata startcity=\"3\"targetcity=\"1\"/></work>");
    ASSERT_NE(w.data<TTripData>(), nullptr);
    EXPECT_EQ(w.data<TTripData>()->people, 1000);
    EXPECT_EQ(w.data<TTripData>()->safety, 0);
}

TEST_F(WorkSave, MalformedElementsAreDroppedWithALogLine)
{
    struct Case {
        const char* label;
        const char* text;
        const char* log;
    };
    // The last member is a fragment of the expected message and ties the refusal to its cause. A
    // missing attribute counts as 0, which is why the convoy without a target reports city 0.
    const Case cases[] = {
        {"type beyond the table", "<work id=\"11\"type=\"99\"/>", "type 99"},
        {"negative type", "<work id=\"11\"type=\"-7\"/>", "type -7"},
        {"unknown target city", "<work id=\"11\"type=\"17\"><workdata targetcity=\"900\"/></work>", "city 900"},
        {"convoy without target", "<work id=\"11\"type=\"8\"/>", "city 0"},
        {"follower of a general not in play", "<work id=\"11\"type=\"21\"><workdata mastergeneral=\"5000\"/></work>",
         "general 5000"},
        {"follower aliased beyond the table",
         "<work id=\"11\"type=\"23\"><workdata mastergeneral=\"10001\"/></work>", "general 10001"},
        {"follower of himself", "<work id=\"11\"type=\"22\"><workdata leadergeneral=\"11\"/></work>", "type-22"},
        {"research assistant missing", "<work id=\"11\"type=\"9\"><workdata subgeneralid=\"-3\"/></work>",
         "general -3"},
        {"path of another work",
         "<work id=\"11\"type=\"32\"><workdata startcity=\"1\"targetcity=\"2\"/>"
         "<walkdata workid=\"12\"targetcity=\"2\"><path x=\"1\"y=\"1\"/></walkdata></work>",
         "walkdata of work 12"},
        {"path toward an unknown city",
         "<work id=\"11\"type=\"32\"><workdata startcity=\"1\"targetcity=\"2\"/>"
         "<walkdata workid=\"11\"targetcity=\"-1\"/></work>",
         "city -1"},
        {"path tile off the map",
         "<work id=\"11\"type=\"32\"><workdata startcity=\"1\"targetcity=\"2\"/>"
         "<walkdata workid=\"11\"targetcity=\"2\"><path x=\"-1773790777\"y=\"1\"/></walkdata></work>",
         "lies off the map"},
        {"training of no garrison slot", "<work id=\"11\"type=\"16\"><workdata armytype=\"40\"/></work>", "type-16"},
    };
    for (const Case& c : cases) {
        CWork& w = workOf(officer(1));
        // The work is busy before each load, so being idle afterwards shows that a refused element
        // also ends what the record held before.
        w.startSafety(0, 1);
        // Otherwise a message left by an earlier case could satisfy the check.
        logLines.clear();
        loadInto(w, c.text);
        // Faulty walkdata costs the whole work, not just its path.
        EXPECT_TRUE(w.isIdle()) << c.label;
        EXPECT_EQ(w.getPath(), nullptr) << c.label;
        EXPECT_TRUE(logged(c.log)) << c.label;
    }
}

TEST_F(WorkSave, ARelocationPartyIsCheckedAndBounded)
{
    std::string party;
    // 450 good entries, one general not in play and one that is no number make 452. The party
    // holds 400, so 52 are dropped; the empty pieces between commas are not counted.
    for (int k = 0; k < 450; ++k)
        party += "11,";
    party += "5000,abc,,";
    CWork& w = workOf(leader(0));
    logLines.clear();
    loadInto(w, "<work id=\"1\"type=\"18\"><workdata oldcity=\"1\"targetcity=\"2\"generalcount=\"3\"/><generalinfo>" +
                    party + "</generalinfo></work>");
    ASSERT_NE(w.data<TRelocationData>(), nullptr);
    EXPECT_EQ(w.data<TRelocationData>()->party.size(), 400u);
    EXPECT_TRUE(logged("drops 52 party entries"));
    const std::string text = saved(w);
    // The element claimed 3 members, so the saved count comes from the party itself.
    EXPECT_NE(text.find("generalcount=\"400\""), std::string::npos);
    EXPECT_NE(text.find("<generalinfo>11,11,"), std::string::npos);
}

TEST_F(WorkSave, AnEmptyPartyWritesBothTags)
{
    CWork& w = workOf(leader(0));
    w.startRelocation(city(2), {}, 0, 0);
    EXPECT_NE(saved(w).find("      <generalinfo></generalinfo>\n"), std::string::npos);
}

TEST_F(WorkSave, AfterLoadDropsFollowersWhoseMasterHoldsAnotherWork)
{
    CWork& follower = workOf(officer(1));
    follower.startResearchAssistant(leader(0));
    workOf(leader(0)).startIrrigation(0, 0);
    logLines.clear();
    // An assistant stays only while his master does research; here the master has turned to
    // irrigation.
    follower.afterLoad();
    EXPECT_TRUE(follower.isIdle());
    EXPECT_TRUE(logged("finds no matching work"));

    // The first check left the follower idle, so he starts again, this time under a master whose
    // research names him as its assistant.
    follower.startResearchAssistant(leader(0));
    workOf(leader(0)).startResearch(officer(1), 3);
    follower.afterLoad();
    EXPECT_EQ(follower.getType(), 23);
}

} // namespace
