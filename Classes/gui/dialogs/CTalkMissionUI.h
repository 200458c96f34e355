#pragma once

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"

#include <memory>
#include <string>

class CGeneral;
class CGeneralHead;
class MyRichScrollView2;

// One line of a mission script's dialogue: the speaker's portrait and the words over a dimmed window; a click
// anywhere closes it and lets the script go on.
class CTalkMissionUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "internal_talkmission.csb";
    static constexpr int kSpeakerTag = 1;
    static constexpr int kWordsTag = 3;
    static constexpr int kBackdropTag = 100;
    static constexpr int kMaxLines = 500;
    // Words longer than this are shown as they stand, not read as markup.
    static constexpr std::size_t kMaxMarkupBytes = 16384;

    static CTalkMissionUI* getInstance();
    static CTalkMissionUI* existing();
    static void destroyInstance();

    // The general id of a speaker text: decimal digits only, else -1 (no general).
    static int speakerIdOf(const std::string& text);

    void setSpeaker(const std::string& text);
    void setSpeakerId(int generalId);
    // Empties the log and shows the words: codelist markup when it reads as such, else the plain text.
    void setText(const std::string& text);
    void showTalk();
    void hideTalk();
    // Owned; replaces (and deletes) the one before. Null clears it.
    void setCloseCallback(galehold::IDelegate0* callback) { m_onClose.reset(callback); }
    bool hasCloseCallback() const { return m_onClose != nullptr; }
    // The backdrop's click: the cancel sound, hidden, and the callback told (it stays set).
    void onBackdropClicked();

    // The general the head shows, null for none.
    const CGeneral* speaker() const { return m_speaker; }
    CGeneralHead* speakerHead() const { return m_head; }
    MyRichScrollView2* textLog() const { return m_log; }
    cocos2d::Node* backdrop() const { return m_backdrop; }
    // The words shown, the runs of every line joined.
    std::string shownWords() const;

private:
    CTalkMissionUI() = default;
    bool initScreen();

    std::unique_ptr<galehold::IDelegate0> m_onClose;
    CGeneralHead* m_head = nullptr;
    const CGeneral* m_speaker = nullptr;
    MyRichScrollView2* m_log = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
};
