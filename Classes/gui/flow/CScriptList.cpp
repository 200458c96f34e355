/*
 * Shows scenario rows in a cell list whose items are pointers into m_rows. setRows copies the rows
 * and hands over their addresses; the inner list is given createCell to build a cell, fillCell to
 * write a row into it and setCellLook to style its background. Choices leave through onSelect,
 * which gets a copy of the row, and onShare, which gets a pointer into m_rows. The share button
 * carries its row index in its local z order, so fillCell and onShareClicked must agree on that.
 */
#include "gui/flow/CScriptList.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/TextConvert.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleCodes.h"
#include "story/CStoryManager.h"

#include "cocostudio/CSLoader.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

constexpr int kCellWidth = 692;
constexpr int kCellHeight = 155;
constexpr int kRowSpacing = 15;
constexpr int kCellTextStyle = 8;
// Indexed by the cell state, 0 to 3.
constexpr int kLookStyles[4] = {167, 168, 169, 170};

const char* listText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

} // namespace

CScriptList::CScriptList(int x, int y, int width, int height, CMouseProtocol* owner)
    : m_x(x), m_y(y), m_width(width), m_height(height), m_owner(owner)
{
}

// Returns an autoreleased list, or null when init fails; the caller must add it to a parent or
// retain it to keep it.
CScriptList* CScriptList::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    auto* list = new (std::nothrow) CScriptList(x, y, width, height, owner);
    if (list != nullptr && list->init()) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

// The template is null when init failed before finding it; otherwise this release balances the
// retain in init.
CScriptList::~CScriptList()
{
    onSelect = nullptr;
    onShare = nullptr;
    m_rows.clear();
    if (m_template != nullptr)
        m_template->release();
}

bool CScriptList::init()
{
    if (!Widget::init())
        return false;
    char path[512];
    Node* root = CSLoader::createNode(layerFilePath("customscript_select.csb", path, sizeof path));
    if (root == nullptr)
        return false;
    applyExtensionStyles(root);
    m_template = root->getChildByTag(0);
    if (m_template == nullptr)
        return false;
    // The loaded root is not kept, so without this reference the template would go away with it,
    // and createCell clones from it later.
    m_template->retain();
    if (auto* share = dynamic_cast<ui::Button*>(m_template->getChildByTag(kShareButtonTag))) {
        // Set on the template because clone copies the click listener: the share button of every
        // cell then reports to this list.
        share->addClickEventListener([this](Ref* sender) { onShareClicked(sender); });
        // Clones start hidden too, until fillCell decides by offersShare.
        share->setVisible(false);
    }
    if (Node* spare = m_template->getChildByTag(kSpareButtonTag))
        spare->setVisible(false);
    onShare = nullptr;
    m_list = CCommonCellList::create(m_x, m_y, m_width, m_height, m_owner, Size(kCellWidth, kCellHeight));
    if (m_list == nullptr)
        return false;
    m_list->cellFiller = [this](void* item, Node* cell, int index) { fillCell(item, cell, index); };
    m_list->cellBuilder = [this](Node* cell) { createCell(cell); };
    m_list->cellStyler = [this](Node* background, int state) { setCellLook(background, state); };
    m_list->setItemToggledDelegate(galehold::newDelegate(this, &CScriptList::onRowSelected));
    m_list->setItemSpacing(kRowSpacing);
    addChild(m_list);
    return true;
}

// Replaces the rows, refills the inner list and shows the widget. The items are addresses of
// m_rows elements, so m_rows must not grow, shrink or be reordered without filling the list again.
void CScriptList::setRows(const std::vector<CampScriptInfo>& rows)
{
    m_rows.clear();
    m_rows.insert(m_rows.end(), rows.begin(), rows.end());
    std::vector<void*> items;
    // Addresses are taken only after the insert is complete, since a growing vector may move its
    // elements.
    items.reserve(m_rows.size());
    for (CampScriptInfo& row : m_rows)
        items.push_back(&row);
    const std::vector<void*> none;
    CGameListVertical2::fillGameList(m_list, &items, 1, &none, &none, false);
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
}

std::string CScriptList::formatCategoryBadge(const CampScriptInfo& row)
{
    char badge[128] = "";
    switch (row.category) {
    case 0:
        // A row without a story counts like one whose history is not 1 and gets text 71192.
        formatText(badge, sizeof badge, "%s", listText(row.story && row.story->history == 1 ? 71191 : 71192));
        break;
    case 1:
        formatText(badge, sizeof badge, "%s", listText(71076));
        break;
    case 2:
        formatText(badge, sizeof badge, "%s", listText(71718));
        break;
    case 3:
        formatText(badge, sizeof badge, "%s ", listText(71823));
        break;
    default:
        break;
    }
    return badge;
}

// Copies the template's widgets one by one; children that are not widgets are left out. The clones
// keep their tags, by which fillCell recognises them.
void CScriptList::createCell(Node* cell)
{
    for (Node* child : m_template->getChildren()) {
        auto* widget = dynamic_cast<ui::Widget*>(child);
        if (widget == nullptr)
            continue;
        ui::Widget* copy = widget->clone();
        if (dynamic_cast<ui::Text*>(copy) != nullptr)
            applyTextStyle(copy, kCellTextStyle);
        cell->addChild(copy);
    }
}

void CScriptList::fillCell(void* item, Node* cell, int index)
{
    if (item == nullptr || cell == nullptr)
        return;
    const CampScriptInfo row = *static_cast<const CampScriptInfo*>(item);
    // Categories 0 and 2 show their story's names. Other rows, and those whose story is null, have
    // story null here and show storyname instead.
    const CStory* story = row.category == 0 || row.category == 2 ? row.story : nullptr;
    const bool share = offersShare(row);
    for (Node* child : cell->getChildren()) {
        auto* label = dynamic_cast<ui::Text*>(child);
        char line[1024];
        switch (child->getTag()) {
        case kTimeTag:
            if (label) {
                // Stays empty without a story, so a cell filled before does not keep an old time.
                char time[512] = "";
                if (story)
                    formatText(time, sizeof time, listText(91), story->time);
                label->setString(time);
            }
            break;
        case kNameTag:
            if (label)
                label->setString(story ? listText(story->name) : "");
            break;
        case kName2Tag:
            if (label)
                label->setString(story ? listText(story->name2) : "");
            break;
        case kStoryNameTag:
            if (label)
                label->setString(story ? "" : formatText(line, sizeof line, "%s", row.storyname.c_str()));
            break;
        case kShareMarkTag:
            child->setVisible(share);
            break;
        case kShareButtonTag:
            child->setVisible(share);
            // Remembers the row for onShareClicked: the button of row 3 gets z order 3, and a
            // click on it leads to m_rows[3]. Written at each fill, as a cell may come to show
            // another row.
            child->setLocalZOrder(index);
            break;
        case kBadgeTag:
            // The badge text sits one level deeper, as the child with tag 0 of the tagged node.
            if (auto* badge = dynamic_cast<ui::Text*>(child->getChildByTag(0)))
                badge->setString(formatCategoryBadge(row));
            break;
        default:
            break;
        }
    }
}

// State 2, for example, applies style 169; a state outside 0 to 3 leaves the background as it is.
void CScriptList::setCellLook(Node* background, int state)
{
    if (background != nullptr && state >= 0 && state < 4)
        applyPictureStyle(background, kLookStyles[state]);
}

void CScriptList::onRowSelected(void* item)
{
    if (onSelect && item != nullptr)
        onSelect(*static_cast<const CampScriptInfo*>(item));
}

// With five rows, z orders 0 to 4 are accepted and others ignored. The pointer given to onShare
// holds only until the next setRows, so a receiver that needs the row longer must copy it.
void CScriptList::onShareClicked(Ref* button)
{
    auto* node = dynamic_cast<Node*>(button);
    if (node == nullptr)
        return;
    const int index = node->getLocalZOrder();
    if (onShare && index >= 0 && index < static_cast<int>(m_rows.size()))
        onShare(&m_rows[static_cast<std::size_t>(index)]);
}
