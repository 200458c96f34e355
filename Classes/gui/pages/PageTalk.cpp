/*
 * Speaks a refusal through the shared talk box, in the voice of a camp's office or, without a
 * camp, of the default speaker. Speaker and words are set before the box is shown.
 */
#include "gui/pages/PageTalk.h"

#include "general/CGeneralManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/framework/PageMarkup.h"

#include "base/CCConsole.h"

void speakPageRefusal(const CCamp* camp, int office, const std::string& words, bool markup)
{
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    // Without a box the words go only to the log.
    if (!box) {
        cocos2d::log("talk: %s", words.c_str());
        return;
    }
    if (camp)
        box->setSpeakerByOffice(camp, office);
    else
        box->setSpeaker(CGeneralManager::getInstance()->getGeneral(CCommonTalkUI::kDefaultSpeaker));
    if (markup)
        box->setMarkup(words.c_str());
    else
        box->setText(words.c_str());
    box->show(nullptr, true);
}

void speakPageRefusalText(const CCamp* camp, int office, int textId)
{
    speakPageRefusal(camp, office, pagetext::formatTextPlain(textId, 0));
}
