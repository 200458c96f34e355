/*
 * Plays the game's music tracks from a list, one after another, with a slider for the volume.
 * initScreen builds the list and the tracks once, and open remembers the music volume and starts
 * the first track. From then on a chosen row (onTrackSelected) or the end of a track
 * (onTrackFinished) leads to playTrack, which notes the index and audio id that the next step or
 * stop relies on. close puts the volume back and returns to the title music. The rows are plain
 * pointers into m_tracks, so that vector must not change while the list is filled.
 */
#include "gui/flow/CMusicAppreciationUI.h"

#include "cocostudio/CSLoader.h"
#include "common/BgMusicConfigManager.h"
#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/pages/TabFrameMenus.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"

#include <new>

using namespace cocos2d;

namespace {

// Also read by the end-of-track callback in playTrack, which finds the screen through it instead
// of capturing a pointer.
CMusicAppreciationUI* s_musicUI = nullptr;

constexpr int kGalleryPanelTag = 4000;
constexpr int kGalleryFitlessImageTag = 3392;
constexpr int kGalleryListTag = 3310;
constexpr int kGalleryCloseTag = 3822;
constexpr int kGalleryVolumeRowTag = 3304;
constexpr int kGallerySliderTag = 3307;
constexpr int kGalleryVolumeTextTag = 3308;
constexpr int kGalleryRowTextTag = 0;
constexpr int kGalleryPlayingMarkTag = 1;
constexpr int kGalleryRowTextStyle = 2;
constexpr int kGalleryRowSpacing = 40;
constexpr const char* kTitleMusicKey = "gameStartBg";
// The row looks: normal, pressed, selected or under the mouse, disabled.
constexpr int kGalleryRowStyles[4] = {88, 89, 90, 91};
const Size kGalleryDefaultRow(357.f, 84.f);

// One random title track plays through once, then a second draw plays on from its end. The
// callback captures nothing of the gallery, so the music goes on when the screen is gone.
void playTitleMusicAgain()
{
    std::string track;
    CBgMusicConfigManager::getInstance()->getRandomMusic(kTitleMusicKey, track);
    SoundManager::getInstance()->playMusic(track, false, [](int, const std::string&) {
        std::string again;
        CBgMusicConfigManager::getInstance()->getRandomMusic(kTitleMusicKey, again);
        SoundManager::getInstance()->playMusic(again, true);
    });
}

} // namespace

CMusicAppreciationUI* CMusicAppreciationUI::getInstance()
{
    return screenSingleton(
        s_musicUI, [] { return new (std::nothrow) CMusicAppreciationUI(); },
        [](CMusicAppreciationUI* screen) { return screen->initScreen(); });
}

void CMusicAppreciationUI::destroyInstance()
{
    dropScreenSingleton(s_musicUI);
}

// Gives back the reference taken in initScreen. The template is null when its file was missing or
// the set-up ended before it was loaded.
CMusicAppreciationUI::~CMusicAppreciationUI()
{
    if (m_rowTemplate != nullptr)
        m_rowTemplate->release();
}

bool CMusicAppreciationUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    m_backdrop = root ? root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = root ? root->getChildByTag(kGalleryPanelTag) : nullptr;
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    // With true the image takes the size of its picture instead of the size set in the layout.
    if (auto* image = dynamic_cast<ui::ImageView*>(m_panel->getChildByTag(kGalleryFitlessImageTag)))
        image->ignoreContentAdaptWithSize(true);
    char path[256] = "";
    Node* rowRoot = CSLoader::createNode(layerFilePath(kRowFile, path, sizeof path));
    // A missing row file does not stop the screen: the rows then take the default size of 357 by
    // 84 and stay without content.
    m_rowTemplate = rowRoot ? rowRoot->getChildByTag(0) : nullptr;
    if (m_rowTemplate != nullptr) {
        // The loaded tree is autoreleased and nothing else holds it, so without this reference the
        // template would be gone before the first row is cloned.
        m_rowTemplate->retain();
        applyExtensionStyles(m_rowTemplate);
    }
    Node* holder = m_panel->getChildByTag(kGalleryListTag);
    auto* closeButton = frameChild<ui::Button>(m_panel, kGalleryCloseTag);
    Node* volumeRow = m_panel->getChildByTag(kGalleryVolumeRowTag);
    m_volumeSlider = frameChild<ui::Slider>(volumeRow, kGallerySliderTag);
    m_volumeText = frameChild<ui::Text>(volumeRow, kGalleryVolumeTextTag);
    if (holder == nullptr || closeButton == nullptr || m_volumeSlider == nullptr || m_volumeText == nullptr)
        return false;
    const Size rowSize = m_rowTemplate ? m_rowTemplate->getContentSize() : kGalleryDefaultRow;
    const Size area = holder->getContentSize();
    m_trackList = CCommonCellList::create(0, 0, static_cast<int>(area.width), static_cast<int>(area.height), this,
                                          rowSize);
    if (m_trackList == nullptr)
        return false;
    // Each row gets its own clone of the template. It is added with tag 0, the tag by which
    // fillRow and the styler below find it, and the zero anchor and position set it on the row's
    // lower left corner.
    m_trackList->cellBuilder = [this](Node* row) {
        if (auto* widget = dynamic_cast<ui::Widget*>(m_rowTemplate)) {
            ui::Widget* copy = widget->clone();
            copy->setPosition(Vec2::ZERO);
            copy->setAnchorPoint(Vec2::ZERO);
            row->addChild(copy, 0, 0);
        }
    };
    m_trackList->cellFiller = [this](void* element, Node* row, int) { fillRow(element, row); };
    // The look is an index into kGalleryRowStyles: look 2 applies style 90. A look outside 0 to 3
    // leaves the row as it is.
    m_trackList->cellStyler = [](Node* row, int look) {
        if (look >= 0 && look < 4)
            if (Node* picture = row ? row->getChildByTag(0) : nullptr)
                applyPictureStyle(picture, kGalleryRowStyles[look]);
    };
    m_trackList->setItemSpacing(kGalleryRowSpacing);
    // One track plays at a time, and fillRow reads just the first selected item.
    m_trackList->setMaxSelected(1);
    m_trackList->setAnchorPoint(Vec2::ZERO);
    m_trackList->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* element) { onTrackSelected(element); }));
    holder->addChild(m_trackList, 1);
    closeButton->addClickEventListener([this](Ref* sender) { close(sender); });
    // The kind of event is ignored, so the volume follows the slider during a drag and not just at
    // its end.
    m_volumeSlider->addEventListener([this](Ref*, ui::Slider::EventType) { onVolumeSlider(); });
    CPublicLayer::getInstance()->addChild(this);
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    buildTracks();
    return true;
}

// The order here is the order of the rows and of playing. A key is also the file name that
// trackPath builds on, and keys have to stay distinct, because playTrack finds a track's index by
// its key.
void CMusicAppreciationUI::buildTracks()
{
    m_tracks = {{"gameStartBg", 71510},       {"affair_1", 71501},         {"affair_3", 71505},
                {"affair_2", 71513},          {"affair_4", 71496},         {"bigmap_internal", 71512},
                {"bigmap_continuous", 71506}, {"bigmap_going", 71487},     {"bigmap_denfence", 71492},
                {"affair_1_1", 71499},        {"battlefieldLayoutBg", 71508}, {"Battle_Weakness", 71486},
                {"Battle_Balance", 71490},    {"Battle_Strength", 71509},  {"Battle_Victory", 71498},
                {"Battle_Weakness1", 71491},  {"Battle_Balance1", 71497},  {"Battle_Strength1", 71507},
                {"Battle_Victory1", 71495},   {"soloBg", 71488},           {"LeafCard", 71503},
                {"diplomacy", 71504},         {"Battle_Balance2", 71494},  {"Battle_Strength2", 71489},
                {"affair_1_2", 71500},        {"slmw", 71502},             {"tytx1", 71511},
                {"tytx2", 71493}};
}

void CMusicAppreciationUI::fillRow(void* element, Node* row)
{
    auto* track = static_cast<TMusicTrack*>(element);
    Node* picture = row ? row->getChildByTag(0) : nullptr;
    if (track == nullptr || picture == nullptr)
        return;
    // The element is one of the pointers from selectTrackRow, so its text id is read straight from
    // m_tracks.
    if (auto* text = dynamic_cast<ui::Text*>(picture->getChildByTag(kGalleryRowTextTag))) {
        text->setString(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(track->textId)));
        applyTextStyle(text, kGalleryRowTextStyle);
    }
    // The playing mark goes to the selected row, found by comparing pointers. The count is tested
    // first, so that an empty selection is not asked for its first item.
    if (Node* mark = picture->getChildByTag(kGalleryPlayingMarkTag))
        mark->setVisible(m_trackList->getSelectedCount() > 0 && m_trackList->getSelectedItem(0) == element);
}

// The key "soloBg" gives "sound/soloBg.ogg".
std::string CMusicAppreciationUI::trackPath(const TMusicTrack& track)
{
    return "sound/" + track.key + ".ogg";
}

void CMusicAppreciationUI::open()
{
    SoundManager* sound = SoundManager::getInstance();
    sound->stopMusic();
    m_currentTrack = -1;
    // Taken before the slider can change the volume; close sets this value again.
    m_savedMusicVolume = sound->getMusicVolume();
    sound->setMusicVolume(m_savedMusicVolume);
    m_volumeSlider->setPercent(m_savedMusicVolume);
    m_volumeText->setString(std::to_string(m_savedMusicVolume));
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    selectTrackRow(0);
    // A sound still known by this id is stopped before playTrack overwrites the id, as afterwards
    // it could no longer be stopped by it.
    sound->stopSound(m_playingAudioId);
    // front() needs a track to be there, which buildTracks sees to in initScreen.
    playTrack(m_tracks.front());
    showScreen(this, this);
}

// The index is searched by key, so callers pass just the track: "affair_3" gives 2. A key that is
// not in the list counts as index 0.
void CMusicAppreciationUI::playTrack(const TMusicTrack& track)
{
    m_currentTrack = 0;
    for (std::size_t i = 0; i < m_tracks.size(); ++i)
        if (m_tracks[i].key == track.key)
            m_currentTrack = static_cast<int>(i);
    // Played without repeat, because the end of the track is what brings on the next one.
    m_playingAudioId = SoundManager::getInstance()->playMusic(
        trackPath(track), false, [](int id, const std::string& file) {
            // The gallery may be dropped while its track plays on; the track's end then has nobody to go on.
            if (s_musicUI != nullptr)
                s_musicUI->onTrackFinished(id, file);
        });
}

// Fills the list anew and selects the row at the position. The row pointers are the addresses of
// the tracks themselves, which onTrackSelected turns back into tracks. A position outside the list
// selects no row.
void CMusicAppreciationUI::selectTrackRow(int position)
{
    std::vector<void*> rows;
    for (TMusicTrack& track : m_tracks)
        rows.push_back(&track);
    std::vector<void*> chosen;
    if (position >= 0 && position < static_cast<int>(rows.size()))
        chosen.push_back(rows[static_cast<std::size_t>(position)]);
    const std::vector<void*> none;
    CGameListVertical2::fillGameList(m_trackList, &rows, 1, &chosen, &none, false);
    m_trackList->setVisible(true);
}

void CMusicAppreciationUI::onTrackFinished(int, const std::string&)
{
    // The list is a ring: after the last of the 28 tracks, index 27, (27 + 1) % 28 leads back to
    // 0.
    m_currentTrack = (m_currentTrack + 1) % static_cast<int>(m_tracks.size());
    playTrack(m_tracks[static_cast<std::size_t>(m_currentTrack)]);
    selectTrackRow(m_currentTrack);
}

void CMusicAppreciationUI::onTrackSelected(void* element)
{
    if (element == nullptr)
        return;
    // The old track is stopped while its id is still known; playTrack then stores the new one.
    SoundManager::getInstance()->stopSound(m_playingAudioId);
    playTrack(*static_cast<TMusicTrack*>(element));
}

// The volume applies to the sound manager at once but lasts only as long as the gallery, since
// close sets the saved one again.
void CMusicAppreciationUI::onVolumeSlider()
{
    const int volume = m_volumeSlider->getPercent();
    SoundManager::getInstance()->setMusicVolume(volume);
    m_volumeText->setString(std::to_string(volume));
}

void CMusicAppreciationUI::close(Ref* sender)
{
    SoundManager* sound = SoundManager::getInstance();
    sound->stopSound(m_playingAudioId);
    sound->stopMusic();
    // Set back before the title music starts, so that it begins at the volume from before the
    // gallery.
    sound->setMusicVolume(m_savedMusicVolume);
    playTitleMusicAgain();
    // Removes the row pointers into m_tracks; the next open fills the list again.
    m_trackList->clearItems();
    m_trackList->setVisible(false);
    closeScreen(this);
    // The button passes itself and gets the click sound; a right click passes null and closes
    // without it.
    if (sender != nullptr)
        sound->playUISound(1);
}

void CMusicAppreciationUI::onMouseRightUp(EventMouse*, int)
{
    close(nullptr);
}
