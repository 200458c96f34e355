"""Texts of the input boxes and of the play-time limit's parent mode: the captions and the code dialogues."""

PLAYTIME = {
    592: "Cancel",
    797: "Quit",
    71140: "OK",
    71740: "Parent mode has been switched.",
    71741: "Play time",
    71742: "Time left today:",
    71743: "Parent mode is on.",
    71744: "Parent mode is off.",
    71745: "Parent mode is now on.",
    71746: "Parent mode is now off.",
    71747: "Set a four-digit parent code to limit the time and hours of play?",
    71748: "The parent code is set.",
    71749: "The two codes differ. Please try again.",
    71750: "The parent code is changed. Switch parent mode now?",
    71751: "Type the four-digit code again.",
    71752: "Type the four-digit parent code.",
    71753: "Today's play time is used up. A parent's code is needed to go on.",
    71754: "Enter code",
    71755: "Play is allowed from 8:00 to 21:59.",
    71756: "Play is not allowed at this hour. A parent's code is needed to go on.",
}


def add_playtime_texts(t):
    for text_id, text in PLAYTIME.items():
        t.add(text_id, text)
