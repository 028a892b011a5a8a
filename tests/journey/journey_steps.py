"""The learner's journey as data: parts, each a list of steps. A step sends keys (Press: xdotool
key names; Type: text; MoveTo: a key again until the focus reaches a name; Wait: nothing), then
waits for the focused element (role, name; role None for any) and for sound log lines matching
each pattern in `sounds` (after the step's keys, in any order), then for the program to be quiet
for `settle` seconds after the last sound's end, so no key reaches a blocked keyboard."""
from dataclasses import dataclass, field


@dataclass
class Step:
    focus: tuple = None
    sounds: list = field(default_factory=list)
    settle: float = 0.0
    # Texts a screen reader must say whole at this step (checked in a run under Orca).
    heard: list = field(default_factory=list)
    # Under Orca: the first of `sounds` starts at least this many seconds after Orca began to
    # say the newly focused element, so the program does not speak under it.
    after_announcement: float = 0.0


@dataclass
class Press(Step):
    keys: list = field(default_factory=list)

    def __str__(self):
        return "press " + " ".join(self.keys)


@dataclass
class Type(Step):
    text: str = ""

    def __str__(self):
        return "type " + self.text


@dataclass
class MoveTo(Step):
    key: str = "Down"
    limit: int = 20

    def __str__(self):
        return "%s to %s \"%s\"" % (self.key, self.focus[0] or "", self.focus[1] or "")


@dataclass
class Wait(Step):
    def __str__(self):
        return "wait"


@dataclass
class Measure(Step):
    label: str = ""

    def __str__(self):
        return "measure " + self.label


def press(*keys, focus=None, sounds=(), settle=0.0, heard=(), after_announcement=0.0):
    return Press(keys=list(keys), focus=focus, sounds=list(sounds), settle=settle, heard=list(heard),
                 after_announcement=after_announcement)


def type_text(text, focus=None, sounds=(), settle=0.0):
    return Type(text=text, focus=focus, sounds=list(sounds), settle=settle)


def down_to(name, key="Down", role=None):
    return MoveTo(focus=(role, name), key=key)


def wait(focus=None, sounds=(), settle=0.0):
    return Wait(focus=focus, sounds=list(sounds), settle=settle)


# What a screen reader finds focused where the program speaks for itself (the lesson list's rows,
# the welcome, lesson, help-keys and game screens, the summaries, the games and tests lists): an
# element without a name, of a role Orca does not say.
SILENT = ("filler", "")

# The account made by the journey, and the sample account of the second learner.
LEARNER = ("neha07", "Secr3t!!xx")
SECOND_LEARNER = ("asha01", "typing2468")
# Where the English course with Marathi instructions keeps its recordings.
COURSE = r"english_typing_marathi_instructions/"
RIGHT_MESSAGE = COURSE + r"messages/audios/instructions/message_200[12]\.wav"

SIGN_UP = [
    wait(focus=("text", "*Username with star")),
    down_to("Signup"),
    press("Return", focus=(None, "Sign Up Screen 1")),
    down_to("*Name with star"),
    type_text("Neha Patil"),
    down_to("*Email with star"),
    type_text("neha@example.org"),
    # A filled field is read whole as the focus comes back to it.
    press("Up", "Up", focus=(None, "*Name with star"), heard=["Neha Patil"]),
    press("Down", "Down", focus=(None, "*Email with star"), heard=["neha@example.org"]),
    # The drop-downs are named by their labels (their value follows as a value).
    press("Down", focus=("combo box", "*Gender")),
    type_text("F"),
    down_to("Next"),
    press("Return", focus=(None, "Sign Up Screen 2")),
    down_to("*Username with star"),
    type_text(LEARNER[0]),
    down_to("*Password with star"),
    type_text(LEARNER[1]),
    # The password's characters are secrets even when shown: the log holds a placeholder.
    press("Left", sounds=[r"^speak \S+ \S+ \(secret\)$"]),
    down_to("*Confirm password with star"),
    type_text(LEARNER[1]),
    down_to("Date", role="combo box"),
    type_text("15"),
    press("Down", focus=("combo box", "Month")),
    type_text("Mar"),
    press("Down", focus=("combo box", "Year")),
    type_text("1995"),
    press("Down", focus=("combo box", "*State")),
    type_text("Goa"),
    down_to("Sign Up"),
    press("Return", focus=(None, "Success")),
    down_to("Okay", key="Tab"),
    press("Return", focus=(None, "*Username with star")),
]

LOG_IN_AND_CHOOSE_THE_COURSE = [
    type_text(LEARNER[0]),
    press("Down", focus=(None, "*Password with star")),
    type_text(LEARNER[1]),
    press("Return", focus=(None, "Course Language Option")),
    # OK before a course is chosen: the refusal is read as it comes.
    down_to("OK", key="Tab", role="push button"),
    press("Return", focus=(None, "Please select a language to continue")),
    # The drop-down keeps its label as its name and tells the chosen row as its value, which a
    # screen reader says after the label; the sync below fetches the course chosen.
    press("shift+Tab", focus=("combo box", "Course Language Option")),
    press("Down", "Down", "Down", focus=("combo box", "Course Language Option")),
    # A course chosen, the refusal is gone: Tab reaches OK again.
    press("Tab", focus=("push button", "OK")),
    # The sync speaks its progress and ends on the list, the first lesson's name heard.
    press("Return", focus=SILENT,
          sounds=[r"^speak \S+ \S+ 100 ?%", COURSE + r"lessons/audios/names/lesson_name_2001\.wav"], settle=2.0),
    Measure(label="on the lesson list after the sync"),
]

# The rows say their names themselves: the screen reader finds each focused row with nothing to say.
LESSON_LIST = [
    press("Down", focus=SILENT, sounds=[COURSE + r"lessons/audios/names/lesson_name_2002\.wav"], settle=1.0),
    press("Up", focus=SILENT, sounds=[COURSE + r"lessons/audios/names/lesson_name_2001\.wav"], settle=1.0),
    # The focus stays in the search: the list itself says that no lesson has the number.
    press("Tab", focus=("text", "Search")),
    type_text("99", sounds=[r"^speak \S+ \S+ No Lesson Found$"], settle=0.5),
    press("BackSpace", "BackSpace"),
    press("Down", focus=SILENT, sounds=[COURSE + r"lessons/audios/names/lesson_name_2001\.wav"], settle=1.0),
]

FIRST_LESSON = [
    # The welcome screen: its tune and instruction; a first start goes on into the lesson by
    # itself, which says its task and first sub-task.
    press("Return", focus=SILENT,
          sounds=[COURSE + r"sub_lessons/audios/instructions/sub_lesson_instruction_2001\.wav",
                  COURSE + r"sub_tasks/audios/instructions/sub_task_instruction_2001\.wav"],
          settle=1.5),
    Measure(label="during the first lesson"),
    # A key off the group is wrong: a beep.
    press("q", sounds=[r"^play asset sound/beep\.mp3$"], settle=1.5),
    # Escape is right: praise, the sub-task's success, the next sub-task.
    press("Escape", sounds=[RIGHT_MESSAGE, COURSE + r"sub_tasks/audios/info_success/sub_task_info_success_2001\.wav",
                            COURSE + r"sub_tasks/audios/instructions/sub_task_instruction_2028\.wav"],
          settle=1.5),
]

from journey_lessons import JOURNEY_LESSONS  # noqa: E402  (it builds on the helpers above)
import journey_tests_and_games  # noqa: E402  (its steps are built from the helpers above)
import journey_more_tests  # noqa: E402  (its steps are built from the helpers above)
from journey_account import PARTS as ACCOUNT_PARTS  # noqa: E402  (it uses the helpers above)

JOURNEY = [
    ("sign up", SIGN_UP),
    ("log in, the course choice and the sync", LOG_IN_AND_CHOOSE_THE_COURSE),
    ("the lesson list", LESSON_LIST),
    ("the first lesson", FIRST_LESSON),
    *JOURNEY_LESSONS,
    *[part for part in journey_tests_and_games.JOURNEY_PARTS if part[0] != "a game to its summary"],
    *journey_more_tests.JOURNEY_PARTS,
    *[part for part in journey_tests_and_games.JOURNEY_PARTS if part[0] == "a game to its summary"],
    *ACCOUNT_PARTS,
]


def parts_to_walk(selection):
    """The whole journey, or, while one stretch is being written (JOURNEY_PARTS="part, part"),
    the parts that reach the lesson list and then the named ones."""
    if not selection.strip():
        return JOURNEY
    wanted = {name.strip() for name in selection.split(",")}
    return JOURNEY[:2] + [(part, steps) for part, steps in JOURNEY[2:] if part in wanted]
