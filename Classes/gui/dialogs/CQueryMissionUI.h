#pragma once

#include <functional>

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/dialogs/QueryBoxParts.h"

class CGeneral;

// The game's yes/no box (internal_querymission.csb): portrait, name, message, OK, cancel and an optional
// extra button. The asker shows it, then installs its delegates, takes the answers and closes it.
class CQueryMissionUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kOkTag = 0;
    static constexpr int kCancelTag = 1;
    static constexpr int kExtraTag = 12;
    static constexpr int kNameTag = 20;
    static constexpr int kOkText = 1026;
    static constexpr int kCancelText = 7034;

    static CQueryMissionUI* getInstance();

    // A new question: default captions, extra button hidden, OK enabled. A question shown over an open one
    // lets go of the earlier asker's delegates.
    void showQuery();
    // Tells the visibility delegate false and lets go of the asker's delegates, so no later answer reaches an
    // asker that has gone.
    void closeQuery();
    void setButtonTexts(int okTextId, int cancelTextId);
    void setExtraButtonShown(bool shown);
    void setOkEnabled(bool enabled);
    void setSpeakerById(int generalId, int mode);
    void setSpeakerByText(const char* idText, int mode);
    void setQueryGeneral(const CGeneral* general, const char* text, int mode);
    void setQueryMarkup(const CGeneral* general, const char* markup, int mode);
    void setText(const char* text);
    void setMarkup(const char* markup);
    // A button of the panel, by its tag.
    void pressButton(int tag);

    const QueryBoxParts& parts() const { return m_parts; }
    cocos2d::ui::Button* button(int tag) const;
    cocos2d::ui::Text* nameLabel() const { return m_name; }

    // Public holders: askers delete the held delegate and store theirs.
    std::function<void(int)> extraChoice;
    galehold::IDelegate1<int>* resultDelegate = nullptr;
    galehold::IDelegate1<bool>* visibilityDelegate = nullptr;

private:
    CQueryMissionUI() = default;
    ~CQueryMissionUI() override;
    bool initBox();
    void dropDelegates();

    QueryBoxParts m_parts;
    cocos2d::ui::Button* m_ok = nullptr;
    cocos2d::ui::Button* m_cancel = nullptr;
    cocos2d::ui::Button* m_extra = nullptr;
    cocos2d::ui::Text* m_name = nullptr;
    RetiredDelegates m_retired;
};
