/*
 * Feeds small mission scripts to the reader and checks the TMissionInfo it fills. Tests about
 * steps wrap child elements with the fixture's script helper; those about the task element or
 * about refusal pass full text to readMissionScriptText, which reports success as a bool. Accepted
 * scripts are judged by step ids, operands and plain fields, refused ones by the false result, by
 * what is left in the definition and by the captured log lines.
 */
#include "MissionFixture.h"

#include "common/Hash.h"
#include "story/MissionScriptReader.h"

#include <string>

namespace {

using Reader = MissionFixture;

const TMissionStepInfo& step(const TMissionInfo& d, std::size_t i)
{
    return *d.steps.at(i);
}

} // namespace

TEST_F(Reader, StepIdsArePositionsAmongAllChildrenOfRun)
{
    // The children stand at positions 1 to 8 and note is the second, so the next talk gets 3. The
    // ids 40 to 43 are there to be ignored. The last talk would be 8 by position, but its own id
    // 77 wins.
    auto d = script("<talk icon=\"1\">a</talk><note/><talk icon=\"1\">b</talk>"
                    "<end id=\"40\"/><goto id=\"41\" jump=\"1\"/><addmission id=\"42\" general=\"1\"/>"
                    "<blockpestilence id=\"43\"/><talk id=\"77\" icon=\"1\">c</talk>");
    ASSERT_EQ(d->steps.size(), 7u) << "the unknown element builds nothing";
    EXPECT_EQ(step(*d, 0).id, 1);
    EXPECT_EQ(step(*d, 1).id, 3) << "the unknown element takes position 2";
    EXPECT_EQ(step(*d, 2).id, 4) << "end keeps its position";
    EXPECT_EQ(step(*d, 3).id, 5) << "goto keeps its position";
    EXPECT_EQ(step(*d, 4).id, 6) << "addmission keeps its position";
    EXPECT_EQ(step(*d, 5).id, 7) << "blockpestilence keeps its position";
    EXPECT_EQ(step(*d, 6).id, 77) << "a talk takes its id attribute";
}

TEST_F(Reader, OperandsNamingAVariableReferToIt)
{
    // who becomes variable 0 and 29 becomes variable 1, in the order of declaration; operand
    // indexes refer to that order.
    auto d = script("<talk icon=\"who\">who</talk><talk icon=\"Who\">x</talk>"
                    "<selectgeneral return=\"who\"/>",
                    "<var name=\"who\" value=\"5\"/><var name=\"29\" value=\"3\"/>");
    const TMissionOperand& named = step(*d, 0).operand(0);
    EXPECT_TRUE(named.isVariable());
    EXPECT_EQ(named.index, 0);
    EXPECT_TRUE(step(*d, 0).operand(1).isVariable()) << "the element text is an operand too";
    const TMissionOperand& otherCase = step(*d, 1).operand(0);
    EXPECT_FALSE(otherCase.isVariable()) << "names are compared with their case";
    EXPECT_EQ(otherCase.text, "Who");
    const TMissionOperand& sort = step(*d, 2).operand(0);
    EXPECT_TRUE(sort.isVariable()) << "a missing sortname is \"29\", here the variable of that name";
    EXPECT_EQ(sort.index, 1);
    // filtername falls back to 29 too, but lands in numbers as a plain value, so the variable
    // named 29 does not capture it.
    EXPECT_EQ(step(*d, 2).numbers[1], 29) << "filtername";
    EXPECT_EQ(step(*d, 2).numbers[3], 1) << "filtercondition greater when absent";
}

TEST_F(Reader, ALiteralWhoseHashMatchesAVariableStaysALiteral)
{
    // Find a name whose hash equals "ab" but whose bytes differ.
    const std::uint32_t target = nameHash("ab");
    std::string twin;
    // Tries printable characters only, at most 95 * 95 * 95 = 857375 texts, and the loop
    // conditions stop the search at the first hit.
    for (int a = 32; a < 127 && twin.empty(); ++a)
        for (int b = 32; b < 127 && twin.empty(); ++b)
            for (int c = 32; c < 127 && twin.empty(); ++c) {
                const std::string t{char(a), char(b), char(c)};
                // The twin is pasted unescaped into an attribute below, so characters that XML
                // treats as markup or as the closing quote are ruled out.
                if (t != "ab" && nameHash(t.c_str()) == target && t.find_first_of("\"<>&") == std::string::npos)
                    twin = t;
            }
    if (twin.empty()) {
        // No three-byte twin: the full-name check still decides with two differing texts of equal hash.
        TMissionInfo d;
        // The record pairs the hash of zz with the name ab. Looking up zz therefore matches by
        // hash and must still fail by name, giving -1.
        d.variables.push_back(TMissionVar{nameHash("zz"), "ab", ""});
        EXPECT_EQ(d.findVariable("zz"), -1);
        return;
    }
    auto d = script("<talk icon=\"" + twin + "\">x</talk>", "<var name=\"ab\" value=\"1\"/>");
    EXPECT_FALSE(step(*d, 0).operand(0).isVariable());
}

TEST_F(Reader, TriggerDefaultsAndTaskAttributes)
{
    auto d = std::make_unique<TMissionInfo>(3);
    ASSERT_TRUE(readMissionScriptText(
        *d,
        "<task type=\"3\" time=\"20\" live=\"30\" successrate=\"70\" important=\"1\" money=\"500\">"
        "<desc>0</desc><trigger rate=\"40\"><cityarea value=\"010000\"/></trigger>"
        "<condition><generalability name=\"4\" value=\"60\"/></condition>"
        "<rewordlist0><reword name=\"money\" value=\"100\"/></rewordlist0>"
        "<vardefine/><run><adcommontalk icon=\"1\">hi</adcommontalk></run></task>",
        "t.xml"));
    EXPECT_EQ(d->type, 3);
    EXPECT_EQ(d->day, 20);
    EXPECT_EQ(d->money, 500);
    EXPECT_EQ(d->missionClass, -1) << "no class";
    // The generalability condition is split over two fields: its name 4 goes to ability, its value
    // 60 to difficulty.
    EXPECT_EQ(d->ability, 4);
    EXPECT_EQ(d->difficulty, 60);
    ASSERT_EQ(d->success[0].size(), 1u);
    // Reward names are kept as their hash in a signed key, hence the cast of the unsigned hash.
    EXPECT_EQ(d->success[0][0].key, static_cast<std::int32_t>(nameHash("money")));
    EXPECT_EQ(d->trigger.rate, 40);
    EXPECT_EQ(d->trigger.areas[1], 1);
    for (int m : d->trigger.months)
        EXPECT_EQ(m, 1) << "no date allows every month";
    for (int k : d->trigger.disasters)
        EXPECT_EQ(k, 0) << "no disaster allows no kind";
    ASSERT_EQ(d->steps.size(), 1u);
    EXPECT_EQ(d->steps[0]->kind, missionkind::kCommonTalk) << "adcommontalk builds kind 9";
}

// Refused scripts leave no steps and name the file and the element in the log.
TEST_F(Reader, MalformedScriptsAreRefused)
{
    // Sizes are chosen against the limits: 300 bytes exceed the 255 for the mission name, 64 is
    // one more than the 63 allowed for a variable name, and the loop declares 65 variables where
    // 64 fit.
    const std::string longName(300, '7');
    const std::string longVar(64, 'v');
    std::string manyVars;
    for (int i = 0; i < 65; ++i)
        manyVars += "<var name=\"v" + std::to_string(i) + "\" value=\"\"/>";
    const struct {
        const char* what;
        std::string text;
        const char* logged;
    } cases[] = {
        {"no type",
         "<task time=\"1\" live=\"1\" successrate=\"1\" important=\"0\"><desc>0</desc><vardefine/><run/></task>",
         "<task>: attribute \"type\" is missing"},
        {"no run",
         "<task type=\"1\" time=\"1\" live=\"1\" successrate=\"1\" important=\"0\"><desc>0</desc><vardefine/></task>",
         "<run> is missing"},
        {"no desc",
         "<task type=\"1\" time=\"1\" live=\"1\" successrate=\"1\" important=\"0\"><vardefine/><run/></task>",
         "<desc> is missing"},
        {"300-byte name", taskText("<end/>", "", "name=\"" + longName + "\""), "name is longer than 255 bytes"},
        {"64-byte variable name", taskText("<end/>", "<var name=\"" + longVar + "\" value=\"\"/>"), "63 bytes"},
        {"65 variables", taskText("<end/>", manyVars), "more than 64 variables"},
        {"function name of 32 bytes", taskText("<function name=\"" + std::string(32, 'f') + "\"/>"), "31 bytes"},
        {"talk without icon", taskText("<end/><talk>x</talk>"), "<talk>: attribute \"icon\" is missing"},
        {"if without else", taskText("<if var=\"a\" value=\"b\" condition=\"equal\" then=\"1\"/>"), "\"else\""},
        {"if with another word", taskText("<if var=\"a\" value=\"b\" condition=\"same\" then=\"1\" else=\"2\"/>"),
         "comparison"},
        {"goto without jump", taskText("<goto/>"), "\"jump\""},
        {"short month flags",
         "<task type=\"1\" time=\"1\" live=\"1\" successrate=\"1\" important=\"0\"><desc>0</desc>"
         "<trigger rate=\"1\"><date month=\"111\"/></trigger><vardefine/><run/></task>",
         "shorter"},
        {"trigger without rate",
         "<task type=\"1\" time=\"1\" live=\"1\" successrate=\"1\" important=\"0\"><desc>0</desc>"
         "<trigger/><vardefine/><run/></task>",
         "<trigger>: attribute \"rate\""},
        {"reward without value",
         "<task type=\"1\" time=\"1\" live=\"1\" successrate=\"1\" important=\"0\"><desc>0</desc>"
         "<rewordlist0><reword name=\"money\"/></rewordlist0><vardefine/><run/></task>",
         "<reword>: attribute \"value\""},
    };
    for (const auto& c : cases) {
        // Lines of an earlier case must go, or they could satisfy this case's search.
        logLines.clear();
        TMissionInfo d(1);
        // A step is planted first, so the empty list afterwards shows that refusing clears old
        // steps and did not merely add none.
        d.steps.push_back(std::make_shared<TMissionStepInfo>());
        EXPECT_FALSE(readMissionScriptText(d, c.text, "bad.xml")) << c.what;
        EXPECT_TRUE(d.steps.empty()) << c.what;
        bool named = false;
        for (const std::string& line : logLines)
            named = named || (line.find("bad.xml") != std::string::npos && line.find(c.logged) != std::string::npos);
        EXPECT_TRUE(named) << c.what << ": the log names the file and the fault";
    }
}

TEST_F(Reader, AScriptThatDoesNotParseKeepsTheDefinition)
{
    TMissionInfo d(4);
    d.type = 12;
    // The text breaks off inside the tag. Its type is 1 while the definition holds 12, so a
    // surviving 12 shows that the failed parse did not overwrite the field.
    EXPECT_FALSE(readMissionScriptText(d, "<task type=\"1\"", "broken.xml"));
    EXPECT_EQ(d.type, 12);
}
