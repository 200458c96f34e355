/*
 * Shows one army type in detail beside a browse list of types. initScreen loads the layout, has
 * findNodes look up and check the widgets, and then builds the star pictures once. showArmyType
 * fills the browse list and calls showDetails, which also runs when a type is picked there; it
 * rewrites the same widgets for each type and calls fillStars, fillTechnologies and
 * placeRichTexts. Later methods use the nodes without testing them, so they depend on findNodes
 * having passed.
 */
#include "gui/military/CArmyDetailinfoUI.h"

#include "2d/CCLabel.h"
#include "gui/framework/CPublicLayer.h"
#include "common/ElementColumns.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CArmyType.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/TechnologyTable.h"

#include <cstdio>
#include <new>

using namespace cocos2d;

namespace {

CArmyDetailinfoUI* s_armyDetailinfoUI = nullptr;

// Tags are unique only under their own parent, so numbers recur: 4 is the close button under the
// panel and the class text under the header, and 1 is the header under the panel and the star
// captions under the details.
constexpr int kTypeListHolderTag = 1006;
constexpr int kSummaryTag = 1;
constexpr int kTypeDetailsTag = 2;
constexpr int kOkButtonTag = 3;
constexpr int kCloseButtonTag = 4;
constexpr int kPictureTag = 2;
constexpr int kNameHolderTag = 60;
constexpr int kClassTag = 4;
constexpr int kSupplyTag = 5;
constexpr int kClassIconTag = 8;
constexpr int kDescriptionTag = 9;
constexpr int kStarCaptionsTag = 1;
constexpr int kTechnologyRowTag = 8;
constexpr int kRequirementRowTag = 9;
constexpr int kNoteTag = 10;
constexpr int kSpecialSkillTag = 11;
// Hosts and captions run in step from their first tags: rich text 1 has its host at 13 and its
// caption at 16. Adding a fourth would make the host tags run into the caption tags.
constexpr int kFirstRichHostTag = 12;
constexpr int kFirstRichCaptionTag = 15;
constexpr int kDescriptionLabelTag = 99;
constexpr int kDescriptionFontSize = 24;
constexpr int kRichFontSize = 24;
constexpr float kPanelMinimum = 90.f;
constexpr float kPanelMargin = 8.f;
constexpr float kPanelGap = 4.f;
constexpr float kCaptionGap = 10.f;
constexpr const char* kFullStar = "elements/a1/public_24.png";
constexpr const char* kEmptyStar = "elements/a1/public_24_1.png";
// The star rows' captions, top to bottom. TEXTID(783) TEXTID(785) TEXTID(784) TEXTID(786) TEXTID(6636)
// TEXTID(6637) TEXTID(6638) TEXTID(505) TEXTID(506)
constexpr int kStarCaptionTexts[CArmyDetailinfoUI::kStarRows] = {783, 785, 784, 786, 6636, 6637, 6638, 505, 506};
constexpr const char* kRichMarkup = "<codelist><code ts=\"6\">%s</code></codelist>";

const char* languageText(int id)
{
    // Id 0 stands for no text and never reaches the language table.
    return id == 0 ? "" : CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

std::string typeCell(CArmyType* type, int column)
{
    // The words may lie in this local buffer, so they are returned as a string copy; null becomes
    // an empty string.
    char buffer[256] = "";
    const char* words = getArmyTypeCellText(type, column, buffer, sizeof buffer);
    return words ? words : "";
}

std::string captionedCell(CArmyType* type, int column)
{
    char caption[128] = "";
    const char* words = getColumnCaption(column, caption, sizeof caption);
    return pagetext::formatPlain("%s: %s", words ? words : "", typeCell(type, column));
}

// The technology columns of a type name a technology only from 1 to the table's last id.
bool namesTechnology(int id)
{
    return id >= 1 && id <= CTechnologyTable::kMaxId;
}

std::string technologyNameOf(int id)
{
    // An id within the range can still be missing from the table and then shows dashes.
    const TTechnology* technology = CTechnologyTable::getInstance()->find(id);
    return technology ? languageText(technology->Name) : "---";
}

Node* childAt(Node* parent, int tag)
{
    // Passing null through lets nested lookups run to the end and be tested once.
    return parent ? parent->getChildByTag(tag) : nullptr;
}

} // namespace

CArmyDetailinfoUI* CArmyDetailinfoUI::getInstance()
{
    return screenSingleton(
        s_armyDetailinfoUI, [] { return new (std::nothrow) CArmyDetailinfoUI(); },
        [](CArmyDetailinfoUI* screen) { return screen->initScreen(); });
}

void CArmyDetailinfoUI::destroyInstance()
{
    dropScreenSingleton(s_armyDetailinfoUI);
}

float CArmyDetailinfoUI::starOffset(int language)
{
    // Where the first star begins, measured from the left edge of its caption; language 0 gets 40
    // more than the others.
    return language == 0 ? 160.f : 120.f;
}

bool CArmyDetailinfoUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    m_backdrop = childAt(root, kBackdropTag);
    m_panel = childAt(root, kPanelTag);
    // Also catches a layout that did not load, since childAt gives null for a null root.
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    m_browse = CGameListVertical5::createBrowseList(m_panel->getChildByTag(kTypeListHolderTag), this,
                                                   [this](void* element) { showDetails(static_cast<CArmyType*>(element)); });
    if (m_browse == nullptr)
        return false;
    m_browse->labelFiller = [](void* element, Label* label) {
        if (label && element)
            label->setString(static_cast<CArmyType*>(element)->getName());
    };
    // Must come before buildStarRows, which uses every star caption without a test.
    if (!findNodes())
        return false;
    buildStarRows();
    for (int tag : {kOkButtonTag, kCloseButtonTag}) {
        auto* button = dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag));
        if (button == nullptr)
            return false;
        // The tag is captured by value because the loop variable ends with each pass; OK closes
        // with sound 0, the close button with sound 1.
        button->addClickEventListener([this, tag](Ref*) { close(tag == kOkButtonTag ? 0 : 1); });
    }
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    // Joined to the public layer last, so a failed set-up above never leaves a half-built screen
    // attached.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

bool CArmyDetailinfoUI::findNodes()
{
    Node* header = m_panel->getChildByTag(kSummaryTag);
    m_details = m_panel->getChildByTag(kTypeDetailsTag);
    m_picture = frameChild<ui::ImageView>(header, kPictureTag);
    m_name = frameChild<ui::Text>(childAt(header, kNameHolderTag), 0);
    m_class = frameChild<ui::Text>(header, kClassTag);
    m_supply = frameChild<ui::Text>(header, kSupplyTag);
    m_classIcon = frameChild<ui::ImageView>(header, kClassIconTag);
    auto* placeholder = frameChild<ui::Text>(header, kDescriptionTag);
    if (m_details == nullptr || m_picture == nullptr || m_name == nullptr || m_class == nullptr ||
        m_supply == nullptr || m_classIcon == nullptr || placeholder == nullptr)
        return false;
    // All captions are checked here because buildStarRows writes to them directly.
    for (int row = 0; row < kStarRows; ++row)
        if (starCaption(row) == nullptr)
            return false;
    if (technologyText(0) == nullptr || technologyText(1) == nullptr || requirementText() == nullptr ||
        noteText() == nullptr || specialSkillText() == nullptr)
        return false;
    // The layout's text serves as a placeholder: it is emptied, and the label made below takes
    // over its width and position.
    placeholder->setString("");
    m_description = createGameLabel(static_cast<int>(placeholder->getContentSize().width), kDescriptionFontSize);
    if (m_description == nullptr)
        return false;
    applyTextStyle(m_description, 4);
    m_description->setTag(kDescriptionLabelTag);
    m_description->setPosition(placeholder->getPosition());
    header->addChild(m_description);
    for (int n = 0; n < kRichTexts; ++n) {
        m_rich[static_cast<std::size_t>(n)] = addPageRichText(m_details->getChildByTag(kFirstRichHostTag + n), 0, 1,
                                                              kRichFontSize, Color4B(243, 225, 182, 255), Vec2(0, 0));
        // The caption is checked along with the rich text because placeRichTexts measures it
        // without a test.
        if (m_rich[static_cast<std::size_t>(n)] == nullptr ||
            m_details->getChildByTag(kFirstRichCaptionTag + n) == nullptr)
            return false;
    }
    return true;
}

void CArmyDetailinfoUI::buildStarRows()
{
    const float offset = starOffset(languageId());
    for (int row = 0; row < kStarRows; ++row) {
        ui::Text* caption = starCaption(row);
        caption->setString(languageText(kStarCaptionTexts[row]));
        // Measured after the caption's text is set, since the text decides the height.
        const float middle = caption->getContentSize().height * 0.5f;
        for (int j = 0; j < kStarsPerRow; ++j) {
            auto* image = ui::ImageView::create(kEmptyStar, ui::Widget::TextureResType::PLIST);
            // A star that could not be made is left out; star() then returns null for it, and
            // fillStars and fullStars pass over it.
            if (image == nullptr)
                continue;
            image->setTag(j);
            image->setAnchorPoint(Vec2(0, 0.5f));
            // The anchor is the left edge at half height, so x is where the star starts, with one
            // unit between stars. A picture 30 wide and an offset of 120 give 120, 151 and 182.
            image->setPosition(Vec2((image->getContentSize().width + 1) * static_cast<float>(j) + offset, middle));
            caption->addChild(image);
        }
    }
}

ui::Text* CArmyDetailinfoUI::starCaption(int row) const
{
    return frameChild<ui::Text>(childAt(m_details, kStarCaptionsTag), row);
}

ui::ImageView* CArmyDetailinfoUI::star(int row, int j) const
{
    return frameChild<ui::ImageView>(starCaption(row), j);
}

int CArmyDetailinfoUI::fullStars(int row) const
{
    int full = 0;
    // Counts by the picture each star currently shows, so it relies on fillStars loading exactly
    // the kFullStar name.
    for (int j = 0; j < kStarsPerRow; ++j)
        if (ui::ImageView* image = star(row, j); image && image->getTextureFile() == kFullStar)
            ++full;
    return full;
}

ui::Text* CArmyDetailinfoUI::technologyText(int n) const
{
    // Goes three levels down: the technology row, its panel n, and the text with tag 0 inside that
    // panel.
    return frameChild<ui::Text>(childAt(childAt(m_details, kTechnologyRowTag), n), 0);
}

ui::Text* CArmyDetailinfoUI::requirementText() const
{
    return frameChild<ui::Text>(childAt(m_details, kRequirementRowTag), 0);
}

ui::Text* CArmyDetailinfoUI::noteText() const
{
    return frameChild<ui::Text>(m_details, kNoteTag);
}

ui::Text* CArmyDetailinfoUI::specialSkillText() const
{
    return frameChild<ui::Text>(m_details, kSpecialSkillTag);
}

std::string CArmyDetailinfoUI::richWords(int n) const
{
    return richTextWords(m_rich[static_cast<std::size_t>(n)]);
}

void CArmyDetailinfoUI::showArmyType(const std::vector<CArmyType*>& types, CArmyType* type)
{
    m_browse->showBrowse(std::vector<void*>(types.begin(), types.end()), type);
    // Called directly, so the details are filled whether or not the browse list reports its
    // starting choice.
    showDetails(type);
    // The screen object is reused, so it is put back into the layer if it has been taken out since
    // the last showing.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CArmyDetailinfoUI::showDetails(CArmyType* type)
{
    m_type = type;
    // A null type is remembered in m_type, but the widgets keep the words of the type shown
    // before.
    if (type == nullptr)
        return;
    char path[64] = "";
    // The picture is named by the type's number: Type 7 loads res/armyicon/7.jpg.
    std::snprintf(path, sizeof path, "res/armyicon/%d.jpg", type->Type);
    m_picture->loadTexture(path);
    setPageText(m_name, type->getName());
    setPageText(m_class, captionedCell(type, 482));
    setPageText(m_supply, captionedCell(type, 506));
    m_description->setString(typeCell(type, 495));
    char icon[128] = "";
    // Without a frame name the icon keeps its earlier picture.
    if (const char* frame = type->getClassIconPath(icon, sizeof icon); frame && *frame)
        m_classIcon->loadTexture(frame, ui::Widget::TextureResType::PLIST);
    fillStars(*type);
    fillTechnologies(*type);
    Node* requirementRow = m_details->getChildByTag(kRequirementRowTag);
    // A caption with nothing after it reads as a text gone missing: no requirement shows the dash.
    setPageText(requirementText(), type->MustCityDesc != 0 ? languageText(type->MustCityDesc) : "---");
    // The text is a child of the row, so the row's own width is where the caption ends and the gap
    // begins.
    requirementText()->setPositionX(requirementRow->getContentSize().width + kCaptionGap);
    setPageText(noteText(),
                type->textKey3.empty() ? "" : CLanguageManager::getInstance()->getTextForKey(type->textKey3.c_str()));
    // Written even when empty, because the words of the type shown before would otherwise remain.
    setPageText(specialSkillText(), type->SpecialSkill != 0 ? languageText(type->SpecialSkill) : "");
    // The order must match the host and caption tags, as the index picks the widget.
    const int richIds[kRichTexts] = {type->AttributeNameID, type->CounterNameID, type->R_CounterNameID};
    for (int n = 0; n < kRichTexts; ++n)
        setPageMarkup(m_rich[static_cast<std::size_t>(n)],
                      pagetext::formatMarkup(kRichMarkup, languageText(richIds[n])));
    placeRichTexts();
}

void CArmyDetailinfoUI::fillStars(const CArmyType& type)
{
    for (int row = 0; row < kStarRows; ++row)
        for (int j = 0; j < kStarsPerRow; ++j)
            if (ui::ImageView* image = star(row, j))
                image->loadTexture(j < type.ArmyStar[row] ? kFullStar : kEmptyStar, ui::Widget::TextureResType::PLIST);
}

void CArmyDetailinfoUI::fillTechnologies(const CArmyType& type)
{
    Node* row = m_details->getChildByTag(kTechnologyRowTag);
    Node* panels[2] = {row->getChildByTag(0), row->getChildByTag(1)};
    ui::Text* texts[2] = {technologyText(0), technologyText(1)};
    // Both start as dashes, which clears the names of the type shown before and covers the cases
    // below that set one text or none.
    texts[0]->setString("---");
    texts[1]->setString("---");
    const bool first = namesTechnology(type.MustTech1);
    const bool second = namesTechnology(type.MustTech2);
    if (first) {
        texts[0]->setString(technologyNameOf(type.MustTech1));
        if (second) {
            texts[1]->setString(technologyNameOf(type.MustTech2));
            fitPanelToChild(panels[1], kPanelMinimum, kPanelMargin);
        }
    } else if (second) {
        // A lone second technology moves into the first panel: MustTech1 0 and MustTech2 5 show
        // the name of 5 first and dashes second.
        texts[0]->setString(technologyNameOf(type.MustTech2));
    }
    // Fitted before the placing below, because the second panel starts from the first one's right
    // edge. If that edge is at 190, the second goes to 194.
    fitPanelToChild(panels[0], kPanelMinimum, kPanelMargin);
    // The panels are the row's children: its own width is where its caption ends.
    panels[0]->setPositionX(row->getContentSize().width);
    panels[1]->setPositionX(panels[0]->getBoundingBox().getMaxX() + kPanelGap);
}

void CArmyDetailinfoUI::placeRichTexts()
{
    for (int n = 0; n < kRichTexts; ++n) {
        Node* caption = m_details->getChildByTag(kFirstRichCaptionTag + n);
        Node* host = m_details->getChildByTag(kFirstRichHostTag + n);
        // Each host follows its own caption, whose width depends on the language: a caption at 20
        // that is 80 wide puts the host at 110.
        host->setPositionX(caption->getPositionX() + caption->getContentSize().width + kCaptionGap);
    }
}

void CArmyDetailinfoUI::close(int sound)
{
    SoundManager::getInstance()->playUISound(sound);
    // Emptied on closing, so the hidden list does not hold on to the caller's type pointers;
    // showArmyType fills it again.
    m_browse->clearItems();
    m_browse->setVisible(false);
    closeScreen(this);
}

void CArmyDetailinfoUI::onMouseRightUp(EventMouse*, int)
{
    // A right click anywhere counts as the close button and plays the same sound.
    close(1);
}
