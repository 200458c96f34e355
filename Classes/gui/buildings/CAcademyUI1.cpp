/*
 * Lets the player teach one skill or ability per confirm to his camp's children aged 5 to 15,
 * while strengthening chances remain, and change a child's given name. fillStudentList builds the
 * pupil list, a click in it sets m_student, and a checked box in either view sets m_choice. On
 * confirm, strengthen sends the lesson as an order and redraws from the general's new values.
 * m_choice points at the box itself, so the lesson is read from its place in the widget tree.
 * refreshChoices has to run before updateConfirmButton, which reads the box's selected state.
 */
#include "gui/buildings/CAcademyUI1.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "common/Delegate.h"
#include "common/InputDialogs.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "game/orders/Officers.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/widgets/AbilityGrade.h"
#include "gui/buildings/AcademyLessons.h"
#include "gui/elements/CGameElementList.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/dialogs/CInputTextUI.h"
#include "gui/elements/ElementColumnRanges.h"
#include "gui/widgets/GeneralSixMap.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/MyRichText.h"
#include "gui/pages/PageColumns.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageTalk.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "platform/InputBoxInfo.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILoadingBar.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

constexpr int kListHolderTag = 0;
constexpr int kStudentPanelTag = 2;
constexpr int kSkillGroupTag = 10;
constexpr int kAbilityViewTag = 11;
constexpr float kPupilListWidth = 440.f;
constexpr int kFirstSkillTag = 100;
// An ability row has the check box (100) and the caption (0) as children; the caption holds the
// progress bar (0) and the grade frame (1), and the frame holds its text (0) and the maximum mark
// (1). Tags repeat between levels, so a lookup has to go through the right parent.
constexpr int kRowBoxTag = 100;
constexpr int kRowCaptionTag = 0;
constexpr int kGradeFrameTag = 1;
constexpr int kProgressTag = 0;
constexpr int kMaxMarkTag = 1;
constexpr int kRowGap = 5;
constexpr int kSkillLesson = 200;
constexpr int kTypeColumn = 153;
constexpr int kRankColumn = 154;
constexpr const char* kMaxMarkPicture = "elements/a1/new_public_49.png";
// Text ids by ability index, 30 in all. The order has to follow the ability numbers, as row i
// takes entry i for its caption and getAbility(i) for its value.
constexpr int kAbilityCaptions[CAcademyUI1::kAbilities] = {
    6154, 6351, 6352, 6353, 6354, 6355, 6356, 6357, 6358, 6359, 6360, 6361, 6362, 6363, 6027,
    6364, 6366, 6367, 6368, 6369, 6370, 6371, 6372, 6373, 6374, 6375, 6376, 6377, 6378, 6379};

CAcademyUI1* s_academyUI1 = nullptr;

// Gives null for a null parent, a missing tag or a child of another type, so lookups can be nested
// and tested once at the end.
template <class T> T* childOf(Node* parent, int tag)
{
    return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

} // namespace

CAcademyUI1* CAcademyUI1::getInstance()
{
    return screenSingleton(
        s_academyUI1, [] { return new (std::nothrow) CAcademyUI1(); },
        [](CAcademyUI1* page) { return page->initPage(); });
}

void CAcademyUI1::registerPage()
{
    registerTabPage<CAcademyUI1>(true);
}

void CAcademyUI1::unregisterPage()
{
    registerTabPage<CAcademyUI1>(false);
}

void CAcademyUI1::destroyInstance()
{
    dropScreenSingleton(s_academyUI1);
}

CCamp* CAcademyUI1::playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// strname is a language key, not the name itself; a null general or a key without text gives an
// empty string.
std::string CAcademyUI1::givenNameOf(const CGeneral* general)
{
    const char* words = general ? CLanguageManager::getInstance()->getTextForKey(general->strname.c_str()) : nullptr;
    return words ? words : "";
}

bool CAcademyUI1::initPage()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, kScreenFile);
    // findWidgets has to succeed first: the skill boxes below are looked up in the group it finds,
    // and the ability rows in its scroll view.
    if (m_root == nullptr || !findWidgets())
        return false;
    buildList();
    for (int s = 0; s < kSkills; ++s) {
        ui::CheckBox* box = childOf<ui::CheckBox>(m_skillGroup, kFirstSkillTag + s);
        if (box == nullptr)
            return false;
        m_skillBoxes[static_cast<std::size_t>(s)] = box;
        box->addEventListener([this, box](Ref*, ui::CheckBox::EventType event) {
            onChoiceEvent(box, event == ui::CheckBox::EventType::SELECTED);
        });
        applyTextStyle(box->getChildByTag(0), 5);
    }
    buildAbilityRows();
    // buildAbilityRows and buildList return nothing, so their success is read from the last row
    // and the list pointer.
    return abilityRow(kAbilities - 1) != nullptr && m_list != nullptr;
}

bool CAcademyUI1::findWidgets()
{
    m_panel = m_root->getChildByTag(kStudentPanelTag);
    m_skillGroup = m_panel ? m_panel->getChildByTag(kSkillGroupTag) : nullptr;
    m_abilityView = childOf<ui::ScrollView>(m_panel, kAbilityViewTag);
    m_toggle = childOf<ui::Button>(m_panel, 1);
    m_rename = childOf<ui::Button>(m_panel, 89);
    m_chancesCaption = childOf<ui::Text>(m_panel, 4);
    m_chances = childOf<ui::Text>(m_panel, 1038);
    m_name = childOf<ui::Text>(m_panel, 101);
    m_type = childOf<ui::Text>(m_panel, 102);
    m_captionA = childOf<ui::Text>(m_panel ? m_panel->getChildByTag(2) : nullptr, 0);
    m_captionB = childOf<ui::Text>(m_panel, 3);
    Node* portrait = m_panel ? m_panel->getChildByTag(100) : nullptr;
    m_chart = m_panel ? loadGeneralSixMap(m_panel->getChildByTag(2000)) : nullptr;
    m_head = portrait ? CGeneralHead::createHead(5) : nullptr;
    if (m_skillGroup == nullptr || m_abilityView == nullptr || m_toggle == nullptr || m_rename == nullptr ||
        m_head == nullptr || m_chart == nullptr)
        return false;
    m_abilityView->setBounceEnabled(true);
    // The head stands inside its holder's square, not centred on its corner over the chances line below.
    m_head->setPosition(Vec2(portrait->getContentSize().width / 2, portrait->getContentSize().height / 2));
    portrait->addChild(m_head);
    m_toggle->addClickEventListener([this](Ref*) { onToggleViewClicked(); });
    m_rename->addClickEventListener([this](Ref*) { onRenameClicked(); });
    applyButtonStyle(m_rename, 262);
    return true;
}

void CAcademyUI1::buildList()
{
    // The list fills its holder on the frame's left side, beside the pupil's portrait and chart rather than
    // under them. Its rows are laid out for a page list's width: in the narrower column the list is drawn
    // smaller so that whole rows show, not their left part, with its filter and table buttons at the
    // column's top right.
    const Rect rect = getPageListRect(0);
    // The list is created larger by the inverse of the scale it is drawn at. With a page list 880
    // wide and a height of 600 the scale is 440 / 880 = 0.5: the list is made 1200 high and shows
    // as 440 by 600.
    const float scale = kPupilListWidth / rect.size.width;
    const float height = rect.size.height - 5.f;
    m_list = CGeneralListVertical::create(0, static_cast<int>(rect.origin.y), static_cast<int>(rect.size.width),
                                          static_cast<int>(height / scale), this,
                                          m_root->getChildByTag(kListHolderTag));
    if (m_list == nullptr)
        return;
    m_list->setScale(scale);
    const Vec2 shift(kPupilListWidth - rect.size.width, height - height / scale);
    for (Node* button : {static_cast<Node*>(m_list->getExpandButton()), static_cast<Node*>(m_list->getFilterButton())})
        if (button != nullptr)
            button->setPosition(button->getPosition() + shift);
    m_list->resetFilters();
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { onListChanged(); }));
    m_list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>(
        [this](void* general) { onStudentSelected(static_cast<CGeneral*>(general)); }));
    m_list->setTag(999);
    m_list->setFilterBarMode(1);
    m_list->tableLayoutKind = 1017;
    m_list->openDetailsOnPortraitClick = false;
    m_root->getChildByTag(kListHolderTag)->addChild(m_list);
}

ui::Widget* CAcademyUI1::abilityRow(int ability) const
{
    return m_abilityView ? childOf<ui::Widget>(m_abilityView->getInnerContainer(), ability) : nullptr;
}

ui::CheckBox* CAcademyUI1::abilityBox(int ability) const
{
    return childOf<ui::CheckBox>(abilityRow(ability), kRowBoxTag);
}

ui::LoadingBar* CAcademyUI1::abilityBar(int ability) const
{
    return childOf<ui::LoadingBar>(childOf<Node>(abilityRow(ability), kRowCaptionTag), kProgressTag);
}

Node* CAcademyUI1::maxMark(int ability) const
{
    Node* caption = childOf<Node>(abilityRow(ability), kRowCaptionTag);
    return childOf<Node>(childOf<Node>(caption, kGradeFrameTag), kMaxMarkTag);
}

void CAcademyUI1::buildAbilityRows()
{
    ui::Widget* first = abilityRow(0);
    Node* frame = childOf<Node>(childOf<Node>(first, kRowCaptionTag), kGradeFrameTag);
    if (first == nullptr || frame == nullptr)
        return;
    ui::ImageView* mark = ui::ImageView::create(kMaxMarkPicture, ui::Widget::TextureResType::PLIST);
    mark->setTag(kMaxMarkTag);
    mark->setLocalZOrder(1);
    mark->setPosition(Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    mark->setTouchEnabled(false);
    // The mark has to be on the first row before that row is cloned, so that each copy brings a
    // mark of its own.
    frame->addChild(mark);
    // Rows go down by one step each. With a row 45 high the step is 45 + 5 = 50, and row 3 sits
    // 150 below the first.
    const float step = first->getContentSize().height + kRowGap;
    for (int i = 1; i < kAbilities; ++i) {
        ui::Widget* row = first->clone();
        row->setTag(i);
        row->setPosition(Vec2(first->getPositionX(), first->getPositionY() - step * static_cast<float>(i)));
        m_abilityView->getInnerContainer()->addChild(row);
    }
    ui::Layout* inner = m_abilityView->getInnerContainer();
    // Thirty rows at a step of 50 need 1500. A container 400 high then grows by 1100, and since
    // positions count from the bottom, each row is lifted by the same 1100 to stay at the top. If
    // the rows fit already, the lift is 0.
    const float height = std::max(inner->getContentSize().height, step * kAbilities);
    const float lift = height - inner->getContentSize().height;
    m_abilityView->setInnerContainerSize(Size(inner->getContentSize().width, height));
    for (int i = 0; i < kAbilities; ++i) {
        ui::Widget* row = abilityRow(i);
        row->setPositionY(row->getPositionY() + lift);
        // Listeners are set after the cloning, as each one captures its own row's box.
        ui::CheckBox* box = abilityBox(i);
        if (box)
            box->addEventListener([this, box](Ref*, ui::CheckBox::EventType event) {
                onChoiceEvent(box, event == ui::CheckBox::EventType::SELECTED);
            });
        setPageText(childOf<ui::Text>(row, kRowCaptionTag), pagetext::text(kAbilityCaptions[i]));
    }
    m_abilityView->setClippingEnabled(true);
}

void CAcademyUI1::showPage(int)
{
    m_list->resetFilters();
    m_list->resetSortOptions();
    // The old choice goes first, because clearStudent and fillStudentList both refresh the boxes
    // from m_choice.
    m_choice = nullptr;
    clearStudent();
    m_view = 1;
    fillStudentList();
    setFrameButton(0, 0);
    raisePage(this);
    setVisible(true);
}

void CAcademyUI1::clearStudent()
{
    m_student = nullptr;
    m_list->clearItems();
    setPageText(m_captionA, "---");
    setPageText(m_captionB, "---");
    refreshStrengthenCount();
    refreshChoices();
}

void CAcademyUI1::fillStudentList()
{
    const int filter = m_list->getFilterIndex();
    const auto type = static_cast<int>(m_list->getFilterValue());
    const int year = campaignInPlay().year;
    CCamp* camp = playerCamp();
    std::vector<void*> students;
    for (CGeneral* general : CGeneralManager::getInstance()->getSlots()) {
        // Age is campaign year minus birth year: in year 200 a child born in 195 is 5 and one born
        // in 185 is 15, and both can be listed; one born in 184 is 16 and left out. Without a
        // player camp nobody is listed.
        const int age = general ? year - general->getBirthYear() : -1;
        if (general == nullptr || age < 5 || age > 15 || general->getCamp() != camp || camp == nullptr ||
            general->getCity() == nullptr || general->getPersonalState() > 1)
            continue;
        // Filter index 0 means no filter; otherwise the option's value is an officialtype, as
        // given to addFilterOption below.
        if (filter != 0 && general->officialtype != type)
            continue;
        students.push_back(general);
        m_list->addFilterOption(pagetext::cellText(general, kTypeColumn), static_cast<std::uint64_t>(general->officialtype));
    }
    m_list->rowTextProvider = [this](void* general, int line, std::vector<RichTextSegment>& out) {
        writeRowText(general, line, out);
    };
    m_list->setShowItemIcons(false);
    CGameElementList::sortElements(students, kRankColumn, false);
    CGameListVertical2::fillGameList(m_list, &students, 1, nullptr, nullptr, false);
    // Refilling drops the selected pupil, who may no longer be in the list. m_choice may survive,
    // but its box is unchecked, so the confirm button stays off until a pupil is picked again.
    m_student = nullptr;
    refreshChoices();
    updateConfirmButton();
    refreshStudentPanel();
}

void CAcademyUI1::writeRowText(void* general, int line, std::vector<RichTextSegment>& out) const
{
    using pagetext::cellText;
    using pagetext::columnCaption;
    std::string markup;
    if (line == 0)
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s    </code></codelist>",
                                        columnCaption(kTypeColumn), cellText(general, kTypeColumn));
    else if (line == 1)
        markup = pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s  </code><code "
                                        "ts=\"1\">%s </code><code ts=\"2\">%s</code></codelist>",
                                        columnCaption(5), cellText(general, 5), columnCaption(20), cellText(general, 20));
    else
        return;
    out.push_back(RichTextSegment{markup, 0, true});
}

// The lesson chosen for the previous pupil carries over: while chances remain, refreshChoices
// checks the same box again unless this pupil is already at the limit there.
void CAcademyUI1::onStudentSelected(CGeneral* general)
{
    m_student = general;
    refreshChoices();
    updateConfirmButton();
    refreshStudentPanel();
}

void CAcademyUI1::onListChanged()
{
    fillStudentList();
}

// The button needs a checked choice and a remaining chance. isSelected is tested besides the
// pointer because m_choice can outlive its check mark, for instance when the new pupil has that
// skill at its limit.
void CAcademyUI1::updateConfirmButton()
{
    const CCamp* camp = playerCamp();
    setFrameButton(0, m_choice && m_choice->isSelected() && camp && camp->getStrengthenSize() > 0 ? 1 : 0);
}

void CAcademyUI1::refreshStudentPanel()
{
    drawGeneralSixMap(m_chart, m_student, true, false);
    m_head->setGeneral(m_student, 0);
    refreshStudentName();
    setPageText(m_type, "---");
    m_skillGroup->setVisible(false);
    m_abilityView->setVisible(false);
    // Before a pupil is chosen his name, type and the two view captions have nothing to say: a row of bare
    // "---" with no label beside them would only puzzle the player.
    for (Node* value : {static_cast<Node*>(m_name), static_cast<Node*>(m_type), static_cast<Node*>(m_captionA),
                        static_cast<Node*>(m_captionB), static_cast<Node*>(m_toggle)})
        if (value != nullptr)
            value->setVisible(m_student != nullptr);
    if (m_student == nullptr)
        return;
    (m_view == 1 ? static_cast<Node*>(m_abilityView) : m_skillGroup)->setVisible(true);
    setView(m_view);
    m_panel->setVisible(true);
    setPageText(m_type, pagetext::cellText(m_student, kTypeColumn));
}

void CAcademyUI1::refreshStudentName()
{
    if (m_student == nullptr) {
        setPageText(m_name, "---");
        m_rename->setVisible(false);
        return;
    }
    setPageText(m_name, pagetext::fullName(m_student));
    m_rename->setVisible(true);
    // The width is read after the new text is set, so the button follows right behind the name
    // with a gap of 5.
    m_rename->setPositionX(m_name->getPositionX() + m_name->getContentSize().width + 5);
}

void CAcademyUI1::refreshStrengthenCount()
{
    const CCamp* camp = playerCamp();
    setPageText(m_chancesCaption, pagetext::text(9069));
    setPageText(m_chances, pagetext::formatPlain("%d", camp ? camp->getStrengthenSize() : 0));
}

// View 1 shows the abilities, any other value the skills, and the two captions swap their texts
// along with it. Without a pupil nothing changes, not even m_view.
void CAcademyUI1::setView(int view)
{
    if (m_student == nullptr)
        return;
    m_view = view;
    m_skillGroup->setVisible(view != 1);
    m_abilityView->setVisible(view == 1);
    setPageText(m_captionA, pagetext::text(view == 1 ? 8153 : 8150));
    setPageText(m_captionB, pagetext::text(view == 1 ? 8150 : 8153));
}

void CAcademyUI1::onToggleViewClicked()
{
    SoundManager::getInstance()->playUISound(0);
    setView(m_skillGroup->isVisible() ? 1 : 0);
}

void CAcademyUI1::refreshChoices()
{
    const CCamp* camp = playerCamp();
    if (camp == nullptr || camp->getStrengthenSize() <= 0)
        m_choice = nullptr;
    for (int s = 0; s < kSkills; ++s) {
        ui::CheckBox* box = m_skillBoxes[static_cast<std::size_t>(s)];
        box->setSelected(false);
        if (m_student == nullptr)
            continue;
        // A skill closes only above kMaxSkillLevel, while an ability closes on reaching
        // kMaxAbility; strengthenSkill uses the same strict comparison for its message.
        const bool maxed = m_student->getSkillLevel(s) > academy::kMaxSkillLevel;
        box->setEnabled(!maxed);
        applyTextStyle(box->getChildByTag(0), maxed ? 5 : 4);
        box->setSelected(box == m_choice && !maxed);
    }
    // The floors are worked out once for the pupil and shared by the rows; a null pointer tells
    // refreshAbilityRow that there is no pupil.
    std::array<int, kAbilities> floors{};
    if (m_student)
        floors = academy::abilityFloors(*m_student);
    for (int i = 0; i < kAbilities; ++i)
        refreshAbilityRow(i, m_student ? &floors : nullptr);
}

void CAcademyUI1::refreshAbilityRow(int i, const std::array<int, kAbilities>* floors)
{
    ui::CheckBox* box = abilityBox(i);
    if (box == nullptr)
        return;
    box->setSelected(false);
    if (m_student == nullptr || floors == nullptr)
        return;
    const int a = m_student->getAbility(i);
    const int grade = academy::abilityGrade(a, (*floors)[static_cast<std::size_t>(i)]);
    m_grades[static_cast<std::size_t>(i)] = grade;
    auto* frame = childOf<ui::Button>(childOf<Node>(abilityRow(i), kRowCaptionTag), kGradeFrameTag);
    if (frame) {
        char buffer[128] = "";
        const std::string picture = getLevelFrameImage(grade, buffer, sizeof buffer);
        frame->loadTextures(picture, picture, picture, ui::Widget::TextureResType::PLIST);
        setPageText(childOf<ui::Text>(frame, 0), "---");
    }
    const bool maxed = a >= academy::kMaxAbility;
    if (Node* mark = maxMark(i))
        mark->setVisible(maxed);
    box->setEnabled(!maxed);
    if (!maxed) {
        box->setSelected(box == m_choice);
    } else if (box == m_choice) {
        // A lesson that brings the ability to its limit also ends the choice, so a second confirm
        // cannot teach it again.
        m_choice = nullptr;
        setFrameButton(0, 0);
    }
    if (ui::LoadingBar* bar = abilityBar(i))
        bar->setPercent(academy::abilityProgress(*m_student, i));
}

// Makes the boxes of both views act as one radio group. The check box has flipped itself before
// this runs, so clearing them all first gives a known state whichever way it went. With no chance
// left they stay clear and a refusal is spoken.
void CAcademyUI1::onChoiceEvent(ui::CheckBox* box, bool selected)
{
    if (selected)
        SoundManager::getInstance()->playUISound(0);
    for (ui::CheckBox* skill : m_skillBoxes)
        skill->setSelected(false);
    for (int i = 0; i < kAbilities; ++i)
        if (ui::CheckBox* row = abilityBox(i))
            row->setSelected(false);
    CCamp* camp = playerCamp();
    if (camp == nullptr || camp->getStrengthenSize() <= 0) {
        m_choice = nullptr;
        speakPageRefusalText(camp, 0, 358);
    } else {
        // A click on the chosen box keeps it chosen.
        box->setSelected(true);
        m_choice = box;
    }
    updateConfirmButton();
}

void CAcademyUI1::confirmPage(int)
{
    const CCamp* camp = playerCamp();
    // The conditions of updateConfirmButton are tested again because strengthen uses m_choice and
    // m_student without a check. A checked box implies a pupil, as refreshChoices leaves the boxes
    // unchecked without one.
    if (m_choice && m_choice->isSelected() && camp && camp->getStrengthenSize() > 0)
        strengthen();
    SoundManager::getInstance()->playUISound(0);
}

std::string CAcademyUI1::strengthenSkill(int skill)
{
    // The order names either a skill or an ability and sets the other to -1. A skill lesson passes
    // the fixed 200, an ability lesson the amount from teachingExperience.
    orders::teachLesson({playerCamp(), m_student, skill, -1, kSkillLesson});
    const int text = m_student->getSkillLevel(skill) > academy::kMaxSkillLevel ? 25075 : 25074;
    return pagetext::formatTextPlain(text, pagetext::columnCaption(kFirstSkillColumn + skill));
}

std::string CAcademyUI1::strengthenAbility(int ability)
{
    // Taken before the order, since the gain is the difference: from 42 to 44 the message reports
    // 2, and without a gain it uses the text that takes no number.
    const int before = m_student->getTrainedAbility(ability);
    orders::teachLesson({playerCamp(), m_student, -1, ability, academy::teachingExperience(playerCamp(), ability)});
    const int gained = m_student->getTrainedAbility(ability) - before;
    const std::string caption = pagetext::columnCaption(kFirstAbilityColumn + ability);
    return gained >= 1 ? pagetext::formatTextPlain(25073, caption, gained) : pagetext::formatTextPlain(25072, caption);
}

void CAcademyUI1::strengthen()
{
    // The parent decides, because tag 100 is both the first skill's box and the box of an ability
    // row. Skill box 103 means skill 3; for an ability the number is the row's tag.
    const bool skill = m_choice->getParent() == m_skillGroup;
    const std::string message = skill ? strengthenSkill(m_choice->getTag() - kFirstSkillTag)
                                      : strengthenAbility(m_choice->getParent()->getTag());
    // The message has to come before refreshChoices, as floatMessage places it by m_choice, which
    // the refresh sets to null when the last chance is gone or the ability is at its limit.
    if (CCampManager::getInstance()->getSetting(kGameGeneralGrown) != 1)
        floatMessage(message);
    refreshStrengthenCount();
    refreshChoices();
    updateConfirmButton();
    refreshStudentPanel();
    updateConfirmButton();
}

void CAcademyUI1::floatMessage(const std::string& words)
{
    ui::Text* line = ui::Text::create(words, "", 24);
    line->setPosition(convertToNodeSpace(m_choice->convertToWorldSpace(Vec2::ZERO)));
    line->setTextColor(Color4B(255, 255, 255, 255));
    addChild(line, 10);
    // The text rises 50 in one second and then removes itself from the page; no pointer to it is
    // kept.
    line->runAction(Sequence::create(MoveBy::create(1.0f, Vec2(0, 50)), RemoveSelf::create(), nullptr));
}

void CAcademyUI1::onRenameClicked()
{
    if (m_student == nullptr)
        return;
    TInputBoxInfo info;
    info.title = pagetext::text(8908);
    info.initialText = givenNameOf(m_student);
    info.hint = pagetext::text(9034);
    info.maxLength = academy::kNameLength;
    // The dialog answers a cancel with the name it was opened with, which renames nothing.
    onRenameEntered(showSingleLineInputDialog(info));
}

void CAcademyUI1::onRenameEntered(const std::string& entered)
{
    if (m_student == nullptr)
        return;
    const char* surname = CLanguageManager::getInstance()->getTextForKey(m_student->strsurname.c_str());
    // The outcome decides, not the raw entry. An unchanged one ends here without an order; a
    // changed one may carry a warning and is applied all the same, under outcome.name.
    const academy::Rename outcome = academy::renameChild(surname ? surname : "", givenNameOf(m_student), entered);
    if (!outcome.changed)
        return;
    if (outcome.warning != 0)
        CInputTextUI::showWarning(outcome.warning);
    orders::renameGeneral(m_student, outcome.name);
    // The order changes the general, not the rows and the label already drawn from him, so both
    // are redrawn.
    m_list->refreshRows();
    refreshStudentName();
}
