#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>
#include <vector>

class CCommonCellList;

namespace cocos2d::ui {
class Slider;
class Text;
} // namespace cocos2d::ui

// One piece of the gallery: the music file's key ("sound/<key>.ogg") and its caption.
struct TMusicTrack {
    std::string key;
    int textId = 0;
};

// The music gallery of the title: the game's tracks in a list, the one playing marked, one after another and
// round again, with a volume slider that lasts only while the gallery is open.
class CMusicAppreciationUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "music_appreciation.csb";
    static constexpr const char* kRowFile = "music_appreciation_list.csb";

    static CMusicAppreciationUI* getInstance();
    static void destroyInstance();

    // Stops the title music and plays the first track.
    void open();
    // Puts back the volume of the opening and the title music; the close button's click plays the cancel
    // sound (a null sender, the right button, none).
    void close(cocos2d::Ref* sender);
    void playTrack(const TMusicTrack& track);
    void selectTrackRow(int position);
    void onTrackSelected(void* track);
    void onTrackFinished(int audioId, const std::string& file);
    void onVolumeSlider();
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    static std::string trackPath(const TMusicTrack& track);
    const std::vector<TMusicTrack>& tracks() const { return m_tracks; }
    int currentTrack() const { return m_currentTrack; }
    int savedMusicVolume() const { return m_savedMusicVolume; }
    CCommonCellList* trackList() const { return m_trackList; }
    cocos2d::ui::Slider* volumeSlider() const { return m_volumeSlider; }
    cocos2d::ui::Text* volumeText() const { return m_volumeText; }

private:
    CMusicAppreciationUI() = default;
    ~CMusicAppreciationUI() override;
    bool initScreen();
    void buildTracks();
    void fillRow(void* element, cocos2d::Node* row);

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    CCommonCellList* m_trackList = nullptr;
    cocos2d::Node* m_rowTemplate = nullptr;
    int m_savedMusicVolume = 100;
    cocos2d::ui::Slider* m_volumeSlider = nullptr;
    cocos2d::ui::Text* m_volumeText = nullptr;
    int m_currentTrack = -1;
    int m_playingAudioId = -1;
    std::vector<TMusicTrack> m_tracks;
};
