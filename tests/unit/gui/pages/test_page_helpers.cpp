// The pages' shared helpers: the escaping markup builder, the caption guard, the talk refusal and the sort
// keys.
#include <gtest/gtest.h>

#include "../PageFixture.h"

#include "ui/UIText.h"
#include "general/CGeneral.h"
#include "gui/pages/PageCaptions.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSortKeys.h"
#include "gui/pages/TabPageBase.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "ui/UIButton.h"
#include "gui/pages/PageTalk.h"
#include "gui/widgets/RichMarkup.h"
#include "world/CCamp.h"

#include <algorithm>

namespace {

std::string runText(const std::string& markup)
{
    std::vector<RichMarkupItem> runs;
    if (!parseRichMarkup(markup.c_str(), RichRunStyle{}, runs))
        return "<not markup>";
    std::string words;
    for (const RichMarkupItem& run : runs)
        words += run.run.text;
    return words;
}

TEST(PageMarkup, TextValuesAreEscapedAndTheMarkupParses)
{
    const std::string name = "A<b>&\"";
    struct Case {
        const char* format;
        std::string expected;
    };
    const Case cases[] = {
        {"<codelist><code ts=\"1\">%s</code></codelist>", name},
        {"<codelist><code ts=\"1\">%s: %d</code></codelist>", name + ": 7"},
        // A language text asking for more values than given: the missing mark, never a read past them.
        {"<codelist><code>%s %s %d</code></codelist>", name + " ???????? ????????"},
        // The wrong kind for a value is marked too.
        {"<codelist><code>%d</code></codelist>", "????????"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(runText(pagetext::formatMarkup(c.format, name, 7)), c.expected);
    }
    // A plain text is not escaped.
    EXPECT_EQ(pagetext::formatPlain("%s", name), name);
    // A null text is an empty one.
    EXPECT_EQ(runText(pagetext::formatMarkup("<codelist><code>[%s]</code></codelist>",
                                             static_cast<const char*>(nullptr))),
              "[]");
}

TEST(PageMarkup, ALongTextIsNotCutAtTheOldBufferSize)
{
    const std::string big(5000, 'x');
    const std::string markup = pagetext::formatMarkup("<codelist><code>%s</code></codelist>", big);
    EXPECT_EQ(runText(markup), big);
    std::string runs;
    pagetext::appendCode(runs, 5, "1<2");
    pagetext::appendCode(runs, -1, "&");
    EXPECT_EQ(pagetext::codelist(runs), "<codelist><code ts=\"5\">1&lt;2</code><code>&amp;</code></codelist>");
}

TEST(PageMarkup, BytesNoMarkupMayHoldBecomeAMarkAndAHugeTextIsLeftOutWhole)
{
    // A stage's name with a control character and broken UTF-8 still gives markup that parses.
    const std::string odd = std::string("Lo\x1c") + "\xff\xfe" + "d";
    EXPECT_EQ(runText(pagetext::formatMarkup("<codelist><code>%s</code></codelist>", odd)), "Lo???d");
    // Well-formed UTF-8 and tabs are kept.
    EXPECT_EQ(runText(pagetext::formatMarkup("<codelist><code>%s</code></codelist>", "\xe9\x98\xbf\tb")),
              "\xe9\x98\xbf\tb");
    // A language text with a huge field width is left out rather than cut into broken markup.
    EXPECT_EQ(pagetext::formatMarkup("<codelist><code>%888888888s</code></codelist>", "x"), "");
}

class PageHelpers : public pagetest::PageTest {};

TEST_F(PageHelpers, TheCaptionGuardHoldsTheWriterForOneShowOnly)
{
    pagetest::RecordingIllustrations& screen = illustrations;
    showPageIllustration(3, [](const TIllustrationInfo& page) { return "<codelist><code>" +
                                                                        std::to_string(page.TextID) +
                                                                        "</code></codelist>"; });
    ASSERT_EQ(screen.shown, std::vector<int>{3});
    ASSERT_FALSE(screen.captions[0].empty());
    EXPECT_NE(screen.captions[0][0].find("<code>"), std::string::npos);
    // The show is over: the next one gets no caption of the page.
    CIllustrationManager::getInstance()->showIllustration(3);
    ASSERT_EQ(screen.captions.size(), 2u);
    EXPECT_EQ(screen.captions[1][0], "");

    // A screen still showing keeps the writer until its end; a caption too long for the buffer is left out
    // whole rather than cut into broken markup.
    screen.finished = false;
    struct Slow final : IIllustrationScreen {
        void present(const TIllustrationEntry&) override {}
        void setFinished(bool) override {}
        bool isFinished() const override { return false; }
    } slow;
    CIllustrationManager::getInstance()->setScreen(&slow);
    showPageIllustration(3, [](const TIllustrationInfo&) { return std::string("later"); });
    char buffer[16] = {};
    TIllustrationInfo page;
    CIllustrationManager::getInstance()->writeCaption(page, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "later");
    showPageIllustration(3, [](const TIllustrationInfo&) { return std::string(40, 'y'); });
    CIllustrationManager::getInstance()->writeCaption(page, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
    CIllustrationManager::getInstance()->clearTextCallback();
    CIllustrationManager::getInstance()->setScreen(&illustrations);
}

TEST_F(PageHelpers, TheRefusalSpeaksInTheTalkBoxAndTheFrameLineToo)
{
    speakPageRefusalText(camp(0), 0, 141);
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    ASSERT_NE(talk, nullptr);
    EXPECT_TRUE(talk->isVisible());
    EXPECT_TRUE(talk->isTimerArmed()) << "a refusal closes by itself";
    talk->hide();
    showFrameTalk(141);
    EXPECT_TRUE(talk->isVisible());
    talk->hide();
}

// A refusal that names no camp is spoken by the default speaker, with his portrait and name, not by a blank.
TEST_F(PageHelpers, ARefusalOfNoCampIsSpokenByTheDefaultSpeaker)
{
    CGeneral* herald = general(CCommonTalkUI::kDefaultSpeaker);
    ASSERT_NE(herald, nullptr);
    char name[128];
    speakPageRefusalText(nullptr, 0, 141);
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    ASSERT_NE(talk, nullptr);
    EXPECT_TRUE(talk->isVisible());
    EXPECT_EQ(talk->nameText()->getString(), herald->getFullName(name, sizeof name));
    talk->hide();
}

TEST_F(PageHelpers, TheSortKeys)
{
    CGeneral* a = general(30);
    CGeneral* b = general(31);
    a->ability[18] = 60;
    b->ability[18] = 60;
    EXPECT_GT(abilityRankKey(b, 18), abilityRankKey(a, 18)) << "equal abilities: the higher id";
    a->ability[18] = 61;
    EXPECT_GT(abilityRankKey(a, 18), abilityRankKey(b, 18));

    // Free generals, then captives without a camp, then other campless generals, then camp officers from the
    // least loyal; equal keys by id.
    CGeneral* officerLoyal = officer(3);
    CGeneral* officerDisloyal = officer(4);
    officerLoyal->loyalty = 90;
    officerDisloyal->loyalty = 40;
    CGeneral* free = general(32);
    free->personalstate = 2;
    CGeneral* captive = general(33);
    captive->personalstate = 4;
    CGeneral* campless = general(34);
    campless->personalstate = 3;
    CGeneral* campless2 = general(35);
    campless2->personalstate = 3;
    std::vector<CGeneral*> list = {officerLoyal, campless2, captive, officerDisloyal, free, campless};
    std::sort(list.begin(), list.end(), officerTargetBefore);
    const std::vector<CGeneral*> expected = {free, captive, campless, campless2, officerDisloyal, officerLoyal};
    EXPECT_EQ(list, expected);
}

} // namespace

namespace {

// A page built on the shared tab-page base over a shipped screen file, counting what the base calls.
class ProbePage final : public TabPageBase<ProbePage> {
public:
    static constexpr const char* kScreenFile = "alienate_ui.csb";
    static constexpr int kPageKind = 66;

    bool allowed = false;
    int builds = 0;
    int refreshes = 0;
    int confirms = 0;
    bool confirmAllowed() const override { return allowed; }
    using TabPageBase<ProbePage>::updateConfirmButton;

private:
    friend class TabPageBase<ProbePage>;
    ProbePage() = default;
    bool buildPage() override { return ++builds > 0; }
    void refreshPage() override { ++refreshes; }
    void onConfirm() override { ++confirms; }
};

} // namespace

TEST_F(PageHelpers, TheTabPageBaseMakesOnePageShowsItOnTopAndConfirmsOnlyWhenAllowed)
{
    ProbePage::registerPage();
    ProbePage* page = ProbePage::getInstance();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ProbePage::getInstance(), page);
    EXPECT_EQ(page->builds, 1);
    EXPECT_FALSE(page->isVisible()) << "a page waits hidden until its tab shows it";
    ASSERT_NE(page->pageRoot(), nullptr);

    cocos2d::Node* made = nullptr;
    CComboProtocol* pageInterface = nullptr;
    createTabPage(ProbePage::kPageKind, made, pageInterface);
    EXPECT_EQ(made, page);
    EXPECT_EQ(pageInterface, static_cast<CComboProtocol*>(page));

    // The frame of row 39 holds kind 66 as its third tab.
    openBaseFrameMenu(39, city(1), 0, 2);
    const int before = page->getLocalZOrder();
    pageInterface->showPage(2);
    EXPECT_TRUE(page->isVisible());
    EXPECT_GT(page->getLocalZOrder(), before);
    EXPECT_GE(page->refreshes, 1);
    ASSERT_NE(getFrameButton(0), nullptr);
    EXPECT_FALSE(getFrameButton(0)->isEnabled());

    pageInterface->confirmPage(2);
    EXPECT_EQ(page->confirms, 0) << "nothing chosen: the click only";
    page->allowed = true;
    page->updateConfirmButton();
    EXPECT_TRUE(getFrameButton(0)->isEnabled());
    pageInterface->confirmPage(2);
    EXPECT_EQ(page->confirms, 1);

    ProbePage::unregisterPage();
    ProbePage::destroyInstance();
    EXPECT_EQ(ProbePage::existingInstance(), nullptr);
}
