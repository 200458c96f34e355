#pragma once

// Makes the start-up sections ask their questions with the game's boxes: the quit question on the yes/no box
// with its text 1778 and no portrait, errors in the platform's message box. The tutorial question box is not
// in this build, so that question is still only written to the log. Dialogs installed earlier stay.
void installStartupQueryBoxes();
