/*
 * Loads works from hand-written save lines and checks which survive. Damaged work data or a walk
 * of another general must leave the work idle, while a well-formed line must give a work that can
 * still run to its end. The discord and cajoling lines start under way, the envoy lines from the
 * beginning.
 */
#include "SwayFixture.h"

#include "world/CCamp.h"
#include "world/CCity.h"

#include <string>

namespace {

class SwayLoads : public SwayFixture {
protected:
    // Builds the line of a work under way for general 11, the officer of city 1. It is placed at
    // that city's map position, so a loaded work has a real place to walk from.
    std::string line(int type, const std::string& workdata, const std::string& paths = "") const
    {
        const auto at = city(1)->getMapPosition();
        return "<work id=\"11\"type=\"" + std::to_string(type) +
               "\"class=\"5\"state=\"1\"pt=\"2\"money=\"200\"food=\"0\"posx=\"" + std::to_string(at.first) +
               "\"posy=\"" + std::to_string(at.second) + "\">" + workdata + paths + "</work>";
    }
};

TEST_F(SwayLoads, MalformedDiscordAndCajolingLinesLeaveTheWorkIdle)
{
    struct Case {
        const char* name;
        int type;
        std::string workdata;
        bool loads;
    };
    const Case cases[] = {
        {"discord as written", 29, R"(<workdata cityx="180"cityy="180"targetcity="5"targetcamp="2"alienacamp="1"/>)",
         true},
        {"discord without a target city", 29, R"(<workdata cityx="1"cityy="1"targetcamp="2"alienacamp="1"/>)", false},
        {"discord toward a city that does not exist", 29, R"(<workdata targetcity="9999"targetcamp="2"/>)", false},
        {"discord without its line", 29, "", false},
        {"cajoling as written", 31, R"(<workdata targetcity="3"targetgeneral="13"itemid="-1"/>)", true},
        {"cajoling without a target", 31, R"(<workdata targetcity="3"/>)", false},
        {"cajoling himself", 31, R"(<workdata targetcity="3"targetgeneral="11"/>)", false},
        {"cajoling a general out of range", 31, R"(<workdata targetcity="3"targetgeneral="123456789"/>)", false},
    };
    for (const Case& c : cases) {
        CWork& w = workOf(officer(1));
        // An idle start makes the check below tell the result of this load and not what the
        // previous case left.
        w.reset();
        loadInto(w, line(c.type, c.workdata));
        EXPECT_EQ(!w.isIdle(), c.loads) << c.name;
        if (!c.loads)
            continue;
        // A loaded work runs to its end.
        freezeDraws(0);
        // Being accepted is not enough: the loaded data must also carry the work through its
        // remaining states. The draws are frozen at 0 for the run and released for the next case.
        EXPECT_GT(runUntilDone(w), 0) << c.name;
        releaseDraws();
    }
}

TEST_F(SwayLoads, AWalkSavedForAnotherGeneralDropsTheWork)
{
    CWork& w = workOf(officer(1));
    // The walk names general 12 while the work line belongs to 11.
    const std::string foreign = R"(<walkdata workid="12"targetcity="5"/>)";
    loadInto(w, line(29, R"(<workdata targetcity="5"targetcamp="2"alienacamp="1"/>)", foreign));
    EXPECT_TRUE(w.isIdle());
}

TEST_F(SwayLoads, AllianceAbandonmentAndCapitulationRunThroughTheEnvoyFamily)
{
    // The three types share the envoy data, so one line with only the type changed serves them
    // all.
    for (int type : {24, 26, 27}) {
        CWork& w = workOf(officer(1));
        w.reset();
        const auto at = city(1)->getMapPosition();
        const std::string x = std::to_string(at.first);
        const std::string y = std::to_string(at.second);
        // State and phase are 0, so the loaded work has its whole way ahead of it, and city 1
        // stands both as its present position and as the city in its work data.
        loadInto(w, "<work id=\"11\"type=\"" + std::to_string(type) +
                        "\"class=\"4\"state=\"0\"pt=\"0\"money=\"0\"food=\"0\"posx=\"" + x + "\"posy=\"" + y +
                        "\"><workdata cityx=\"" + x + "\"cityy=\"" + y +
                        "\"targetcity=\"3\"targetcamp=\"1\"workresulttype=\"0\"waitday=\"0\"/><captives></captives>"
                        "</work>");
        ASSERT_FALSE(w.isIdle()) << type;
        EXPECT_EQ(w.getType(), type);
        EXPECT_EQ(w.getClass(), 4);
        EXPECT_EQ(w.getTargetCity(), city(3)) << type;
        // The typed access gives the envoy record only if the load chose the envoy family for this
        // type.
        EXPECT_NE(w.data<TEnvoyData>(), nullptr) << type;
        EXPECT_GT(runUntilDone(w), 0) << type << ": walks there and home again";
        EXPECT_TRUE(w.isIdle());
    }
}

} // namespace
