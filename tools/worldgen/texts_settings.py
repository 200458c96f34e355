"""Texts of the settings screen: page titles, option descriptions, the difficulty options and the restart notice;
and the question of the campaign's edit pages, which that screen's editing option opens."""

SETTINGS = {
    374: "Back",
    7036: "Window",
    7037: "Full screen",
    7044: "Choose a ready difficulty, or move the sliders below for a custom one.",
    7045: "How long generals live.",
    7047: "How badly generals are hurt in battle.",
    7048: "How fast generals rise in rank.",
    7049: "How fast generals grow in ability.",
    7053: "Whether the campaign's records may be edited while it runs.",
    8816: "Discard the changes made on this page?",
    7054: "The window size and mode used from the next start.",
    7055: "How fast messages pass.",
    7056: "How fast timed texts scroll.",
    7057: "Whether battle tactics are shown with their effects.",
    7058: "Whether the tutorial hints are shown.",
    7060: "Click a key box, then press the key it should use.",
    7061: "The detail of the pictures.",
    7062: "Whether help opens by itself on a first visit.",
    7063: "The language of the game's texts.",
    7070: "The volume of the music.",
    7071: "The volume of the sound effects.",
    7078: "Campaign",
    7079: "Game and display",
    7080: "Keys",
    7081: "Sound",
    7082: "Difficulty",
    7083: "About",
    7084: "Server",
    8767: "How fast cities develop.",
    9122: "Turning normal saving off makes this a hard campaign: the game saves only by itself.",
    9123: "The new language is used after the game is started again.",
    9141: "Which control scheme the maps use.",
    71131: "Difficulty",
    71132: "Whether the campaign may be saved at will.",
    71134: "Whether generals have children.",
    72007: "Whether the city scene plays its animations.",
    80092: "Whether the portraits of the added content are used.",
    80093: "Whether the world map of the added content is used.",
    80094: "Whether the main city of the added content is used.",
}

# Descriptions of the thirty difficulty options, by option number 1..30.
OPTION_TEXT_IDS = [71105, 71106, 71107, 71108, 71109, 71110, 71111, 71112, 71113, 71114, 71115, 71116, 71117,
                   71118, 71119, 71120, 71127, 71128, 71121, 71122, 71123, 71124, 71125, 71126, 71129, 71130,
                   71137, 71138, 71139, 71625]
OPTION_TEXTS = [
    "Money and food the rival realms start with.",
    "Money and food your realm starts with.",
    "Soldiers the rival realms start with.",
    "Soldiers your realm starts with.",
    "Money and food income of the rival realms.",
    "Money and food income of your realm.",
    "How readily free generals join a rival realm.",
    "How readily free generals join your realm.",
    "How fast rival generals learn tactics.",
    "How fast your generals learn tactics.",
    "How fast rival realms move supplies.",
    "How fast your realm moves supplies.",
    "How readily rival realms win others over.",
    "How readily your realm wins others over.",
    "How fast rival soldiers recover.",
    "How fast your soldiers recover.",
    "Months of peace at the start.",
    "Months a newly taken city is spared from attack.",
    "How often rival realms march out.",
    "How hard rival realms attack.",
    "How hard rival realms defend.",
    "Months a newly hired general is safe from being lured away.",
    "How much your scouts learn.",
    "How much your college teaches.",
    "Months without disasters at the start.",
    "How large a realm must be before others band together.",
    "How often rival generals marry.",
    "Share of soldiers lost in a battle.",
    "Food soldiers eat.",
    "How often disasters strike.",
]


def add_settings_texts(t):
    for text_id, text in SETTINGS.items():
        t.add(text_id, text)
    for text_id, text in zip(OPTION_TEXT_IDS, OPTION_TEXTS):
        t.add(text_id, text)
