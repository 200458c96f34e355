/*
 * Builds and fills the rows of the save list. onRowCreated clones the template's widgets into a
 * new row and keeps their tags; fillRow later finds each cell by its tag and fills it from the
 * summary at the row's index. A row is in one of three states: a readable save, a damaged file or
 * an empty slot. The helpers fetch their labels by child tag 0 and leave the cell alone when the
 * child isn't of the expected type, so the tags in the layout and the cases here must stay in
 * step.
 */
#include "gui/flow/CArchiveFileUI.h"

#include "common/CountryNameText.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "gui/widgets/RichMarkup.h"
#include "common/StagePaths.h"
#include "gui/framework/LayoutHelpers.h"
#include "story/CStoryManager.h"
#include "world/CCampManager.h"

#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <cstdio>

using namespace cocos2d;

namespace {

constexpr int kAutoSlotLabelText = 71990;
constexpr int kYearFormat = 91;
constexpr int kMonthFormat = 92;
constexpr int kCapitalText = 1513;
constexpr int kAutoSaveLabelText = 8126;
constexpr int kDamagedSaveText = 102506;
constexpr int kFirstStageGeneral = 8000;
constexpr int kLastStageGeneral = 9999;
constexpr int kContentBit = 0;
const char* const kAutoSlotPicture = "elements/a1/public_6_3.png";
constexpr float kSlotLabelMargin = 8.f;
const char* const kSlotPicture = "elements/a1/internal_affairs_2.png";

std::string rowText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

std::string textWith(int id, int value)
{
    return CArchiveFileUI::textWithNumber(id, value);
}

// The row's texts are outside input: they are escaped before they go into the markup.
std::string codeMarkup(const std::string& shown)
{
    return "<codelist><code ts=\"2\" >" + escapeMarkupText(shown) + "</code></codelist>";
}

void fillSlotLabel(int index, const TSaveSummary& row, Node* cell)
{
    // fillRow has just hidden the cells of rows without a save, but the slot's number is shown for
    // empty and damaged rows too.
    cell->setVisible(true);
    // The first two rows are the automatic slots and are numbered by position, 1 and 2; the others
    // show the slot index stored in the summary.
    const bool automatic = index < 2;
    if (auto* picture = dynamic_cast<ui::ImageView*>(cell))
        picture->loadTexture(automatic ? kAutoSlotPicture : kSlotPicture, ui::Widget::TextureResType::PLIST);
    if (auto* label = dynamic_cast<ui::Text*>(cell->getChildByTag(0))) {
        label->setString(automatic ? textWith(kAutoSlotLabelText, index + 1) : std::to_string(row.slotIndex));
        // "Auto 1" at the numbers' size ran to the square's edges.
        fitTextToWidth(label, cell->getContentSize().width - 2 * kSlotLabelMargin);
    }
}

void fillPortrait(const TSaveSummary& row, bool hasSave, Node* cell)
{
    auto* head = dynamic_cast<CGeneralHead*>(cell->getChildByTag(0));
    if (head == nullptr)
        return;
    // Icons 8000 to 9999 are pictures in the stage's own folder; the rest are ordinary portrait
    // ids. A row without a save gets portrait 0, so a reused row doesn't keep the previous face.
    if (!hasSave || row.leaderIcon < kFirstStageGeneral || row.leaderIcon > kLastStageGeneral) {
        head->setPortrait(hasSave ? row.leaderIcon : 0);
        return;
    }
    // The listing accepted the stage name as one plain folder name, so the path stays inside the stage.
    const std::string icon = "/icon/" + std::to_string(row.leaderIcon) + ".jpg";
    // For an official stage, icon 8001 becomes "story/<stage name>/icon/8001.jpg"; other stages
    // start from the path buildStagePath gives for their location.
    head->setPortraitFile(row.stageLocation == kOfficialStage
                              ? "story/" + row.stageName + icon
                              : buildStagePath(row.stageLocation, row.stageName) + icon);
}

void fillFlag(const TSaveSummary& row, bool hasSave, Node* cell)
{
    auto* flag = dynamic_cast<CCampFlagIcon*>(cell->getChildByTag(0));
    if (flag == nullptr)
        return;
    if (!hasSave) {
        flag->setCamp(nullptr);
        return;
    }
    char first[16] = {};
    // Rows of version 9 and below name the surname by text id; later ones carry it as text.
    const std::string surname = row.version > 9 ? row.leaderSurname : rowText(row.leaderSurnameId);
    CLanguageManager::firstCharacter(surname.c_str(), first, sizeof first);
    // In language 0 the title is cut to a single byte.
    if (languageId() == 0)
        first[1] = '\0';
    std::string title = first;
    // An icon from 1 to 63 replaces the surname's first character with the name of that country.
    if (row.leaderNameIcon >= 1 && row.leaderNameIcon <= 63) {
        char country[128] = {};
        title = getCountryNameText(row.leaderNameIcon, country, sizeof country);
    }
    flag->setFlag(row.campColour, title);
}

std::string leaderName(const TSaveSummary& row)
{
    // Version 10 uses the stored names even when the surname is empty. For the other versions an
    // empty surname means that the text ids hold the name.
    if (row.version == 10 || !row.leaderSurname.empty())
        return joinPersonName(row.leaderSurname, row.leaderName);
    return joinPersonName(rowText(row.leaderSurnameId), rowText(row.leaderNameId));
}

std::string damagedText(const TSaveSummary& row)
{
    std::string shown = rowText(kDamagedSaveText);
    // The placeholder is replaced by hand, so a percent sign in the file name is never read as a
    // format. Without a placeholder the text is shown as it is, without the file name.
    if (const std::size_t at = shown.find("%s"); at != std::string::npos)
        shown.replace(at, 2, row.fileName);
    return shown;
}

std::string dateAndCapital(const TSaveSummary& row)
{
    const std::string city = row.cityName.empty() ? rowText(row.cityNameId) : row.cityName;
    return textWith(kYearFormat, row.year) + textWith(kMonthFormat, row.month) + "       " + rowText(kCapitalText) + ": " +
           city;
}

// The time runs from seconds at index 0 to years since 2000 at index 5: {5, 4, 3, 2, 1, 24} reads
// "2024-01-02   03:04:05".
std::string saveTimeText(const TSaveSummary& row)
{
    char shown[64];
    std::snprintf(shown, sizeof shown, "%d-%02d-%02d   %02d:%02d:%02d", row.time[5] + 2000, row.time[4], row.time[3],
                  row.time[2], row.time[1], row.time[0]);
    return shown;
}

std::string startAndStage(const TSaveSummary& row)
{
    std::string stage = row.stageTitle;
    // Stages outside the writable folder take their title from the story list, in the current
    // language. The title in the save remains when the list doesn't know the stage.
    if (row.stageLocation != kStageInWritableFolder)
        if (const CStory* story = CStoryManager::getInstance()->findStory(row.stageName))
            stage = rowText(story->name);
    return textWith(kYearFormat, row.startYear) + "    " + stage;
}

// Only a save's text goes through the markup. Otherwise the plain placeholder is set, or the old
// content is cleared when emptyText is null, so a reused row keeps nothing from its last save.
void fillRichText(Node* cell, bool hasSave, const std::string& shown, const char* emptyText)
{
    auto* rich = dynamic_cast<MyRichText*>(cell->getChildByTag(0));
    if (rich == nullptr)
        return;
    if (hasSave)
        rich->setMarkup(codeMarkup(shown).c_str());
    else if (emptyText)
        rich->setText(emptyText);
    else
        rich->clear();
}

void setText(Node* cell, const std::string& shown)
{
    if (auto* label = dynamic_cast<ui::Text*>(cell))
        label->setString(shown);
}

} // namespace

// Replaces the first "%d" only and doesn't run the text through printf: other forms such as "%02d"
// stay as they are, and a text without the placeholder comes back unchanged.
std::string CArchiveFileUI::textWithNumber(int id, int value)
{
    std::string out = rowText(id);
    const std::size_t at = out.find("%d");
    if (at != std::string::npos)
        out.replace(at, 2, std::to_string(value));
    return out;
}

void CArchiveFileUI::onRowCreated(Node* row)
{
    if (row == nullptr || m_template == nullptr)
        return;
    for (Node* child : m_template->getChildren()) {
        auto* widget = dynamic_cast<ui::Widget*>(child);
        // Only widgets can be cloned this way; other template children are left out of the row.
        if (widget == nullptr)
            continue;
        ui::Widget* copy = widget->clone();
        // fillRow switches on this tag, so a copy with another tag would never get its content.
        copy->setTag(child->getTag());
        if (auto* button = dynamic_cast<ui::Button*>(copy))
            button->addClickEventListener([this](Ref* sender) { onDeleteButton(sender); });
        row->addChild(copy);
    }
}

// Can be called again for a row that already shows something: each call sets the visibility of
// every cell anew.
void CArchiveFileUI::fillRow(int index, Node* node) const
{
    if (node == nullptr || index < 0 || index >= kSaveListRows)
        return;
    const TSaveSummary& row = m_rows[static_cast<std::size_t>(index)];
    // False for an empty slot and for a damaged file alike; row.damaged tells them apart where it
    // matters.
    const bool hasSave = !row.fileName.empty() && !row.damaged;
    for (Node* cell : node->getChildren()) {
        // The default for all cells, set before the switch so that single cases can override it.
        cell->setVisible(hasSave);
        switch (cell->getTag()) {
        case 0:
            fillSlotLabel(index, row, cell);
            break;
        case 1:
            fillPortrait(row, hasSave, cell);
            break;
        case 2:
            fillFlag(row, hasSave, cell);
            break;
        case 3:
            // A damaged file is named where the leader's name stands, so the player knows which file it is.
            cell->setVisible(hasSave || row.damaged);
            setText(cell, hasSave ? leaderName(row) : row.damaged ? damagedText(row) : "---");
            break;
        case 5:
            fillRichText(cell, hasSave, hasSave ? dateAndCapital(row) : "", "------------");
            break;
        case 7:
            fillRichText(cell, hasSave, hasSave ? saveTimeText(row) : "", nullptr);
            break;
        case 9:
            // Shown on the first row alone, although the first two rows are both automatic slots.
            cell->setVisible(hasSave && index == 0);
            setText(cell, rowText(kAutoSaveLabelText));
            break;
        case 10:
            cell->setVisible(hasSave && row.slotIndex == m_newestSlot);
            break;
        case 110:
            // The mark depends on bit 0 of the content flags stored with the save, not on what is
            // active now.
            cell->setVisible(hasSave && CCampManager::testDlcBit(row.dlcInfo, kContentBit));
            break;
        case 172:
            cell->setVisible(hasSave && row.achievementsOff == 1);
            break;
        case 714:
            setText(cell, hasSave ? startAndStage(row) : " ");
            break;
        default:
            break;
        }
    }
}
