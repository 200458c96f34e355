#pragma once

// Makes the start-up sections ask their questions with the game's boxes: the quit question on the yes/no box
// with its text 1778 and no portrait, errors in the platform's message box, the tutorial question on the
// offer the start-up gives (askTutorial: the tutorial screens stand above these boxes). Dialogs installed
// earlier stay.
void installStartupQueryBoxes(void (*askTutorial)() = nullptr);
