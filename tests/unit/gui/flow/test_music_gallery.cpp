// The music gallery: the tracks play one after another and round again, a row click plays its track, the
// slider's volume lasts only while the gallery is open, and closing brings the title music back.
#include "../PageFixture.h"

#include "common/SoundManager.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/flow/CMusicAppreciationUI.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"

#include <string>

namespace {

// The volume is global, so it is saved and set to 80, a value the tests can recognise when the
// gallery shows it or gives it back.
class MusicGallery : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        savedVolume = SoundManager::getInstance()->getMusicVolume();
        SoundManager::getInstance()->setMusicVolume(80);
        gallery = CMusicAppreciationUI::getInstance();
        ASSERT_NE(gallery, nullptr);
    }
    void TearDown() override
    {
        // The gallery goes before the volume is restored, so nothing it does while closing can
        // replace the saved value.
        CMusicAppreciationUI::destroyInstance();
        SoundManager::getInstance()->stopMusic();
        SoundManager::getInstance()->setMusicVolume(savedVolume);
        PageTest::TearDown();
    }

    CMusicAppreciationUI* gallery = nullptr;
    int savedVolume = 100;
};

TEST_F(MusicGallery, OpeningPlaysTheFirstTrackWithItsRowSelected)
{
    ASSERT_EQ(gallery->tracks().size(), 28u);
    gallery->open();
    EXPECT_TRUE(gallery->isVisible());
    EXPECT_EQ(gallery->currentTrack(), 0);
    EXPECT_EQ(SoundManager::getInstance()->currentMusic().path, "sound/gameStartBg.ogg");
    ASSERT_EQ(gallery->trackList()->getSelectedCount(), 1);
    EXPECT_EQ(gallery->trackList()->getSelectedIndex(0), 0);
    EXPECT_EQ(gallery->trackList()->getItemCount(), 28);
    EXPECT_EQ(gallery->volumeText()->getString(), "80");
    EXPECT_EQ(gallery->volumeSlider()->getPercent(), 80);
}

TEST_F(MusicGallery, TheEndOfTheLastTrackStartsTheFirstAgain)
{
    gallery->open();
    // Rows count from 0, so 27 is the last of the 28 tracks.
    gallery->onTrackSelected(gallery->trackList()->getItem(27));
    EXPECT_EQ(gallery->currentTrack(), 27);
    EXPECT_EQ(SoundManager::getInstance()->currentMusic().path, "sound/tytx2.ogg");
    // The end of the track is reported by hand instead of played through: 27 + 1 reaches 28 and
    // wraps to 0. The selected row must follow, with the old selection gone.
    gallery->onTrackFinished(0, "sound/tytx2.ogg");
    EXPECT_EQ(gallery->currentTrack(), 0);
    EXPECT_EQ(SoundManager::getInstance()->currentMusic().path, "sound/gameStartBg.ogg");
    ASSERT_EQ(gallery->trackList()->getSelectedCount(), 1);
    EXPECT_EQ(gallery->trackList()->getSelectedIndex(0), 0);
    // An ordinary step from 0 to 1, to show that the gallery goes on normally after wrapping.
    gallery->onTrackFinished(0, "sound/gameStartBg.ogg");
    EXPECT_EQ(gallery->currentTrack(), 1);
    EXPECT_EQ(gallery->trackList()->getSelectedIndex(0), 1);
}

TEST_F(MusicGallery, TheSlidersVolumeLastsOnlyWhileTheGalleryIsOpen)
{
    gallery->open();
    gallery->volumeSlider()->setPercent(0);
    // The handler is called directly after the slider is moved; it carries the value on to the
    // music and the text.
    gallery->onVolumeSlider();
    EXPECT_EQ(SoundManager::getInstance()->getMusicVolume(), 0);
    EXPECT_EQ(gallery->volumeText()->getString(), "0");
    gallery->close(nullptr);
    EXPECT_FALSE(gallery->isVisible());
    // Back to the 80 from before the gallery opened, although the slider was left at 0.
    EXPECT_EQ(SoundManager::getInstance()->getMusicVolume(), 80);
    EXPECT_EQ(gallery->trackList()->getItemCount(), 0);
    // Only the folder is compared, so the check does not depend on which title track plays; the
    // gallery tracks checked above lie outside it.
    EXPECT_NE(SoundManager::getInstance()->currentMusic().path.find("sound/music/"), std::string::npos)
        << "the title music plays again: " << SoundManager::getInstance()->currentMusic().path;
}

} // namespace
