/*
 * Fills the scene pages of nine buildings with the people and figures of the running campaign. A
 * shared base loads the layout, places portrait heads in tagged holders and records in m_heads
 * whom each one shows; a scene's init() sets this up once, and its refresh() reads the campaign
 * state anew each time the page is shown. Most scenes only display. The barracks and the tavern
 * also open selection tables, and the tavern runs a rumour dialogue that continues after its talk
 * box closes and ends in another refresh.
 */
#include "gui/buildings/CBuildingScenes.h"

#include "2d/CCLabel.h"
#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "common/MonthsText.h"
#include "common/SoundManager.h"
#include "city/MainScreenLinks.h"
#include "gui/pages/PageOpener.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "general/works/WorkTypeData.h"
#include "world/CampaignInPlay.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/elements/ElementCellText.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"
#include "world/CitySpecialAttribute.h"
#include "world/PlayerCapital.h"

#include <new>

using namespace cocos2d;

namespace {

constexpr int kSceneHeadKind = 5;
constexpr int kSceneLastArmyType = 31;
constexpr int kSceneIntelligenceWork = 10;
constexpr int kSceneResearchWork = 9;
constexpr int kSceneGarrisonLayout = 9;
constexpr int kSceneGarrisonSortColumn = 431;
constexpr int kSceneOfficerColumn = 310;
constexpr int kSceneOfficeColumn = 42;
// A caption and a value in two text styles; both workshop lines are built from it.
constexpr const char* kSceneValueLine = "<codelist><code ts=\"4\">%s: </code><code ts=\"6\">%s</code></codelist>";

CCamp* scenePlayerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

const char* sceneText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// The first NPC of a building's list, or null.
template <class Lister> CNpcInfo* firstSceneNpc(Lister list)
{
    // The lister is a member function of the NPC manager, so one helper serves both the workshop
    // and the market.
    std::vector<CNpcInfo*> npcs;
    (CNpcInfoManager::getInstance()->*list)(npcs, nullptr);
    return npcs.empty() ? nullptr : npcs.front();
}


} // namespace

// ---- the frame shared by the scenes

bool CBuildingScene::initScene(const char* fileName)
{
    if (!Layer::init())
        return false;
    // The scene stays hidden until showPage() has filled it.
    setVisible(false);
    m_root = loadScreenLayout(this, fileName);
    return m_root != nullptr;
}

// One missing holder fails the whole setup, so a scene that starts has a head for each tag it
// listed.
bool CBuildingScene::initWithHeads(const char* fileName, std::initializer_list<int> holderTags)
{
    if (!initScene(fileName))
        return false;
    for (int holder : holderTags)
        if (makeHead(holder) == nullptr)
            return false;
    return true;
}

// Refreshing comes before the page is made visible, so the contents of the last visit are not
// seen.
void CBuildingScene::showPage(int)
{
    refresh();
    raisePage(this);
    setVisible(true);
}

// Puts a portrait into the layout node with this tag, at half the node's size: a holder of 100 by
// 80 gives the position (50, 40). The holder keeps the head as its child, while m_heads only
// stores a plain pointer to it. The new entry counts as vacant until a refresh fills it.
CGeneralHead* CBuildingScene::makeHead(int holderTag)
{
    Node* holder = m_root ? m_root->getChildByTag(holderTag) : nullptr;
    if (holder == nullptr)
        return nullptr;
    CGeneralHead* head = CGeneralHead::createHead(kSceneHeadKind);
    if (head == nullptr)
        return nullptr;
    const Size size = holder->getContentSize();
    head->setPosition(Vec2(size.width / 2, size.height / 2));
    holder->addChild(head);
    m_heads.push_back(Head{holderTag, head, nullptr, true});
    return head;
}

// The result points into m_heads, so do not hold it across makeHead(), which appends to that
// container. Null means no head was made for the tag.
CBuildingScene::Head* CBuildingScene::findHead(int holderTag)
{
    for (Head& head : m_heads)
        if (head.holderTag == holderTag)
            return &head;
    return nullptr;
}

const CBuildingScene::Head* CBuildingScene::findHead(int holderTag) const
{
    for (const Head& head : m_heads)
        if (head.holderTag == holderTag)
            return &head;
    return nullptr;
}

// Null has three possible causes: no head with this tag, a vacated head, or a head that was given
// a null general. headVacant() tells the last case from the other two.
const CGeneral* CBuildingScene::headGeneral(int holderTag) const
{
    const Head* head = findHead(holderTag);
    return head ? head->general : nullptr;
}

// An unknown tag counts as vacant.
bool CBuildingScene::headVacant(int holderTag) const
{
    const Head* head = findHead(holderTag);
    return head == nullptr || head->vacant;
}

// Gives null when the node is missing or is not a text widget, so callers that use the result
// directly must check it.
ui::Text* CBuildingScene::textNode(int tag) const
{
    return m_root ? dynamic_cast<ui::Text*>(m_root->getChildByTag(tag)) : nullptr;
}

std::string CBuildingScene::textOf(int tag) const
{
    const ui::Text* node = textNode(tag);
    return node ? node->getString() : std::string();
}

// Shows the unknown picture in place of a portrait and writes "---" as the name. A negative
// nameTag means the head has no name text to write. The recorded general is cleared too, so
// headGeneral() does not return the previous person.
void CBuildingScene::vacate(int holderTag, int nameTag)
{
    if (Head* head = findHead(holderTag)) {
        head->head->setOverlayShown(false);
        head->head->setGeneral(nullptr, 0);
        head->head->setUnknownShown(true);
        head->general = nullptr;
        head->vacant = true;
    }
    if (nameTag >= 0)
        setPageText(textNode(nameTag), "---");
}

// The usual way in when a post may be unfilled: null becomes a vacated head, whereas
// showHeadGeneral() takes null as it is.
void CBuildingScene::showOrVacant(int holderTag, const CGeneral* general, int nameTag)
{
    if (general == nullptr) {
        vacate(holderTag, nameTag);
        return;
    }
    showHeadGeneral(holderTag, general, nameTag);
}

// Undoes what vacate() set, so it can follow vacate() within one refresh. A null general is
// accepted, but the head then hides the unknown picture and is not recorded as vacant.
void CBuildingScene::showHeadGeneral(int holderTag, const CGeneral* general, int nameTag)
{
    if (Head* head = findHead(holderTag)) {
        head->head->setUnknownShown(false);
        head->head->setGeneral(general, 0);
        // The overlay is set both ways on each call, so it does not stay on from the general shown
        // before.
        head->head->setOverlayShown(general != nullptr && general->getPersonalState() == 6);
        head->general = general;
        head->vacant = false;
    }
    if (nameTag >= 0)
        setPageText(textNode(nameTag), pagetext::fullName(general));
}

// ---- barracks

bool CSceneConscription::init()
{
    if (!initScene(kScreenFile))
        return false;
    // m_root can be used without a check here, because initScene() succeeds only with a loaded
    // layout.
    auto* button = dynamic_cast<ui::Widget*>(m_root->getChildByTag(kGarrisonButtonTag));
    if (button == nullptr)
        return false;
    button->addClickEventListener([this](Ref*) { onGarrisonButton(); });
    return true;
}

// Lists the army types that have soldiers in the capital, packed from the top without gaps. Row r
// uses text r for the name, the node 100 + r for the icon and text 200 + r for the number. All
// rows are hidden first, so without a capital, or with fewer types than before, no old row
// remains.
void CSceneConscription::refresh()
{
    m_types.clear();
    for (int r = 0; r < kRows; ++r) {
        Node* iconHolder = m_root->getChildByTag(100 + r);
        if (Node* icon = iconHolder ? iconHolder->getChildByTag(0) : nullptr)
            icon->setVisible(false);
        if (ui::Text* name = textNode(r))
            name->setVisible(false);
        if (ui::Text* soldiers = textNode(200 + r))
            soldiers->setVisible(false);
    }
    CCity* capital = playerCapital();
    if (capital == nullptr)
        return;
    // Stops at the last army type or when the rows are full; further types are not shown on the
    // page. If only types 3 and 7 have soldiers, type 3 takes row 0 and type 7 row 1.
    for (int type = 1; type <= kSceneLastArmyType && static_cast<int>(m_types.size()) < kRows; ++type) {
        const int soldiers = capital->getArmySoldiers(type);
        if (soldiers == 0)
            continue;
        // Taken before the push, so the row number equals the type's index in m_types.
        const int r = static_cast<int>(m_types.size());
        m_types.push_back(type);
        Node* iconHolder = m_root->getChildByTag(100 + r);
        if (auto* icon = dynamic_cast<ui::ImageView*>(iconHolder ? iconHolder->getChildByTag(0) : nullptr)) {
            // The picture numbers start at 0 and the types at 1, so type 3 uses armytype_2_n.png.
            icon->loadTexture(pagetext::formatPlain("elements/a1/armytype_%d_n.png", type - 1),
                              ui::Widget::TextureResType::PLIST);
            icon->setVisible(true);
        }
        const CArmyType* armyType = CArmyTypeManager::getInstance()->getArmyType(type);
        if (ui::Text* name = textNode(r)) {
            name->setString(armyType && armyType->getName() ? armyType->getName() : "---");
            name->setVisible(true);
        }
        if (ui::Text* count = textNode(200 + r)) {
            count->setString(pagetext::formatPlain("%d", soldiers));
            count->setVisible(true);
        }
    }
}

// Opens a table of the capital's units. The entries are pointers into the city's own slots, not
// copies. Without a capital the table opens empty.
void CSceneConscription::onGarrisonButton()
{
    SoundManager::getInstance()->playUISound(0);
    std::vector<void*> units;
    CCity* capital = playerCapital();
    if (capital) {
        const CCamp* owner = capital->getCityOwner();
        CArmyUnit* slots = capital->getArmySlots();
        for (int type = 1; type <= kSceneLastArmyType; ++type) {
            if (slots[type].soldiers == 0)
                continue;
            // The camp and city are written into the slot itself before it goes to the table; a
            // city without an owner gives camp -1.
            slots[type].campId = owner ? owner->id : -1;
            slots[type].cityId = capital->id;
            units.push_back(&slots[type]);
        }
    }
    CGameElementList* table = CGameElementList::getUnitList();
    if (table == nullptr)
        return;
    // Only a view: a choice made in it changes nothing.
    table->setResultDelegate(nullptr);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kSceneGarrisonLayout, groups);
    CGameElementList::sortElements(units, kSceneGarrisonSortColumn, true);
    table->openList(units, groups, 1, nullptr, nullptr, 0, true, true, 2);
}

// ---- workshop

bool CSceneGongFang::init()
{
    if (!initWithHeads(kScreenFile, {0, 2, 6}))
        return false;
    // The rich texts are added to the layout here once; refresh() only replaces their markup. If
    // either cannot be made, the setup fails, because refresh() uses both without a check.
    m_technology = addPageRichText(m_root->getChildByTag(4), 0, 1, 24, Color4B(243, 225, 182, 255), Vec2(0, 0));
    m_timeLeft = addPageRichText(m_root->getChildByTag(5), 0, 1, 24, Color4B(243, 225, 182, 255), Vec2(0, 0));
    return m_technology != nullptr && m_timeLeft != nullptr;
}

std::string CSceneGongFang::richText(int holderTag) const
{
    return richTextWords(holderTag == 4 ? m_technology : holderTag == 5 ? m_timeLeft : nullptr);
}

void CSceneGongFang::refresh()
{
    CCamp* camp = scenePlayerCamp();
    // Three things must hold before the research is shown: the capital has research work, the work
    // object is found and it carries research data. If one is missing, both heads and both lines
    // fall back to their empty form.
    CWork* research = camp && camp->capitalHasWork(kSceneResearchWork) ? camp->getCapitalResearchWork() : nullptr;
    const TResearchData* data = research ? research->data<TResearchData>() : nullptr;
    if (research && data) {
        showOrVacant(0, research->getGeneral(), 1);
        showOrVacant(2, data->assistant, 3);
        const TTechnology* technology = CTechnologyTable::getInstance()->find(data->techid);
        setPageMarkup(m_technology, pagetext::formatMarkup(kSceneValueLine, sceneText(71466),
                                                          technology ? sceneText(technology->Name) : "---"));
        const int monthsLeft = research->getResearchMonthsLeft();
        // The text id depends on the number of months, so the wording can follow the count.
        const std::string left = pagetext::formatTextPlain(monthsTextId(monthsLeft), monthsLeft);
        setPageMarkup(m_timeLeft, pagetext::formatMarkup(kSceneValueLine, sceneText(71467), left));
    } else {
        vacate(0, 1);
        vacate(2, 3);
        // The lines keep their captions while nothing is researched: a bare "---" says nothing of what is missing.
        setPageMarkup(m_technology, pagetext::formatMarkup(kSceneValueLine, sceneText(71466), "---"));
        setPageMarkup(m_timeLeft, pagetext::formatMarkup(kSceneValueLine, sceneText(71467), "---"));
    }
    CNpcInfo* npc = firstSceneNpc(&CNpcInfoManager::getWorkshopNpcs);
    // An NPC may be listed without a general, so this still goes through showOrVacant().
    if (npc)
        showOrVacant(6, npc->getGeneral(), 7);
    else
        vacate(6, 7);
}

// ---- academy

bool CSceneTaiXue::init()
{
    return initWithHeads(kScreenFile, {0, 1, 2, 3});
}

// Heads 0 to 2 take the first three academy NPCs and head 3 the camp's teacher, with the names in
// texts 10 to 13. The first three are vacated beforehand, so with a single NPC heads 1 and 2 show
// as vacant.
void CSceneTaiXue::refresh()
{
    for (int i = 0; i < 3; ++i)
        vacate(i, 10 + i);
    std::vector<CNpcInfo*> npcs;
    CNpcInfoManager::getInstance()->getAcademyNpcs(npcs, nullptr);
    for (int i = 0; i < 3 && i < static_cast<int>(npcs.size()); ++i)
        showHeadGeneral(i, npcs[static_cast<std::size_t>(i)]->getGeneral(), 10 + i);
    CCamp* camp = scenePlayerCamp();
    showOrVacant(3, camp ? camp->getTeacher(0) : nullptr, 13);
}

// ---- outpost

bool CSceneShaoSuo::init()
{
    return initWithHeads(kScreenFile, {0});
}

// Shows the first officer in the capital's list who is on intelligence work; others on the same
// work are not shown.
void CSceneShaoSuo::refresh()
{
    const CGeneral* spy = nullptr;
    if (CCity* capital = playerCapital())
        for (const CGeneral* officer : capital->getOfficerList())
            if (officer && !officer->isIdle() && officer->getWork()->type == kSceneIntelligenceWork) {
                spy = officer;
                break;
            }
    showOrVacant(0, spy, 1);
}

// ---- seat of government

bool CSceneZhiSuo::init()
{
    return initWithHeads(kScreenFile, {0});
}

void CSceneZhiSuo::refresh()
{
    CCamp* camp = scenePlayerCamp();
    CGeneral* leader = camp ? camp->getLeader() : nullptr;
    // Uses showHeadGeneral() directly, so without a leader the head is empty but not recorded as
    // vacant, unlike in the scenes that use showOrVacant().
    showHeadGeneral(0, leader, 1);
    setPageText(textNode(2), pagetext::formatPlain("%d", camp ? camp->countTowns() : 0));
    char buffer[256] = "";
    setPageText(textNode(3), camp ? getCampCellText(camp, kSceneOfficerColumn, buffer, sizeof buffer) : "---");
    // The buffer serves both cells. The first text has already been handed to its node, and the
    // reset keeps it from showing through in the second.
    buffer[0] = '\0';
    setPageText(textNode(4), leader ? getGeneralCellText(leader, kSceneOfficeColumn, buffer, sizeof buffer) : "---");
}

// ---- personnel office

bool CSceneRenShiFu::init()
{
    return initWithHeads(kScreenFile, {0, 2, 4});
}

// Each of the three posts has its name in the text one tag above its head's holder. An unfilled
// post, or a missing camp, gives a vacated head.
void CSceneRenShiFu::refresh()
{
    CCamp* camp = scenePlayerCamp();
    showOrVacant(0, camp ? camp->getDs() : nullptr, 1);
    showOrVacant(2, camp ? camp->getIm() : nullptr, 3);
    showOrVacant(4, camp ? camp->getGov() : nullptr, 5);
}

// ---- market

bool CSceneMarket::init()
{
    return initWithHeads(kScreenFile, {1, 3});
}

// Neither head has a name text of its own, hence the name tag -1.
void CSceneMarket::refresh()
{
    // The keeper's name is the picture's own; only his absence is written.
    if (const CGeneral* keeper = CGeneralManager::getInstance()->getGeneral(kKeeperId)) {
        showHeadGeneral(1, keeper, -1);
    } else {
        showHeadGeneral(1, nullptr, -1);
        setPageText(textNode(0), "---");
    }
    if (CNpcInfo* npc = firstSceneNpc(&CNpcInfoManager::getMarketNpcs))
        showHeadGeneral(3, npc->getGeneral(), -1);
    else
        vacate(3, -1);
}

// ---- pavilion of heirs

bool CSceneLongFengGe::init()
{
    return initWithHeads(kScreenFile, {0, 1, 2, 3});
}

// Shows up to four young members of the player's camp, in ascending order of id. The heads are
// vacated first, so those beyond the last match stay vacant.
void CSceneLongFengGe::refresh()
{
    for (int i = 0; i < 4; ++i)
        vacate(i, 10 + i);
    CCamp* camp = scenePlayerCamp();
    const int year = campaignInPlay().year;
    auto& slots = CGeneralManager::getInstance()->getSlots();
    int found = 0;
    // The loop index goes straight into the manager's slots, which must therefore reach at least
    // id 7999. Unused slots are null and skipped; without a camp each id is skipped.
    for (int id = 3000; id <= 7999 && found < 4; ++id) {
        const CGeneral* child = slots[static_cast<std::size_t>(id)];
        if (child == nullptr || camp == nullptr)
            continue;
        // The age is the plain difference of years: in the year 200 someone born in 184 passes and
        // someone born in 185 does not. All the conditions must hold together.
        if (year - child->getBirthYear() >= 16 && child->getCamp() == camp && child->getCity() != nullptr &&
            child->getPersonalState() == 3 && child->specialskill >= 147 && child->isTempering()) {
            showOrVacant(found, child, 10 + found);
            ++found;
        }
    }
}

// ---- tavern

namespace {

constexpr int kGeneralRumourTalk = 8440;
constexpr int kGeneralRumourReport = 8760;
constexpr int kAcquaintedTalk = 8463;
constexpr int kGeneralRumourKind = 2;
constexpr int kCityRumourKind = 6;
constexpr int kGuestTableLayout = 0;
constexpr const char* kKeeperIdText = "9037";

// The attribute ids a rumour tells of, with its talk and report texts.
struct CityRumourRow {
    int firstId;
    int lastId;
    int talkText;
    int reportText;
};
// The ranges do not overlap, so the order of the rows does not matter. Attribute 150 falls in the
// second row and gives talk text 8442 and report text 8762; attribute 100 falls in none.
constexpr CityRumourRow kCityRumours[] = {
    {179, 193, 8441, 8761}, {149, 173, 8442, 8762}, {174, 178, 8443, 8763}, {2, 6, 8444, 8764}};

std::string cityNameOf(const CCity* city)
{
    return city && city->getName() ? city->getName() : "";
}

} // namespace

bool CSceneTavern::init()
{
    if (!initScene(kScreenFile))
        return false;
    // The keeper's head is the last index, after the guests. Each callback captures its own i by
    // value, since the loop variable is gone by the time of a click.
    for (int i = 0; i <= kKeeperHead; ++i) {
        CGeneralHead* head = makeHead(i);
        if (head == nullptr || textNode(kFirstNameTag + i) == nullptr)
            return false;
        head->setClickCallback([this, i](Ref*) { onHeadClick(i); });
    }
    auto* button = dynamic_cast<ui::Widget*>(m_root->getChildByTag(kGuestListButtonTag));
    if (button == nullptr)
        return false;
    button->addClickEventListener([this](Ref*) { onGuestListButton(); });
    return true;
}

// Guests are free generals in the capital whose connection with the player is 1. Without a capital
// the list is empty.
std::vector<CGeneral*> CSceneTavern::collectGuests()
{
    std::vector<CGeneral*> guests;
    if (CCity* capital = playerCapital())
        for (CGeneral* general : capital->getFreeGeneralList())
            if (general && general->getConnectionWithPlayer() == 1)
                guests.push_back(general);
    return guests;
}

void CSceneTavern::refresh()
{
    for (int i = 0; i <= kKeeperHead; ++i)
        vacate(i, kFirstNameTag + i);
    m_headGenerals.fill(nullptr);
    m_guests = collectGuests();
    // m_headGenerals and m_guests are filled with the same index, which lets onHeadClick() go from
    // a head to its guest. Guests beyond the last head are reachable only through the guest list
    // button.
    for (int i = 0; i < kGuestHeads && i < static_cast<int>(m_guests.size()); ++i) {
        m_headGenerals[static_cast<std::size_t>(i)] = m_guests[static_cast<std::size_t>(i)];
        showHeadGeneral(i, m_guests[static_cast<std::size_t>(i)], kFirstNameTag + i);
    }
    // The keeper appears only while rumours are waiting; otherwise his head stays vacant.
    if (mainscreen::cityScene().pendingRumours() > 0) {
        const CGeneral* keeper = CGeneralManager::getInstance()->getGeneral(kKeeperId);
        if (keeper != nullptr)
            showHeadGeneral(kKeeperHead, keeper, kFirstNameTag + kKeeperHead);
    }
}

// A guest's head opens the conversation page for that guest. The keeper's head tells one rumour:
// kind 1 is about a city, kind 0 about a general, and any other value ends the click without one.
void CSceneTavern::onHeadClick(int index)
{
    SoundManager::getInstance()->playUISound(0);
    if (index < kGuestHeads) {
        if (m_headGenerals[static_cast<std::size_t>(index)] == nullptr)
            return;
        CGeneral* guest = index < static_cast<int>(m_guests.size()) ? m_guests[static_cast<std::size_t>(index)] : nullptr;
        pages::openPage("CTavernCommunicationUI::openFor", {}, {guest});
        return;
    }
    mainscreen::ICityScene& scene = mainscreen::cityScene();
    const int kind = scene.chooseRumourKind();
    if (kind == 1) {
        CCity* city = nullptr;
        int attributeId = 0;
        if (scene.takeRumourCity(city, attributeId))
            tellCityRumour(city, attributeId);
        return;
    }
    if (kind != 0)
        return;
    CGeneral* rumoured = scene.takeRumourGeneral();
    if (rumoured == nullptr)
        return;
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    // Both names are worked out before the box is tried, because the report below uses them even
    // when there is no talk box.
    const std::string cityName = cityNameOf(rumoured->getCity());
    const std::string name = pagetext::fullName(rumoured);
    if (talk != nullptr) {
        // The close comes from inside the box's own hiding: the follow-up waits for the next frame.
        talk->setContextDelegate(new galehold::CFunctionDelegate<void*>([this](void* context) {
            // The context is the pointer handed to showWithContext() below, so the type of this
            // cast must match it.
            auto* general = static_cast<CGeneral*>(context);
            Director::getInstance()->getScheduler()->performFunctionInCocosThread(
                [this, general] { onGeneralRumourClosed(general); });
        }));
        talk->setSpeakerById(kKeeperIdText, 0);
        talk->setMarkup(pagetext::formatTextMarkup(kGeneralRumourTalk, cityName, name).c_str());
        talk->showWithContext(rumoured, nullptr, true);
    }
    reportToPlayerCapital(pagetext::formatTextPlain(kGeneralRumourReport, cityName, name).c_str(),
                          kGeneralRumourKind);
    scene.dropRumourGenerals();
}

// Leaves both outputs untouched and returns false if the attribute lies in none of the ranges.
bool CSceneTavern::cityRumourTexts(int attributeId, int& talkText, int& reportText)
{
    for (const CityRumourRow& row : kCityRumours)
        if (attributeId >= row.firstId && attributeId <= row.lastId) {
            talkText = row.talkText;
            reportText = row.reportText;
            return true;
        }
    return false;
}

// Tells of a city's attribute through the keeper and a report, then reveals it. The telling needs
// a matching text range and a city with an owner; the revealing at the end happens without them
// too.
void CSceneTavern::tellCityRumour(CCity* city, int attributeId)
{
    if (city == nullptr)
        return;
    int talkText = 0;
    int reportText = 0;
    if (cityRumourTexts(attributeId, talkText, reportText) && city->getCityOwner() != nullptr) {
        const TCitySpecialAttribute* attribute =
            findCitySpecialAttribute(getCitySpecialAttributeTable(), attributeId);
        const std::string attributeName = attribute ? sceneText(attribute->nameText) : "";
        const std::string cityName = cityNameOf(city);
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
            talk->setContextDelegate(new galehold::CFunctionDelegate<void*>([this](void*) {
                // Put off to the scheduler as with a general's rumour, so the page is not
                // refreshed while the box is still hiding.
                Director::getInstance()->getScheduler()->performFunctionInCocosThread([this] { onCityRumourClosed(); });
            }));
            talk->setSpeakerById(kKeeperIdText, 0);
            talk->setMarkup(pagetext::formatTextMarkup(talkText, cityName, attributeName).c_str());
            // The city rides along as the box's context: a box without one calls no delegate on closing.
            talk->showWithContext(city, nullptr, true);
        }
        reportToPlayerCapital(pagetext::formatTextPlain(reportText, cityName, attributeName).c_str(),
                              kCityRumourKind);
    }
    city->revealSpecialAttribute(attributeId);
}

// Runs after the keeper's talk box has closed. A general with connection 0 becomes acquainted if
// his city has an intelligence level above 0; the refresh then lists him as a guest if he is a
// free general in the capital.
void CSceneTavern::onGeneralRumourClosed(CGeneral* general)
{
    CCity* city = general ? general->getCity() : nullptr;
    if (general && general->getConnectionWithPlayer() == 0 && city && city->getIntelLevel() > 0) {
        general->setConnectionWithPlayer(1);
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
            talk->setSpeakerByOffice(scenePlayerCamp(), 0);
            talk->setMarkup(
                pagetext::formatTextMarkup(kAcquaintedTalk, cityNameOf(city), pagetext::fullName(general)).c_str());
            // Shown without a context, so closing this second box calls no delegate and does not
            // lead back here.
            talk->show(nullptr, true);
        }
    }
    refresh();
}

void CSceneTavern::onCityRumourClosed()
{
    // Dropped before the refresh, because refresh() asks for the pending rumours to decide whether
    // the keeper is shown.
    mainscreen::cityScene().dropRumourCities();
    refresh();
}

void CSceneTavern::onGuestListButton()
{
    SoundManager::getInstance()->playUISound(0);
    // Collected anew rather than taken from m_guests, and not limited by the number of heads.
    const std::vector<CGeneral*> guests = collectGuests();
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int, int*) { onGuestPicked(list); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kGuestTableLayout, groups);
    // The table holds untyped pointers. They go in as CGeneral*, and onGuestPicked() must cast
    // back to exactly that type.
    table->openList(std::vector<void*>(guests.begin(), guests.end()), groups, 1, nullptr, nullptr, 0, true, true, 2);
}

// Does nothing if no row is selected; otherwise it opens the same conversation page as a click on
// a guest's head.
void CSceneTavern::onGuestPicked(CGameElementList* table)
{
    if (table && table->getSelectedCount() > 0)
        if (auto* guest = static_cast<CGeneral*>(table->getSelected(0)))
            pages::openPage("CTavernCommunicationUI::openFor", {}, {guest});
}

// ---- registration

void registerBuildingScenes(bool on)
{
    // The flag is passed on to each page, so one list serves both directions. A new scene has to
    // be added here and in destroyBuildingScenes().
    registerTabPage<CSceneConscription>(on);
    registerTabPage<CSceneGongFang>(on);
    registerTabPage<CSceneTaiXue>(on);
    registerTabPage<CSceneShaoSuo>(on);
    registerTabPage<CSceneZhiSuo>(on);
    registerTabPage<CSceneRenShiFu>(on);
    registerTabPage<CSceneMarket>(on);
    registerTabPage<CSceneLongFengGe>(on);
    registerTabPage<CSceneTavern>(on);
}

void destroyBuildingScenes()
{
    CSceneConscription::destroyInstance();
    CSceneGongFang::destroyInstance();
    CSceneTaiXue::destroyInstance();
    CSceneShaoSuo::destroyInstance();
    CSceneZhiSuo::destroyInstance();
    CSceneRenShiFu::destroyInstance();
    CSceneMarket::destroyInstance();
    CSceneLongFengGe::destroyInstance();
    CSceneTavern::destroyInstance();
}
