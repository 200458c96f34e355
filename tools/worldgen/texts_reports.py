"""Texts of the month's reports and announcements, of the sway, intrigue and diplomacy works and of the rewards.

Each text takes exactly the conversions its caller fills in, in the caller's order; texts that a caller appends
to a list of names start with a space or a comma. Texts shown as illustration captions that the caller closes
with "</codelist>" open the code list themselves.
"""

# The month: healing, upkeep, salaries, harvest, intelligence and the figurehead's court.
MONTH = {
    2309: "%s: last quarter's revenue was %d; salaries took %d money and %d food.",
    2310: "%s: the harvest brought in %d food.",
    8242: "Loyalty is slipping among the officers of %s.",
    8257: "%s has fallen gravely ill.",
    8258: "%s is dying.",
    8434: "The captive %s has escaped from %s.",
    8656: "Our spies have begun to send word from %s.",
    8660: "%s: %d wounded soldiers are fit to fight again.",
    8703: "%s cannot pay its garrison and soldiers are deserting. Keep pay for at least %d days in store.",
    8704: "%s cannot feed its garrison and soldiers are deserting. Keep food for at least %d days in store.",
    8705: "%s can neither feed nor pay its garrison and soldiers are deserting. Keep at least %d days in store.",
    9188: "Our spies have learned the secrets of %s.",
    9343: "The long illness of %s has taken a turn for the worse.",
    9970: "%s has proclaimed himself supreme ruler of Varkelm. Notoriety rises by %d.",
    9971: "%s has seized the supreme office from the figurehead. Notoriety rises by %d.",
    9974: "The figurehead's court cost %d money and %d food; his favour toward us grows by %d.",
    9975: "We could not meet the cost of the figurehead's court this month.",
    9976: "%s has received the supreme office from the figurehead.",
    9977: "%s gains %d prestige.",
    9978: "Long live %s! The figurehead has handed the crown of Varkelm into your keeping.",
    9979: "The figurehead is now under our protection in %s.",
    71621: "%s has recovered from his long illness.",
    71731: "Our lord has proclaimed himself supreme ruler of Varkelm.",
}

# The month's end and the day's end: the dead, defectors, heirs, new cities, rebels and found treasures.
ANNOUNCEMENTS = {
    414: "lightly wounded",
    415: "badly wounded",
    416: "gravely wounded",
    2207: "",
    2208: " and others, %d in all",
    2209: "We mourn the loss of %s.",
    2211: "%s has died.",
    5108: "My lord, you are gravely ill and your heir is far from the capital. Call him home while there is time.",
    5109: "My lord, you are gravely ill and no heir has been named. Name one before it is too late.",
    5176: "%s and others, %d in all, have left our service.",
    8437: "%s and %s have sworn to stand together.",
    8662: "%s has left our service.",
    9053: '<codelist><code color="0xffffffff">%s has raised the banner of revolt in %s!</code>',
    9055: "%s has broken away and holds %s as a free city.",
    9059: "%s has declared %s a free city.",
    9186: "My lord, foreign troops are gathering near %s.",
    9187: " and others, %d cities in all",
    25067: "Lasting development works go on in %s.",
    72026: "%s came through unharmed.",
    72027: "%s was struck down and is %s.",
    72049: " and others, %d in all",
    72050: "",
    72051: "My lord, new cities have appeared on the map: %s.",
    72052: " and others, %d in all",
    72053: "",
    72054: "My lord, new seats of power have risen: %s.",
    72058: "%s has agreed to join us.",
    72073: "New cities have appeared: %s.",
    71840: "My lord, %s is ours!",
}

# Day events: candidates who offer their service, found generals and denounced camps.
DAY_EVENTS = {
    8778: "Lord %s, I have heard much of your justice. Will you take me into your service?",
    8779: "Lord %s, my sword is idle and my purse is empty. Have you a place for me?",
    8780: "I am %s. I would serve a lord worth serving. Will you have me?",
    8781: "Welcome. Serve us well and you will not be forgotten.",
    8782: "Good. We have great need of able people.",
    8783: "You are one of us now.",
    8784: "We have no place for you at present.",
    8785: "Come back when you have made a name for yourself.",
    8786: "Our ranks are full. Go in peace.",
    8787: "%s has joined our officers in %s.",
    8788: "%s was turned away by %s and resents it.",
    25097: "%s stands condemned by %s, yet %s speak up in his defence.",
    25098: "All of Varkelm condemns %s!",
    25100: " and others, %d camps in all",
    25101: "%s was condemned by %s and defended by %s.",
    25102: "%s was condemned by every camp.",
    71532: "%s went to %s and won %s over to our side.",
    71533: "%s has found %s, a person of rare talent. Shall we invite them to join us?",
}

# Recruiting, sowing discord, cajoling, rumours and inciting governors.
SWAY = {
    1716: "%s has persuaded %s to join us.",
    5134: "relation -%d",
    5135: "Relation of %s toward %s rises by %d.",
    5136: "%s also thinks better of %s (+%d).",
    5137: "relation +%d",
    5141: "%s and %s have grown closer (%s).",
    5152: "%s's gift to %s was accepted. %s %s",
    5153: "%s's gift was refused by %s, though they parted on good terms (%s).",
    5172: "The rumour was traced back to us. %s %s",
    5173: "Our scheme was exposed! %s and %s resent %s (%s) and %s (%s).",
    8643: "Discord has taken hold between %s and %s.",
    8644: "The attempt to sow discord between %s and %s has failed.",
    8645: "The scheme against %s came to nothing: that camp is no more.",
    8647: "Rumours are spreading through %s, and the name of %s suffers.",
    8648: "The rumours against %s were traced back and came to nothing.",
    8649: "The rumour came too late: %s no longer holds %s.",
    8651: "%s accepted our gift, and his loyalty to his lord wavers.",
    8652: "%s's gift was refused by %s.",
    8653: "%s accepted our gift gladly.",
    8840: "Discord spreads: the trust between %s and %s is broken.",
    8841: "The plot to set %s and %s against each other has failed.",
    8842: "The people of %s whisper against %s.",
    8843: "The rumours of %s found no ear.",
    8844: "%s has won the favour of %s.",
    8845: "%s could not win over %s.",
    9233: "%s challenges %s to a game of cards!",
    9344: "%s has stirred %s to rebellion!",
    9345: "%s failed to stir %s to rebellion.",
    9929: "If %s can beat me at cards, I will listen. Will you play?",
    71954: "%s would not rise against his lord.",
}

# Gift envoys: the illustration's caption and the report line of each outcome.
ENVOYS = {
    8550: "%s would not receive our envoy.",
    8551: "Our gift never reached %s.",
    8552: "Our envoy was called back and has brought the gift home.",
    8606: "%s accepted the gift our envoy brought.",
    8607: "%s refused the gift our envoy brought.",
    8608: "%s would not receive our gift envoy.",
    8609: "Our gift to %s never arrived.",
    8610: "Our gift envoy to %s was called back.",
    8618: "We accepted the gift that %s sent us.",
    8619: "We refused the gift that %s sent us.",
}

# The other works' report lines: development, search, training, research, convoys, idle officers, recruiting.
WORKS = {
    1715: "%s has developed %s: %s toward %d, %d gained.",
    1717: "%s could not persuade %s to join us.",
    1718: "%s has returned home.",
    1721: "%s searched %s and met %s, who would not join us.",
    1722: "%s searched %s and found %s.",
    1723: "%s, searching %s, met %s: %s +%d.",
    1730: "%s has raised %d %s.",
    1732: "%s drilled the %s: morale +%d, experience +%d.",
    1762: "The %s trained by %s are at their best.",
    1773: "%s has brought agriculture as far as it will go.",
    1774: "%s has brought business as far as it will go.",
    1775: "%s has brought irrigation as far as it will go.",
    1776: "%s has brought safety as far as it will go.",
    1777: "%s has brought the defences as far as they will go.",
    1796: "%s, searching %s, met %s, who gave him %s.",
    1797: "%s, searching %s, met %s and learned from him: %s +%d.",
    1798: "%s, searching %s, met %s. %s listened well, and %s's %s has grown.",
    1799: "%s, searching %s, met %s. Word of it spread: %s is talked about and %s gains %d prestige.",
    1800: "%s, searching %s, met %s, a seer who says he will live to %d.",
    1801: "%s, searching %s, met %s, a seer who says %s will live to %d.",
    1802: "%s, searching %s, met %s and learned something of %s.",
    1803: "%s, searching %s, met %s and has mastered %s!",
    1812: "%s searched %s and found the rare %s!",
    2311: "%s has arrived in %s.",
    2312: "%s: a convoy from %s delivered %d money.",
    2313: "%s: a convoy from %s delivered %d food.",
    2322: "%s and %s have completed the research of %s.",
    2873: "%s could not meet %s, who is away.",
    2875: "%s could not find %s in %s.",
    2876: "%s arrived too late: %s has gone over to another camp (%s).",
    2877: "%s could not speak with %s in %s: he is unwell.",
    2878: "%s could not recruit in %s: that general leads a camp of his own.",
    2880: "%s found that %s of %s already serves another lord.",
    5130: "%s and %s",
    5139: "%s worked together on %s and grew closer (%s).",
    5140: "%s and %s parted on good terms (%s). %s",
    5142: "%s and %s took to each other on the road (%s).",
    5155: "%s studied together and grew closer (%s).",
    5179: "%s%s raised troops together and grew closer (%s).",
    5180: "%s%s trained together and grew closer (%s).",
    7086: "My lord, the capital's money, food or soldiers have run out. Some works must be called off.",
    8359: "%s helped the farmers of %s: agriculture +%d.",
    8360: "%s helped the traders of %s: business +%d.",
    8361: "%s dug channels around %s: irrigation +%d.",
    8362: "%s kept the peace in %s: safety +%d.",
    8363: "%s strengthened the walls of %s: defence +%d.",
    8364: "%s, in %s, learned from %s: %s improves.",
    8365: "%s, in %s, learned from %s: %s has reached a new level!",
    8366: "%s, in %s, practised with %s: %s improves.",
    8367: "%s, in %s, practised with %s and has mastered %s!",
    8368: "%s brought in food for %s: +%d.",
    8369: "%s found more food for %s: +%d.",
    8370: "%s raised money for %s: +%d.",
    8371: "%s found more money for %s: +%d.",
    8372: "%s, in %s, came upon %s.",
    8422: "%s has won the duel!",
    8423: "%s and his opponent fought to a standstill.",
    8424: "%s has lost the duel.",
    9211: "You have won me fairly. I am yours to command.",
    9212: "You have lost. I shall stay where I am.",
    9232: "%s challenges %s to a game of cards for his service!",
    9270: "%s has been courted by %s and wavers.",
    71964: "%s has raised %d %s with the help of the recruiting banner.",
}

# Mission headlines and the lines of the reward lists: pieces of one code list, each line on its own row.
REWARD_LINES = {
    1741: '<code color="0xffffffff">%s of %s has completed the mission %s, and word of it spreads.</code>',
    1785: '<code color="0xffffffff">%s of %s has completed the mission %s with distinction.</code>',
    1786: '<code color="0xffffffff">%s of %s has completed the mission %s.</code>',
    1804: '<code color="0xffffffff">%s of %s has failed the mission %s.</code>',
    1742: '<p/><code color="0xff80ff80">Agriculture %s%d</code>',
    1743: '<p/><code color="0xff80ff80">Business %s%d</code>',
    1744: '<p/><code color="0xff80ff80">Irrigation %s%d</code>',
    1745: '<p/><code color="0xff80ff80">Safety %s%d</code>',
    1746: '<p/><code color="0xff80ff80">Defence %s%d</code>',
    1747: '<p/><code color="0xff80ff80">Support %s%d</code>',
    1748: '<p/><code color="0xff80c0ff">Food %s%d</code>',
    1749: '<p/><code color="0xffffd040">Money %s%d</code>',
    1757: "<p/><code color=\"0xffffd040\">Leader's prestige %s%d</code>",
    1758: '<p/><code color="0xffffd040">Prestige %s%d</code>',
    1759: '<p/><code color="0xffffd040">Received %s</code>',
    1815: '<p/><code color="0xffff8080">%s: %s</code>',
    9038: '<p/><code color="0xffff8080">Notoriety %s%d</code>',
}

# Home-comings, treasury rewards and the item economy.
REWARDS = {
    6077: "Prestige",
    8601: "%s has returned to %s.",
    8870: "Rewards from the treasury were given to %s.",
    81174: "%s has been given %s.",
}

REPORT_TEXTS = {}
for _block in (MONTH, ANNOUNCEMENTS, DAY_EVENTS, SWAY, ENVOYS, WORKS, REWARD_LINES, REWARDS):
    for _id, _text in _block.items():
        if _id in REPORT_TEXTS:
            raise ValueError("report text %d given twice" % _id)
        REPORT_TEXTS[_id] = _text


def add_report_texts(texts):
    for text_id, text in REPORT_TEXTS.items():
        texts.add(text_id, text)
