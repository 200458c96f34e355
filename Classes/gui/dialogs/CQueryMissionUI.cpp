#include "gui/dialogs/CQueryMissionUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

CQueryMissionUI* s_queryMissionUI = nullptr;

void setCaption(ui::Button* button, int textId)
{
    if (ui::Text* caption = buttonCaption(button))
        caption->setString(CLanguageManager::getInstance()->getText(textId));
}

} // namespace

CQueryMissionUI* CQueryMissionUI::getInstance()
{
    return screenSingleton(
        s_queryMissionUI, [] { return new (std::nothrow) CQueryMissionUI(); },
        [](CQueryMissionUI* screen) { return screen->initBox(); });
}

CQueryMissionUI::~CQueryMissionUI() = default;

bool CQueryMissionUI::initBox()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    if (!buildQueryBox(this, "internal_querymission.csb", m_parts))
        return false;
    auto handler = [this](int tag) { pressButton(tag); };
    m_ok = bindQueryButton(m_parts.panel, kOkTag, handler);
    m_cancel = bindQueryButton(m_parts.panel, kCancelTag, handler);
    m_extra = bindQueryButton(m_parts.panel, kExtraTag, handler);
    m_name = dynamic_cast<ui::Text*>(m_parts.panel->getChildByTag(kNameTag));
    if (m_ok == nullptr || m_cancel == nullptr || m_extra == nullptr || m_name == nullptr)
        return false;
    m_ok->ignoreContentAdaptWithSize(true);
    m_cancel->ignoreContentAdaptWithSize(true);
    if (auto* backdrop = dynamic_cast<ui::Layout*>(m_parts.backdrop)) {
        backdrop->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        backdrop->setBackGroundColor(Color3B::BLACK);
        backdrop->setBackGroundColorOpacity(125);
    }
    return true;
}

ui::Button* CQueryMissionUI::button(int tag) const
{
    return tag == kOkTag ? m_ok : tag == kCancelTag ? m_cancel : tag == kExtraTag ? m_extra : nullptr;
}

void CQueryMissionUI::dropDelegates()
{
    m_result = nullptr;
    m_visibility = nullptr;
    extraChoice = nullptr;
}

void CQueryMissionUI::tellVisibility(bool shown)
{
    // Called on its own copy: an asker may show a new question or close the box from it.
    if (std::function<void(bool)> tell = m_visibility)
        tell(shown);
}

void CQueryMissionUI::showQuery()
{
    if (isVisible() && getParent() != nullptr) {
        // The open question is superseded: its asker hears that it closed and gets no further answers.
        tellVisibility(false);
        dropDelegates();
    }
    setButtonTexts(kOkText, kCancelText);
    setExtraButtonShown(false);
    setOkEnabled(true);
    tellVisibility(true);
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, nullptr);
}

void CQueryMissionUI::closeQuery()
{
    tellVisibility(false);
    closeScreen(this);
    dropDelegates();
}

void CQueryMissionUI::setButtonTexts(int okTextId, int cancelTextId)
{
    setCaption(m_ok, okTextId);
    setCaption(m_cancel, cancelTextId);
}

void CQueryMissionUI::setExtraButtonShown(bool shown)
{
    m_extra->setVisible(shown);
}

void CQueryMissionUI::setOkEnabled(bool enabled)
{
    m_ok->setEnabled(enabled);
    m_ok->setBright(enabled);
}

void CQueryMissionUI::setSpeakerById(int generalId, int mode)
{
    showQuerySpeaker(m_parts, m_name, generalId, mode);
}

void CQueryMissionUI::setSpeakerByText(const char* idText, int mode)
{
    setSpeakerById(textToInt(idText), mode);
}

void CQueryMissionUI::setQueryGeneral(const CGeneral* general, const char* text, int mode)
{
    setSpeakerById(general != nullptr ? general->id : CCommonTalkUI::kDefaultSpeaker, mode);
    setText(text);
}

void CQueryMissionUI::setQueryMarkup(const CGeneral* general, const char* markup, int mode)
{
    setSpeakerById(general != nullptr ? general->id : CCommonTalkUI::kDefaultSpeaker, mode);
    setMarkup(markup);
}

void CQueryMissionUI::setText(const char* text)
{
    showPlainMessage(m_parts.message, text);
}

void CQueryMissionUI::setMarkup(const char* markup)
{
    showMarkupMessage(m_parts.message, markup);
}

void CQueryMissionUI::pressButton(int tag)
{
    if (tag == kOkTag || tag == kCancelTag) {
        SoundManager::getInstance()->playUISound(tag == kOkTag ? 0 : 1);
        if (m_result) {
            auto answer = m_result; // the callback may close the box, which empties the holder
            answer(tag == kOkTag ? 1 : 0);
        }
    } else if (tag == kExtraTag) {
        SoundManager::getInstance()->playUISound(0);
        if (extraChoice) {
            auto choice = extraChoice; // the callback may close the box, which empties the holder
            choice(tag - 11);
        }
    }
}
