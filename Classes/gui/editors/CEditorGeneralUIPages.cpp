// The general editor's display of the current person: the header with its aptitude chart and portrait, and
// the family page. The rules behind what they show are editor/GeneralEditRules.
#include "gui/editors/CEditorGeneralUI.h"

#include "common/LanguageManager.h"
#include "common/MyDrawNode.h"
#include "editor/GeneralEditRules.h"
#include "general/CGeneral.h"
#include "general/CPortraitManager.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/MyRichScrollView2.h"

#include "2d/CCSprite.h"
#include "base/CCEventMouse.h"
#include "gui/elements/CGameListVertical5.h"
#include "ui/UIScrollView.h"
#include "renderer/CCTexture2D.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <algorithm>
#include <cstdio>

using namespace cocos2d;

namespace {

constexpr int kBadgeTag = 4;
constexpr int kHeaderImageTag = 5;
constexpr int kChartTag = 7;
constexpr int kChartHolderTag = 7;
constexpr int kPortraitFrameTag = 10;
constexpr int kSlotSpriteTag = 50;
constexpr int kFirstAptitudeCaption = 8411;
constexpr int kDescriptionScrollTag = 2013;
constexpr int kSpouseSlots = 3;
constexpr int kChildSlots = 12;
constexpr int kBrotherSlots = 2;
constexpr int kFriendSlots = 8;
constexpr int kHatedSlots = 8;
constexpr float kSlotSide = 116.f;
const Color4F kChartColour(192 / 255.f, 166 / 255.f, 98 / 255.f, 1.f);

ui::Text* textAt(Node* parent, int tag)
{
    return parent == nullptr ? nullptr : dynamic_cast<ui::Text*>(parent->getChildByTag(tag));
}

Node* childAt(Node* parent, int tag)
{
    return parent == nullptr ? nullptr : parent->getChildByTag(tag);
}

std::string fullName(const CPeopleRecord* person)
{
    char name[256];
    return getPeopleFullName(person, name, sizeof name);
}

// The portrait sprite at the centre of a frame, made on first use.
Sprite* centredSprite(Node* frame)
{
    if (frame == nullptr)
        return nullptr;
    auto* sprite = dynamic_cast<Sprite*>(frame->getChildByTag(kSlotSpriteTag));
    if (sprite == nullptr) {
        sprite = Sprite::create();
        sprite->setTag(kSlotSpriteTag);
        sprite->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        frame->addChild(sprite);
    }
    return sprite;
}

Color4F withAlpha(float alpha)
{
    return Color4F(kChartColour.r, kChartColour.g, kChartColour.b, alpha);
}

} // namespace

void CEditorGeneralUI::showPortrait(Sprite* sprite, int icon, const Size& box)
{
    if (sprite == nullptr)
        return;
    CPortraitManager* portraits = CPortraitManager::getInstance();
    Texture2D* texture = portraits == nullptr ? nullptr : portraits->getPortraitTexture(icon);
    if (texture == nullptr && portraits != nullptr)
        texture = portraits->getPortraitTexture(0);
    if (texture == nullptr)
        return;
    sprite->setTexture(texture);
    const Size size = texture->getContentSize();
    sprite->setTextureRect(Rect(Vec2::ZERO, size));
    if (size.width > 0 && size.height > 0)
        sprite->setScale(std::min(box.width / size.width, box.height / size.height));
}

Sprite* CEditorGeneralUI::headerPortrait()
{
    return centredSprite(childAt(m_header, kPortraitFrameTag));
}

void CEditorGeneralUI::refreshHeader()
{
    if (m_header == nullptr)
        return;
    ui::Text* badge = textAt(m_header, kBadgeTag);
    if (badge == nullptr) {
        badge = ui::Text::create("", getGameFontPath(), 24);
        badge->setAnchorPoint(Vec2(0.5f, 0.2f));
        badge->setTag(kBadgeTag);
        if (Node* image = childAt(m_header, kHeaderImageTag))
            badge->setPosition(image->getPosition());
        m_header->addChild(badge);
    }
    if (m_current == nullptr)
        return;
    drawRadarChart(m_current);
    // The display marks the person as read, as the person list's writer expects of a shown record.
    m_current->loaded = 1;
    badge->setString(firstCharacterOfText(m_current->surname.c_str()));
    // Both names stay inside the card: a long full name is drawn smaller, and the style name, which follows the
    // full name's end on the line below, stops at the card's edge.
    constexpr float kGap = 12;
    const float cardWidth = m_header->getContentSize().width;
    ui::Text* name = textAt(m_header, 2);
    if (name != nullptr) {
        name->setString(fullName(m_current));
        const float room = cardWidth - name->getPositionX() - kGap;
        const float width = name->getContentSize().width;
        name->setScale(width > room && width > 0 ? room / width : 1.0f);
    }
    if (ui::Text* word = textAt(m_header, 3)) {
        word->setString(m_current->word);
        if (name != nullptr) {
            const float after = name->getPositionX() + name->getContentSize().width * name->getScaleX() + kGap;
            const float last = cardWidth - word->getContentSize().width - kGap;
            word->setPositionX(std::max(name->getPositionX(), std::min(after, last)));
        }
    }
    if (Node* frame = childAt(m_header, kPortraitFrameTag))
        showPortrait(headerPortrait(), m_current->icon, frame->getContentSize());
}

void CEditorGeneralUI::drawRadarChart(const CPeopleRecord* person)
{
    Node* area = childAt(m_header, kChartTag);
    Node* holder = childAt(area, kChartHolderTag);
    Node* box = childAt(area, 0);
    if (holder == nullptr || box == nullptr)
        return;
    holder->removeAllChildrenWithCleanup(true);
    const int values[6] = {
        person == nullptr ? 0 : person->getMilitaryAptitude(),
        person == nullptr ? 0 : person->getMartialAptitude(),
        person == nullptr ? 0 : person->getAdministrationAptitude(),
        person == nullptr ? 0 : person->getDiplomacyAptitude(),
        person == nullptr ? 0 : person->getRecruitAptitude(),
        person == nullptr ? 0 : person->getStrategyAptitude(),
    };
    CLanguageManager* texts = CLanguageManager::getInstance();
    for (int k = 0; k < 6; ++k)
        if (ui::Text* caption = textAt(area, k + 1)) {
            char line[256];
            std::snprintf(line, sizeof line, "%s\n(%d)",
                          texts->getText(static_cast<std::uint32_t>(kFirstAptitudeCaption + k)), values[k]);
            caption->setString(line);
        }
    CMyDrawNode* chart = CMyDrawNode::create(2);
    if (chart == nullptr)
        return;
    holder->addChild(chart);
    const float w = box->getContentSize().width / 2;
    const float h = box->getContentSize().height / 2;
    // The ring strategy, recruiting, diplomacy, administration, martial, military, each with its value.
    const Vec2 axes[6] = {{-w, 0}, {-w / 2, -h}, {w / 2, -h}, {w, 0}, {w / 2, h}, {-w / 2, h}};
    const int ring[6] = {values[5], values[4], values[3], values[2], values[1], values[0]};
    Vec2 outer[6];
    Vec2 inner[6];
    for (int k = 0; k < 6; ++k) {
        const float f = static_cast<float>(std::min(ring[k], 100)) / 100.f;
        outer[k] = axes[k] * f;
        inner[k] = axes[k] * (0.9f * f);
    }
    const Color4F centre = withAlpha(0.75f), in = withAlpha(0.5f), out = withAlpha(0.f);
    for (int a = 0; a < 6; ++a) {
        const int b = (a + 1) % 6;
        chart->drawColorTriangle(inner[a], inner[b], outer[b], in, in, out);
        chart->drawColorTriangle(outer[b], outer[a], inner[a], out, out, in);
        chart->drawColorTriangle(Vec2::ZERO, inner[b], inner[a], centre, in, in);
    }
}

CMyDrawNode* CEditorGeneralUI::radarChart() const
{
    Node* holder = childAt(childAt(m_header, kChartTag), kChartHolderTag);
    if (holder == nullptr || holder->getChildrenCount() == 0)
        return nullptr;
    return dynamic_cast<CMyDrawNode*>(holder->getChildren().at(0));
}

Node* CEditorGeneralUI::relationSlot(int page, int group, int slot) const
{
    if (page < 0 || page >= kTabCount)
        return nullptr;
    return childAt(childAt(childAt(m_tabPages[page], 1000), group), slot);
}

Node* CEditorGeneralUI::familySlot(int group, int slot) const
{
    return relationSlot(5, group, slot);
}

void CEditorGeneralUI::showRelatives(int page, int group, int slots, const std::vector<CPeopleRecord*>* persons)
{
    for (int k = 0; k < slots; ++k) {
        Node* slot = relationSlot(page, group, k);
        if (ui::Text* name = textAt(slot, 2))
            name->setString("---");
        const bool listed = persons != nullptr && k < static_cast<int>(persons->size());
        showRelative(slot, listed ? (*persons)[static_cast<std::size_t>(k)] : nullptr);
    }
}

void CEditorGeneralUI::refreshSocialPage()
{
    fillSocialPage(m_current);
}

void CEditorGeneralUI::fillSocialPage(const CPeopleRecord* person)
{
    Node* content = childAt(m_tabPages[6], 1000);
    if (auto* profile = dynamic_cast<ui::Button*>(childAt(childAt(content, 0), 0))) {
        profile->setEnabled(false);
        profile->setBright(false);
        if (ui::Text* value = textAt(profile, 0))
            value->setString("---");
    }
    const bool shown = person != nullptr;
    showRelatives(6, 2, kBrotherSlots, shown ? &person->brother : nullptr);
    showRelatives(6, 3, kFriendSlots, shown ? &person->friend_ : nullptr);
    showRelatives(6, 4, kHatedSlots, shown ? &person->hategeneral : nullptr);
    const std::vector<CPeopleRecord*> enemy = {shown ? person->enemy : nullptr};
    showRelatives(6, 5, 1, shown && person->enemy != nullptr ? &enemy : nullptr);
}

void CEditorGeneralUI::showRelative(Node* slot, const CPeopleRecord* person)
{
    Sprite* sprite = centredSprite(childAt(slot, 0));
    if (sprite == nullptr)
        return;
    if (person == nullptr) {
        sprite->setVisible(false);
        return;
    }
    showPortrait(sprite, person->icon, Size(kSlotSide, kSlotSide));
    sprite->setVisible(true);
    if (ui::Text* name = textAt(slot, 2))
        name->setString(fullName(person));
}

void CEditorGeneralUI::resetFamilyPage()
{
    Node* content = childAt(m_tabPages[5], 1000);
    if (ui::Text* clan = textAt(childAt(childAt(content, 0), 0), 0))
        clan->setString("---");
    const int slots[5] = {0, 1, 1, kSpouseSlots, kChildSlots};
    for (int group = 1; group <= 4; ++group)
        showRelatives(5, group, slots[group], nullptr);
}

void CEditorGeneralUI::refreshFamilyPage()
{
    resetFamilyPage();
    if (m_current == nullptr)
        return;
    CPeopleRecord& p = *m_current;
    for (int k = 0; k < kSpouseSlots; ++k)
        if (Node* slot = familySlot(3, k))
            slot->setVisible(p.sex != 0 || k == 0);
    general_edit::updateFamilyClan(p);
    Node* content = childAt(m_tabPages[5], 1000);
    if (ui::Text* clan = textAt(childAt(childAt(content, 0), 0), 0))
        if (const CPeopleRecord* founder = p.getDisplayClan())
            clan->setString(fullName(founder));
    showRelative(familySlot(1, 0), p.father != nullptr && p.father->id >= 1 ? p.father : nullptr);
    showRelative(familySlot(2, 0), p.mother != nullptr && p.mother->id >= 1 ? p.mother : nullptr);
    showRelatives(5, 3, kSpouseSlots, &p.wife);
    showRelatives(5, 4, kChildSlots, &p.child);
    updateApplyButtons();
}

MyRichScrollView2* CEditorGeneralUI::descriptionView() const
{
    Node* holder = childAt(childAt(m_panel, kDescriptionTag), kDescriptionScrollTag);
    return holder == nullptr ? nullptr : dynamic_cast<MyRichScrollView2*>(holder->getChildByTag(0));
}

void CEditorGeneralUI::buildDescriptionView()
{
    Node* holder = childAt(childAt(m_panel, kDescriptionTag), kDescriptionScrollTag);
    if (holder == nullptr || descriptionView() != nullptr)
        return;
    if (MyRichScrollView2* view = MyRichScrollView2::create(holder->getContentSize())) {
        view->setTag(0);
        holder->addChild(view);
    }
}

void CEditorGeneralUI::refreshDescription()
{
    MyRichScrollView2* view = descriptionView();
    if (view == nullptr)
        return;
    view->clearRows();
    if (m_current != nullptr && !m_current->desc0.empty())
        view->appendText(m_current->desc0.c_str());
    view->updateRows();
    view->scrollToTop(0.f, false);
}

float CEditorGeneralUI::wheelScrollPercent(float innerY, float innerHeight, float viewHeight, float scrollY)
{
    const float step = scrollY > 0 ? 16.f : -16.f;
    const float range = std::max(1.f, innerHeight - viewHeight);
    const float shifted = static_cast<float>(static_cast<int>(innerY + step + range));
    return std::max(0.f, shifted / range * 100.f);
}

void CEditorGeneralUI::onMouseScroll(Ref* widget, EventMouse* event)
{
    if (widget == nullptr || event == nullptr || widget == m_list)
        return;
    auto* view = dynamic_cast<ui::ScrollView*>(widget);
    if (view == nullptr)
        return;
    const float percent = wheelScrollPercent(view->getInnerContainerPosition().y, view->getInnerContainerSize().height,
                                             view->getContentSize().height, event->getScrollY());
    view->scrollToPercentVertical(percent, 0.01f, false);
}
