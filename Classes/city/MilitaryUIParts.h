#pragma once

#include <string>

class CCity;
class CGeneral;
namespace cocos2d::ui {
class Text;
}

// Small helpers the dispatch screen's files share.
namespace militaryui {

// A text of the language table, by id.
const char* text(int id);
// The text formatted with one integer.
std::string textWith(int id, int value);
// The general's full name, "" without one.
std::string fullName(const CGeneral* general);
// A city value as the element table shows it.
std::string cityCell(CCity* city, int column);
void setText(cocos2d::ui::Text* label, const std::string& words);
// The camp of the city the screen dispatches from: its leader decides the main general.
const CGeneral* campLeaderOf(const CCity* city);

} // namespace militaryui
