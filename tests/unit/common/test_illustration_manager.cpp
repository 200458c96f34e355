/*
 * Checks a manager that reads a page table and an illustration table, joins them into shows of
 * several pages, and plays a show on an attached screen or, with none attached, straight through
 * to its end. Captions come from a callback that lasts for one show. The fixture loads the pages
 * first, then the illustrations whose Info values point into them. Tests that attach a local
 * screen detach it again before they return.
 */
#include <gtest/gtest.h>

#include "common/ConfigTable.h"
#include "common/IllustrationManager.h"

#include <string>
#include <vector>

namespace {

CConfigTable parsed(const std::string& json)
{
    CConfigTable table;
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
    // function has to return a table.
    EXPECT_TRUE(table.parse(json));
    return table;
}

// IDs start at 11 and positions at 0, so code that mixed up the two would fail here. Pages 12 and
// 13 leave out columns to cover the defaults.
const char* kPages = R"({"pages": [
    {"ID": 11, "Resource": "found.csb", "TextID": 500, "Time": 4, "WndType": 1, "Sound": "wind.ogg"},
    {"ID": 12, "Resource": "crown.csb", "TextID": 501},
    {"ID": 13, "Resource": "league.csb", "TextID": 502, "Time": 3}
]})";

// Records the captions asked for and writes one per page.
struct Captions {
    std::vector<int> asked;
    void write(const TIllustrationInfo* page, char* buffer, int size)
    {
        asked.push_back(page->TextID);
        // The TextID in the caption ties it to its page; snprintf cuts the text to the buffer and
        // terminates it.
        snprintf(buffer, static_cast<size_t>(size), "caption %d", page->TextID);
    }
};

// A screen that only records what it is handed, so a show stays open until the test ends it.
struct RecordingScreen : IIllustrationScreen {
    std::vector<std::vector<int>> shown;
    bool finished = false;
    void present(const TIllustrationEntry& illustration) override
    {
        // Clears a flag left from an earlier show, which would otherwise make the new one look
        // finished at once.
        finished = false;
        // One list per show, with the IDs copied out so the record does not depend on the entry
        // after this call.
        shown.emplace_back();
        for (const auto* page : illustration.pages)
            shown.back().push_back(page->ID);
    }
    void setFinished(bool value) override { finished = value; }
    bool isFinished() const override { return finished; }
};

class IllustrationTest : public ::testing::Test {
protected:
    IllustrationTest()
    {
        manager.addPages(parsed(kPages));
        manager.addIllustrations(parsed(R"({"ill": [
            {"ID": 1, "Info0": -1, "Info1": 2, "Info2": -1, "Info3": -1},
            {"ID": 2, "Info0": 1, "Info1": 0, "Info2": -5, "Info3": 9},
            {"ID": 3}
        ]})"));
    }
    CIllustrationManager manager;
};

TEST_F(IllustrationTest, PagesAreTheNonNegativeInfoPositionsInOrder)
{
    struct Case {
        int illustration;
        std::vector<int> pageIds;
    };
    // Info values are positions in the page table, not page ids; 9 lies outside it and is left out; a row
    // without Info columns reads them as 0, the first page, four times.
    const Case cases[] = {{0, {13}}, {1, {12, 11}}, {2, {11, 11, 11, 11}}};
    // Row 1 holds 1, 0, -5 and 9: positions 1 and 0 give IDs 12 and 11, in column order rather
    // than page order, and the other two give nothing.
    for (const auto& c : cases) {
        std::vector<int> ids;
        for (const auto* page : manager.illustration(c.illustration)->pages)
            ids.push_back(page->ID);
        EXPECT_EQ(ids, c.pageIds) << c.illustration;
    }
}

TEST_F(IllustrationTest, PageFieldsAndPicturePath)
{
    const TIllustrationInfo* first = manager.page(0);
    EXPECT_STREQ(first->Resource, "found.csb");
    EXPECT_STREQ(first->Sound, "wind.ogg");
    EXPECT_EQ(first->Time, 4);
    EXPECT_EQ(first->WndType, 1);
    // The extension is replaced, not added to: found.csb becomes found.jpg.
    EXPECT_EQ(first->picturePath(), "illustration/found.jpg");
    EXPECT_STREQ(manager.page(1)->Sound, ""); // no ambient sound
    EXPECT_EQ(manager.page(1)->Time, 0);
}

TEST_F(IllustrationTest, LongNamesAreCutToTheField)
{
    CIllustrationManager other;
    const std::string longName(100, 'r');
    other.addPages(parsed(R"({"p": [{"ID": 1, "Resource": ")" + longName + R"(", "Sound": ")" + longName + R"("},
                                  {"ID": 2}]})"));
    // The field keeps 63 characters and the terminator, so 37 of the 100 are lost without an
    // error.
    EXPECT_EQ(std::string(other.page(0)->Resource), longName.substr(0, 63));
    EXPECT_EQ(std::string(other.page(0)->Sound), longName.substr(0, 63));
    EXPECT_STREQ(other.page(1)->Resource, ""); // kept, so later positions stay right
    EXPECT_EQ(other.page(1)->picturePath(), "illustration/.jpg");
}

TEST_F(IllustrationTest, OtherShapesLoadNothing)
{
    // Rows are taken from an array inside an object, whatever its key: "pages", "ill" and "p" all
    // work in these tests. An inner object, a bare array, a number and an empty array each leave
    // both tables empty.
    for (const char* json : {R"({"pages": {"ID": 1}})", R"([{"ID": 1}])", R"({"n": 3})", R"({"pages": []})"}) {
        CIllustrationManager other;
        other.addPages(parsed(json));
        other.addIllustrations(parsed(json));
        EXPECT_EQ(other.pageCount(), 0) << json;
        EXPECT_EQ(other.illustrationCount(), 0) << json;
    }
}

TEST_F(IllustrationTest, HeadlessShowAsksEveryCaptionAndFinishes)
{
    EXPECT_FALSE(manager.isIllustrationDone());
    Captions captions;
    manager.setTextCallback(galehold::newDelegate(&captions, &Captions::write));
    // With no screen the whole show runs inside this call: pages 12 and 11 ask for captions 501
    // and 500, and the show is done on return.
    manager.showIllustration(1);
    EXPECT_TRUE(manager.isIllustrationDone());
    EXPECT_EQ(captions.asked, (std::vector<int>{501, 500}));
    // The callback is dropped at the end of the show.
    manager.showIllustration(0);
    // Page 13 was shown without a caption request, so the count is still 2.
    EXPECT_EQ(captions.asked.size(), 2u);
}

TEST_F(IllustrationTest, ScreenWaitsUntilItFinishes)
{
    RecordingScreen screen;
    // The manager belongs to the fixture and outlives this local screen, so the pointer is reset
    // at the end of the test.
    manager.setScreen(&screen);
    Captions captions;
    manager.setTextCallback(galehold::newDelegate(&captions, &Captions::write));
    manager.showIllustration(0);
    EXPECT_FALSE(manager.isIllustrationDone());
    EXPECT_EQ(screen.shown, (std::vector<std::vector<int>>{{13}}));

    char caption[CIllustrationManager::kCaptionSize];
    manager.writeCaption(*manager.page(2), caption, sizeof caption);
    EXPECT_STREQ(caption, "caption 502");
    // Ending the show by hand drops the callback too, just as running through to the end does.
    manager.finishIllustration();
    EXPECT_TRUE(manager.isIllustrationDone());
    // The buffer still holds "caption 502" here, so the next check also proves that the call
    // overwrites it.
    manager.writeCaption(*manager.page(2), caption, sizeof caption);
    EXPECT_STREQ(caption, ""); // no callback: empty caption
    manager.setScreen(nullptr);
}

TEST_F(IllustrationTest, NothingToShowFinishesAtOnce)
{
    // Valid positions are 0 to 2: -1 lies below them, 3 is one past the end and 100 far beyond.
    // The show ends without the screen being handed anything.
    for (int n : {-1, 3, 100}) {
        RecordingScreen screen;
        manager.setScreen(&screen);
        manager.showIllustration(n);
        EXPECT_TRUE(manager.isIllustrationDone()) << n;
        EXPECT_TRUE(screen.shown.empty());
    }
    manager.setScreen(nullptr);
}

TEST(IllustrationTables, ShippedTablesLoad)
{
    const CIllustrationManager* shipped = CIllustrationManager::getInstance();
    // The counts are asserted, not just expected, because illustration(0) is dereferenced below
    // and needs a row to exist.
    ASSERT_GT(shipped->pageCount(), 0);
    ASSERT_GT(shipped->illustrationCount(), 0);
    EXPECT_FALSE(shipped->illustration(0)->pages.empty());
}

} // namespace
