/*
 * Builds table rows from one widget template and keeps the generals they show. setGenerals stores
 * the list and hands it to the cell list, which works through the callbacks set in initList:
 * buildCell makes a cell, fillCell writes a general into it. A press on a row's button runs
 * askRemoval, which stores that general in m_pending and opens the shared query dialog; the answer
 * returns to onRemoveAnswer, which reads m_pending and calls onRemove. initList must have
 * succeeded first, because the template and the cell list are used without a test.
 */
#include "gui/lists/CTaskSelectList.h"

#include "cocostudio/CSLoader.h"
#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "general/CWork.h"
#include "general/works/DispatchWorkData.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/PageWidgets.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <new>

using namespace cocos2d;

namespace {

constexpr float kRowWidth = 1522.f;
constexpr float kRowHeight = 90.f;
constexpr int kRemoveButtonStyle = 62;
// Compared with work->type in columnText, so it is a kind of work and not a number of days; that
// kind shows dashes in the days column.
constexpr int kIntelligenceDays = 10;
constexpr int kRowLooks[4] = {7, 8, 9, 10};

} // namespace

CTaskSelectList* CTaskSelectList::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    auto* list = new (std::nothrow) CTaskSelectList();
    if (list && list->initList(x, y, width, height, owner)) {
        list->autorelease();
        return list;
    }
    // A failed initList may already hold the retained template; the destructor run here gives it
    // back.
    delete list;
    return nullptr;
}

CTaskSelectList::~CTaskSelectList()
{
    if (m_rowTemplate)
        m_rowTemplate->release();
}

bool CTaskSelectList::initList(int x, int y, int width, int height, CMouseProtocol* owner)
{
    if (!Widget::init())
        return false;
    char path[512];
    Node* root = CSLoader::createNode(layerFilePath(kScreenFile, path, sizeof path));
    if (root == nullptr || root->getChildByTag(0) == nullptr)
        return false;
    applyExtensionStyles(root);
    m_rowTemplate = root->getChildByTag(0);
    // The loaded root is autoreleased and owns this child, so without a reference of its own the
    // template would be gone before buildCell clones it.
    m_rowTemplate->retain();
    m_cells = CCommonCellList::create(x, y, width, height, owner, Size(kRowWidth, kRowHeight));
    if (m_cells == nullptr)
        return false;
    m_cells->cellBuilder = [this](Node* cell) { buildCell(cell); };
    m_cells->cellFiller = [this](void* general, Node* cell, int) { fillCell(general, cell); };
    m_cells->cellStyler = [](Node* cell, int look) {
        // The test keeps the index inside kRowLooks: look 2 applies picture style 9, while a look
        // of 4 or -1 leaves the background as it is.
        if (look >= 0 && look < 4)
            if (Node* background = cell->getChildByTag(1000))
                applyPictureStyle(background, kRowLooks[look]);
    };
    addChild(m_cells);
    return true;
}

std::string CTaskSelectList::columnText(const CGeneral* general, int column)
{
    if (general == nullptr)
        return std::string();
    const CWork* work = general->getWork();
    // Shared scratch space for the work's texts; returning std::string copies the words before the
    // buffer goes out of scope.
    char buffer[256] = "";
    switch (column) {
    case 0:
        return pagetext::fullName(general);
    case 1:
        return work->getTitle(buffer, sizeof buffer);
    case 2:
        return work->getTaskText(buffer, sizeof buffer);
    case 3:
        return work->getTargetText(buffer, sizeof buffer);
    case 4:
        if (work->type == kIntelligenceDays)
            return "---";
        // These two kinds show the remaining time from their dispatch data. When that data is
        // absent the code falls through to the ordinary work days.
        if (work->type == 38 || work->type == 39)
            if (const TDispatchData* dispatch = work->data<TDispatchData>())
                return pagetext::formatPlain("%d", dispatch->remaindtime);
        return pagetext::formatPlain("%d", work->getWorkday());
    case 5:
        return pagetext::formatPlain("%d", work->getMoney());
    case 6:
        return pagetext::formatPlain("%d", work->getFood());
    case 7:
        return pagetext::formatPlain("%d", general->getExp());
    default:
        return std::string();
    }
}

// Equal texts with equal ids give false in both directions, which is what std::sort needs from its
// comparison. For "9" and "10" the lengths 1 and 2 set order to -1, so "9" goes first ascending
// and "10" first descending.
bool CTaskSelectList::sortsBefore(const std::string& a, int idA, const std::string& b, int idB, bool descending)
{
    int order = 0;
    if (a.size() != b.size()) {
        order = a.size() > b.size() ? 1 : -1;
    } else {
        for (std::size_t i = 0; i < a.size() && order == 0; ++i) {
            // Compared as unsigned, because bytes above 127, as in UTF-8 names, would count as
            // negative where char is signed.
            const auto x = static_cast<unsigned char>(a[i]);
            const auto y = static_cast<unsigned char>(b[i]);
            if (x != y)
                order = x > y ? 1 : -1;
        }
        if (order == 0 && idA != idB)
            order = idA > idB ? 1 : -1;
    }
    return descending ? order > 0 : order < 0;
}

void CTaskSelectList::buildCell(Node* cell)
{
    for (Node* child : m_rowTemplate->getChildren()) {
        auto* widget = dynamic_cast<ui::Widget*>(child);
        if (widget == nullptr)
            continue;
        // The clone keeps the template widget's tag, and fillCell finds the column texts and the
        // button by those tags.
        ui::Widget* copy = widget->clone();
        if (auto* button = dynamic_cast<ui::Button*>(copy)) {
            applyButtonStyle(button, kRemoveButtonStyle);
            // The general is read from the button when it is pressed, not captured here, so a cell
            // refilled with another general asks about the one it shows now.
            button->addClickEventListener([this](Ref* sender) {
                auto* pressed = dynamic_cast<Node*>(sender);
                askRemoval(pressed ? static_cast<CGeneral*>(pressed->getUserData()) : nullptr);
            });
        }
        copy->setPositionY(kRowHeight / 2);
        cell->addChild(copy);
    }
}

void CTaskSelectList::fillCell(void* element, Node* cell)
{
    auto* general = static_cast<CGeneral*>(element);
    // Tags 0 to 7 are the column texts; the button has tag 8, just past the loop, and is handled
    // on its own below.
    for (int column = 0; column < kColumns; ++column)
        if (auto* text = dynamic_cast<ui::Text*>(cell->getChildByTag(column)))
            text->setString(columnText(general, column));
    if (auto* button = dynamic_cast<ui::Button*>(cell->getChildByTag(kRemoveButtonTag))) {
        button->setUserData(general);
        button->setEnabled(true);
    }
}

void CTaskSelectList::setGenerals(const std::vector<CGeneral*>* generals)
{
    if (generals)
        m_shown = *generals;
    std::vector<void*> items(m_shown.begin(), m_shown.end());
    CGameListVertical2::fillGameList(m_cells, &items, 1, nullptr, nullptr, false);
    raisePage(this);
    setVisible(true);
}

void CTaskSelectList::close()
{
    m_shown.clear();
    m_cells->clearItems();
    setVisible(false);
}

void CTaskSelectList::askRemoval(CGeneral* general)
{
    SoundManager::getInstance()->playUISound(1);
    // Kept until the answer arrives, since the callback receives a number and no general. A null
    // general still opens the question, but onRemoveAnswer then ignores a yes.
    m_pending = general;
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    if (query == nullptr)
        return;
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    query->setQueryGeneral(camp ? camp->getIm() : nullptr,
                           CLanguageManager::getInstance()->getText(kQuestionText), 0);
    query->setResultCallback([this](int answer) { onRemoveAnswer(answer); });
    query->showQuery();
}

void CTaskSelectList::onRemoveAnswer(int answer)
{
    // The question is closed before onRemove runs, so the owner's handler does not work underneath
    // an open dialog.
    if (CQueryMissionUI* query = CQueryMissionUI::getInstance())
        query->closeQuery();
    if (answer == 1 && m_pending && onRemove)
        onRemove(m_pending);
}
