#pragma once

#include <functional>
#include <utility>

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

    // The asker's answer (1 OK, 0 cancel), held until the box closes or a new question replaces it; an
    // asker that closes the box from its answer is safe.
    void setResultCallback(std::function<void(int)> callback) { m_result = std::move(callback); }
    bool hasResultCallback() const { return static_cast<bool>(m_result); }

    // Told true when the box shows a question and false when it closes or a new question replaces it; held
    // like the answer.
    void setVisibilityCallback(std::function<void(bool)> callback) { m_visibility = std::move(callback); }
    bool hasVisibilityCallback() const { return static_cast<bool>(m_visibility); }

    // The extra button's choice, set by the asker that shows the button.
    std::function<void(int)> extraChoice;

private:
    CQueryMissionUI() = default;
    ~CQueryMissionUI() override;
    bool initBox();
    void dropDelegates();
    void tellVisibility(bool shown);

    QueryBoxParts m_parts;
    cocos2d::ui::Button* m_ok = nullptr;
    cocos2d::ui::Button* m_cancel = nullptr;
    cocos2d::ui::Button* m_extra = nullptr;
    cocos2d::ui::Text* m_name = nullptr;
    std::function<void(int)> m_result;
    std::function<void(bool)> m_visibility;
};
