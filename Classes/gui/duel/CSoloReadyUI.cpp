#include "gui/duel/CSoloReadyUI.h"

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "gui/framework/CPublicLayer.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "common/PresenceConnection.h"
#include "common/SoundManager.h"
#include "duel/DuelTables.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/duel/QuickDuel.h"
#include "gui/duel/CSoloBattleUI.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/pages/TabFrameMenus.h"
#include "renderer/CCTexture2D.h"
#include "story/CAchievementManager.h"
#include "system/SetInfo.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"

#include <cstdio>

using namespace cocos2d;

namespace {

constexpr int kMainPanelTag = 2035;
constexpr int kWaitingTag = 1;
constexpr int kTitleTag = 439;
constexpr int kMovePanelTag = 1;
constexpr int kFirstSlotTag = 10;
constexpr int kFirstDescriptionTag = 30;
constexpr int kPlayerPanelTag = 0;
constexpr int kOpponentPanelTag = 2;
constexpr int kConfirmTag = 3;
constexpr int kRandomTag = 600;
constexpr int kCountdownTag = 4;
constexpr int kTestButtonTag = 500;
constexpr int kPlayerHealthTag = 15;
constexpr int kOpponentHealthTag = 21;
constexpr int kCampTag = 7;
constexpr int kRankTag = 8;
constexpr int kFirstEquipmentTag = 11;
constexpr int kSoloTypeTag = 17;
constexpr int kRankColumn = 22;
constexpr int kMoveNameText = 4001;
constexpr int kConfirmSound = 0;
constexpr int kCountdownStart = 60;
constexpr const char* kEmptySlotFrame = "elements/a1/new_public_01_000.png";
constexpr const char* kTickKey = "soloReadyCountdown";

const int kAbilityIndex[6] = {8, 9, 10, 11, 12, 15};
const int kAbilityText[6] = {6020, 6021, 6022, 6023, 6024, 6026};
// The signature attack's texts by solo type, and each move's three texts.
const int kSignatureTexts[3][3] = {{4064, 4065, 4066}, {4067, 4068, 4069}, {4070, 4071, 4072}};
const int kMoveTexts[CSoloReadyUI::kMoves][3] = {{4056, 4057, 7025}, {4058, 4059, 4060}, {4061, 4062, 4063},
                                                 {4064, 4065, 4066}, {4067, 4068, 4069}, {4070, 4071, 4072},
                                                 {4073, 7025, 7025}};
// The player's random fill; the last differs from the computer's sequences.
const int kRandomFill[6][CSoloReadyUI::kRounds] = {{5, 4, 6, 3, 5}, {5, 1, 4, 3, 6}, {6, 5, 3, 1, 4},
                                                   {4, 3, 1, 4, 6}, {4, 6, 5, 1, 3}, {5, 6, 3, 1, 2}};

CSoloReadyUI* s_soloReadyUI = nullptr;

const char* readyText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

bool basicAttack(int move)
{
    return move >= 4 && move <= 6;
}

void setReadyFrame(ui::ImageView* image, const char* frame)
{
    if (image != nullptr)
        image->loadTexture(frame, ui::Widget::TextureResType::PLIST);
}

void setLanguageFrame(ui::ImageView* image, const char* format)
{
    char name[128];
    std::snprintf(name, sizeof name, format, languageCode());
    setReadyFrame(image, name);
}

// A move's name in its box: a long one is drawn smaller rather than past the box's edges.
void fitCaption(ui::Text* caption, const char* words)
{
    if (caption == nullptr)
        return;
    caption->setString(words);
    caption->setScale(1.0f);
    const Node* box = caption->getParent();
    const float room = box != nullptr ? box->getContentSize().width - 10.0f : 0.0f;
    const float width = caption->getContentSize().width;
    if (room > 0 && width > room)
        caption->setScale(room / width);
}

} // namespace

CSoloReadyUI* CSoloReadyUI::getInstance()
{
    return screenSingleton(
        s_soloReadyUI, [] { return new (std::nothrow) CSoloReadyUI(); },
        [](CSoloReadyUI* screen) { return screen->initScreen(); });
}

CSoloReadyUI* CSoloReadyUI::existing()
{
    return s_soloReadyUI;
}

bool CSoloReadyUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, "soloready.csb");
    if (root == nullptr)
        return false;
    m_backdrop = root->getChildByTag(kBackdropTag);
    m_panel = root->getChildByTag(kMainPanelTag);
    m_waiting = root->getChildByTag(kWaitingTag);
    Node* moves = m_panel ? m_panel->getChildByTag(kMovePanelTag) : nullptr;
    if (m_backdrop == nullptr || moves == nullptr || m_waiting == nullptr)
        return false;
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    centerOnScreen(m_waiting, false);
    if (auto* title = frameChild<ui::ImageView>(m_panel, kTitleTag)) {
        applyPictureStyle(title, languageId() == 6 ? 188 : 187);
        title->ignoreContentAdaptWithSize(true);
    }
    for (int k = 1; k <= kMoves; ++k) {
        m_moveBoxes[k - 1] = frameChild<ui::CheckBox>(moves, k);
        if (m_moveBoxes[k - 1] == nullptr)
            return false;
        m_moveBoxes[k - 1]->addEventListener([this, k](Ref*, ui::CheckBox::EventType) { onMoveChosen(k); });
        fitCaption(frameChild<ui::Text>(m_moveBoxes[k - 1], 0), readyText(kMoveNameText + k));
    }
    for (int slot = 0; slot < kRounds; ++slot) {
        m_slots[slot] = frameChild<ui::CheckBox>(moves, kFirstSlotTag + slot);
        m_slotTexts[slot] = m_slots[slot] ? frameChild<ui::Text>(m_slots[slot], 0) : nullptr;
        if (m_slotTexts[slot] == nullptr)
            return false;
        m_slots[slot]->addEventListener([this, slot](Ref*, ui::CheckBox::EventType) { onRoundSlotChosen(slot); });
    }
    for (int i = 0; i < 3; ++i)
        m_descriptions[i] = frameChild<ui::Text>(moves, kFirstDescriptionTag + i);
    if (!bindPanel(m_playerPanel, m_panel->getChildByTag(kPlayerPanelTag), kPlayerHealthTag) ||
        !bindPanel(m_opponentPanel, m_panel->getChildByTag(kOpponentPanelTag), kOpponentHealthTag))
        return false;
    m_confirm = frameChild<ui::Button>(m_panel, kConfirmTag);
    m_random = frameChild<ui::Button>(m_panel, kRandomTag);
    m_countdownText = frameChild<ui::Text>(m_panel, kCountdownTag);
    if (m_confirm == nullptr || m_random == nullptr)
        return false;
    m_confirm->addClickEventListener([this](Ref*) { confirmDuelRounds(); });
    m_random->addClickEventListener([this](Ref*) { fillRandomRounds(); });
    if (Node* test = m_panel->getChildByTag(kTestButtonTag))
        test->setVisible(false);
    m_pickedMove = -1;
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

bool CSoloReadyUI::bindPanel(GeneralPanel& panel, Node* root, int healthTag)
{
    if (root == nullptr)
        return false;
    panel.root = root;
    panel.frame = frameChild<ui::ImageView>(root, 0);
    if (panel.frame == nullptr)
        return false;
    panel.portrait = Sprite::create();
    panel.portrait->setPosition(panel.frame->getContentSize() / 2);
    panel.frame->addChild(panel.portrait);
    panel.name = frameChild<ui::Text>(panel.frame, 1);
    for (int i = 0; i < 6; ++i)
        panel.abilities[i] = frameChild<ui::Text>(root->getChildByTag(1 + i), 0);
    panel.camp = frameChild<ui::Text>(root->getChildByTag(kCampTag), 0);
    panel.rank = frameChild<ui::Text>(root->getChildByTag(kRankTag), 0);
    for (int slot = 0; slot < 4; ++slot)
        panel.equipment[slot] = frameChild<ui::ImageView>(root->getChildByTag(kFirstEquipmentTag + slot), 0);
    panel.soloType = frameChild<ui::ImageView>(root, kSoloTypeTag);
    panel.health = frameChild<ui::Text>(root->getChildByTag(healthTag), 0);
    return true;
}

void CSoloReadyUI::showDuelReady(const DuelReadyRequest& request)
{
    m_request = request;
    m_onResult = nullptr;
    m_waiting->setVisible(false);
    m_player = request.player;
    m_opponent = request.opponent;
    if (m_player != nullptr)
        m_player->setHp(100);
    if (m_opponent != nullptr)
        m_opponent->setHp(100);
    refresh();
    showScreen(this, this);
}

void CSoloReadyUI::setResultCallback(std::function<void(int)> callback)
{
    m_onResult = std::move(callback);
}

bool CSoloReadyUI::deliverResult(int result)
{
    if (!m_onResult)
        return false;
    std::function<void(int)> callback = std::move(m_onResult);
    m_onResult = nullptr;
    callback(result);
    return true;
}

void CSoloReadyUI::showGeneral(GeneralPanel& panel, CGeneral* general)
{
    if (general == nullptr)
        return;
    if (Texture2D* texture = general->getPortraitTexture()) {
        panel.portrait->setTexture(texture);
        panel.portrait->setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
        const Size frame = panel.frame->getContentSize();
        const Size size = texture->getContentSize();
        if (size.width > 0 && size.height > 0) {
            panel.portrait->setScaleX(frame.width / size.width);
            panel.portrait->setScaleY(frame.height / size.height);
        }
    }
    char buffer[256];
    if (panel.name != nullptr)
        panel.name->setString(general->getFullName(buffer, sizeof buffer));
    static const char* const kSoloTypeFrames[3] = {"elements/a1/solo_15_%s.png", "elements/a1/solo_14_%s.png",
                                                   "elements/a1/solo_18_%s.png"};
    const int type = general->getSoloType();
    if (type >= 0 && type < 3)
        setLanguageFrame(panel.soloType, kSoloTypeFrames[type]);
    for (int i = 0; i < 6; ++i)
        if (panel.abilities[i] != nullptr) {
            std::snprintf(buffer, sizeof buffer, "%s %d", readyText(kAbilityText[i]), general->getAbility(kAbilityIndex[i]));
            panel.abilities[i]->setString(buffer);
        }
    if (panel.camp != nullptr) {
        CCamp* camp = general->getCamp();
        panel.camp->setString(camp != nullptr ? camp->getName(buffer, sizeof buffer) : "");
    }
    if (panel.rank != nullptr)
        panel.rank->setString(getGeneralCellText(general, kRankColumn, buffer, sizeof buffer));
    if (panel.health != nullptr)
        panel.health->setString(std::to_string(general->getHp()));
    for (int slot = 0; slot < 4; ++slot) {
        if (panel.equipment[slot] == nullptr)
            continue;
        const CGameItem* item = general->getEquippedItem(slot);
        if (item != nullptr)
            panel.equipment[slot]->loadTexture(item->getIconPath(buffer, sizeof buffer));
        else
            setReadyFrame(panel.equipment[slot], kEmptySlotFrame);
    }
}

void CSoloReadyUI::showMoveTexts(const int texts[3])
{
    for (int i = 0; i < 3; ++i)
        if (m_descriptions[i] != nullptr)
            m_descriptions[i]->setString(texts ? readyText(texts[i]) : "");
}

void CSoloReadyUI::refresh()
{
    m_confirm->setEnabled(false);
    showGeneral(m_playerPanel, m_player);
    showGeneral(m_opponentPanel, m_opponent);
    const int type = m_player ? m_player->getSoloType() : -1;
    showMoveTexts(type >= 0 && type < 3 ? kSignatureTexts[type] : nullptr);
    for (ui::CheckBox* box : m_moveBoxes) {
        box->setEnabled(true);
        box->setSelected(false);
    }
    for (int slot = 0; slot < kRounds; ++slot) {
        fitCaption(m_slotTexts[slot], "---");
        m_slots[slot]->setEnabled(true);
        m_slots[slot]->setSelected(false);
        m_playerRounds[slot] = kEmptyRound;
    }
    m_countdown = kCountdownStart;
    if (m_countdownText != nullptr) {
        m_countdownText->setString(std::to_string(m_countdown));
        m_countdownText->setVisible(m_request.mode == 1);
    }
    if (m_request.mode == 1)
        schedule([this](float dt) { onCountdownTick(dt); }, 1.0f, kTickKey);
}

void CSoloReadyUI::onRoundSlotChosen(int slot)
{
    if (slot < 0 || slot >= kRounds)
        return;
    SoundManager::getInstance()->playUISound(kConfirmSound);
    for (int i = 0; i < kRounds; ++i)
        m_slots[i]->setSelected(i == slot);
    m_currentSlot = slot;
}

void CSoloReadyUI::onMoveChosen(int move)
{
    if (move < 1 || move > kMoves)
        return;
    SoundManager::getInstance()->playUISound(kConfirmSound);
    for (int k = 1; k <= kMoves; ++k)
        m_moveBoxes[k - 1]->setSelected(k == move);
    showMoveTexts(kMoveTexts[move - 1]);
    m_pickedMove = move;
    fitCaption(m_slotTexts[m_currentSlot], readyText(kMoveNameText + move));
    m_playerRounds[m_currentSlot] = move;
    refreshMoveBoxes();
}

void CSoloReadyUI::refreshMoveBoxes()
{
    bool complete = true;
    for (int k = 1; k <= kMoves; ++k) {
        bool used = false;
        for (int round : m_playerRounds)
            used = used || round == k;
        const bool locked = used && !basicAttack(k);
        m_moveBoxes[k - 1]->setSelected(locked);
        m_moveBoxes[k - 1]->setEnabled(!locked);
    }
    for (int round : m_playerRounds)
        complete = complete && round != kEmptyRound;
    m_confirm->setEnabled(complete);
}

void CSoloReadyUI::fillRandomRounds()
{
    SoundManager::getInstance()->playUISound(kConfirmSound);
    const int* fill = kRandomFill[randomRange(0, 6)];
    for (int slot = 0; slot < kRounds; ++slot) {
        m_playerRounds[slot] = fill[slot];
        fitCaption(m_slotTexts[slot], readyText(kMoveNameText + fill[slot]));
    }
    refreshMoveBoxes();
}

void CSoloReadyUI::confirmDuelRounds()
{
    for (int round : m_playerRounds)
        if (round == kEmptyRound)
            return;
    SoundManager::getInstance()->playUISound(kConfirmSound);
    if (m_request.mode == 1) {
        char parameters[256];
        std::snprintf(parameters, sizeof parameters, "pid=%s&round0=%d&round1=%d&round2=%d&round3=%d&round4=%d",
                      presenceConnection()->playerId(), m_playerRounds[0], m_playerRounds[1], m_playerRounds[2],
                      m_playerRounds[3], m_playerRounds[4]);
        presenceConnection()->queueRequest("sologamethrow", parameters);
        m_waiting->setVisible(true);
        return;
    }
    const int* computer = kSoloFixedMoves[randomRange(0, 6)];
    for (int slot = 0; slot < kRounds; ++slot)
        m_opponentRounds[slot] = computer[slot];
    if (m_player != nullptr && m_opponent != nullptr && m_player->getHp() - m_opponent->getHp() >= 50)
        m_opponentRounds[0] = kFleeMove;
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (theSetInfo().functionMode == 1 && box != nullptr) {
        char question[1024];
        formatTextBlankMissing(question, sizeof question, readyText(kWatchQuestionText), 0);
        box->setQueryGeneral(m_player, question, 0);
        box->setResultCallback([this](int answer) { startDuel(answer == 1 ? 1 : 0); });
        box->showQuery();
        return;
    }
    startDuel(0);
}

void CSoloReadyUI::startDuel(int watch)
{
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
    if (watch == 0) {
        QuickDuel::getInstance()->startDuel(m_request.mode, m_player, m_opponent, m_playerRounds,
                                                    m_opponentRounds, m_request.opponentMayCapture,
                                                    m_request.playerMayCapture, m_request.heavyInjury,
                                                    m_request.decisive);
        return;
    }
    CAchievementManager::getInstance()->countDuel();
    if (CSoloBattleUI* screen = CSoloBattleUI::getInstance())
        screen->startDuel(m_request.mode, 0, m_player, m_opponent, m_playerRounds, m_opponentRounds,
                          m_request.opponentMayCapture, m_request.playerMayCapture, m_request.heavyInjury,
                          m_request.decisive);
}

void CSoloReadyUI::startNetDuel(const int playerMoves[kRounds], const int opponentMoves[kRounds], int seed,
                                int reverse)
{
    seedRandom(seed);
    for (int slot = 0; slot < kRounds; ++slot) {
        m_playerRounds[slot] = playerMoves[slot];
        m_opponentRounds[slot] = opponentMoves[slot];
    }
    if (CSoloBattleUI* screen = CSoloBattleUI::getInstance())
        screen->startDuel(m_request.mode, reverse, m_player, m_opponent, m_playerRounds, m_opponentRounds, 0, 0, 0,
                          1);
}

void CSoloReadyUI::onCountdownTick(float)
{
    --m_countdown;
    if (m_countdown >= 0 && m_countdownText != nullptr)
        m_countdownText->setString(std::to_string(m_countdown));
}

void CSoloReadyUI::resetAfterDuel()
{
    m_pickedMove = -1;
    m_player = nullptr;
    m_opponent = nullptr;
    QuickDuel::getInstance()->closeDuel();
    if (CSoloBattleUI* screen = CSoloBattleUI::existing())
        screen->close();
    m_countdown = kCountdownStart;
    unschedule(kTickKey);
    closeScreen(this);
}
