/*
 * Keeps a scrolling text log inside a node of the screen file and shows that node only while the
 * log has lines. Setting up comes first: until it has made the text view, adding and clearing
 * change nothing. Plain text is escaped and wrapped as one entry, then takes the same path as
 * ready markup.
 */
#include "bigmap/CWorldMessageInfo.h"

#include "gui/widgets/MyRichScrollView2.h"
#include "gui/framework/PageMarkup.h"

#include "ui/UIWidget.h"

#include <string>

namespace {

using namespace cocos2d;

constexpr const char* kNodeName = "MessageInfo";
constexpr int kFontSize = 24;
constexpr int kLineSpacing = 8;
// The view leaves this much of its holder's height free.
constexpr float kHeightMargin = 10.f;

} // namespace

void CWorldMessageInfo::init(Node* panel, CMouseProtocol*)
{
    Node* info = panel ? panel->getChildByName(kNodeName) : nullptr;
    Node* holder = info ? info->getChildByTag(0) : nullptr;
    if (holder == nullptr)
        return;
    const Size size = holder->getContentSize();
    m_text = MyRichScrollView2::create(Size(size.width, size.height - kHeightMargin));
    if (m_text == nullptr)
        return;
    m_text->setFontSize(kFontSize);
    // The middle anchor centres the view, so the free height is split: a holder 200 high gives a
    // view of 190 with 5 left at each end.
    m_text->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_text->setPositionType(ui::Widget::PositionType::PERCENT);
    m_text->setPositionPercent(Vec2(0.5f, 0.5f));
    m_text->setMaxLines(kMaxLines);
    m_text->setItemSpacing(kLineSpacing);
    holder->addChild(m_text);
    // An empty log would stand as a bare dark box over the map's corner: it shows with its first line.
    m_holder = holder;
    m_holder->setVisible(false);
}

void CWorldMessageInfo::addMessage(const char* markup)
{
    if (m_text == nullptr || markup == nullptr)
        return;
    m_text->appendMarkup(markup);
    m_text->scrollToEnd();
    if (m_holder)
        m_holder->setVisible(true);
}

void CWorldMessageInfo::addText(const char* text)
{
    if (text == nullptr || *text == '\0')
        return;
    // Escaping comes before wrapping, so only the tags added here act as markup.
    const std::string markup = "<codelist><code>" + pagetext::markupText(text) + "</code></codelist>";
    addMessage(markup.c_str());
}

void CWorldMessageInfo::clear()
{
    if (m_text)
        m_text->clearRows();
    if (m_holder)
        m_holder->setVisible(false);
}
