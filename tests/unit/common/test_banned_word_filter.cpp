/*
 * Tests a filter that finds banned words even when other characters stand between their letters,
 * and masks the whole stretch. The words sit in one list shared by the process, filled either by
 * hand or from an XML document, and each filter call reads that list. Matching works on UTF-16
 * code units, while the text, the mask and the output are UTF-8, so broken encoding is tested on
 * each of these inputs.
 */
#include <gtest/gtest.h>

#include "common/BannedWordFilter.h"

#include <string>
#include <vector>

namespace {

class BannedWordFilterTest : public ::testing::Test {
protected:
    // The list outlives a test, so it is cleared on both sides; words left behind would change
    // later results.
    void SetUp() override { bannedWords().clear(); }
    void TearDown() override { bannedWords().clear(); }

    void words(std::initializer_list<const char16_t*> list)
    {
        for (const char16_t* w : list)
            bannedWords().emplace_back(w);
    }
};

// The 8 passed below is the largest gap between two letters of a word. "a12345678b" has eight
// characters between and is masked as ten asterisks; with nine between, the search gives up on
// that text.
TEST_F(BannedWordFilterTest, MatchesAndMasks)
{
    struct Case {
        const char* text;
        bool found;
        const char* out;
    };
    const Case cases[] = {
        {"xa12by", true, "x****y"},                // two characters between: the whole stretch is masked
        {"a12345678b", true, "**********"},        // eight between is still within the gap
        {"a123456789bab", false, "a123456789bab"}, // first b too far: abandoned although "ab" follows
        {"ab ab", true, "** **"},                  // found twice, masked twice
        {"xyz", false, "xyz"},
        {"", false, ""},
        {"\xe6\x95\x8f-\xe6\x84\x9f!", true, "***!"}, // code units, not bytes
        {"q1z", true, "***"},                         // "q*z": the mask in a word requires nothing
    };
    // The empty word must match nothing, as "xyz" and the empty text show.
    words({u"ab", u"", u"\u654f\u611f", u"q*z"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The old value shows that the output is written even without a match: it then receives
        // the text unchanged.
        std::string out = "old";
        EXPECT_EQ(filterBannedWords(c.text, out, 8, false, "*"), c.found);
        EXPECT_EQ(out, c.out);
    }
}

TEST_F(BannedWordFilterTest, OutputIsLeftAloneWhenNothingIsWritten)
{
    words({u"ab"});
    struct Case {
        const char* text;
        bool testOnly;
        bool found;
    };
    // The bad bytes stand beside a plain "ab", which would match if the text were still searched.
    // That literal is split because the hex escape would otherwise take in the letters a and b.
    const Case cases[] = {
        {"xaby", true, true}, // a test run reports without writing
        {"\xff\xfe"
         "ab",
         false, false}, // not UTF-8: no match, nothing written
        {"a\xc3", false, false},
    };
    for (const auto& c : cases) {
        std::string out = "untouched";
        EXPECT_EQ(filterBannedWords(c.text, out, 8, c.testOnly, "*"), c.found);
        EXPECT_EQ(out, "untouched");
    }
}

TEST_F(BannedWordFilterTest, EmptyListCopiesTheText)
{
    std::string out;
    EXPECT_FALSE(filterBannedWords("Hello there", out, 8, false, "*"));
    EXPECT_EQ(out, "Hello there");
}

TEST_F(BannedWordFilterTest, UnusualMasksStillEnd)
{
    // Masks that contain the word's own characters would find it again forever; the search is bounded.
    words({u"x", u"**"});
    struct Case {
        const char* mask;
        const char* out;
    };
    // For the mask "xx" the resulting text is left open and the call just has to return. An empty
    // mask removes the "x", giving "ab", and a mask that is not UTF-8 acts the same.
    for (const Case c : {Case{"xx", nullptr}, Case{"", "ab"}, Case{"\xff", "ab"}}) {
        SCOPED_TRACE(c.mask);
        std::string out;
        EXPECT_TRUE(filterBannedWords("axb", out, 8, false, c.mask));
        if (c.out) {
            EXPECT_EQ(out, c.out);
        }
    }
}

TEST_F(BannedWordFilterTest, WordListDocuments)
{
    struct Case {
        const char* name;
        const char* xml;
        std::vector<std::u16string> words;
    };
    // Entries without a value, or with asterisks alone, are skipped and not counted, but an empty
    // value is kept. A document that does not parse adds nothing, not even the entries before the
    // error.
    const Case cases[] = {
        {"entries after the first item, whatever their name",
         R"(<items><head value="no"/><item value="one"/><other value="two"/><item value="t&amp;3"/></items>)",
         {u"one", u"two", u"t&3"}},
        {"skipped entries",
         "<items><item/><item value=\"*\"/><item value=\"***\"/><item value=\"ok\"/></items>",
         {u"ok"}},
        {"invalid UTF-8 value", "<items><item value=\"\xc3(\"/><item value=\"\xe6\x95\x8f\"/></items>", {u"\u654f"}},
        {"empty value kept", "<items><item value=\"\"/></items>", {u""}},
        {"first element is not items", "<words><item value=\"a\"/></words><items><item value=\"b\"/></items>", {u"b"}},
        {"no items element", "<words><item value=\"a\"/></words>", {}},
        {"not XML", "<items><item value=\"a\"></items>", {}},
        {"empty", "", {}},
        {"items without entries", "<items/>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The word already present must survive, since loading appends; the returned count covers
        // the added words alone.
        bannedWords() = {u"kept"};
        EXPECT_EQ(addBannedWordsFromXml(c.xml), static_cast<int>(c.words.size()));
        std::vector<std::u16string> expected{u"kept"};
        expected.insert(expected.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(bannedWords(), expected);
    }
}

TEST_F(BannedWordFilterTest, ShippedListLoadsWithoutMaskOnlyWords)
{
    loadBannedWords();
    ASSERT_FALSE(bannedWords().empty());
    // An empty word would fail here as well, because the search finds no character in it.
    for (const auto& word : bannedWords())
        EXPECT_NE(word.find_first_not_of(u'*'), std::u16string::npos);
    std::string out;
    EXPECT_FALSE(filterBannedWords("A fair name", out, 8, false, "*"));
    EXPECT_EQ(out, "A fair name");
}

} // namespace
