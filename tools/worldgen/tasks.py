"""The sample world's mission scripts: the task list and two scripts in the task-script format."""

NAME_SURVEY = 88000
DESC_SURVEY = 88001
NAME_GIFT = 88002
DESC_GIFT = 88003
# The picture style rows of the two missions' pictures (styles.py): the survey's granary, then the gift's purse.
MISSION_PICTURE_STYLE = 240

SURVEY = """<?xml version="1.0" encoding="UTF-8"?>
<task type="1" name="%(name)d" time="30" live="30" successrate="60" important="0" class="0" money="200" fail="1" npcid="11" picid="%(picture)d">
  <desc>%(desc)d</desc>
  <trigger rate="30">
    <cityarea value="111111"/>
    <date month="111111111111"/>
  </trigger>
  <condition>
    <generalability name="0" value="40"/>
    <dangerous level="1"/>
  </condition>
  <rewordlist0>
    <reword name="agriculture" value="30"/>
  </rewordlist0>
  <faillist>
    <fail name="money" value="-100"/>
  </faillist>
  <vardefine>
    <var name="answer" type="0" value="0"/>
    <var name="chosen" type="0" value="0"/>
    <var name="who" type="0" value=""/>
    <var name="words" type="0" value=""/>
  </vardefine>
  <run>
    <querytalk id="1" icon="11" return="answer">The farmers ask for a survey of the granaries. Shall we send someone?</querytalk>
    <if id="2" var="answer" condition="equal" value="1" then="3" else="8"/>
    <selectgeneral id="3" type="0" filtername="0" filtervalue="40" filtercondition="greater" sortname="0" return="chosen"/>
    <if id="4" var="chosen" condition="greater" value="0" then="5" else="8"/>
    <function id="5" name="getgeneralname" parame0="chosen" return="who"/>
    <function id="6" name="format0" parame0="%%s will count every sack by the month's end." parame1="who" return="words"/>
    <addmission general="chosen"/>
    <end/>
    <talk icon="chosen">words</talk>
  </run>
</task>
"""

# The court's purse, which asks no officer: the merchants thank the court and ask which kind of arms its
# armourers want (the weapon type dialog), and say what they will bring.
GIFT = """<?xml version="1.0" encoding="UTF-8"?>
<task type="3" name="%(name)d" time="0" live="30" successrate="100" important="0" class="9" money="30" npcid="6" picid="%(picture)d">
  <desc>%(desc)d</desc>
  <condition>
    <dangerous level="1"/>
  </condition>
  <vardefine>
    <var name="leader" type="0" value="0"/>
    <var name="capital" type="0" value="0"/>
    <var name="done" type="0" value="0"/>
    <var name="arms" type="0" value="0"/>
    <var name="words" type="0" value=""/>
  </vardefine>
  <run>
    <function name="getcampleader" return="leader"/>
    <talk icon="leader">The merchants of the capital bring a purse for the court.</talk>
    <commontalk icon="leader">The court thanks them and the purse goes to the treasury.</commontalk>
    <weapontypedlg return="arms"/>
    <function name="format0" parame0="The merchants will bring the armourers arms of kind %%s." parame1="arms" return="words"/>
    <talk icon="leader">words</talk>
    <function name="getcampofficial" parame0="0" return="leader"/>
    <addmission general="leader"/>
    <end/>
  </run>
</task>
"""


# The city missions' templates: slot types 10..19 (disasters; 16 asks for food), 20 (the city upgrade), 98 (the
# plague), 99 (the month-1 event) and 101 (the month-6 event). The disaster flags say which disaster kinds
# (0..10) offer a slot.
TEMPLATE_TYPES = list(range(10, 21)) + [98, 99, 101]
TEMPLATE_TEXT = 88010  # two texts each: name and description
GENERAL_TEXT = 88040  # two texts each, for the general missions of types 1 and 3, classes 0..5
EXTRA_TEXT = 88070  # the class-7 and the important mission
SECOND_TEXT = 88074  # two texts each, for the second errands (types 1 and 3, classes 0..5) and two court demands
# The tutorial game offers mission 44 whatever its trigger draws: the night watch's errand (type 1, class 4). The
# tutorial stage's capital keeps its streets at their limit, so no other class-4 errand is published before it.
TUTORIAL_MISSION = 44
TUTORIAL_CLASS = 4
TUTORIAL_TEXT = 88102

TEMPLATE = """<?xml version="1.0" encoding="UTF-8"?>
<task type="%(type)d" name="%(name)d" time="30" live="30" successrate="70" important="%(important)d" class="%(cls)d" money="0" food="0">
  <desc>%(desc)d</desc>
  <trigger rate="%(rate)d">
    <cityarea value="111111"/>
    <disaster value="%(disasters)s"/>
  </trigger>
  <rewordlist0>
    <reword name="safety" value="20"/>
  </rewordlist0>
  <punishlist>
    <punish name="popular" value="-10"/>
  </punishlist>
  <vardefine>
    <var name="leader" type="0" value="0"/>
  </vardefine>
  <run>
    <function name="getcampleader" return="leader"/>
    <commontalk icon="leader">%(speech)s</commontalk>
    <end/>
  </run>
</task>
"""

GENERAL = """<?xml version="1.0" encoding="UTF-8"?>
<task type="%(type)d" name="%(name)d" time="30" live="30" successrate="60" important="%(important)d" class="%(cls)d" money="100">
  <desc>%(desc)d</desc>
  <trigger rate="%(rate)d">
    <cityarea value="111111"/>
    <date month="111111111111"/>
  </trigger>
  <rewordlist0>
    <reword name="%(value)s" value="25"/>
  </rewordlist0>
  <punishlist>
    <punish name="money" value="-200"/>
  </punishlist>
  <vardefine>
    <var name="leader" type="0" value="0"/>
  </vardefine>
  <run>
    <function name="getcampleader" return="leader"/>
    <commontalk icon="leader">%(speech)s</commontalk>
    <end/>
  </run>
</task>
"""

CLASS_VALUES = ["agriculture", "business", "Irrigation", "defend", "safety", "money"]
CLASS_WORDS = ["fields", "markets", "canals", "walls", "streets", "treasury"]


def template_disasters(t):
    # Slot i = t - 10 answers disaster kind i (kinds 0..10); the food, upgrade and special slots answer none.
    flags = ["0"] * 11
    if 10 <= t <= 19 and t not in (14, 16):
        flags[t - 10] = "1"
    return "".join(flags)


def errand_round(suffix, first_text, rate, speech):
    """One general mission of types 1 and 3 for each of the classes 0..5, two texts each from first_text on."""
    scripts = []
    for n, (t, cls) in enumerate((t, cls) for t in (1, 3) for cls in range(6)):
        scripts.append(("general_%d_%d%s.xml" % (t, cls, suffix), GENERAL % {
            "type": t, "name": first_text + 2 * n, "desc": first_text + 2 * n + 1, "important": 0,
            "cls": cls, "rate": rate, "value": CLASS_VALUES[cls], "speech": speech % CLASS_WORDS[cls]}))
    return scripts


def add_round_texts(texts, first_text, title, desc):
    for n, (t, cls) in enumerate((t, cls) for t in (1, 3) for cls in range(6)):
        texts.add(first_text + 2 * n, title % (CLASS_WORDS[cls], "court" if t == 1 else "town"))
        texts.add(first_text + 2 * n + 1, desc % CLASS_WORDS[cls])


def extra_scripts():
    """(file name, text) of every generated script after the two hand-written ones, in list order."""
    scripts = []
    for i, t in enumerate(TEMPLATE_TYPES):
        scripts.append(("city_%d.xml" % t, TEMPLATE % {
            "type": t, "name": TEMPLATE_TEXT + 2 * i, "desc": TEMPLATE_TEXT + 2 * i + 1,
            "important": 1 if t == 11 else 0, "cls": 6, "rate": 60, "disasters": template_disasters(t),
            "speech": "The city asks for help."}))
    scripts += errand_round("", GENERAL_TEXT, 20, "The %s need looking after.")
    scripts.append(("general_class7.xml", GENERAL % {
        "type": 1, "name": EXTRA_TEXT, "desc": EXTRA_TEXT + 1, "important": 0, "cls": 7, "rate": 10,
        "value": "money", "speech": "A quiet errand for the court."}))
    scripts.append(("general_important.xml", GENERAL % {
        "type": 3, "name": EXTRA_TEXT + 2, "desc": EXTRA_TEXT + 3, "important": 1, "cls": 5, "rate": 10,
        "value": "money", "speech": "The court expects this done."}))
    # The second errands, after every first one, so the first of a class keeps its place in the monthly
    # publication; then two more of the court's demands.
    scripts += errand_round("_b", SECOND_TEXT, 10, "The %s of the outer districts need looking after too.")
    n = len(CLASS_WORDS) * 2
    for t, cls in ((1, 2), (3, 3)):
        scripts.append(("general_important_%d.xml" % cls, GENERAL % {
            "type": t, "name": SECOND_TEXT + 2 * n, "desc": SECOND_TEXT + 2 * n + 1, "important": 1, "cls": cls,
            "rate": 5, "value": CLASS_VALUES[cls], "speech": "The court will hear how this went."}))
        n += 1
    assert len(scripts) + 2 == TUTORIAL_MISSION, "the tutorial's errand must have id %d" % TUTORIAL_MISSION
    scripts.append(("general_tutorial.xml", GENERAL % {
        "type": 1, "name": TUTORIAL_TEXT, "desc": TUTORIAL_TEXT + 1, "important": 0, "cls": TUTORIAL_CLASS,
        "rate": 10, "value": CLASS_VALUES[TUTORIAL_CLASS], "speech": "The night watch walks its rounds."}))
    return scripts


def add_texts(texts):
    # The texts the mission steps and built-ins write with: the two-button query's tail, a city upgrade's
    # terms, the end of the plague.
    texts.add(71565, " Will you accept?")
    texts.add(71556, "Accept")
    texts.add(30501, "Raising %s to the next rank costs %d gold and takes %d months.")
    texts.add(71640, "By order of %s the plague is over in %s (%d cities were struck).")
    # The headlines of an expired important mission's punishments, filled with the city's name and the mission's.
    texts.add(1811, "%s: no one took up \"%s\" in time, and the court pays for it.")
    texts.add(1814, "%s: \"%s\" was left undone, and the city pays for it.")
    texts.add(NAME_SURVEY, "Granary survey")
    texts.add(DESC_SURVEY, "Count the sacks in the granaries of the capital before the harvest is brought in.")
    texts.add(NAME_GIFT, "A purse for the court")
    texts.add(DESC_GIFT, "The capital's merchants offer the court a purse; a feast of thanks costs a little gold.")
    for i, t in enumerate(TEMPLATE_TYPES):
        texts.add(TEMPLATE_TEXT + 2 * i, "City relief (%d)" % t)
        texts.add(TEMPLATE_TEXT + 2 * i + 1, "The city's people need help after a hard month.")
    add_round_texts(texts, GENERAL_TEXT, "Tend the %s (%s)", "The capital's %s want a steady hand this month.")
    texts.add(EXTRA_TEXT, "A quiet errand")
    texts.add(EXTRA_TEXT + 1, "An errand the court does not list.")
    texts.add(EXTRA_TEXT + 2, "The court's demand")
    texts.add(EXTRA_TEXT + 3, "The court wants it done; left undone it costs the treasury.")
    add_round_texts(texts, SECOND_TEXT, "Tend the outer %s (%s)",
                    "The outer districts' %s want a steady hand this month.")
    n = len(CLASS_WORDS) * 2
    for cls in (2, 3):
        texts.add(SECOND_TEXT + 2 * n, "The court's demand for the %s" % CLASS_WORDS[cls])
        texts.add(SECOND_TEXT + 2 * n + 1, "The court wants the %s seen to; left undone it costs the treasury."
                  % CLASS_WORDS[cls])
        n += 1
    texts.add(TUTORIAL_TEXT, "Walk the night watch")
    texts.add(TUTORIAL_TEXT + 1, "Go round the capital's streets with the night watch and see that all is quiet.")


def task_list():
    names = ["task_00.xml", "task_01.xml"] + [name for name, _ in extra_scripts()]
    tasks = "".join('  <task filename="%s"/>\n' % name for name in names)
    return '<?xml version="1.0" encoding="UTF-8"?>\n<tasklist>\n%s</tasklist>\n' % tasks


def write_all(out, texts):
    add_texts(texts)
    out.write_text("config/task/tasklist.txt", task_list())
    out.write_text("config/task/task_00.xml", SURVEY % {"name": NAME_SURVEY, "desc": DESC_SURVEY,
                                                         "picture": MISSION_PICTURE_STYLE})
    out.write_text("config/task/task_01.xml", GIFT % {"name": NAME_GIFT, "desc": DESC_GIFT,
                                                     "picture": MISSION_PICTURE_STYLE + 1})
    for name, text in extra_scripts():
        out.write_text("config/task/" + name, text)
