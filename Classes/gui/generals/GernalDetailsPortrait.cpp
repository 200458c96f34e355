// The portrait of the general details screen's equipment page: the standard picture, or the upgraded one
// with its variants, its name picture and its large view.
#include "gui/generals/CGernalDetailsUI.h"

#include "common/ScrambledImage.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/LargePortrait.h"
#include "gui/framework/RequiredNodes.h"
#include "gui/framework/StyleCodes.h"
#include "gui/setsystemui/SetInfoJson.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"

#include "2d/CCSprite.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"

#include <algorithm>

using namespace cocos2d;

namespace {

// Shows one of two portraits on the equipment page. A refresh first sets up the standard picture,
// then, if the content switch and the player's setting both allow it, puts the upgraded panel in
// its place. The upgraded view depends on a record for the general and on the variant stored for
// him in the settings; choosing a variant saves it and refreshes the pages. The large view is
// filled together with the upgraded picture, so opening and closing it only changes visibility.
constexpr int kUpgradedPanel = 200;
constexpr int kFirstVariantBox = 100;
constexpr int kOverlayNode = 800;
constexpr int kNamePicture = 390;
constexpr int kUpgradedSwitch = 4;
// The largest part of a standard picture that is shown; anything beyond it is cut off.
constexpr float kShownWidth = 560.f;
constexpr float kShownHeight = 880.f;
const char* const kUpgradedFolder = "generalportrait_upgrade";

std::string upgradedPath(int picture)
{
    return "res/generalportrait_upgrade/" + std::to_string(picture) + ".qmx";
}

} // namespace

void CGernalDetailsUI::buildPortrait()
{
    const RequiredNodes nodes(kScreenFile);
    Node* page = m_pages[kEquipPage];
    m_portrait = nodes.as<Sprite>(page, 0, "2000.204.0");
    m_upgraded = nodes.child(page, kUpgradedPanel, "2000.204.200");
    Node* pictures = nodes.child(m_upgraded, 0, "2000.204.200.0");
    m_mainPicture = nodes.as<ui::ImageView>(pictures, 0, "2000.204.200.0.0");
    m_background = nodes.as<ui::ImageView>(pictures, 354, "2000.204.200.0.354");
    for (int v = 0; v < 4; ++v) {
        auto* box = nodes.as<ui::CheckBox>(m_upgraded, kFirstVariantBox + v, "2000.204.200." + std::to_string(100 + v));
        // The variant is captured by value, so each box keeps its own number after the loop has
        // moved on.
        box->addClickEventListener([this, v](Ref*) { onPortraitVariant(v); });
        m_variantBoxes[std::size_t(v)] = box;
    }
    m_enlarge = nodes.as<ui::Button>(m_upgraded, 1, "2000.204.200.1");
    static_cast<ui::Button*>(m_enlarge)->addClickEventListener([this](Ref*) { showPortraitOverlay(); });
    auto* overlay = nodes.as<ui::Layout>(m_panel, kOverlayNode, "2000.800");
    m_overlay = overlay;
    // A layout receives clicks only with touch enabled; a click on the overlay then closes it.
    overlay->setTouchEnabled(true);
    overlay->addClickEventListener([this](Ref*) { hidePortraitOverlay(); });
    overlay->setVisible(false);
    m_bigPicture = nodes.as<ui::ImageView>(overlay, 0, "2000.800.0");
    m_namePicture = nodes.as<ui::ImageView>(overlay, kNamePicture, "2000.800.390");
    m_namePicture->setVisible(false);
    // The two z-orders put node 344 in front of node 345 wherever they overlap.
    nodes.child(overlay, 345, "2000.800.345")->setLocalZOrder(0);
    nodes.child(overlay, 344, "2000.800.344")->setLocalZOrder(50);
}

void CGernalDetailsUI::refreshPortrait()
{
    // Done in every case, so the page has a picture when the upgraded one is not allowed.
    showStandardPortrait();
    const bool upgraded = CCampManager::getInstance()->isDlcEnabled(kUpgradedSwitch) && theSetInfo().DLCportrait == 1;
    m_upgraded->setVisible(false);
    if (upgraded)
        showUpgradedPortrait();
}

void CGernalDetailsUI::showStandardPortrait()
{
    const int number = largeportrait::standardPictureNumber(m_general->getPortraitId(false), m_general->getId());
    const std::string path = largeportrait::pictureChain("generalportrait", "png", number, currentPortraitContext());
    auto* sprite = static_cast<Sprite*>(m_portrait);
    // Needed after an upgraded portrait, which hides this sprite as its last step.
    m_portrait->setVisible(true);
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    if (texture == nullptr)
        return;
    sprite->setTexture(texture);
    // Must follow setTexture, because that call resets the sprite's blending to suit the texture.
    sprite->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    const Size size = texture->getContentSize();
    // Setting a texture does not change the shown area, so it is set here, from the top left
    // corner: a picture of 600 by 800 is shown as 560 by 800.
    sprite->setTextureRect(Rect(0, 0, std::min(size.width, kShownWidth), std::min(size.height, kShownHeight)));
}

void CGernalDetailsUI::showUpgradedPortrait()
{
    // Switched on before any of the loads below.
    setScrambledImagesEnabled(true);
    // Variants 1 to 3 start hidden and come back only if the general's record offers them; box 0
    // is left alone.
    for (int v = 1; v < 4; ++v)
        m_variantBoxes[std::size_t(v)]->setVisible(false);
    const auto& table = CGeneralManager::getInstance()->getPortraitUpgradeMap();
    const auto found = table.find(m_general->getId());
    const TPortraitUpgrade* record = found != table.end() ? &found->second : nullptr;
    const auto& chosen = theSetInfo().dlcPortraitIndexMap;
    const auto stored = chosen.find(m_general->getId());
    // A general with no stored choice counts as having chosen variant 0.
    const largeportrait::TUpgradedChoice c = largeportrait::chooseUpgraded(
        record, stored != chosen.end() ? stored->second : 0, m_general->getOfficeClass(), m_general->sex != 0);
    if (c.hasRecord) {
        for (int v = 1; v < 4; ++v)
            m_variantBoxes[std::size_t(v)]->setVisible(c.boxShown[v]);
        m_background->setVisible(c.background != -1);
        m_variant = c.variant;
    }
    // The enlarge button appears when the record shifts the picture on either axis.
    m_enlarge->setVisible(c.offsetX != 0.f || c.offsetY != 0.f);
    m_namePicture->setVisible(c.namePicture != -1);
    const TPortraitContext context = currentPortraitContext();
    const std::string main = largeportrait::pictureChain(kUpgradedFolder, "qmx", c.picture, context);
    m_mainPicture->loadTexture(main);
    m_bigPicture->loadTexture(main);
    // The path for picture 0 although another was wanted means the chain fell back to the default,
    // so the name picture is hidden because it would not match.
    if (main == upgradedPath(0) && c.picture != 0)
        m_namePicture->setVisible(false);
    else if (c.namePicture != -1)
        m_namePicture->loadTexture(upgradedPath(c.namePicture));
    m_background->loadTexture(largeportrait::backgroundPath(c.background));
    // Resets the offset of the general shown before; only a record moves the picture away again.
    m_mainPicture->setPosition(Vec2::ZERO);
    if (c.hasRecord)
        m_mainPicture->setPosition(Vec2(c.offsetX, c.offsetY));
    m_upgraded->setVisible(true);
    m_portrait->setVisible(false);
}

void CGernalDetailsUI::onPortraitVariant(int v)
{
    for (int k = 0; k < 4; ++k) {
        // Makes the boxes act as a radio group: exactly the clicked one ends up selected, even if
        // it was selected before.
        m_variantBoxes[std::size_t(k)]->setSelected(k == v);
        applyWidgetStyle(m_variantBoxes[std::size_t(k)]);
    }
    m_variant = v;
    if (m_general == nullptr)
        return;
    // Adds or overwrites the entry for this general. It must be stored before the refresh, which
    // reads the choice back from this map.
    theSetInfo().dlcPortraitIndexMap[m_general->getId()] = v;
    saveSettingsFile("the portrait choice");
    refreshPages();
}

void CGernalDetailsUI::showPortraitOverlay()
{
    m_overlay->setVisible(true);
}

void CGernalDetailsUI::hidePortraitOverlay()
{
    m_overlay->setVisible(false);
}
