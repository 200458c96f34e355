/*
 * Checks that creating the process-wide objects twice leaves the display modes unbuilt and the set
 * info at its default effect volume.
 */
#include <gtest/gtest.h>

#include "gui/setsystemui/DisplayModes.h"
#include "launch/ProcessWideObjects.h"
#include "system/SetInfo.h"

namespace {

TEST(ProcessWideObjects, TheyExistBeforeStartUpInTheirStartState)
{
    const std::vector<DisplayMode> modesWas = displayModes();
    // An earlier test in the process may have filled the list.
    displayModes().clear();
    createProcessWideObjects();
    createProcessWideObjects(); // a second call replaces nothing
    EXPECT_EQ(&displayModes(), &displayModes());
    EXPECT_TRUE(displayModes().empty()) << "the display modes are built when first asked for, not at creation";
    EXPECT_EQ(theSetInfo().effectVolume, SetInfo{}.effectVolume);
    displayModes() = modesWas;
}

} // namespace
