#pragma once

#include "common/SoundManager.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/framework/PageMarkup.h"
#include "world/CCamp.h"

#include "common/ElementColumns.h"
#include "ui/UIText.h"
#include "ui/UIWidget.h"

#include <functional>
#include <string>
#include <utility>

// What the editor screens do alike with their buttons.
namespace editorwidgets {

inline void playUI(int kind)
{
    SoundManager::getInstance()->playUISound(kind);
}

// Usable and lit, or neither; a missing widget is left alone.
inline void enable(cocos2d::ui::Widget* widget, bool on)
{
    if (widget == nullptr)
        return;
    widget->setEnabled(on);
    widget->setBright(on);
}

// A question of the query box (no portrait, mode 1) whose answer, 1 for OK and 0 for cancel, goes to answer.
inline void ask(int textId, std::function<void(int)> answer)
{
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    if (query == nullptr)
        return;
    query->setQueryGeneral(nullptr, pagetext::text(textId), 1);
    query->showQuery();
    query->setResultCallback(std::move(answer));
}

// The campaign edit pages' question whether to throw their edits away (text 8816), with the portrait of the
// camp's leader; the box closes before answer (1 for OK) runs. False when there is no query box.
inline bool askDiscard(const CCamp* camp, std::function<void(int)> answer)
{
    constexpr int kDiscardQuestionText = 8816;
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return false;
    box->setQueryGeneral(camp != nullptr ? camp->getLeader() : nullptr, pagetext::text(kDiscardQuestionText), 0);
    box->showQuery();
    box->setResultCallback([box, answer = std::move(answer)](int result) {
        box->closeQuery();
        answer(result);
    });
    return true;
}

// A header line: the column's caption, then its value starting right after it.
inline void showAfterCaption(cocos2d::ui::Text* caption, cocos2d::ui::Text* value, int column,
                             const std::string& words)
{
    if (caption == nullptr || value == nullptr)
        return;
    char buffer[128] = "";
    caption->setString(getColumnCaption(column, buffer, static_cast<int>(sizeof buffer)));
    value->setPositionX(caption->getPositionX() + caption->getContentSize().width + 12);
    value->setString(words);
}

} // namespace editorwidgets
