#include <gtest/gtest.h>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CWork.h"
#include "gui/widgets/RichMarkup.h"

#include <set>
#include <string>
#include <vector>

// The shipped English texts of the month's reports and of the sway works, filled the way their callers fill
// them: a text whose conversions do not match its caller shows a marker, a raw specifier or drops an argument.

namespace {

class ReportTexts : public ::testing::Test {
protected:
    template <class... Args> std::string fill(std::uint32_t id, const Args&... args) const
    {
        char line[2048];
        return formatText(line, sizeof line, m_texts.getText(id), args...);
    }

    CLanguageManager m_texts{"config/language/language_en.txt"};
};

struct Filled {
    std::uint32_t id;
    std::string text;
    std::vector<std::string> arguments; // each must show up in the text
};

void expectWellFilled(const Filled& f)
{
    EXPECT_EQ(f.text.find(kNoText), std::string::npos) << f.id << ": " << f.text;
    EXPECT_EQ(f.text.find(kMissingText), std::string::npos) << f.id << ": " << f.text;
    EXPECT_EQ(f.text.find('%'), std::string::npos) << f.id << ": " << f.text;
    EXPECT_FALSE(f.text.empty()) << f.id;
    for (const std::string& a : f.arguments)
        EXPECT_NE(f.text.find(a), std::string::npos) << f.id << " lost \"" << a << "\": " << f.text;
}

TEST_F(ReportTexts, SingleTextsTakeExactlyTheirCallersArguments)
{
    const Filled cases[] = {
        {8434, fill(8434, "Aldric Venn", "Harrowgate"), {"Aldric Venn", "Harrowgate"}},
        {8660, fill(8660, "Harrowgate", 731), {"Harrowgate", "731"}},
        {8704, fill(8704, "Harrowgate", 50), {"Harrowgate", "50"}},
        {9977, fill(9977, "Aldric Venn", 5000), {"Aldric Venn", "5000"}},
        {9972, fill(9972, "Aldric Venn"), {"Aldric Venn"}},
        {2208, fill(2208, 4), {"4"}},
        {8437, fill(8437, "Aldric Venn", "Maren Holt"), {"Aldric Venn", "Maren Holt"}},
        {8787, fill(8787, "Maren Holt", "Harrowgate"), {"Maren Holt", "Harrowgate"}},
        {8643, fill(8643, "Ember League", "Grey Banner"), {"Ember League", "Grey Banner"}},
        {8844, fill(8844, "Aldric Venn", "Maren Holt"), {"Aldric Venn", "Maren Holt"}},
        {9344, fill(9344, "Aldric Venn", "Maren Holt"), {"Aldric Venn", "Maren Holt"}},
        {9975, fill(9975), {}},
        {5109, fill(5109), {}},
        {8781, fill(8781), {}},
        {415, fill(415), {}},
    };
    for (const Filled& f : cases)
        expectWellFilled(f);

    // Callers with three or four arguments of mixed kinds.
    expectWellFilled({2309, fill(2309, "Harrowgate", 1200, 340, 560), {"Harrowgate", "1200", "340", "560"}});
    expectWellFilled({9974, fill(9974, 900, 1600, 3), {"900", "1600", "3"}});
    expectWellFilled(
        {71532, fill(71532, "Aldric Venn", "Harrowgate", "Maren Holt"), {"Aldric Venn", "Harrowgate", "Maren Holt"}});
    expectWellFilled({25097,
                      fill(25097, "Tovan Reed", "Ember League,Grey Banner", "Salt Court"),
                      {"Tovan Reed", "Ember League,Grey Banner", "Salt Court"}});
    expectWellFilled({1742, fill(1742, "+", 25), {"+25"}});
    expectWellFilled({1748, fill(1748, "", -300), {"-300"}});
}

TEST_F(ReportTexts, NestedLinesKeepEveryPart)
{
    // A cajoling success carries two relation lines, a failed discord two relation amounts.
    const std::string toHim = fill(5135, "Aldric Venn", "Maren Holt", 6);
    const std::string toLeader = fill(5136, "Maren Holt", "Tovan Reed", 6);
    expectWellFilled({5135, toHim, {"Aldric Venn", "Maren Holt", "6"}});
    expectWellFilled({5136, toLeader, {"Maren Holt", "Tovan Reed", "6"}});
    expectWellFilled({5152, fill(5152, "Aldric Venn", "Maren Holt", toHim, toLeader), {toHim, toLeader}});

    const std::string ten = fill(5134, 10);
    const std::string five = fill(5134, 5);
    expectWellFilled({5173,
                      fill(5173, "Lord Tovan", "Lady Iskra", "Lord Osric", ten, "Aldric Venn", five),
                      {"Lord Tovan", "Lady Iskra", "Lord Osric", ten, "Aldric Venn", five}});

    const std::string two = fill(5137, 2);
    expectWellFilled({5153, fill(5153, "Aldric Venn", "Maren Holt", two), {"Aldric Venn", "Maren Holt", two}});
}

// The shown runs of a markup text, joined.
std::string shownText(const std::string& markup)
{
    std::vector<RichMarkupItem> items;
    EXPECT_TRUE(parseRichMarkup(markup.c_str(), RichRunStyle{}, items)) << markup;
    std::string shown;
    for (const RichMarkupItem& item : items)
        shown += item.run.text;
    return shown;
}

TEST_F(ReportTexts, RebellionCaptionsAreMarkupWithTheFollowers)
{
    // The caller closes both captions with "</codelist>" after the followers line.
    const std::string announced =
        fill(9053, "Aldric Venn", "Harrowgate") + "<p/>" + fill(9056, "Maren Holt,Tovan Reed") + "</codelist>";
    const std::string reported =
        fill(9057, "Aldric Venn", "Harrowgate", "Ember League") + fill(9056, "Maren Holt") + "</codelist>";
    for (const std::string& text : {announced, reported}) {
        const std::string shown = shownText(text);
        EXPECT_NE(shown.find("Aldric Venn"), std::string::npos) << text;
        EXPECT_NE(shown.find("Harrowgate"), std::string::npos) << text;
        EXPECT_NE(shown.find("Maren Holt"), std::string::npos) << text;
    }
}

TEST_F(ReportTexts, AMissionReportIsOneCodeListOfItsHeadlineAndLines)
{
    // The reward list writes the headline and each line one after the other inside one code list.
    const std::string report = "<codelist>" + fill(1786, "Aldric Venn", "Harrowgate", "Bandits of the Fen") +
                               fill(1742, "+", 25) + fill(1749, "", -300) + fill(1759, "Ember Blade") +
                               fill(1815, "Aldric Venn", "wounded") + "</codelist>";
    const std::string shown = shownText(report);
    for (const char* part :
         {"Aldric Venn", "Harrowgate", "Bandits of the Fen", "+25", "-300", "Ember Blade", "wounded"})
        EXPECT_NE(shown.find(part), std::string::npos) << part << " in " << shown;
    EXPECT_EQ(shown.find('%'), std::string::npos) << shown;
}

TEST_F(ReportTexts, NamesAndPromptsTakeTheirCallersArguments)
{
    expectWellFilled({5800, fill(5800, "Aldric Venn"), {"Aldric Venn"}});
    expectWellFilled({71585, fill(71585, "Ember Blade"), {"Ember Blade"}});
    // The quit question is used as a format with no values at all.
    expectWellFilled({1778, fill(1778), {}});
    for (std::uint32_t id : {81104u, 8328u, 8357u, 25034u, 5712u, 5727u, 8983u, 8982u, 6348u, 85u, 83u, 588u})
        expectWellFilled({id, fill(id), {}});
}

TEST_F(ReportTexts, EveryWorkTypeHasATitleAndATaskName)
{
    // Followers show their master's texts and a mission its own name; type 35 has none.
    const std::set<int> withoutOwnTexts = {15, 21, 22, 23, 35};
    for (int type = 0; type < 40; ++type) {
        if (withoutOwnTexts.count(type))
            continue;
        CWork work;
        work.setType(type);
        for (int id : {work.getTitleTextId(), work.getTaskTextId()}) {
            ASSERT_GT(id, 0) << "type " << type;
            expectWellFilled({std::uint32_t(id), fill(std::uint32_t(id)), {}});
        }
    }
}

TEST_F(ReportTexts, ConscriptionTargetsNameEveryArmyTypeOnce)
{
    // Types 0..30 follow 598 in order; type 31 has its own id, so the one after type 30 is not it.
    std::vector<std::uint32_t> ids;
    for (std::uint32_t type = 0; type <= 30; ++type)
        ids.push_back(598 + type);
    ids.push_back(636);
    std::set<std::string> names;
    for (std::uint32_t id : ids) {
        const std::string name = fill(id);
        expectWellFilled({id, name, {}});
        names.insert(name);
    }
    EXPECT_EQ(names.size(), ids.size());
}

TEST_F(ReportTexts, NewbornsDrawFromAHundredDistinctNamesEach)
{
    // A child takes a name of his pool that no one of his clan wears; a repeated or missing name would
    // shrink the pool or show the marker.
    for (std::uint32_t first : {12000u, 12200u}) {
        std::set<std::string> names;
        for (std::uint32_t id = first; id < first + 100; ++id) {
            const std::string name = fill(id);
            expectWellFilled({id, name, {}});
            names.insert(name);
        }
        EXPECT_EQ(names.size(), 100u) << first;
    }
}

} // namespace
