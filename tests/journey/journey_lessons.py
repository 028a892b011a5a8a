"""The learning lessons of the sample course, one sub-lesson of every lesson type they hold, each
with a wrong and a right answer whose feedback is heard before the next key. Every part but the
first starts and ends on the lesson list; the first goes on with lesson 1 where "the first
lesson" left it."""
import re

from journey_steps import COURSE, RIGHT_MESSAGE, press, wait

WRONG_MESSAGE = COURSE + r"messages/audios/instructions/message_2003\.wav"
BEEP = r"^play asset sound/beep\.mp3$"
# A key's or a character's own sound: its recording or its spoken name.
ANY_SOUND = r"^(?:play|speak) "
# What a lesson step waits for after the last sound, so no key reaches a blocked keyboard.
STEP_SETTLE = 1.0
# The welcome screen pauses between its recordings before it asks for Enter.
WELCOME_SETTLE = 2.5


def recording(folder, name, number):
    return COURSE + r"%s/audios/%s/%s_%d\.wav" % (folder, *name, number)


def spoken(text):
    """An instruction the course has no recording of, spoken."""
    return r"^speak \S+ \S+ " + re.escape(text)


def sub_lesson_instruction(number):
    return recording("sub_lessons", ("instructions", "sub_lesson_instruction"), number)


def sub_lesson_success(number):
    return recording("sub_lessons", ("info_success", "sub_lesson_info_success"), number)


def sub_task_instruction(number):
    return recording("sub_tasks", ("instructions", "sub_task_instruction"), number)


def sub_task_success(number):
    return recording("sub_tasks", ("info_success", "sub_task_info_success"), number)


def task_instruction(number):
    return recording("tasks", ("instructions", "task_instruction"), number)


def key(name, *sounds, settle=STEP_SETTLE):
    """One key answered, its feedback heard."""
    return press(name, sounds=list(sounds) or [ANY_SOUND], settle=settle)


def keys(*names):
    """Keys each of which is only named (a group not finished yet, a character typed)."""
    return [key(name) for name in names]


def into_the_sub_lesson(*first_sounds):
    """Enter on a welcome screen that asks for it; the sub-lesson's first instruction follows."""
    return press("Return", sounds=list(first_sounds), settle=STEP_SETTLE)


def to_the_lesson_list():
    """A double F4 leaves the lesson; the list names the lesson its focus lands on, by its
    recording or, for a lesson without one, spoken."""
    return press("F4", "F4", sounds=[r"%s|^speak \S+ \S+ \d+\. " % lesson_name(r"\d+")], settle=1.0)


def lesson_name(number):
    """The recording of a lesson's name; a pattern for any."""
    number = "%d" % (2000 + number) if isinstance(number, int) else number
    return COURSE + r"lessons/audios/names/lesson_name_%s\.wav" % number


def open_lesson(number, sub_lesson):
    """From wherever the list's focus is, up to its first row and down to the lesson (its name
    heard), then Enter; the welcome screen says the sub-lesson's instruction and asks for Enter."""
    return [
        press(*["Up"] * 11, settle=1.0),
        press(*["Down"] * (number - 1), sounds=[lesson_name(number)], settle=1.0),
        press("Return", sounds=[sub_lesson_instruction(sub_lesson)], settle=WELCOME_SETTLE),
    ]


# Lesson 1 after its first sub-task: the rest of the key acquaintance, the key acquaintance of
# row 5 (started by Enter), the character acquaintance and the free exploration of the keyboard.
FUNCTION_KEYS = ["F%d" % number for number in range(1, 13)]
ROW_2 = ["grave", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "minus", "equal", "BackSpace"]
ROW_3 = ["Tab", "q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "bracketleft", "bracketright"]
# Caps Lock twice: named both times, the lock is off again for the keys after it.
ROW_4 = ["Caps_Lock", "Caps_Lock", "a", "s", "d", "f", "g", "h", "j", "k", "l", "semicolon", "apostrophe", "Return"]
# Right Shift by its keycode: by name xdotool presses Left Shift with it.
ROW_5 = ["Shift_L", "z", "x", "c", "v", "b", "n", "m", "comma", "period", "slash", "62"]


def key_group(names, *after_last):
    """Every key of a group: each named, the last praised, with what follows it."""
    return keys(*names[:-1]) + [key(names[-1], RIGHT_MESSAGE, *after_last, settle=WELCOME_SETTLE)]


LESSON_1_ACQUAINTANCES = [
    *key_group(FUNCTION_KEYS, sub_task_instruction(2029)),
    *key_group(ROW_2, sub_task_success(2029), sub_task_instruction(2030)),
    *key_group(ROW_3, sub_task_success(2030), sub_task_instruction(2031)),
    *key_group(ROW_4, sub_task_success(2031), sub_lesson_instruction(2012)),
    into_the_sub_lesson(sub_task_instruction(2032)),
    # A key off row 5 beeps.
    key("q", BEEP),
    *key_group(ROW_5, sub_task_success(2032), sub_lesson_instruction(2002)),
    into_the_sub_lesson(sub_task_instruction(2002)),
    # The character acquaintance: a key off the home row is wrong, one on it right.
    key("q", WRONG_MESSAGE),
    key("f", RIGHT_MESSAGE, sub_task_success(2002), sub_task_instruction(2003)),
    key("Return", RIGHT_MESSAGE),
    key("space", RIGHT_MESSAGE, sub_task_success(2004), sub_task_instruction(2033)),
    key("f", RIGHT_MESSAGE, sub_task_success(2033), sub_task_instruction(2034)),
    key("Tab", RIGHT_MESSAGE, sub_task_success(2034), sub_lesson_success(2002), sub_lesson_instruction(2013),
        settle=WELCOME_SETTLE),
    # The exploration names every key; a double Enter ends it and with it the lesson.
    key("g"),
    press("Return", "Return", settle=WELCOME_SETTLE),
    to_the_lesson_list(),
]

LESSON_2 = [
    *open_lesson(2, 2003),
    into_the_sub_lesson(task_instruction(2003)),
    key("q", WRONG_MESSAGE),
    key("a", RIGHT_MESSAGE),
    *keys("s", "d", "f", "a", "s", "d", "f", "j", "k"),
    wait(settle=WELCOME_SETTLE),
    to_the_lesson_list(),
]

LESSON_3 = [
    *open_lesson(3, 2004),
    into_the_sub_lesson(task_instruction(2005)),
    *keys("s", "a", "s"),
    key("Return", WRONG_MESSAGE),
    *keys("s", "a", "d"),
    key("Return", RIGHT_MESSAGE),
    *keys("d", "a", "d"),
    key("Return", RIGHT_MESSAGE),
    *keys("l", "a", "d"),
    key("Return", RIGHT_MESSAGE, sub_lesson_success(2004), settle=WELCOME_SETTLE),
    to_the_lesson_list(),
]


KEY_NAMES = {" ": "space", ".": "period"}


def answer(text, *after, settle=STEP_SETTLE):
    """Text typed key by key, each character heard, then Enter with what follows it."""
    return keys(*[KEY_NAMES.get(character, character) for character in text]) + [
        key("Return", *after, settle=WELCOME_SETTLE if len(after) > 1 else settle)]


# Lesson 4: the sentence practice (a sentence cut short is wrong) and, after it, the word
# practice with steps, whose steps between the words are single keys.
LESSON_4 = [
    *open_lesson(4, 2005),
    into_the_sub_lesson(task_instruction(2006)),
    *answer("a sad", WRONG_MESSAGE),
    *answer("a sad lad asks dad.", RIGHT_MESSAGE),
    *answer("all fall", RIGHT_MESSAGE, sub_lesson_success(2005), sub_lesson_instruction(2300)),
    into_the_sub_lesson(task_instruction(2301)),
    *answer("sad", RIGHT_MESSAGE),
    key("Return", WRONG_MESSAGE),
    key("Tab", RIGHT_MESSAGE),
    *answer("lad", RIGHT_MESSAGE),
    key("Return", RIGHT_MESSAGE, sub_lesson_success(2300), settle=WELCOME_SETTLE),
    to_the_lesson_list(),
]

# Lesson 5: the word practice reinforcement runs its task once more after a "Last" message.
LAST_MESSAGE = COURSE + r"reinforcements/audios/instructions/"
LESSON_5 = [
    *open_lesson(5, 2006),
    into_the_sub_lesson(task_instruction(2007)),
    *answer("as", WRONG_MESSAGE),
    *answer("ask", RIGHT_MESSAGE),
    *answer("flask", RIGHT_MESSAGE, LAST_MESSAGE),
    *answer("ask", RIGHT_MESSAGE),
    *answer("flask", RIGHT_MESSAGE, sub_lesson_success(2006)),
    to_the_lesson_list(),
]


# Lesson 6: the five practices in a text box, each a sub-lesson of its own.
LESSON_6 = [
    *open_lesson(6, 2007),
    # The character navigation in "salad": the cursor cannot go left of the start.
    into_the_sub_lesson(task_instruction(2008)),
    key("Left", WRONG_MESSAGE),
    key("Right", RIGHT_MESSAGE),
    key("Right", RIGHT_MESSAGE),
    key("Left", RIGHT_MESSAGE, sub_lesson_instruction(2400), settle=WELCOME_SETTLE),
    # The character editing: three letters written, then removed and passed by.
    into_the_sub_lesson(task_instruction(2401)),
    key("q", WRONG_MESSAGE),
    key("s", RIGHT_MESSAGE),
    key("a", RIGHT_MESSAGE),
    key("d", RIGHT_MESSAGE),
    key("BackSpace", RIGHT_MESSAGE),
    key("Left", RIGHT_MESSAGE),
    key("Delete", RIGHT_MESSAGE, sub_lesson_instruction(2410), settle=WELCOME_SETTLE),
    # The line navigation down three lines and up one.
    into_the_sub_lesson(task_instruction(2411)),
    key("Down", RIGHT_MESSAGE),
    key("Down", RIGHT_MESSAGE),
    key("Down", RIGHT_MESSAGE),
    key("Up", RIGHT_MESSAGE, sub_lesson_success(2410), spoken("बॉक्समधील शब्द बदला."), settle=WELCOME_SETTLE),
    # The word editing: a letter written at the end of "cat", Enter at its start, the letter
    # taken off by BackSpace at the end, "c" by Delete at the start, "h" written before "at".
    into_the_sub_lesson(spoken("बॉक्समध्ये cat हा शब्द आहे.")),
    key("s", RIGHT_MESSAGE),
    press("Home", settle=STEP_SETTLE),
    key("Return", RIGHT_MESSAGE),
    # Every key answers while a letter is to be removed: End before BackSpace is wrong.
    key("End", WRONG_MESSAGE),
    key("BackSpace", RIGHT_MESSAGE),
    key("Delete", r"^speak en-US \S+ c$", RIGHT_MESSAGE),
    key("h", r"^speak en-US \S+ h$"),
    key("Return", RIGHT_MESSAGE, spoken("आता नवीन मजकूर नाही.")),
    key("Return", RIGHT_MESSAGE, spoken("तुम्ही शब्द संपादित करू शकता."),
        spoken("कंट्रोल आणि बाण कळांनी एकेक शब्द पुढे-मागे जा."), settle=WELCOME_SETTLE),
    # The word navigation: Control with the arrows moves by words; an arrow alone is wrong.
    into_the_sub_lesson(spoken("बॉक्समध्ये चार शब्द आहेत.")),
    key("ctrl+Right", RIGHT_MESSAGE),
    key("Left", WRONG_MESSAGE),
    key("ctrl+Right", RIGHT_MESSAGE),
    # The lesson over, the next lesson's welcome screen follows; double F4 leaves it.
    key("ctrl+Left", RIGHT_MESSAGE, spoken("तुम्ही शब्दांमध्ये फिरू शकता."), sub_lesson_instruction(2008),
        settle=WELCOME_SETTLE),
    to_the_lesson_list(),
]


def acquaintance(sub_lesson, answers, next_sub_lesson):
    """A sub-lesson of lesson 11: Enter on its welcome screen, a key off the sub-task is wrong,
    then each sub-task's key praised, its success heard; the last leads to the next welcome."""
    steps = [into_the_sub_lesson(ANY_SOUND), key("x", WRONG_MESSAGE)]
    for index, (name, success) in enumerate(answers):
        after = [sub_lesson_success(sub_lesson), sub_lesson_instruction(next_sub_lesson)] if index == len(answers) - 1 else []
        steps.append(key(name, RIGHT_MESSAGE, sub_task_success(success), *after,
                         settle=WELCOME_SETTLE if after else STEP_SETTLE))
    return steps


LESSON_11 = [
    *open_lesson(11, 2501),
    *acquaintance(2501, [("BackSpace", 2531), ("Delete", 2532)], 2502),
    *acquaintance(2502, [("Left", 2533), ("Right", 2534)], 2503),
    *acquaintance(2503, [("Tab", 2535), ("Up", 2536)], 2504),
    *acquaintance(2504, [("Control_L", 2537), ("Right", 2538)], 2505),
    # The navigation practice: its last answer is a double F4, which ends the lesson.
    into_the_sub_lesson(ANY_SOUND),
    key("x", WRONG_MESSAGE),
    key("Down", RIGHT_MESSAGE, sub_task_success(2539)),
    key("Up", RIGHT_MESSAGE),
    press("F4", "F4", sounds=[RIGHT_MESSAGE, sub_task_success(2542), sub_lesson_success(2505)], settle=WELCOME_SETTLE),
    to_the_lesson_list(),
]

JOURNEY_LESSONS = [
    ("lesson 1: the acquaintances", LESSON_1_ACQUAINTANCES),
    ("lesson 2: character practice", LESSON_2),
    ("lesson 3: word practice", LESSON_3),
    ("lesson 4: sentence practice and word practice with steps", LESSON_4),
    ("lesson 5: word practice reinforcement", LESSON_5),
    ("lesson 6: the practices in a text box", LESSON_6),
    ("lesson 11: editing and navigation acquaintances", LESSON_11),
]
