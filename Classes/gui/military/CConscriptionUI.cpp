#include "gui/military/CConscriptionUI.h"

#include "2d/CCLabel.h"
#include "2d/CCSprite.h"
#include "world/CitySpecialAttribute.h"
#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "game/CityFormulas.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/MyRichText.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageTalk.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/framework/WidgetTips.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

constexpr int kFixedArmyTypes[7] = {1, 13, 25, 31, 2, 14, 26};
// City special attribute -> the army type it lets the city raise, in the order the page offers them.
constexpr int kAttributeArmyTypes[15][2] = {{179, 9},  {180, 17}, {181, 7},  {182, 4},  {183, 18},
                                      {184, 6},  {185, 16}, {186, 15}, {187, 27}, {188, 5},
                                      {189, 19}, {190, 3},  {191, 29}, {192, 8},  {193, 28}};
constexpr int kStarRowCaptions[9] = {783, 785, 784, 786, 6636, 6637, 6638, 505, 506};
constexpr int kTypeStars = 5;
constexpr int kConscriptCapacityColumn = 147;
constexpr int kConscriptAbilityColumn = 57;
constexpr int kGarrisonWoundedColumn = 197;
constexpr int kGarrisonTroopsColumn = 192;
constexpr int kArmyTypePanelTag = 287;
constexpr int kTypeDetailHolderTag = 10;
constexpr int kTypeDetailTag = 1000;
constexpr int kOfficerListHolderTag = 1;
constexpr int kTypeEntriesTag = 848;
constexpr int kConscriptionVoice = 39;
constexpr int kPromptSpeaker = 9000;
constexpr int kEntryNameStyle = 4;
constexpr int kChosenEntryStyle = 6;
constexpr const char* kNoMenLine = "<codelist><code ts=\"5\">%d</code><code ts=\"5\">%s</code><code ts=\"5\">%d</code></codelist>";
constexpr const char* kMenCostLine = "<codelist><code ts=\"21\">-%d</code><code ts=\"5\">%s</code><code ts=\"5\">%d</code></codelist>";
constexpr const char* kMenShortLine = "<codelist><code ts=\"21\">-%d</code><code ts=\"5\">%s</code><code ts=\"21\">%d</code></codelist>";

CConscriptionUI* s_conscriptionUI = nullptr;

const char* conscriptionText(int id)
{
    return id == 0 ? "" : CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// An army type's technology column names a technology only from 1 to the table's last id; the file may
// hold anything else, which the camp's technology list cannot be asked about.
int technologyOrNone(int id)
{
    return id >= 1 && id <= CTechnologyTable::kMaxId ? id : 0;
}

std::string technologyName(int id)
{
    const TTechnology* technology = id ? CTechnologyTable::getInstance()->find(id) : nullptr;
    return technology ? conscriptionText(technology->Name) : "";
}

} // namespace

CConscriptionUI* CConscriptionUI::getInstance()
{
    return screenSingleton(
        s_conscriptionUI, [] { return new (std::nothrow) CConscriptionUI(); },
        [](CConscriptionUI* page) { return page->initPage(); });
}

void CConscriptionUI::registerPage()
{
    registerTabPage<CConscriptionUI>(true);
}

void CConscriptionUI::unregisterPage()
{
    registerTabPage<CConscriptionUI>(false);
}

void CConscriptionUI::destroyInstance()
{
    dropScreenSingleton(s_conscriptionUI);
}

int CConscriptionUI::collectArmyTypes(const CCity* city, int types[kEntries], bool recruitable[kEntries])
{
    int n = 0;
    for (int i = 0; i < 7; ++i) {
        types[n] = kFixedArmyTypes[i];
        recruitable[n] = i < 3 || (city && city->canRecruitArmyType(kFixedArmyTypes[i]));
        ++n;
    }
    for (const auto& pair : kAttributeArmyTypes) {
        if (n >= kEntries || city == nullptr)
            break;
        if (!city->hasSpecialAttributeId(pair[0]))
            continue;
        types[n] = pair[1];
        recruitable[n] = city->canRecruitArmyType(pair[1]);
        ++n;
    }
    return n;
}

bool CConscriptionUI::initPage()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    m_root = loadScreenLayout(this, kScreenFile);
    if (m_root == nullptr)
        return false;
    Node* values = m_root->getChildByTag(0);
    auto valueText = [values](int tag) {
        Node* holder = values ? values->getChildByTag(tag) : nullptr;
        return holder ? dynamic_cast<ui::Text*>(holder->getChildByTag(0)) : nullptr;
    };
    m_wounded = valueText(15);
    m_troops = valueText(13);
    m_reserveLeft = valueText(14);
    Node* entries = values ? values->getChildByTag(kTypeEntriesTag) : nullptr;
    if (entries == nullptr || m_reserveLeft == nullptr)
        return false;
    for (int i = 0; i < kEntries; ++i) {
        Entry& entry = m_entries[static_cast<std::size_t>(i)];
        auto* holder = dynamic_cast<ui::Text*>(entries->getChildByTag(20 + i));
        entry.icon = dynamic_cast<ui::ImageView*>(entries->getChildByTag(i));
        entry.name = entry.icon ? dynamic_cast<ui::Text*>(entry.icon->getChildByTag(0)) : nullptr;
        if (holder == nullptr || entry.icon == nullptr || entry.name == nullptr)
            return false;
        holder->setString("");
        ui::CheckBox* box = ui::CheckBox::create();
        box->loadTextures("elements/a1/public_button_30_n.png", "elements/a1/public_button_30_p.png",
                          "elements/a1/public_button_30_h.png", "elements/a1/public_button_30_d.png",
                          "elements/a1/public_button_30_d.png", ui::Widget::TextureResType::PLIST);
        box->setTag(1);
        box->setAnchorPoint(Vec2(0.5f, 0.5f));
        // On the middle of its holder, which the screen file lays over the entry's slot.
        box->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
        applyButtonStyle(box, 115);
        box->addEventListener([this, i](Ref*, ui::CheckBox::EventType) {
            SoundManager::getInstance()->playUISound(0);
            chooseEntry(i);
        });
        holder->addChild(box);
        entry.box = box;
    }
    const Rect rect = getPageListRect(1);
    m_list = CGeneralListVertical::create(static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                                          static_cast<int>(rect.size.width), static_cast<int>(rect.size.height), this,
                                          m_root->getChildByTag(kOfficerListHolderTag));
    if (m_list == nullptr)
        return false;
    for (int column : {57, 50, 51, 52})
        m_list->addSortOption(pagetext::columnCaption(column), column);
    m_list->resetFilters();
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) {
        refreshGeneralList();
        if (!available())
            showPrompt(0);
        else if (reserve() <= 0)
            showPrompt(1);
    }));
    m_list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void*) { onGeneralSelected(); }));
    m_list->setClickedDelegate(new galehold::CFunctionDelegate<int>([this](int row) { onRowClicked(row); }));
    m_list->rowTextProvider = [this](void* general, int line, std::vector<RichTextSegment>& out) {
        writeRowText(general, line, out);
    };
    m_root->getChildByTag(kOfficerListHolderTag)->addChild(m_list);
    Node* count = m_root->getChildByTag(2);
    Node* countHolder = count ? count->getChildByTag(10) : nullptr;
    m_count = countHolder ? dynamic_cast<ui::Text*>(countHolder->getChildByTag(0)) : nullptr;
    m_moneyLine = addPageRichText(count ? count->getChildByTag(12) : nullptr, 0, 1, 24, Color4B(243, 225, 182, 255),
                                  Vec2(0, 0));
    if (m_count == nullptr || m_moneyLine == nullptr || detailNode() == nullptr)
        return false;
    buildTypePanel();
    Node* panel = m_root->getChildByTag(kArmyTypePanelTag);
    m_attribute = addPageRichText(panel->getChildByTag(2), 0, 1, 24, Color4B(243, 225, 182, 255), Vec2(0, 0));
    Node* tipPanel = m_root->getChildByTag(789);
    m_tip = tipPanel ? tipPanel->getChildByTag(345) : nullptr;
    return m_attribute != nullptr;
}

Node* CConscriptionUI::detailNode() const
{
    Node* panel = m_root ? m_root->getChildByTag(kArmyTypePanelTag) : nullptr;
    Node* holder = panel ? panel->getChildByTag(kTypeDetailHolderTag) : nullptr;
    return holder ? holder->getChildByTag(kTypeDetailTag) : nullptr;
}

void CConscriptionUI::buildTypePanel()
{
    Node* detail = detailNode();
    for (int r = 0; r < 9; ++r) {
        auto* row = dynamic_cast<ui::Text*>(detail->getChildByTag(r));
        if (row == nullptr)
            continue;
        row->setString(pagetext::formatPlain("%s", conscriptionText(kStarRowCaptions[r])));
        const bool wide = r == 1 || r == 3 || r == 5 || r == 7 || r == 8;
        for (int j = 0; j < kTypeStars; ++j) {
            ui::ImageView* star = ui::ImageView::create("elements/a1/public_24.png", ui::Widget::TextureResType::PLIST);
            star->setAnchorPoint(Vec2(0, 0.5f));
            star->setTag(j);
            const float width = star->getContentSize().width;
            star->setPosition(Vec2((width + 1) * j + (wide ? 160.f : 100.f), row->getContentSize().height / 2));
            row->addChild(star);
        }
    }
}

bool CConscriptionUI::available() const
{
    return m_entries[static_cast<std::size_t>(m_selected)].recruitable;
}

int CConscriptionUI::selectedType() const
{
    return m_entries[static_cast<std::size_t>(m_selected)].armyType;
}

int CConscriptionUI::reserve() const
{
    return m_city ? m_city->getSoldiers() : 0;
}

int CConscriptionUI::selectedCapacity() const
{
    int capacity = 0;
    for (int i = 0; m_list && i < m_list->getSelectedCount(); ++i)
        capacity += getConscriptCapacity(static_cast<CGeneral*>(m_list->getSelectedItem(i)));
    return capacity;
}

void CConscriptionUI::preparePage()
{
    m_clicked = nullptr;
    m_lastPrompt = 0;
    m_list->resetFilters();
    m_selected = 0;
    for (Entry& entry : m_entries) {
        entry.box->setVisible(false);
        entry.box->setSelected(false);
        entry.icon->setVisible(false);
        entry.armyType = 0;
        entry.recruitable = false;
    }
    int types[kEntries] = {};
    bool recruitable[kEntries] = {};
    const int n = collectArmyTypes(m_city, types, recruitable);
    for (int i = 0; i < n; ++i) {
        Entry& entry = m_entries[static_cast<std::size_t>(i)];
        entry.armyType = types[i];
        entry.recruitable = recruitable[i];
        entry.box->setVisible(true);
        entry.icon->setVisible(true);
        applyButtonStyle(entry.box, 114 + entry.armyType);
        const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(entry.armyType);
        entry.name->setString(type && type->getName() ? type->getName() : "---");
    }
    styleNames();
    refreshGeneralList();
    if (!available())
        showPrompt(0);
    else if (reserve() < 1)
        showPrompt(1);
    raisePage(this);
    setVisible(true);
}

void CConscriptionUI::styleNames()
{
    for (int i = 0; i < kEntries; ++i) {
        Entry& entry = m_entries[static_cast<std::size_t>(i)];
        if (entry.armyType == 0)
            continue;
        entry.box->setSelected(i == m_selected);
        applyTextStyle(entry.name, i == m_selected ? kChosenEntryStyle : kEntryNameStyle);
        if (!entry.recruitable)
            entry.name->setTextColor(Color4B(190, 190, 190, 255));
    }
}

void CConscriptionUI::chooseEntry(int n)
{
    if (n < 0 || n >= kEntries || m_entries[static_cast<std::size_t>(n)].armyType == 0)
        return;
    m_selected = n;
    styleNames();
    refreshGeneralList();
    applySelectionLimit();
    refreshTexts();
    // A type the city cannot raise says so as it is chosen.
    if (!available())
        showPrompt(0);
}

void CConscriptionUI::refreshGeneralList()
{
    const int filter = m_list->getFilterIndex();
    const std::uint64_t filterValue = m_list->getFilterValue();
    std::vector<void*> candidates;
    if (m_city)
        for (CGeneral* officer : m_city->getOfficerList()) {
            if (officer == nullptr || !officer->isIdle())
                continue;
            CCity* home = officer->getCity();
            if (filter != 0 && reinterpret_cast<std::uint64_t>(home) != filterValue)
                continue;
            candidates.push_back(officer);
            if (home)
                m_list->addFilterOption(home->getName(), reinterpret_cast<std::uint64_t>(home));
        }
    CGameListVertical2::fillGameList(m_list, &candidates, 1, nullptr, nullptr, true);
    m_list->tableLayoutKind = 12;
    m_clicked = nullptr;
    refreshTexts();
}

void CConscriptionUI::applySelectionLimit()
{
    if (available() && reserve() - selectedCapacity() > 0)
        m_list->setMaxSelected(m_list->getSelectedCount() + 1);
}

void CConscriptionUI::onGeneralSelected()
{
    applySelectionLimit();
    refreshTexts();
}

void CConscriptionUI::onRowClicked(int row)
{
    m_clicked = static_cast<CGeneral*>(m_list->getItem(row));
    if (!available()) {
        showPrompt(0);
        return;
    }
    if (reserve() > 0) {
        if (m_list->isIndexSelected(row) || m_list->getSelectedCount() != m_list->getMaxSelected())
            return;
        showPrompt(1);
        return;
    }
    showPrompt(1);
}

void CConscriptionUI::refreshTexts()
{
    char buffer[256] = "";
    setPageText(m_wounded, m_city ? getCityCellText(m_city, kGarrisonWoundedColumn, buffer, sizeof buffer) : "---");
    buffer[0] = '\0';
    setPageText(m_troops, m_city ? getCityCellText(m_city, kGarrisonTroopsColumn, buffer, sizeof buffer) : "---");
    const int capacity = selectedCapacity();
    const int raised = available() ? capacity : 0;
    const int left = reserve() - raised;
    m_reserveStyle = left <= 0 ? 21 : 22;
    setPageText(m_reserveLeft, pagetext::formatPlain("%d", std::max(left, 0)));
    applyTextStyle(m_reserveLeft, m_reserveStyle);
    const int n = std::min(raised, reserve());
    const int money = m_city ? m_city->getEffectiveMoney() : 0;
    if (n <= 0) {
        setPageText(m_count, "0");
        setPageMarkup(m_moneyLine, pagetext::formatMarkup(kNoMenLine, 0, "/", money));
    } else {
        const int cost = conscriptionCost(m_city, n, selectedType());
        setPageText(m_count, pagetext::formatPlain("%d", n));
        setPageMarkup(m_moneyLine, pagetext::formatMarkup(money < cost ? kMenShortLine : kMenCostLine, cost, "/", money));
    }
    showTypeDetails();
    setFrameButton(0, capacity > 0 && available() && reserve() > 0 ? 1 : 0);
}

void CConscriptionUI::showTypeDetails()
{
    const int typeId = selectedType();
    const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(typeId);
    Node* panel = m_root->getChildByTag(kArmyTypePanelTag);
    Node* detail = detailNode();
    setPageText(dynamic_cast<ui::Text*>(panel->getChildByTag(3)),
                pagetext::formatPlain("%d", m_city ? m_city->getArmySoldiers(typeId) : 0));
    if (type == nullptr)
        return;
    for (int r = 0; r < 9; ++r) {
        Node* row = detail->getChildByTag(r);
        for (int j = 0; row && j < kTypeStars; ++j)
            if (auto* star = dynamic_cast<ui::ImageView*>(row->getChildByTag(j)))
                star->loadTexture(j < type->ArmyStar[r] ? "elements/a1/public_24.png" : "elements/a1/public_24_1.png",
                                  ui::Widget::TextureResType::PLIST);
    }
    const std::string key = type->textKey3;
    setPageText(dynamic_cast<ui::Text*>(detail->getChildByTag(9)),
                key.empty() ? "" : CLanguageManager::getInstance()->getTextForKey(key.c_str()));
    setPageText(dynamic_cast<ui::Text*>(detail->getChildByTag(141)),
                type->SpecialSkill ? pagetext::formatPlain("%s    %s", conscriptionText(9114), conscriptionText(type->SpecialSkill))
                                   : std::string());
    const CCamp* owner = m_city ? m_city->getCityOwner() : nullptr;
    const int tech1 = technologyOrNone(type->MustTech1);
    const int tech2 = technologyOrNone(type->MustTech2);
    requirementLine(10, 8200, tech1, tech2, tech1 && owner && owner->hasTech(tech1) == 1,
                    tech2 && owner && owner->hasTech(tech2) == 1);
    requirementLine(11, 5318, type->SkillDesc1, type->SkillDesc2, false, false);
    int attributeName = 0;
    bool attributeOn = false;
    for (const auto& pair : kAttributeArmyTypes)
        if (pair[1] == typeId && m_city && m_city->hasSpecialAttributeId(pair[0])) {
            const TCitySpecialAttribute* attribute = getCitySpecialAttributeTable().find(pair[0]);
            attributeName = attribute ? attribute->nameText : 0;
            attributeOn = m_city->hasSpecialAttribute(pair[0]);
            break;
        }
    requirementLine(12, 8873, attributeName, 0, attributeOn, false);
    setPageMarkup(m_attribute,
                  pagetext::formatMarkup("<codelist><code ts=\"2\">%s</code></codelist>", conscriptionText(type->AttributeNameID)));
    setPageText(dynamic_cast<ui::Text*>(detail->getChildByTag(20)), conscriptionText(type->CounterNameID));
    setPageText(dynamic_cast<ui::Text*>(detail->getChildByTag(21)), conscriptionText(type->R_CounterNameID));
    auto rightEdge = [](Node* node) { return node ? node->getBoundingBox().getMaxX() : 0.f; };
    if (Node* holder = panel->getChildByTag(2))
        holder->setPositionX(rightEdge(panel->getChildByTag(859)) + 10);
    if (Node* counter = detail->getChildByTag(20))
        counter->setPositionX(rightEdge(detail->getChildByTag(22)) + 10);
    if (Node* counter = detail->getChildByTag(21))
        counter->setPositionX(rightEdge(detail->getChildByTag(23)) + 10);
}

void CConscriptionUI::requirementLine(int line, int captionId, int id1, int id2, bool on1, bool on2)
{
    auto* text = dynamic_cast<ui::Text*>(detailNode()->getChildByTag(line));
    if (text == nullptr)
        return;
    ui::ImageView* labels[2] = {dynamic_cast<ui::ImageView*>(text->getChildByTag(1)),
                                dynamic_cast<ui::ImageView*>(text->getChildByTag(2))};
    for (ui::ImageView* label : labels)
        if (label) {
            setPageText(dynamic_cast<ui::Text*>(label->getChildByTag(0)), "---");
            label->setVisible(false);
        }
    if (id1 == 0 && id2 == 0) {
        text->setString(pagetext::formatPlain("%s:  ---", conscriptionText(captionId)));
        return;
    }
    text->setString(pagetext::formatPlain("%s:", conscriptionText(captionId)));
    // The technology line names technologies, the others language texts.
    auto words = [line](int id) { return line == 10 ? technologyName(id) : std::string(conscriptionText(id)); };
    const int ids[2] = {id1, id2};
    const bool on[2] = {on1, on2};
    for (int k = 0; k < 2; ++k) {
        ui::ImageView* label = labels[k];
        if (label == nullptr)
            continue;
        if (ids[k] != 0) {
            setPageText(dynamic_cast<ui::Text*>(label->getChildByTag(0)), words(ids[k]));
            label->setVisible(true);
        }
        label->loadTexture(on[k] ? "elements/a1/public_34_n.png" : "elements/a1/public_34_d.png",
                           ui::Widget::TextureResType::PLIST);
        fitPanelToChild(label, 68, 10);
    }
    if (labels[0] && labels[1])
        labels[1]->setPositionX(labels[0]->getBoundingBox().getMaxX() + 15);
}

void CConscriptionUI::showPrompt(int kind)
{
    if (kind != 0 && kind != 1)
        return;
    m_lastPrompt = kind == 0 ? kCannotRaiseText : kNoMoreMenText;
    const CGeneral* speaker = m_clicked ? m_clicked : static_cast<CGeneral*>(m_list->getSelectedItem(0));
    const int speakerId = speaker ? speaker->getPortraitId(false) : kPromptSpeaker;
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    if (talk == nullptr) {
        cocos2d::log("talk: %s", conscriptionText(m_lastPrompt));
        return;
    }
    talk->setSpeakerById(pagetext::formatPlain("%d", speakerId).c_str(), 0);
    talk->setText(pagetext::formatTextPlain(m_lastPrompt).c_str());
    talk->show(nullptr, true);
}

void CConscriptionUI::onConfirm()
{
    SoundManager::getInstance()->playUISound(0);
    const int capacity = selectedCapacity();
    if (!available() || capacity == 0 || m_city == nullptr)
        return;
    const int n = std::min(reserve(), capacity);
    const int cost = conscriptionCost(m_city, n, selectedType());
    const int foodCost = conscriptionFoodCost(m_city, n, selectedType());
    if (m_city->getEffectiveMoney() < cost || m_city->getEffectiveFood() < foodCost) {
        m_lastPrompt = kTreasuryShortText;
        speakPageRefusal(m_city->getCityOwner(), 0, pagetext::formatTextPlain(kTreasuryShortText));
        return;
    }
    assignConscription();
}

void CConscriptionUI::assignConscription()
{
    const int type = selectedType();
    int left = std::min(reserve(), selectedCapacity());
    m_ordered.clear();
    for (int i = 0; i < m_list->getSelectedCount(); ++i)
        m_ordered.push_back(static_cast<CGeneral*>(m_list->getSelectedItem(i)));
    const CArmyType* armyType = CArmyTypeManager::getInstance()->getArmyType(type);
    m_orderedType = armyType && armyType->getName() ? armyType->getName() : "";
    // The capacities are taken before any work starts: a start takes men out of the reserve, which would
    // shrink the capacities of those still to be given their share.
    std::vector<int> capacities;
    for (CGeneral* general : m_ordered)
        capacities.push_back(getConscriptCapacity(general));
    for (std::size_t i = 0; i < m_ordered.size() && left > 0; ++i) {
        const int share = std::min(left, capacities[i]);
        if (share <= 0)
            continue;
        m_ordered[i]->startConscriptWork(type, share, conscriptionCost(m_city, share, type),
                                         conscriptionFoodCost(m_city, share, type), 0);
        left -= share;
    }
    showPageIllustration(kIllustration, [this](const TIllustrationInfo&) { return illustrationText(); });
    if (!m_ordered.empty() && m_ordered.front())
        m_ordered.front()->playVoice(kConscriptionVoice);
    refreshGeneralList();
}

std::string CConscriptionUI::illustrationText() const
{
    const std::size_t count = m_ordered.size();
    if (count == 0)
        return std::string();
    const std::string first = pagetext::fullName(m_ordered[0]);
    if (count == 1)
        return pagetext::formatTextPlain(589, first, m_orderedType);
    const std::string second = pagetext::fullName(m_ordered[1]);
    if (count == 2)
        return pagetext::formatTextPlain(590, first, second, m_orderedType);
    return pagetext::formatTextPlain(591, first, second, static_cast<int>(count), m_orderedType);
}

void CConscriptionUI::writeRowText(void* element, int line, std::vector<RichTextSegment>& out) const
{
    std::string markup;
    if (line == 0)
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code></codelist>",
                                        pagetext::columnCaption(kConscriptCapacityColumn), pagetext::cellText(element, kConscriptCapacityColumn));
    else if (line == 1)
        markup = pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s  </code></codelist>",
                                        pagetext::columnCaption(kConscriptAbilityColumn), pagetext::cellText(element, kConscriptAbilityColumn));
    if (!markup.empty())
        out.push_back(RichTextSegment{markup, 0, true});
}

void CConscriptionUI::onMouseRightUp(EventMouse*, int)
{
    SoundManager::getInstance()->playUISound(1);
    m_selected = 0;
    m_list->clearItems();
    m_list->setVisible(false);
}

void CConscriptionUI::onMouseEnter(Ref* widget, EventMouse*)
{
    if (auto* w = dynamic_cast<ui::Widget*>(widget))
        showWidgetTip(w, m_tip);
}

void CConscriptionUI::onMouseLeave(Ref* widget, EventMouse*)
{
    if (auto* w = dynamic_cast<ui::Widget*>(widget))
        hideWidgetTip(w, m_tip);
}

std::string CConscriptionUI::countText() const
{
    return m_count ? m_count->getString() : std::string();
}

std::string CConscriptionUI::reserveLeftText() const
{
    return m_reserveLeft ? m_reserveLeft->getString() : std::string();
}

std::string CConscriptionUI::moneyLineText() const
{
    return richTextWords(m_moneyLine);
}

std::string CConscriptionUI::requirementText(int line, int part) const
{
    Node* text = detailNode() ? detailNode()->getChildByTag(line) : nullptr;
    if (part == 0)
        return text && dynamic_cast<ui::Text*>(text) ? static_cast<ui::Text*>(text)->getString() : std::string();
    Node* label = text ? text->getChildByTag(part) : nullptr;
    auto* words = label ? dynamic_cast<ui::Text*>(label->getChildByTag(0)) : nullptr;
    return words ? words->getString() : std::string();
}

bool CConscriptionUI::requirementShown(int line, int part) const
{
    Node* text = detailNode() ? detailNode()->getChildByTag(line) : nullptr;
    Node* label = text ? text->getChildByTag(part) : nullptr;
    return label && label->isVisible();
}
