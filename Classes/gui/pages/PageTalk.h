#pragma once

#include <string>

class CCamp;

// A page's refusal in the talk box: the holder of the camp's office speaks (no camp: the default speaker),
// the words close by themselves and nothing waits on them. Without the talk box's screen file the words go
// to the log, so a refusal is never silent. With markup set the words are codelist markup.
void speakPageRefusal(const CCamp* camp, int office, const std::string& words, bool markup = false);
// The same with a language text formatted with the integer 0 (the refusals' texts take one number).
void speakPageRefusalText(const CCamp* camp, int office, int textId);
