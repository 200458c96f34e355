"""The English language table: fixed texts the game asks for by id, plus the names the generator assigns.

Ids 96000..98999 are the generator's own block for the names and descriptions of its tables.
"""

from texts_reports import add_report_texts
from texts_duel import add_duel_texts
from texts_names import add_name_texts
from texts_cityevents import add_city_event_texts
from texts_saves import add_save_texts
from texts_newgame import add_new_game_texts
from texts_sharing import add_sharing_texts
from texts_cityscene import add_city_scene_texts
from texts_missions import add_mission_texts
from texts_gameend import add_game_end_texts
from texts_settings import add_settings_texts
from texts_details import add_details_texts
from texts_frames import add_frame_texts
from texts_battlemenu import add_battle_menu_texts
from texts_battlerounds import add_battle_round_texts
from texts_battlelog import add_battle_log_texts, add_skill_use_names
import skillnames
from texts_playerphase import add_player_phase_texts
from texts_battleunits import add_battle_unit_texts
from texts_followups import add_follow_up_texts
from texts_academy import add_academy_texts
from texts_camplife import add_camplife_texts
from texts_banquet import add_banquet_texts
from texts_government import add_government_texts
from texts_armyorders import add_army_order_texts
from texts_playtime import add_playtime_texts
from texts_infoscreens import add_infoscreen_texts
from texts_dispatch import add_dispatch_texts
from texts_bigmapmenu import add_big_map_menu_texts
from texts_commands import add_command_texts
from texts_worldorders import add_world_order_texts
from texts_politics import add_politics_texts
from texts_court import add_court_texts
from texts_dispatchpage import add_dispatch_page_texts
from texts_technology import add_inheritance_texts, add_search_texts, add_technology_texts
from texts_treasure import add_treasure_texts
from texts_children import add_children_texts
from texts_officers import add_officer_texts
from texts_fightqueries import add_fight_query_texts
from texts_policy import add_policy_texts
from texts_subcamps import add_subcamp_texts
import visitors
from afterfight import add_after_fight_texts
from texts_autobattle import add_auto_battle_texts

# Text ids the game's code passes to the language manager, with the conversions its callers fill in.
FIXED = {
    0: "",
    # The tab captions of the save and the load page.
    42: "Save",
    43: "Load",
    # The class names: class 4 is the boats, class 5 the siege engines.
    75: "Shp",
    87: "Inf",
    88: "Cav",
    89: "Arc",
    # The development's name wherever it is shown, in reports as on the city pages; also the produce's name.
    520: "Agriculture",
    521: "Irrigation",
    522: "Business",
    523: "Safety",
    524: "Defence",
    525: "Iron",
    526: "Horses",
    527: "Timber",
    528: "Silk",
    529: "Amber",
    530: "Wool",
    531: "Herbs",
    532: "Jade",
    533: "Pearls",
    534: "Copper",
    540: "Agriculture",
    816: "Next",
    # The battle screen's options and orders menus.
    198: "Settings",
    807: "Hide bubbles",
    808: "Show bubbles",
    818: "Generals",
    819: "Troops",
    820: "Retreat",
    8182: "Army types",
    # The battle's result panel: the outcome, with the cause of a victory.
    789: "The city has fallen to our assault. %s",
    790: "We have carried the field. %s",
    792: "The city has held against the siege. %s",
    793: "Our assault on the city has failed.",
    794: "The city has fallen to the enemy.",
    795: "We have lost the field.",
    809: "The enemy commander has fallen.",
    810: "The enemy camp banner has fallen.",
    811: "The enemy commander has fled the field.",
    # The battle screen's date and state lines.
    71448: "%s, day %d",
    71478: "Battle",
    71479: "Waiting",
    2200: "%s has lost %s.",
    2201: "%s has fallen.",
    2202: "%s follows the order of succession and now leads %s.",
    2203: "%s has lost its leader %s to captivity.",
    2204: "%s has taken %s.",
    2214: "Our forces of %s have taken %s.",
    2215: "%s has lost its leader %s.",
    2225: "%s has taken up the lead of %s.",
    2811: " are struck.",
    2812: " and others, %d cities in all, are struck.",
    5102: "against %s",
    5104: "%s (%d camps) have formed a coalition %s.",
    5106: "Coalition %s: %s (%d camps)",
    5132: "%s thinks less of %s (-%d).",
    5166: "%s took the city by force. %s %s",
    5212: "%s %s",
    6011: "Infantry",
    6012: "Cavalry",
    6013: "Archers",
    6014: "Ships",
    6639: "Siege",
    6675: "%s has gained the special attribute %s.",
    7034: "Cancel",
    7781: "%s",
    8243: "%s took %s: %d generals, %d soldiers, %d money, %d food and %d items captured.",
    8244: "%s took our city of %s: %d generals, %d soldiers, %d money, %d food and %d items lost.",
    8273: " safety rises",
    8274: " safety falls",
    8275: " support rises",
    8276: " support falls",
    8277: " agriculture rises",
    8278: " agriculture falls",
    8279: " business rises",
    8280: " business falls",
    8281: " irrigation rises",
    8282: " irrigation falls",
    8283: " defence rises",
    8284: " defence falls",
    8285: " population grows",
    8286: " population shrinks",
    8287: " stores grow",
    8288: " stores shrink",
    8291: "Victory at %s's hands: %s is ours, with %d generals, %d soldiers, %d money, %d food and %d items.",
    8292: "%s has taken %s from us, with %d generals, %d soldiers, %d money, %d food and %d items.",
    # Every caller formats it with the whole count, the two names shown included.
    8472: " (%d in all)",
    8479: '<code color="0xffffffff">The transport from %s under %s reached %s with everything it carried: </code>',
    8480: '<code color="0xffffffff">The transport from %s under %s reached %s with almost all it carried: </code>',
    8481: '<code color="0xffffffff">The transport from %s under %s reached %s after small losses: </code>',
    8482: '<code color="0xffffffff">The transport from %s under %s reached %s after heavy losses: </code>',
    8483: '<code color="0xffffffff">The transport from %s under %s reached %s with half of its load lost: </code>',
    8484: '<code color="0xffffffff">The transport from %s under %s reached %s with little left: </code>',
    8485: '<code color="0xff80ff80">soldiers %s%d</code>',
    8486: '<code color="0xffffd040">money %s%d</code>',
    8487: '<code color="0xff80c0ff">food %s%d</code>',
    8492: '<code color="0xffffffff">, </code>',
    8493: '<code color="0xffffffff">.</code>',
    8720: "Our strategist's post is vacant.",
    8721: "Our steward's post is vacant.",
    8722: "Our chancellor's post is vacant.",
    8723: "Our intelligence work has been cut short.",
    8725: "City revenue",
    8726: "Gifts received",
    8727: "Diplomatic gains",
    8728: "Deliveries",
    8729: "Trade",
    8730: "Loans taken",
    8731: "Returning troops",
    8732: "Salaries",
    8733: "Works",
    8734: "Diplomacy",
    8735: "Transports",
    8736: "Purchases",
    8737: "Loan repayments",
    8738: "Missions",
    8739: "Garrison pay",
    8740: "City upgrades",
    8741: "Equipment",
    8742: "Garrison rations",
    8746: "%d pieces of %s were gathered as special produce.",
    8792: "%s has found %s.",
    8832: "Militia",
    8847: "The alliance with %s has ended.",
    8858: "%s set out to recruit.",
    8918: "The captive %s has died.",
    9056: '<code color="0xffffffff">Followers: %s</code>',
    9057: '<codelist><code color="0xffffffff">%s has risen at %s against %s.</code>',
    9967: "%s has died.",
    9972: "%s has taken the figurehead into his keeping.",
    9973: "A treasure has changed hands.",
    25005: "No further sub-camp can be formed.",
    # The persistent-development notice's code list: its heading and each gain are runs of their own.
    25045: "<code>%s development: </code>",
    25046: "<code>%s %s%d</code>",
    25085: "%s (%d camps) have formed a coalition %s.",
    25108: "The armistice between %s and %s has ended.",
    25136: "Sub-camp %d has lost its head, %s.",
    71617: "%s: %s has fallen ill.",
    71618: "The pestilence has passed.",
    71619: "Pestilence in %s: %d people, %d agriculture, %d business and %d soldiers lost; %s and others, %d in all, fell ill.",
    71620: "The plague in %s took %d people and %d soldiers (%d); %s and others, %d in all, fell ill.",
    71622: "Pestilence in %s: %d people, %d agriculture, %d business and %d soldiers lost.",
    71623: "The plague in %s took %d people and %d soldiers (%d).",
    71650: "%s: the tavern keepers are nursing the sick.",
    71684: "A foal has grown into %s.",
    71818: "Horses ready this month: %s",
    72020: "%s has fallen.",
    72055: "unclaimed",
    72056: "%s has lost %s to the raiders of the wilds.",
    72057: "%s has lost %s to the raiders of the hills.",
    72059: "%s has taken %s from us.",
    72060: "At %s we found %s.",
    72061: "Recruits from %s have joined as %s.",
    72062: "%s yielded %s, %s and %s.",
    72063: "%s has appeared.",
    72074: "%s has taken %s from us.",
    72075: "%s yielded %s, %s and %s, with %d money and %d food.",
    72076: "A wandering blade has called me out before the whole city. I will not shame us by refusing him!",
    72077: "We have received %s (%d).",
    549: "%s marches on %s with %d soldiers.",
    581: "%s has a newborn %s, %s.",
    582: "%s has a newborn %s.",
    583: "%s has a newborn %s, %s; the mother, %s, is gravely ill.",
    584: "%s has a newborn %s; the mother, %s, is gravely ill.",
    8966: "Good news: %s has a newborn %s, named %s.",
    8967: "Good news: %s has a newborn %s.",
    8968: "%s has a newborn %s, named %s, but the mother, %s, is gravely ill.",
    8969: "%s has a newborn %s, but the mother, %s, is gravely ill.",
    8970: "son",
    8971: "daughter",
    # Report log: month names (140 + month), the month header and separator, and the headings of the six
    # report kinds; the log shows only codelist markup, so these are markup too. The calendar counts months
    # from the year's start in spring (months 1 to 3 are spring, 10 to 12 winter), so the months are numbered
    # rather than given the names of a calendar whose seasons fall elsewhere.
    141: "Month 1",
    142: "Month 2",
    143: "Month 3",
    144: "Month 4",
    145: "Month 5",
    146: "Month 6",
    147: "Month 7",
    148: "Month 8",
    149: "Month 9",
    150: "Month 10",
    151: "Month 11",
    152: "Month 12",
    # The main screen's date line: the year, the month (140 + month) and the season (93 + quarter).
    91: "Year %d ",
    93: "Spring",
    94: "Summer",
    95: "Autumn",
    96: "Winter",
    # The single-page frame takes its menu row's title picture number as its first title text before the
    # page's caption replaces it.
    2: "Orders",
    # Tab captions of the command pages the frames host (the frame shows the caption on the page's tab and as
    # its title).
    8101: "Appointment",
    5182: "Teachers",
    5183: "Pupils",
    65054: "Academy",
    5662: "Scholars",
    71626: "Write a book",
    71152: "Move the capital",
    25033: "Sub-camps",
    # The big map's status panel while the days run.
    164: "Day %d",
    # The city panel's scale (5700 + the city's scale value).
    5700: "Hamlet",
    5701: "Village",
    5702: "Town",
    5703: "City",
    5705: "Great city",
    # The ruler's questions and the announcement of his office.
    8757: "Our lord now holds the title of %s.",
    9962: "The figurehead in our capital would hand the supreme office to our lord. Shall he take it?",
    9968: "Our lands are wide enough to found a country of our own. Shall we found it?",
    9969: "No one stands above our lord any more. Shall he proclaim himself to the supreme office?",
    8570: "A loan of ours falls due within two months. Remember to repay it.",
    1739: '<codelist><code color="0xff66ccff">Year %d, %s</code></codelist>',
    1740: '<codelist><code color="0xff8c8c8c">- - - - - - - - - - - - - - - -</code></codelist>',
    8428: '<codelist><code color="0xff40c0ff">[Treasury and harvest]</code></codelist>',
    8429: '<codelist><code color="0xff40c0ff">[Camp affairs]</code></codelist>',
    8430: '<codelist><code color="0xff40c0ff">[City affairs]</code></codelist>',
    8431: '<codelist><code color="0xff40c0ff">[Diplomacy and tribute]</code></codelist>',
    8432: '<codelist><code color="0xff40c0ff">[Intrigue]</code></codelist>',
    8433: '<codelist><code color="0xff40c0ff">[Events]</code></codelist>',
    # Common dialogs.
    1026: "OK",
    683: "%d in all: %d units, %d left over",
    71836: "The month has turned. Our envoys await your orders.",
    8907: "Enter text",
    9034: "Type your text and press OK.",
    # Raids on cities and the diplomacy envoy.
    7005: "Diplomacy",
    8585: "Returning",
    71897: "Raid a city",
    71911: "Returning",
    71900: "Burn their fields and scatter their markets!",
    71901: "%s has laid waste to the land around %s.",
    71902: "The raid did some damage before the defenders drove us off.",
    71903: "The raid on %s failed, but %s got away.",
    71904: "The raid on %s failed and %s was taken captive.",
    71906: "%s leads raiders against %s! Who will stop him?",
    71907: "%s was laid waste by %s.",
    71908: "%s held back the raiders at %s, though not before some damage was done.",
    71909: "%s failed to ravage %s and fled.",
    71910: "%s was caught raiding %s.",
    5131: "Relation of %s toward %s falls by %d.",
    5148: "Our gift was accepted. %s %s",
    5149: "The captives were ransomed. %s %s Each freed captive's relation toward his lord rises by %d, toward %s by %d.",
    5150: "The alliance was sealed. %s %s",
    5167: "Our gift was refused. %s %s",
    5168: "Our ransom was refused. %s %s",
    5169: "Our alliance was refused. %s %s",
    5170: "We broke off relations. %s %s",
    8548: "%s accepted our gift.",
    8549: "%s refused our gift.",
    8553: "%s agreed to an alliance of %d months. Long live the friendship with %s!",
    8554: "%s refused an alliance.",
    8555: "We broke off relations with %s. %s is no friend of ours now.",
    8556: "%s let our captives go.",
    8557: "%s refused our ransom. %s keeps our captives.",
    8558: "%s has surrendered to us.",
    8559: "%s refused to surrender. %s will fight on.",
    8560: "We accepted the gift of %s.",
    8561: "We refused the gift of %s.",
    8564: "%s and we are allied for %d months. %s is our friend.",
    8565: "We refused the alliance %s offered.",
    8566: "%s broke off relations with us. %s is our enemy now.",
    8572: "The envoy of %s brings you %d gold and %d food, a gift worth %d to them. Will you accept it?",
    8573: "The envoy of %s says: %s",
    8575: "%s offers an alliance of %d months and brings %d gold and %d food. Will you accept it?",
    8576: "The envoy of %s asks to be heard. Will you receive him?",
    8577: "We let the captives of %s go.",
    8578: "We refused the ransom of %s. The men of %s stay with us.",
    9455: "We refused to exchange knowledge with %s.",
    9456: "We exchanged knowledge with %s.",
    9457: "The exchange of knowledge with %s was agreed.",
    9458: "The exchange of knowledge with %s was refused.",
    2206: "%s's child %s has come of age.",
    2210: "Come of age and ready to serve: %s",
    9930: "%s has come of age and enters our service.",
    8777: "Captives have slipped away from us: %s.",
    # Why a save could not be written, in the player's words.
    102501: "The disk is full.",
    102502: "The save folder is read-only.",
    102503: "The game may not write in the save folder.",
    102504: "The disk failed to read or write.",
    102505: "A folder stands where the save belongs.",
    # A slot whose file does not read as a save.
    102506: "Damaged save: %s",
    102507: "The file of slot %d is damaged. Save over it?",
    102508: "The save file is read-only: the game leaves it as it is.",
}

LOADING_TIPS = [
    "Cities with high safety lose fewer people to unrest.",
    "Irrigation protects a city against floods and droughts.",
    "A governor with high politics develops a city faster.",
    "Allies who share a border rarely stay allies for long.",
    "Keep food in the capital before a long march.",
    "Captured generals can be persuaded, released or held.",
    "Research opens new army types for your cities.",
    "Special cities appear on the map as the years pass.",
    "An armistice keeps a neighbour quiet for a while.",
    "Loyal officers follow a new leader after a death.",
    "Markets raise money; fields raise food.",
    "Defence slows every siege of a city.",
    "Rumours can turn a city's support against its lord.",
    "A coalition forms against the strongest camp.",
    "Pestilence spreads along the roads between cities.",
    "Soldiers away on a march still eat every month.",
    "The harvest in month six decides the year's grain.",
    "Higher city levels raise every development limit.",
    "Offices raise a general's abilities and wages.",
    "Generals grow older; plan your succession early.",
    "Scouts reveal what a city holds before an attack.",
    "Morale falls when a force runs out of food.",
    "Each army type has its own strengths in battle.",
    "A besieged city cannot rise against its lord.",
    "Trade routes bring money to both ends of the road.",
    "Taverns are where free generals wait for a lord.",
    "Heavy horse is strong on open ground.",
    "Archers fight best behind a wall of spears.",
    "Boats carry armies across the rivers of Varkelm.",
    "Prestige opens the higher offices.",
    "Sworn brothers fight harder side by side.",
    "A strategist raises the success of intrigue.",
    "A steward keeps the stores in order.",
    "A chancellor speaks for the camp abroad.",
    "Refugees carry people to the neighbouring cities.",
    "Support below half invites uprisings.",
    "Conscription lowers a city's support a little.",
    "The isles of Quell are reached by sea.",
    "The Heartlands hold the richest fields of Varkelm.",
    "Saltreach trades salt for iron with the Ember Coast.",
    "Highcrown's passes are easy to hold and hard to take.",
    "Westvale's free cities guard their walls jealously.",
    "Northmarch winters are long; store food early.",
    "Every month ends with the reports of your cities.",
]

COLOUR_NAMES = ["Crimson", "Azure", "Amber", "Jade", "Violet", "Ivory", "Umber", "Teal", "Rose", "Slate",
                "Saffron", "Moss", "Plum", "Sky", "Rust", "Pearl", "Coal", "Sand", "Wine", "Mint",
                "Cobalt", "Ochre", "Lilac", "Pine"]

# The ruler's form of a country name, by the text the ruler offices 335, 336 and 337 use.
RULER_FORMS = {7684: "High Protector of %s", 7685: "Sovereign Prince of %s", 7780: "Crowned Sovereign of %s"}
COUNTRY_ROOTS = ["Dun", "Kel", "Mor", "Tharn", "Vel", "Ost", "Brin", "Cael"]
COUNTRY_ENDINGS = ["mark", "holt", "vane", "reach", "moor", "wold", "garde", "ros"]


def spare_country_names():
    """Country titles no sample camp bears, for the realms that rise during play."""
    return [root + ending for ending in COUNTRY_ENDINGS for root in COUNTRY_ROOTS]


def colour_names():
    """Names of the 80 camp colours: the base hues, then their dark, light and deep shades."""
    shades = [""] + ["Dark ", "Light "]
    names = [s + n for s in shades for n in COLOUR_NAMES]
    names += ["Deep " + n for n in COLOUR_NAMES[:80 - len(names)]]
    return names


class Texts:
    """Collects id -> text for one table; a second different text for the same id is a generator bug."""

    def __init__(self):
        self.texts = {}

    def add(self, text_id, text):
        old = self.texts.get(text_id)
        if old is not None and old != text:
            raise ValueError("text id %d given twice: %r and %r" % (text_id, old, text))
        if "\n" in text or "\r" in text:
            raise ValueError("text %d holds a line break; use ~" % text_id)
        self.texts[text_id] = text

    def render(self):
        return "".join("%d:%s\n" % (k, self.texts[k]) for k in sorted(self.texts))


def main_texts(world):
    t = Texts()
    for k, v in FIXED.items():
        t.add(k, v)
    add_report_texts(t)
    add_name_texts(t)
    add_city_event_texts(t)
    add_save_texts(t)
    add_new_game_texts(t)
    add_sharing_texts(t)
    add_city_scene_texts(t)
    add_mission_texts(t)
    add_game_end_texts(t)
    add_settings_texts(t)
    add_details_texts(t)
    add_frame_texts(t)
    add_battle_unit_texts(t)
    add_follow_up_texts(t)
    add_battle_menu_texts(t)
    add_battle_round_texts(t)
    add_battle_log_texts(t)
    add_player_phase_texts(t)
    add_government_texts(t)
    add_army_order_texts(t)
    add_academy_texts(t)
    add_camplife_texts(t)
    add_banquet_texts(t)
    add_playtime_texts(t)
    add_infoscreen_texts(t)
    add_dispatch_texts(t)
    add_big_map_menu_texts(t)
    add_command_texts(t)
    add_fight_query_texts(t)
    add_after_fight_texts(t)
    add_auto_battle_texts(t)
    add_world_order_texts(t)
    add_politics_texts(t)
    add_court_texts(t)
    add_dispatch_page_texts(t)
    add_policy_texts(t)
    add_subcamp_texts(t)
    visitors.add_texts(t)
    add_duel_texts(t)
    add_technology_texts(t)
    add_treasure_texts(t)
    add_children_texts(t)
    add_search_texts(t, world["areas"])
    add_inheritance_texts(t)
    add_officer_texts(t)
    for i, text in enumerate(LOADING_TIPS):
        t.add(43000 + i, text)
    for i, name in enumerate(world["areas"]):
        t.add(2302 + i, name)
    for i, name in enumerate(world["states"]):
        t.add(6207 + i, name)
    for i, name in enumerate(colour_names()):
        t.add(7800 + i, name)
    # Country titles 1..63 by country id: the camps' own, then names a new realm may take. Text 7685 itself is
    # no title (0 is a camp without a realm) but the middle ruler's form of a country name.
    camp_titles = {camp["id"]: camp["name"] for camp in world["camps"]}
    spare = iter(spare_country_names())
    for title in range(1, 64):
        t.add(7685 + title, camp_titles.get(title) or next(spare))
    for text_id, form in RULER_FORMS.items():
        t.add(text_id, form)
    skillnames.add_texts(t)
    add_skill_use_names(t)
    return t
