/*
 * Builds one modal screen on first use, lets the player browse the formats in a list, and hands
 * the one shown back through a callback. open() fills the list with pointers into m_choices, and
 * picking a row reaches onFormatSelected(), which has showFormat() record the format in m_chosen
 * and move the twelve preview tokens. onOk() passes m_chosen to CFormationUI::formatChosen();
 * onCancel() passes nothing. Both empty the list and close the screen, so each open() must fill it
 * again.
 */
#include "gui/battle/CFormationUI1.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "gui/battle/BattleHudTags.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/battle/CFormationUI.h"

#include "2d/CCLabel.h"
#include "base/CCDirector.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <new>

using namespace cocos2d;

namespace {

CFormationUI1* s_formationChooser = nullptr;

constexpr int kChooserPanel = 2333;
constexpr int kListHolder = 2270;

const char* chooserText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// A null parent, a missing child or a child that isn't a Text is skipped silently, leaving
// whatever text the layout had.
void setChooserText(Node* parent, int tag, const char* value)
{
    if (auto* text = parent ? dynamic_cast<ui::Text*>(parent->getChildByTag(tag)) : nullptr)
        text->setString(value);
}

} // namespace

CFormationUI1* CFormationUI1::getInstance()
{
    return screenSingleton(
        s_formationChooser, [] { return new (std::nothrow) CFormationUI1(); },
        [](CFormationUI1* screen) { return screen->initScreen(); });
}

// Null until getInstance() has built the screen, so callers must check the result.
CFormationUI1* CFormationUI1::existing()
{
    return s_formationChooser;
}

void CFormationUI1::destroyInstance()
{
    // Taken off the open screens before the instance is dropped, so that stack isn't left pointing
    // at a destroyed screen.
    if (s_formationChooser)
        removeOpenScreen(s_formationChooser);
    dropScreenSingleton(s_formationChooser);
}

bool CFormationUI1::initScreen()
{
    if (!Layer::init())
        return false;
    // The list rows will point at these ints, so m_choices must not grow or shrink while rows
    // exist: a reallocation would leave them dangling.
    for (int format = 0; format < kFormats; ++format)
        m_choices.push_back(format);
    // The chooser is modal over the formation screen: a press beside its panel would answer the battle or move
    // a unit under it, and leave the chooser standing over whatever came next.
    auto* shield = ui::Layout::create();
    shield->setContentSize(Director::getInstance()->getWinSize());
    shield->setTouchEnabled(true);
    shield->setSwallowTouches(true);
    // The negative z-order puts the shield behind children at zero or above, so the panel's own
    // buttons get a touch before it is swallowed.
    addChild(shield, -1);
    Node* root = loadScreenLayout(this, kScreenFile);
    m_panel = root ? root->getChildByTag(kChooserPanel) : nullptr;
    m_info = m_panel ? m_panel->getChildByTag(1001) : nullptr;
    Node* grid = m_info ? m_info->getChildByTag(2) : nullptr;
    m_ok = m_panel ? dynamic_cast<ui::Button*>(m_panel->getChildByTag(1003)) : nullptr;
    auto* cancel = m_panel ? dynamic_cast<ui::Button*>(m_panel->getChildByTag(1002)) : nullptr;
    Node* previews = m_panel ? m_panel->getChildByTag(1004) : nullptr;
    m_template = previews ? dynamic_cast<ui::Widget*>(previews->getChildByTag(0)) : nullptr;
    Node* holder = m_panel ? m_panel->getChildByTag(kListHolder) : nullptr;
    // A null m_info also makes grid null, so the test stops before m_info is dereferenced at the
    // end. Child 4 is checked here because showFormat() writes the format's description into it.
    if (!grid || !m_ok || !cancel || !m_template || !holder || !m_info->getChildByTag(4))
        return false;
    centerOnScreen(m_panel, false);
    for (int i = 0; i < 6; ++i)
        setChooserText(grid, i, chooserText(9252 + i));
    setChooserText(grid, 6, chooserText(71193));
    setChooserText(m_info, 6, chooserText(9258));
    m_ok->addClickEventListener([this](Ref* sender) { onOk(sender); });
    cancel->addClickEventListener([this](Ref* sender) { onCancel(sender); });

    // Six tokens of our side, then six of the other; the first of each is its leader.
    for (int i = 0; i < 6; ++i) {
        m_left[std::size_t(i)] = m_template->clone();
        previews->addChild(m_left[std::size_t(i)]);
    }
    static_cast<ui::ImageView*>(m_left[0])->loadTexture("elements/a1/battlefield_4.png", ui::Widget::TextureResType::PLIST);
    // The template changes its picture only after the left tokens are cloned: those keep the first
    // picture, and the right clones below take this one.
    if (auto* image = dynamic_cast<ui::ImageView*>(m_template))
        image->loadTexture("elements/a1/battlefield_4_3.png", ui::Widget::TextureResType::PLIST);
    for (int i = 0; i < 6; ++i) {
        m_right[std::size_t(i)] = m_template->clone();
        previews->addChild(m_right[std::size_t(i)]);
    }
    static_cast<ui::ImageView*>(m_right[0])->loadTexture("elements/a1/battlefield_4_1.png",
                                                         ui::Widget::TextureResType::PLIST);
    // Hidden but kept, since showFormat() still reads its position and size as the preview's
    // origin and cell size.
    m_template->setVisible(false);

    const Rect column = getLeftColumnRect();
    m_list = CGameListVertical5::create(static_cast<int>(column.origin.x), static_cast<int>(column.origin.y),
                                        static_cast<int>(column.size.width), static_cast<int>(column.size.height), this);
    if (m_list == nullptr)
        return false;
    m_list->setMaxSelected(1);
    m_list->labelFiller = [](void* item, Label* label) {
        if (label && item)
            label->setString(rowText(item));
    };
    m_list->setItemToggledDelegate(galehold::newDelegate(this, &CFormationUI1::onFormatSelected));
    holder->addChild(m_list);
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

std::string CFormationUI1::rowText(const void* item)
{
    return item ? chooserText(71000 + *static_cast<const int*>(item)) : "";
}

// The format passed in is previewed at once and its row preselected. A number outside 0..9 matches
// no row, and the preview falls back to format 0, which is then what OK would hand over.
void CFormationUI1::open(int mode, int currentFormat)
{
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    // On top of the open screens while it stands: the mouse's hover and wheel go to the top one, and would
    // otherwise reach the formation screen under it and never its list.
    showScreen(this, this);
    showFormat(currentFormat);
    std::vector<void*> items;
    void* preselected = nullptr;
    for (int& format : m_choices) {
        items.push_back(&format);
        if (format == currentFormat)
            preselected = &format;
    }
    const std::vector<void*> chosen = preselected ? std::vector<void*>{preselected} : std::vector<void*>{};
    m_list->setVisible(true);
    CGameListVertical2::fillGameList(m_list, &items, 1, &chosen, nullptr, false);
    if (preselected)
        showFormat(*static_cast<int*>(preselected));
    m_mode = mode;
    m_ok->setVisible(mode != 0);
}

// Sets m_chosen as well as the preview, so OK returns what was last shown. Captions are text 71000
// + format and descriptions 9260 + format: format 3 uses 71003 and 9263.
void CFormationUI1::showFormat(int format)
{
    if (format < 0 || format >= kFormats)
        format = 0;
    m_chosen = format;
    setChooserText(m_info, 5, chooserText(71000 + format));
    Node* box = m_info->getChildByTag(4);
    setChooserText(box, 0, chooserText(9259));
    setChooserText(box, 1, chooserText(9260 + format));
    const auto cells = CFormationUI::formatCells(format);
    const Vec2 origin = m_template->getPosition();
    const Size size = m_template->getContentSize();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto [column, row] = cells[i];
        // The left side is mirrored across columns and the right side across rows, so column 0 of
        // both faces the middle and grid column 4 stays empty. With a 50 by 50 token the steps are
        // 77 and 82: cell (0, 0) puts the left token 231 right of the origin on the top row, and
        // the right token 385 right and 328 down.
        m_left[i]->setPosition(Vec2(origin.x + static_cast<float>(3 - column) * (size.width + kPreviewGapX),
                                    origin.y - static_cast<float>(row) * (size.height + kPreviewGapY)));
        m_right[i]->setPosition(Vec2(origin.x + static_cast<float>(column + 5) * (size.width + kPreviewGapX),
                                     origin.y - static_cast<float>(4 - row) * (size.height + kPreviewGapY)));
    }
}

void CFormationUI1::onFormatSelected(void* item)
{
    if (item)
        showFormat(*static_cast<int*>(item));
}

void CFormationUI1::clearList()
{
    m_list->clearItems();
    m_list->setVisible(false);
}

void CFormationUI1::onOk(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    // Calling an empty std::function throws, so the callback is tested first; it is set only while
    // the formation screen stands.
    if (CFormationUI::formatChosen())
        CFormationUI::formatChosen()(m_chosen);
    clearList();
    closeScreen(this);
}

// m_chosen keeps the last format previewed, but it goes nowhere: the next open() overwrites it.
void CFormationUI1::onCancel(Ref*)
{
    SoundManager::getInstance()->playUISound(1);
    clearList();
    closeScreen(this);
}
