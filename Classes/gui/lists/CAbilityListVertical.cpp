/*
 * Fills one row per ability of a single general, with name, graded value, experience bar and
 * description. Each element points to an ability index, while the general comes from the list's
 * user data and may be null, which gives zero values instead of an error. fillItemRow goes through
 * the row's cells by tag and leaves the value cell to fillValue. The remaining overrides supply
 * the template, the sizes and the style numbers to shared list helpers.
 */
#include "gui/lists/CAbilityListVertical.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "gui/widgets/AbilityBar.h"
#include "gui/widgets/AbilityGrade.h"
#include "gui/elements/ElementColumnRanges.h"
#include "gui/elements/ElementColumns.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIButton.h"
#include "ui/UILoadingBar.h"

using namespace cocos2d;

namespace {

constexpr int kFirstDescriptionText = 8328;
// The four looks share one style number, so a change of look picks the same style here.
constexpr int kLookStyles[4] = {101, 101, 101, 101};
constexpr int kWellTextStyle = 4;
constexpr int kUnwellTextStyle = 21;

} // namespace

CAbilityListVertical* CAbilityListVertical::create(int x, int y, int width, int height, CMouseProtocol* owner,
                                                   Node* parent)
{
    return initCreatedList(new CAbilityListVertical(), x, y, width, height, owner, parent);
}

std::string CAbilityListVertical::getRowTemplateFile()
{
    return rowTemplatePath("ability_vertical_item.csb");
}

Size CAbilityListVertical::getCellSize()
{
    return Size(916.f, 80.f);
}

Size CAbilityListVertical::getExtraSize()
{
    return Size(870.f, 50.f);
}

bool CAbilityListVertical::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, Node* parent)
{
    if (!CGameListVertical4::initList(x, y, width, height, owner, parent))
        return false;
    setRowButtonsShown(true);
    return true;
}

void CAbilityListVertical::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    int index = *static_cast<const int*>(element);
    const auto* general = static_cast<const CGeneral*>(getUserData());
    char buffer[256];
    // Cells are recognised by tag, so their order in the template is free and unknown tags are
    // left alone.
    for (Node* cell : children) {
        switch (cell->getTag()) {
        case kNameCell:
            setCellText(cell, getColumnCaption(kFirstAbilityColumn + index, buffer, int(sizeof buffer)));
            break;
        case kValueCell:
            fillValue(general, index, cell);
            break;
        case kExpBarCell:
            if (auto* bar = dynamic_cast<ui::LoadingBar*>(cell))
                bar->setPercent(general != nullptr ? abilityExpPercent(*general, index) : 0.f);
            break;
        case kDetailPanelTag:
            // The description texts must be numbered in ability order: index 5 reads text 8333 and
            // index 29 reads text 8357.
            setCellText(cell->getChildByTag(kDescriptionChild),
                        CLanguageManager::getInstance()->getText(std::uint32_t(kFirstDescriptionText + index)));
            break;
        default:
            break;
        }
    }
}

void CAbilityListVertical::fillValue(const CGeneral* general, int index, Node* cell)
{
    int value = general != nullptr ? general->getAbility(index) : 0;
    char buffer[64];
    // The picture name may lie in buffer, so it has to be used before the same buffer is
    // overwritten with the number below.
    const char* picture = getAbilityGradePicture(value, buffer, sizeof buffer);
    if (auto* button = dynamic_cast<ui::Button*>(cell))
        button->loadTextures(picture, picture, picture, ui::Widget::TextureResType::PLIST);
    Node* text = cell->getChildByTag(0);
    setCellText(text, formatText(buffer, sizeof buffer, "%d", value));
    // Any health state but 0 marks the value, a stricter test than the general list's name.
    if (text != nullptr)
        applyTextStyle(text, general != nullptr && general->getHealthState() != 0 ? kUnwellTextStyle : kWellTextStyle);
}

void CAbilityListVertical::setRowLook(Node* row, int look)
{
    setPictureLook(row, look, kLookStyles);
}

void CAbilityListVertical::showRowDetail(Node* row, bool open)
{
    // The button flag is passed on as it stands, with style 183 for an open row and 184 for a
    // closed one.
    applyRowDetail(row, open, kOpenButtonStyle, kClosedButtonStyle, getRowButtonsShown());
}
