/*
 * Scrolls rich text lines through a clipped strip, moving each by a fixed step per frame until its
 * text has passed the left edge. Lines wait in a pool between uses: addLine takes one, fills it
 * and queues it with place, and clear or the once mode of update hands it back. The line and
 * position vectors run in parallel, so an index means the same line in both, and m_last is the
 * line to queue behind, -1 for none. Nothing scrolls until start schedules the update.
 */
#include "gui/widgets/CBarrage.h"

#include "gui/widgets/MyRichText.h"
#include "ui/UILayout.h"

using namespace cocos2d;

CBarrage* CBarrage::create(ui::Layout* container)
{
    auto* ticker = new (std::nothrow) CBarrage();
    if (ticker != nullptr && container != nullptr && ticker->initWith(container)) {
        ticker->autorelease();
        return ticker;
    }
    delete ticker;
    return nullptr;
}

CBarrage* CBarrage::createWithSize(const Size& size, const Vec2& position)
{
    ui::Layout* strip = ui::Layout::create();
    if (strip == nullptr)
        return nullptr;
    strip->setAnchorPoint(Vec2(0.5f, 0.5f));
    strip->setContentSize(size);
    strip->setPosition(position);
    strip->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    strip->setBackGroundColorOpacity(120);
    strip->setVisible(true);
    strip->setLocalZOrder(10000);
    CBarrage* ticker = create(strip);
    if (ticker == nullptr)
        return nullptr;
    // Has to come before the first addLine, because takeLine copies the style into a line only
    // when it makes a new one.
    ticker->m_style.colour = Color4B(0, 0, 0, 255);
    ticker->addChild(strip);
    return ticker;
}

bool CBarrage::initWith(ui::Layout* container)
{
    if (!Node::init())
        return false;
    m_strip = container;
    m_strip->retain();
    m_strip->setClippingEnabled(true);
    return true;
}

CBarrage::~CBarrage()
{
    // Moves the shown lines into the pool while the strip still exists, so the loop below releases
    // each line once.
    clear();
    for (MyRichText* line : m_pool)
        line->release();
    if (m_strip != nullptr)
        m_strip->release();
}

MyRichText* CBarrage::takeLine()
{
    if (!m_pool.empty()) {
        MyRichText* line = m_pool.front();
        m_pool.erase(m_pool.begin());
        return line; // still holds the pool's reference, now the ticker's
    }
    MyRichText* line = MyRichText::create();
    if (line == nullptr)
        return nullptr;
    // This reference travels with the line between m_lines and m_pool, so taking it off the strip
    // does not free it.
    line->retain();
    line->setAlignment(0, 1);
    line->defaultColour = m_style.colour;
    line->defaultOutline = 0;
    line->defaultOutlineColour = Color4B(0, 0, 0, 255);
    line->setAnchorPoint(Vec2(0.f, 0.5f));
    line->defaultFontSize = m_style.fontSize;
    return line;
}

void CBarrage::returnLine(MyRichText* line)
{
    line->clear();
    line->removeFromParent();
    m_pool.push_back(line);
}

void CBarrage::addLine(const char* markup)
{
    MyRichText* line = takeLine();
    if (line == nullptr)
        return;
    m_strip->addChild(line);
    line->setMarkup(markup);
    m_lines.push_back(line);
    m_positions.emplace_back(0.f, 0.f);
    place(static_cast<int>(m_lines.size()) - 1);
}

void CBarrage::place(int index)
{
    const Size strip = m_strip->getContentSize();
    Vec2 at(strip.width, strip.height / 2.f);
    if (m_last >= 0 && m_last < static_cast<int>(m_lines.size()) && m_last != index) {
        const Vec2& last = m_positions[static_cast<std::size_t>(m_last)];
        const float right = static_cast<float>(m_lines[static_cast<std::size_t>(m_last)]->getTextRight());
        // The last line and its gap have not fully entered yet: queue right behind it.
        if (last.x > strip.width - m_style.gap - right)
            at = Vec2(last.x + right + m_style.gap, last.y);
    }
    m_positions[static_cast<std::size_t>(index)] = at;
    m_lines[static_cast<std::size_t>(index)]->setPosition(at);
    m_last = index;
}

void CBarrage::clear()
{
    for (MyRichText* line : m_lines)
        returnLine(line);
    m_lines.clear();
    m_positions.clear();
    if (m_strip != nullptr)
        m_strip->removeAllChildren();
    m_last = -1;
}

void CBarrage::setStyle(const Style& style)
{
    m_style = style;
}

void CBarrage::setMode(int mode)
{
    m_mode = mode;
}

void CBarrage::start()
{
    m_running = true;
    const float y = m_strip->getContentSize().height / 2.f;
    float x = 0.f;
    // Unlike place, this lays the lines out from the left edge: widths 100 and 50 with a gap of 10
    // start at 0 and 110.
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_positions[i] = Vec2(x, y);
        m_lines[i]->setPosition(m_positions[i]);
        x += static_cast<float>(m_lines[i]->getTextRight()) + m_style.gap;
    }
    m_last = static_cast<int>(m_lines.size()) - 1;
    scheduleUpdate();
}

void CBarrage::stop()
{
    m_running = false;
    unscheduleUpdate();
}

bool CBarrage::overflows() const
{
    float width = 0.f;
    for (MyRichText* line : m_lines)
        width += static_cast<float>(line->getTextRight()) + m_style.gap;
    // No gap follows the last line: 100 and 50 with a gap of 10 make 160.
    if (!m_lines.empty())
        width -= m_style.gap;
    return width > m_strip->getContentSize().width;
}

void CBarrage::update(float)
{
    for (std::size_t i = 0; i < m_lines.size();) {
        Vec2& at = m_positions[i];
        at.x -= m_style.speed;
        m_lines[i]->setPosition(at);
        if (at.x >= -static_cast<float>(m_lines[i]->getTextRight())) {
            ++i;
            continue;
        }
        if (m_mode == 0) {
            place(static_cast<int>(i));
            ++i;
            continue;
        }
        // The erases move the next line into index i, so i is not advanced here.
        returnLine(m_lines[i]);
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
        m_positions.erase(m_positions.begin() + static_cast<std::ptrdiff_t>(i));
        // The indices behind the removed line move down by one.
        if (m_last > static_cast<int>(i))
            --m_last;
        else if (m_last == static_cast<int>(i))
            m_last = static_cast<int>(m_lines.size()) - 1;
    }
}
