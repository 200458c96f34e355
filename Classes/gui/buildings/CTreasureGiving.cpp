// The treasure page's hand-over: the confirm and its questions, the gift with its words, and the automatic
// awards to the disloyal and the suits.
#include "gui/buildings/CTreasureRewardUI.h"

#include "gui/buildings/TreasurePageParts.h"

using namespace cocos2d;

// Turns the page's confirm into a gift or a question, as confirmStep decides. The two asking steps
// only open a box and return; the hand-over then happens later, in the answer handler. Without a
// chosen general, an item in stock and a positive count it does nothing.
void CTreasureRewardUI::confirmGive()
{
    const CampItemEntry* entry = selectedEntry();
    if (m_selectedGeneral == nullptr || entry == nullptr || m_giveCount <= 0)
        return;
    CGeneral* general = m_selectedGeneral;
    switch (confirmStep(general, entry->item)) {
    case GiveStep::AskReplace: {
        CQueryMissionUI2* box = CQueryMissionUI2::getInstance();
        if (box == nullptr)
            return;
        box->setButtonTexts(71371, 15, 374);
        if (const CGeneral* leader = treasureLeaderOf(general))
            box->setGeneralAndText(leader, pagetext::formatTextPlain(2866, pagetext::fullName(general)).c_str());
        else
            box->setText("");
        box->show();
        // The box is hidden before the answer is handled, because the handler may itself start a
        // talk or an illustration. The lambda holds plain pointers, so page and box must still
        // exist when the answer comes.
        box->setResultDelegate(new galehold::CFunctionDelegate<int>([this, box](int answer) {
            box->hide();
            onReplaceAnswer(answer);
        }));
        return;
    }
    case GiveStep::AskOutsideGroup: {
        CQueryMissionUI* box = CQueryMissionUI::getInstance();
        if (box == nullptr)
            return;
        box->setQueryGeneral(general, pagetext::text(153), 0);
        box->showQuery();
        box->setButtonTexts(15, 374);
        box->setResultCallback([this, box](int answer) {
            box->closeQuery();
            onOutsideGroupAnswer(answer);
        });
        return;
    }
    case GiveStep::RefuseCard:
        speakPageRefusal(camp(), 0, pagetext::text(71918));
        return;
    case GiveStep::Give:
        giveItem(true);
        return;
    case GiveStep::Nothing:
        return;
    }
}

// Answer 1 gives the item and equips it, 2 gives it without equipping, and anything else leaves
// stock and selection as they are. General and item are read from the members again, not carried
// over from the question.
void CTreasureRewardUI::onReplaceAnswer(int answer)
{
    if (answer == 1) {
        const CGameItem* item = m_selectedItem;
        // confirmStep tests for an occupied slot before it compares weapon groups, so a weapon of
        // another group can arrive here without that question having been asked. It is turned down
        // before giveItem runs, so nothing leaves the stock.
        if (item && item->getEquipSlot() == kTreasureWeaponSlot && m_selectedGeneral &&
            !sameWeaponGroup(item->getType(), m_selectedGeneral->itemmainweapontype)) {
            treasureTalkText(m_selectedGeneral, 0, pagetext::text(2874));
            return;
        }
        giveItem(true);
    } else if (answer == 2) {
        giveItem(false);
    }
}

// A weapon outside the general's group can be handed over but not equipped, hence false.
void CTreasureRewardUI::onOutsideGroupAnswer(int answer)
{
    if (answer == 1)
        giveItem(false);
}

void CTreasureRewardUI::speak(const CGeneral* speaker, int generalId, const std::string& words) const
{
    treasureTalkText(speaker, generalId, words);
}

// Hands the item over through orders::giveTreasure, then speaks about the result, writes the
// report and brings both lists up to date. The order of these parts matters: the words need the
// outcome, and the refresh needs the stock as the gift left it.
void CTreasureRewardUI::giveItem(bool equip)
{
    CCamp* player = camp();
    const CampItemEntry* entry = selectedEntry();
    CGeneral* general = m_selectedGeneral;
    if (player == nullptr || entry == nullptr || general == nullptr || m_giveCount <= 0)
        return;
    CGameItem* item = entry->item;
    // entry points into the camp's item list, which the order may change. What is needed from it
    // is copied first, and nothing reads entry after the order.
    const int countBefore = entry->count;
    const int kind = treasureEffectKind(item, 0);
    if (isOncePerGiftEffect(kind))
        m_giveCount = 1;
    // The count never exceeds the stock: 5 asked with 3 left gives 3. For the once-per-gift kinds
    // it is already down to 1 here.
    const int count = std::min(m_giveCount, countBefore);
    const int value = treasureEffectValue(item, 0);
    const std::string receiver = pagetext::fullName(general);
    const std::string name = treasureItemName(item);

    const orders::TTreasureOutcome given = orders::giveTreasure({player, general, item, count, equip});
    const int relationGain = given.relationGain;
    // One gift gets one kind of words, and the first match wins: the effect kinds, then a raised
    // ability, then a skill, and last the receiver's own thanks. A join or child effect that
    // yields no general shows nothing and does not fall through to the thanks.
    if (kind == kTreasureEffectTraining) {
        // Entries 0 to 4 are read without a size check, so the outcome must carry five abilities
        // for this kind.
        const std::vector<int>& trained = given.trained;
        speak(nullptr, kTreasureDefaultSpeaker,
              pagetext::formatTextPlain(72013, receiver, pagetext::columnCaption(kTreasureAbilityColumn + trained[0]),
                                        pagetext::columnCaption(kTreasureAbilityColumn + trained[1]),
                                        pagetext::columnCaption(kTreasureAbilityColumn + trained[2]),
                                        pagetext::columnCaption(kTreasureAbilityColumn + trained[3]),
                                        pagetext::columnCaption(kTreasureAbilityColumn + trained[4])));
    } else if (kind == kTreasureEffectJoin) {
        if (CGeneral* joined = given.joined) {
            const std::string words = pagetext::formatTextPlain(71919, receiver, pagetext::fullName(joined));
            // The words are captured by value, so the illustration can ask for them after this
            // function has returned.
            showPageIllustration(123, [words](const TIllustrationInfo&) { return words; });
        }
    } else if (kind == kTreasureEffectChild) {
        if (CGeneral* child = given.child) {
            const std::string words = pagetext::formatTextPlain(9226, receiver, pagetext::fullName(child));
            showPageIllustration(94, [words](const TIllustrationInfo&) { return words; });
        }
    } else if (kind == 7 || (kind >= 11 && kind <= 13)) {
        // Kind 12, for example, gives text 8254 + 1 = 8255. The amount told is for the whole gift:
        // a value of 10 with 3 pieces reads 30.
        const int textId = kind == 7 ? 71616 : 8254 + (kind - 11);
        speak(nullptr, kTreasureMessageSpeaker, pagetext::formatTextPlain(textId, receiver, value * count));
    } else if (given.ability >= 0) {
        speak(nullptr, kTreasureMessageSpeaker,
              pagetext::formatTextPlain(9228, receiver, name, pagetext::columnCaption(kTreasureAbilityColumn + given.ability),
                                        treasureEffectValue(item, 0) * count));
    } else if (given.skill >= 0) {
        speak(nullptr, kTreasureMessageSpeaker,
              pagetext::formatTextPlain(9227, receiver, name, pagetext::columnCaption(kTreasureSkillColumn + given.skill)));
    } else if (treasureIsPlayerLeader(general)) {
        speak(general, 0, pagetext::text(1724));
        general->playVoice(5);
    } else {
        // Line and voice are drawn separately, so no line is tied to a certain voice.
        speak(general, 0, pagetext::text(2843 + crtRandomBelow(4)));
        general->playVoice(22 + crtRandomBelow(3));
    }

    CGeneral* leader = treasureLeaderOf(general);
    // A receiver who is his own leader has no relation to report. The gain is taken per piece: 4
    // with 3 pieces is reported as 12.
    if (leader != nullptr && leader != general) {
        const std::string line = pagetext::formatTextPlain(5143, pagetext::fullName(leader), name, receiver) +
                                 pagetext::formatTextPlain(5136, receiver, pagetext::fullName(leader),
                                                           std::abs(relationGain * count));
        CReportLog::getInstance()->addReport(player->getCapital(), kTreasureReportKind, line.c_str(), false);
    }
    // The item stays chosen while pieces are left, so it can go on to the next general: 1 given
    // out of 3 keeps it. A stack is dropped even then, because its count has to be asked anew.
    if (count >= countBefore || isStackableConsumable(item))
        m_selectedItem = nullptr;
    // Reset before the refresh, which may set it again: if general and item both stay chosen,
    // rebuildItemList puts it back to 1 by way of refreshGeneralList.
    m_giveCount = 0;
    refreshGeneralList();
    // With a general still chosen, refreshGeneralList has rebuilt the items already.
    if (m_selectedGeneral == nullptr)
        rebuildItemList(false);
    updateConfirmButton();
    refreshPreview();
    if (m_onGiven) {
        // The callback is moved out and the member emptied before the call. It therefore runs
        // once, and a new callback set from inside it is not wiped afterwards.
        auto callback = std::move(m_onGiven);
        m_onGiven = nullptr;
        callback(general);
    }
}

// True when at least one disloyal officer would like at least one treasure in stock. The traits
// are collected once and then compared with each officer, and the search ends at the first match.
bool CTreasureRewardUI::hasAutoAwardCandidates() const
{
    const CCamp* player = camp();
    if (player == nullptr)
        return false;
    std::vector<CGeneral*> disloyal;
    if (player->collectDisloyalOfficers(disloyal) <= 0)
        return false;
    std::vector<ItemTraits> treasures;
    for (const CampItemEntry& entry : player->getItemList())
        if (entry.count > 0 && isTreasure(entry.item))
            treasures.push_back(itemTraitsOf(entry.item));
    if (treasures.empty())
        return false;
    return std::any_of(disloyal.begin(), disloyal.end(), [&treasures](const CGeneral* g) {
        return hasAppealingItem(g, treasures.data(), static_cast<int>(treasures.size()));
    });
}

// Looks for a single stocked piece of a suit that belongs to one of the collected officers. Pieces
// are matched by modeid, and suit ids of 0 or less are empty places.
bool CTreasureRewardUI::hasSuitCandidates() const
{
    const CCamp* player = camp();
    if (player == nullptr)
        return false;
    std::vector<CGeneral*> suited;
    player->collectOfficersWithSuitEquip(suited);
    for (const CGeneral* general : suited) {
        const TCpEquipInfo suit = CItemManager::getInstance()->findCpEquip(general->id);
        for (int id : suit.itemIds)
            if (id > 0 && std::any_of(player->getItemList().begin(), player->getItemList().end(),
                                      [id](const CampItemEntry& e) { return e.item && e.item->modeid == id && e.count > 0; }))
                return true;
    }
    return false;
}

void CTreasureRewardUI::onAutoAwardClicked()
{
    SoundManager::getInstance()->playUISound(0);
    if (!hasAutoAwardCandidates()) {
        speakPageRefusal(camp(), 0, pagetext::text(8871));
        return;
    }
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return;
    // camp() is not null here, since hasAutoAwardCandidates returns false without a camp.
    box->setQueryGeneral(camp()->getLeader(), pagetext::text(8869), 0);
    box->showQuery();
    box->setResultCallback([this, box](int answer) {
        box->closeQuery();
        onAutoAwardAnswer(answer);
    });
}

void CTreasureRewardUI::onAutoAwardAnswer(int answer)
{
    if (answer != 1) {
        SoundManager::getInstance()->playUISound(1);
        return;
    }
    std::string message;
    // The page is refreshed even if nobody was rewarded; the message appears only when someone
    // was.
    const int rewarded = rewardDisloyalOfficers(message);
    afterAutoHandOut();
    if (rewarded > 0)
        speakPageRefusal(camp(), 0, message, true);
}

void CTreasureRewardUI::onAutoSuitClicked()
{
    SoundManager::getInstance()->playUISound(0);
    if (!hasSuitCandidates()) {
        speakPageRefusal(camp(), 0, pagetext::text(8871));
        return;
    }
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return;
    // As with the awards, the candidate check above has already ruled out a missing camp.
    box->setQueryGeneral(camp()->getLeader(), pagetext::text(80085), 0);
    box->showQuery();
    box->setResultCallback([this, box](int answer) {
        box->closeQuery();
        onAutoSuitAnswer(answer);
    });
}

void CTreasureRewardUI::onAutoSuitAnswer(int answer)
{
    if (answer != 1) {
        SoundManager::getInstance()->playUISound(1);
        return;
    }
    const int equipped = equipSuitItems(0);
    afterAutoHandOut();
    if (equipped > 0) {
        const std::string words = pagetext::text(80086);
        showPageIllustration(115, [words](const TIllustrationInfo&) { return words; });
    }
}

void CTreasureRewardUI::afterAutoHandOut()
{
    // The chosen item stays chosen only while the storehouse still holds it.
    if (selectedEntry() == nullptr)
        m_selectedItem = nullptr;
    refreshGeneralList();
    // With a general chosen, refreshGeneralList has just sorted the items by his interest; this
    // call with false returns a full rebuild to the list's own sorting. If an item other than a
    // stack is still chosen, both calls only renew the counts.
    rebuildItemList(false);
    updateConfirmButton();
    refreshPreview();
}
