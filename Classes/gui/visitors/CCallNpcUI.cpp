/*
 * Lets the player pick one of several visitor kinds and call the nearest free visitor of that kind
 * to the capital. The chosen kind is held in m_kind, where -1 means none, and selectKind redraws
 * the boxes, visitor, tokens and log from it. The rules and the call itself belong to
 * visitorcalls; the page asks it what may be called and shows the answers. After a successful call
 * the page reports changed records and runs selectKind again, so the display follows the new
 * state. buildPage must have succeeded before the other steps run, because they use its widgets
 * without checks.
 */
#include "gui/visitors/CCallNpcUI.h"

#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WidgetTips.h"
#include "gui/pages/PageTalk.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/MyRichText.h"
#include "story/CNpcInfo.h"
#include "story/VisitorCalls.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/PlayerCapital.h"
#include "world/RecordsChanged.h"

using namespace cocos2d;

namespace {

// What the page shows for one kind. The tip name and button style go to the token button, caption
// and picture to the visitor's panel, talkName into the refusal and logText into the log line.
struct VisitorKind {
    const char* tipName;
    int buttonStyle;
    int caption;
    int talkName;
    int logText;
    const char* picture;
};

// The position in this table is the kind number, which is also the offset of the kind's box tag.
// Kind 2 is the third row and its box has tag 102. Reordering the rows would pair boxes with the
// wrong pictures and texts.
constexpr VisitorKind kVisitorKinds[visitorcalls::kKinds] = {
    {"tips_btn_shangdui", 257, 71456, 6464, 5661, "elements/a1/internal_scene_8_5.png"},
    {"tips_btn_mingshi", 256, 71452, 6465, 5662, "elements/a1/internal_scene_8_2.png"},
    {"tips_btn_xianren", 255, 71451, 6466, 5665, "elements/a1/internal_scene_8_4.png"},
    {"tips_btn_mingyi", 260, 71453, 6467, 5663, "elements/a1/internal_scene_8_3.png"},
    {"tips_btn_mingjiang", 258, 71454, 6468, 5664, "elements/a1/internal_scene_8_1.png"},
    {"tips_btn_jianke", 259, 71455, 6469, 5666, "elements/a1/internal_scene_8.png"},
};
constexpr const char* kUnseenPicture = "elements/a1/unseen.png";
constexpr const char* kNone = "---";
constexpr int kDistanceCaption = 566;
constexpr int kDistanceValue = 1609;
constexpr int kMoneyCaption = 7009;
constexpr int kTokenCaption = 9179;
constexpr int kLogLine = 9136;
constexpr int kLogFontSize = 28;
constexpr int kLogMaxLines = 500;
constexpr int kLogSpacing = 8;
constexpr int kLineFontSize = 24;
constexpr const char* kEmptyLine = "<codelist><code ts=\"2\">%s</code><code ts=\"2\">  ---</code></codelist>";
// Differs from kEmptyLine just in the style number of the dashes. refreshVisitor uses it when
// there is nobody to call, while clearPage uses the plain one.
constexpr const char* kNoDistanceLine = "<codelist><code ts=\"2\">%s</code><code ts=\"21\">  ---</code></codelist>";
constexpr const char* kDistanceLine = "<codelist><code ts=\"2\">%s</code><code ts=\"21\">  %s</code></codelist>";
// The cost against the capital's money, named like the distance above it.
constexpr const char* kShortMoneyLine =
    "<codelist><code ts=\"2\">%s</code><code ts=\"21\">  -%d</code><code ts=\"21\">/%d</code></codelist>";
constexpr const char* kMoneyLine =
    "<codelist><code ts=\"2\">%s</code><code ts=\"21\">  -%d</code><code ts=\"2\">/%d</code></codelist>";
constexpr const char* kTokenLine = "<codelist><code ts=\"21\">  %d</code></codelist>";

// Gives null for -1 and for kinds past the table, so callers can test the kind and fetch its
// record in one step.
const VisitorKind* kindRecord(int kind)
{
    return kind >= 0 && kind < visitorcalls::kKinds ? &kVisitorKinds[kind] : nullptr;
}

std::string nameOf(const CGeneral* general)
{
    return pagetext::fullName(general);
}

} // namespace

// Looks up the page's widgets by tag, adds the log and the three rich text lines, and returns
// false when a required one is missing.
bool CCallNpcUI::buildPage()
{
    Node* root = pageRoot();
    for (int kind = 0; kind < visitorcalls::kKinds; ++kind) {
        auto* box = dynamic_cast<ui::CheckBox*>(root->getChildByTag(kFirstKindBoxTag + kind));
        if (box == nullptr)
            return false;
        // The event type is ignored, so a click on the box already ticked chooses that kind again.
        // selectKind then ticks it anew, and the boxes behave as a group with one choice.
        box->addEventListener([this, kind](Ref*, ui::CheckBox::EventType) { onKindClicked(kind); });
        m_boxes[static_cast<std::size_t>(kind)] = box;
    }
    Node* logHolder = root->getChildByTag(kLogTag);
    if (logHolder == nullptr)
        return false;
    m_log = MyRichScrollView2::create(logHolder->getContentSize());
    if (m_log == nullptr)
        return false;
    m_log->setFontSize(kLogFontSize);
    // The log has the size of its holder and is anchored at its middle, so it covers the holder
    // exactly.
    m_log->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_log->setPosition(Vec2(logHolder->getContentSize().width / 2, logHolder->getContentSize().height / 2));
    m_log->setMaxLines(kLogMaxLines);
    m_log->setItemSpacing(kLogSpacing);
    logHolder->addChild(m_log);
    for (int i = 0; i < 3; ++i) {
        MyRichText* line = addPageRichText(root->getChildByTag(kDistanceLineTag + i), 2, 1, kLineFontSize,
                                           Color4B(243, 225, 182, 255), Vec2(0, 0));
        if (line == nullptr)
            return false;
        if (i < 2)
            line->setAlignment(0, 1);
        m_lines[static_cast<std::size_t>(i)] = line;
    }
    m_tokenHolder = root->getChildByTag(kTokenLineTag);
    m_name = dynamic_cast<ui::Text*>(root->getChildByTag(kNameTag));
    m_caption = dynamic_cast<ui::Text*>(root->getChildByTag(kCaptionTag));
    m_picture = dynamic_cast<ui::ImageView*>(root->getChildByTag(kPictureTag));
    m_tokenButton = dynamic_cast<ui::Button*>(root->getChildByTag(kTokenButtonTag));
    Node* tipHolder = root->getChildByTag(kTipHolderTag);
    m_tipPicture = tipHolder ? dynamic_cast<ui::ImageView*>(tipHolder->getChildByTag(kTipPictureTag)) : nullptr;
    // The token holder and the tip picture are not required here. refreshTokens tests the holder
    // before it moves the button.
    if (m_name == nullptr || m_caption == nullptr || m_picture == nullptr || m_tokenButton == nullptr)
        return false;
    // Keeps the picture at its layout size; otherwise loading another texture would resize the
    // widget to that texture.
    m_picture->ignoreContentAdaptWithSize(false);
    // Must come last, since clearPage writes to the boxes, texts, picture, lines and log found
    // above.
    clearPage();
    return true;
}

// Starts from a blank page so that nothing of the last showing remains, then chooses kind 2.
// clearPage sets m_kind to -1, so the kind is assigned after it.
void CCallNpcUI::open()
{
    clearPage();
    m_kind = kOpeningKind;
    selectKind(m_kind);
}

// Puts dashes in the texts and lines, unticks the boxes and empties the log. With m_kind at -1
// confirmAllowed returns false until a kind is chosen.
void CCallNpcUI::clearPage()
{
    m_kind = -1;
    for (ui::CheckBox* box : m_boxes) {
        box->setEnabled(true);
        box->setSelected(false);
        applyWidgetStyle(box);
    }
    setPageText(m_name, kNone);
    setPageText(m_caption, kNone);
    showUnseen();
    setLine(0, pagetext::formatMarkup(kEmptyLine, pagetext::text(kDistanceCaption)));
    setLine(1, pagetext::formatMarkup(kEmptyLine, pagetext::text(kMoneyCaption)));
    setLine(2, pagetext::formatMarkup(kEmptyLine, pagetext::text(kTokenCaption)));
    setFrameButton(0, 0);
    m_log->clearRows();
    m_logLines.clear();
}

void CCallNpcUI::showUnseen()
{
    m_picture->loadTexture(kUnseenPicture, ui::Widget::TextureResType::PLIST);
}

void CCallNpcUI::onKindClicked(int kind)
{
    SoundManager::getInstance()->playUISound(0);
    m_kind = kind;
    selectKind(kind);
}

// The argument decides the ticked box and the refusal, but the refreshes read m_kind. Callers
// therefore set m_kind to the same kind first, as open and onKindClicked do.
void CCallNpcUI::selectKind(int kind)
{
    for (int k = 0; k < visitorcalls::kKinds; ++k) {
        ui::CheckBox* box = m_boxes[static_cast<std::size_t>(k)];
        box->setSelected(k == kind);
        applyWidgetStyle(box);
    }
    refreshVisitor();
    refreshTokens();
    refreshCalledList();
    updateConfirmButton();
    const VisitorKind* record = kindRecord(kind);
    // The refusal is spoken after the page has been redrawn, so the player sees the dashes and
    // tokens of the kind it is about.
    if (record != nullptr && !visitorcalls::hasCallableVisitor(kind, playerCapital()))
        speakPageRefusal(CCampManager::getInstance()->getPlayerCamp(), 0,
                         pagetext::formatTextPlain(kNoVisitorText, pagetext::text(record->talkName)));
}

void CCallNpcUI::refreshVisitor()
{
    CCity* capital = playerCapital();
    const VisitorKind* record = kindRecord(m_kind);
    CNpcInfo* visitor = nullptr;
    if (record != nullptr && visitorcalls::hasCallableVisitor(m_kind, capital))
        visitor = visitorcalls::findNearestVisitor(m_kind, capital);
    // Without a visitor or a capital the old name, picture and cost must go, or they would seem to
    // belong to the new kind.
    if (visitor == nullptr || capital == nullptr) {
        setPageText(m_name, kNone);
        setPageText(m_caption, kNone);
        showUnseen();
        setLine(0, pagetext::formatMarkup(kNoDistanceLine, pagetext::text(kDistanceCaption)));
        setLine(1, pagetext::formatMarkup(kEmptyLine, pagetext::text(kMoneyCaption)));
        return;
    }
    setPageText(m_name, nameOf(visitor->getGeneral()));
    setPageText(m_caption, pagetext::text(record->caption));
    m_picture->loadTexture(record->picture, ui::Widget::TextureResType::PLIST);
    const std::string distance = pagetext::formatTextPlain(kDistanceValue, visitor->getDistanceTo(capital));
    setLine(0, pagetext::formatMarkup(kDistanceLine, pagetext::text(kDistanceCaption), distance));
    const int cost = visitor->callMoney;
    const int money = capital->getMoney();
    // Money equal to the cost is enough: with a cost of 500, 500 uses the normal line and 499 the
    // one for too little money.
    setLine(1, pagetext::formatMarkup(money < cost ? kShortMoneyLine : kMoneyLine, pagetext::text(kMoneyCaption), cost,
                                      money));
}

void CCallNpcUI::refreshTokens()
{
    const VisitorKind* record = kindRecord(m_kind);
    // The token array is indexed only when the kind has a record, so -1 never reaches it and shows
    // 0 tokens.
    const int tokens = record ? CCampManager::getInstance()->calltype[m_kind] : 0;
    if (record != nullptr) {
        m_tokenButton->setName(record->tipName);
        applyButtonStyle(m_tokenButton, record->buttonStyle);
    }
    setLine(2, pagetext::formatMarkup(kTokenLine, tokens));
    // The button stands left of the number, so the line must be set before its width is measured.
    // With the holder at 300 and a text 40 wide the button goes to 300 - 40 - 4 = 256.
    if (m_tokenHolder != nullptr)
        m_tokenButton->setPositionX(m_tokenHolder->getPositionX() -
                                    static_cast<float>(m_lines[2]->getTextWidth()) - 4.0f);
}

// Rebuilds the visible log and m_logLines together, so both hold the same lines in the same order.
// The kind of a called visitor indexes the table directly and must lie within it.
void CCallNpcUI::refreshCalledList()
{
    m_log->clearRows();
    m_logLines.clear();
    CCity* capital = playerCapital();
    for (const visitorcalls::CalledVisitor& called : visitorcalls::calledVisitors(capital)) {
        const std::string line =
            pagetext::formatTextPlain(kLogLine, pagetext::text(kVisitorKinds[called.kind].logText),
                                      nameOf(called.npc->getGeneral()), called.distance,
                                      capital ? capital->getName() : kNone);
        m_log->appendText(line.c_str());
        m_logLines.push_back(line);
    }
    m_log->scrollToEnd();
}

// Needs a chosen kind, some free visitor who is away from the capital, and a ready answer from
// checkCall for this very kind.
bool CCallNpcUI::confirmAllowed() const
{
    const CCity* capital = playerCapital();
    return m_kind >= 0 && visitorcalls::anyFreeVisitorAway(capital) &&
           visitorcalls::checkCall(m_kind, capital) == visitorcalls::CallCheck::kReady;
}

void CCallNpcUI::onConfirm()
{
    // The box ticked is the kind asked for; a call of any other kind is refused outright.
    int ticked = -1;
    for (int k = 0; k < visitorcalls::kKinds && ticked < 0; ++k)
        if (m_boxes[static_cast<std::size_t>(k)]->isSelected())
            ticked = k;
    if (ticked < 0 || ticked != m_kind)
        return;
    // A null result means that no call was made, so no change is reported and the page stays as it
    // is.
    if (visitorcalls::callNearestVisitor(m_kind, playerCapital()) == nullptr)
        return;
    records::noteChanged();
    // Redraws after the call: the nearest visitor, tokens, money and log may all differ now, and a
    // refusal is spoken if nobody of the kind is left to call.
    selectKind(m_kind);
}

cocos2d::ui::CheckBox* CCallNpcUI::kindBox(int kind) const
{
    return kind >= 0 && kind < visitorcalls::kKinds ? m_boxes[static_cast<std::size_t>(kind)] : nullptr;
}

std::string CCallNpcUI::visitorName() const
{
    return m_name ? m_name->getString() : "";
}

std::string CCallNpcUI::captionText() const
{
    return m_caption ? m_caption->getString() : "";
}

// Takes the widget tag, not the index: 201 gives index 1, the money line. Other tags give an empty
// string.
std::string CCallNpcUI::lineWords(int tag) const
{
    const int i = tag - kDistanceLineTag;
    return i >= 0 && i < 3 ? richTextWords(m_lines[static_cast<std::size_t>(i)]) : "";
}

std::string CCallNpcUI::lineMarkup(int tag) const
{
    const int i = tag - kDistanceLineTag;
    return i >= 0 && i < 3 ? m_lineMarkup[static_cast<std::size_t>(i)] : "";
}

// The markup is kept beside the widget so that lineMarkup can return exactly what was last set.
// Changing a line without this method would let the two drift apart.
void CCallNpcUI::setLine(int index, const std::string& markup)
{
    m_lineMarkup[static_cast<std::size_t>(index)] = markup;
    setPageMarkup(m_lines[static_cast<std::size_t>(index)], markup);
}

void CCallNpcUI::onMouseEnter(Ref* widget, EventMouse*)
{
    showWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPicture);
}

void CCallNpcUI::onMouseLeave(Ref* widget, EventMouse*)
{
    hideWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPicture);
}
