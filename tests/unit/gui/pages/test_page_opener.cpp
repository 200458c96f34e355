#include <gtest/gtest.h>

#include "gui/pages/PageOpener.h"

namespace {

struct Counting final : pages::IPageOpener {
    int opened = 0;
    void open(const pages::PageCall&) override { ++opened; }
};

} // namespace

TEST(PageOpener, TheDefaultKeepsTheLatestCallsWithTheirArguments)
{
    pages::setPageOpener(nullptr);
    pages::recordingOpener().clear();
    int city = 0;
    pages::openPage("CAppointmentUI::open", {2});
    pages::openPage("CCityDetailInfoUI::showCity", {}, {&city}, {&city});
    const auto& calls = pages::recordingOpener().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].page, "CAppointmentUI::open");
    EXPECT_EQ(calls[0].numbers, std::vector<int>{2});
    EXPECT_EQ(calls[1].records, std::vector<const void*>{&city});
    EXPECT_EQ(calls[1].list.size(), 1u);
    for (std::size_t i = 0; i < pages::RecordingPageOpener::kKept + 5; ++i)
        pages::openPage("CLoanUI::open", {static_cast<int>(i)});
    EXPECT_EQ(pages::recordingOpener().calls().size(), pages::RecordingPageOpener::kKept);
    EXPECT_EQ(pages::recordingOpener().calls().back().numbers[0], int(pages::RecordingPageOpener::kKept + 4));
    pages::recordingOpener().clear();
}

TEST(PageOpener, AnInstalledOpenerTakesTheCallsUntilReset)
{
    pages::recordingOpener().clear();
    Counting counting;
    pages::setPageOpener(&counting);
    pages::openPage("CLoanUI::open");
    pages::setPageOpener(nullptr);
    pages::openPage("CLoanUI::open");
    EXPECT_EQ(counting.opened, 1);
    EXPECT_EQ(pages::recordingOpener().calls().size(), 1u);
    pages::recordingOpener().clear();
}
