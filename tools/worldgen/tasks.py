"""The sample world's mission scripts: the task list and two scripts in the task-script format."""

NAME_SURVEY = 88000
DESC_SURVEY = 88001
NAME_GIFT = 88002
DESC_GIFT = 88003

SURVEY = """<?xml version="1.0" encoding="UTF-8"?>
<task type="1" name="%(name)d" time="30" live="30" successrate="60" important="0" class="0" money="200" fail="1">
  <desc>%(desc)d</desc>
  <trigger rate="30">
    <cityarea value="111111"/>
    <date month="111111111111"/>
  </trigger>
  <condition>
    <generalability name="0" value="40"/>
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
    <querytalk id="1" icon="3000" return="answer">The farmers ask for a survey of the granaries. Shall we send someone?</querytalk>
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

GIFT = """<?xml version="1.0" encoding="UTF-8"?>
<task type="3" name="%(name)d" time="0" live="30" successrate="100" important="0" class="9">
  <desc>%(desc)d</desc>
  <vardefine>
    <var name="leader" type="0" value="0"/>
    <var name="capital" type="0" value="0"/>
    <var name="done" type="0" value="0"/>
  </vardefine>
  <run>
    <function name="getcampleader" return="leader"/>
    <commontalk icon="leader">The merchants of the capital bring a purse for the court.</commontalk>
    <function name="getcampofficial" parame0="0" return="leader"/>
    <addmission general="leader"/>
    <end/>
  </run>
</task>
"""


def add_texts(texts):
    # The texts the mission steps and built-ins write with: the two-button query's tail, a city upgrade's
    # terms, the end of the plague.
    texts.add(71565, " Will you accept?")
    texts.add(30501, "Raising %s to the next rank costs %d gold and takes %d months.")
    texts.add(71640, "By order of %s the plague is over in %s (%d cities were struck).")
    texts.add(NAME_SURVEY, "Granary survey")
    texts.add(DESC_SURVEY, "Count the sacks in the granaries of the capital before the harvest is brought in.")
    texts.add(NAME_GIFT, "A purse for the court")
    texts.add(DESC_GIFT, "The capital's merchants offer the court a purse; accepting it is the whole of the task.")


def task_list():
    tasks = "".join('  <task filename="%s"/>\n' % name for name in ("task_00.xml", "task_01.xml"))
    return '<?xml version="1.0" encoding="UTF-8"?>\n<tasklist>\n%s</tasklist>\n' % tasks


def write_all(out, texts):
    add_texts(texts)
    out.write_text("config/task/tasklist.txt", task_list())
    out.write_text("config/task/task_00.xml", SURVEY % {"name": NAME_SURVEY, "desc": DESC_SURVEY})
    out.write_text("config/task/task_01.xml", GIFT % {"name": NAME_GIFT, "desc": DESC_GIFT})
