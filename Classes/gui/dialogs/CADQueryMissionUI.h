#pragma once

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/dialogs/QueryBoxParts.h"

namespace cocos2d::ui {
class Button;
}

// A mission's question with a portrait, a scrolling message and one of two rows of answers: group 100 (two
// buttons) or group 200 (three). The asker shows it, then stores its result delegate and closes it from there.
class CADQueryMissionUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "internal_ad_talkmission.csb";
    static constexpr int kTwoButtonGroup = 100;
    static constexpr int kThreeButtonGroup = 200;

    static CADQueryMissionUI* getInstance();
    static void destroyInstance();

    void setSpeaker(int generalId, int mode);
    void setSpeakerByText(const char* idText, int mode);
    void setText(const char* text);
    void setMarkup(const char* markup);
    void setSpeakerAndText(int generalId, const char* text);
    void setSpeakerAndMarkup(int generalId, const char* markup);
    // Captions of group 100's buttons; a text id below 1 hides its button.
    void setButtonTexts(int firstTextId, int secondTextId);
    void setButtonText(cocos2d::ui::Button* button, int textId);
    // Mode 1 shows group 100, mode 2 group 200.
    void showQuery(int mode);
    void showButtonGroup(int mode);
    void closeQuery();
    // Takes the delegate; the one stored before is let go of (after its answer returned, if one runs).
    void setResultDelegate(galehold::IDelegate1<int>* delegate);
    // A click on a group's button, as its click listener does.
    void pressButton(int group, int tag);

    cocos2d::Node* buttonGroup(int group) const;
    cocos2d::ui::Button* button(int group, int tag) const;
    const QueryBoxParts& parts() const { return m_parts; }

private:
    CADQueryMissionUI() = default;
    ~CADQueryMissionUI() override;
    bool initDialog();

    QueryBoxParts m_parts;
    galehold::COwnedDelegate<int> m_result;
};
