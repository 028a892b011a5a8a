"""The journey's help lesson, a test to its summary and a game to its summary: each opened from
the lesson list and left back on it."""
from journey_steps import COURSE, RIGHT_MESSAGE, SILENT, press, wait

LESSON_COUNT = 12
SUB_LESSON_INSTRUCTION = COURSE + r"sub_lessons/audios/instructions/sub_lesson_instruction_%d\.wav"
TASK_INSTRUCTION = COURSE + r"tasks/audios/instructions/task_instruction_%d\.wav"
SUB_TASK_INSTRUCTION = COURSE + r"sub_tasks/audios/instructions/sub_task_instruction_%d\.wav"
SUB_TASK_SUCCESS = COURSE + r"sub_tasks/audios/info_success/sub_task_info_success_%d\.wav"
WRONG_MESSAGE = COURSE + r"messages/audios/instructions/message_200[34]\.wav"
ANY_SOUND = r"."
# A row's name: its recording, or spoken where the lesson has none.
ANY_LESSON_NAME = COURSE + r"lessons/audios/names/lesson_name_\d+\.wav|^speak \S+ \S+ \d+\. "
# A welcome screen listens once it has said "press Enter".
PRESS_ENTER = COURSE + r"characters/audios/translated/character_2010\.wav"
# xdotool's names of the characters typed as answers.
KEY_NAMES = {" ": "space"}


def lesson_name(lesson_id):
    return COURSE + r"lessons/audios/names/lesson_name_%d\.wav" % lesson_id


def to_lesson(number, name_sound):
    """From any row of the list to the lesson's row: a step down and back, heard once the list
    listens, then up to the first row and down by count (the list says only the row it stops on)."""
    steps = [press("Down", "Up", sounds=[ANY_LESSON_NAME], settle=1.0),
             press(*["Up"] * LESSON_COUNT, settle=1.0)]
    if number > 1:
        steps.append(press(*["Down"] * (number - 1), sounds=[name_sound], settle=1.0))
    return steps


def answer(text, heard_after=()):
    """An answer typed key by key, each key heard before the next, then Enter, after which the
    sounds `heard_after` come (the success, the next instruction)."""
    steps = [press(KEY_NAMES.get(key, key), sounds=[ANY_SOUND], settle=0.5) for key in text]
    steps.append(press("Return", sounds=list(heard_after), settle=1.5))
    return steps


def keys(*names):
    """Editing or moving keys, each heard before the next."""
    return [press(name, sounds=[ANY_SOUND], settle=0.5) for name in names]


# Double F4 leaves a lesson for the list, which says the row it comes back to.
BACK_TO_THE_LIST = press("F4", "F4", sounds=[ANY_LESSON_NAME], settle=1.0)

HELP_LESSON = [
    *to_lesson(2, lesson_name(2002)),
    # Lesson 2's welcome screen says its instruction; double F8 opens the help lesson instead.
    press("Return", sounds=[SUB_LESSON_INSTRUCTION % 2003, PRESS_ENTER], settle=1.5),
    press("F8", "F8", sounds=[SUB_LESSON_INSTRUCTION % 2011, PRESS_ENTER], settle=1.5),
    # The help lesson speaks its task and sub-task; a key off the task is wrong.
    press("Return", sounds=[r"^speak hi-IN \S+ F1 दाबा\.$"], settle=1.5),
    press("q", sounds=[WRONG_MESSAGE], settle=1.5),
    press("F1", sounds=[RIGHT_MESSAGE, SUB_TASK_SUCCESS % 2027], settle=1.5),
    press("F4", "F4", sounds=[SUB_TASK_SUCCESS % 2601], settle=1.5),
    press("shift+a", sounds=[SUB_TASK_SUCCESS % 2603, SUB_LESSON_INSTRUCTION % 2004, PRESS_ENTER],
          settle=1.5),
    # The help lesson over, the third lesson's welcome screen follows; double F4 leaves it.
    BACK_TO_THE_LIST,
]

FIRST_TEST = [
    *to_lesson(7, lesson_name(2007)),
    press("Return", sounds=[SUB_LESSON_INSTRUCTION % 2008, PRESS_ENTER], settle=1.5),
    # The character test: "a" and "s" right, "k" for "l" wrong; a test goes on either way.
    press("Return", sounds=[TASK_INSTRUCTION % 2009, SUB_TASK_INSTRUCTION % 2021], settle=1.5),
    *answer("a", [SUB_TASK_SUCCESS % 2021, SUB_TASK_INSTRUCTION % 2022]),
    *answer("s", [SUB_TASK_INSTRUCTION % 2023]),
    *answer("k", [SUB_TASK_SUCCESS % 2023, SUB_LESSON_INSTRUCTION % 2009, PRESS_ENTER]),
    # The word test.
    press("Return", sounds=[TASK_INSTRUCTION % 2010, SUB_TASK_INSTRUCTION % 2024], settle=1.5),
    *answer("sad", [SUB_TASK_SUCCESS % 2024, SUB_TASK_INSTRUCTION % 2025]),
    *answer("flask", [SUB_LESSON_INSTRUCTION % 2200, PRESS_ENTER]),
    # The character editing test: "sad" loses its last letter, "lad" fills the emptied box, then
    # "fl" goes before the next task's "ask".
    press("Return", sounds=[TASK_INSTRUCTION % 2201, SUB_TASK_INSTRUCTION % 2203], settle=1.5),
    *keys("BackSpace"),
    *answer("", [SUB_TASK_SUCCESS % 2203, SUB_TASK_INSTRUCTION % 2204]),
    *answer("lad", [SUB_TASK_INSTRUCTION % 2205]),
    *answer("fl", [SUB_TASK_SUCCESS % 2205, SUB_LESSON_INSTRUCTION % 3200, PRESS_ENTER]),
    # The word editing test by ear: "the cat sta" becomes "the cat sat", " down" goes on it, and
    # the next task's "a big dgo" is mended from its end.
    press("Return", sounds=[TASK_INSTRUCTION % 3201, SUB_TASK_INSTRUCTION % 3203], settle=1.5),
    *keys("Left", "BackSpace", "Right"),
    *answer("t", [SUB_TASK_SUCCESS % 3203]),
    *answer(" down", [SUB_TASK_SUCCESS % 3204, SUB_TASK_INSTRUCTION % 3205]),
    *keys("BackSpace", "BackSpace"),
    *answer("og", [SUB_TASK_SUCCESS % 3205, SUB_LESSON_INSTRUCTION % 3250, PRESS_ENTER]),
    # The line editing test: the lines heard with Down and Up, "tow" mended at the first line's end.
    press("Return", sounds=[TASK_INSTRUCTION % 3251, SUB_TASK_INSTRUCTION % 3253], settle=1.5),
    *keys("Down", "Up", *["Right"] * 7, "BackSpace", "BackSpace"),
    *answer("wo", [SUB_TASK_SUCCESS % 3253]),
    wait(focus=(None, None), settle=2.0),
    BACK_TO_THE_LIST,
]

GAME_STEP = r"/game_step_%d\.wav"
# A step's clock starts as the step listens; Enter counts from a moment after it.
CLOCK = r"/falling_text_start\.wav"
RELIEF = r"/falling_text_correct\.wav"
# The sample's tones are alike: the warning is told from the clock by coming after a key.
WARNING = r"/warning\.wav"
CHARACTER = COURSE + r"characters/audios/translated/character_%d\.wav"


def game_answer(character, heard_after, settle=2.5):
    """A falling letter typed and handed in with Enter, its sounds heard. The game takes Enter
    only a moment and a half after a step starts listening (after a wrong answer, once the
    picture has gone), so the next key waits for quiet well past that; a fall lasts 22 s."""
    return press(character, "Return", sounds=list(heard_after), settle=settle)


GAME = [
    *to_lesson(8, lesson_name(2008)),
    # The falling letters: the instructions play to their end and START takes the focus; the
    # game says everything itself, the screen reader nothing.
    press("Return", focus=SILENT, sounds=[r"/game_instruction_2001\.wav"]),
    wait(focus=SILENT, sounds=[r"/game_instruction_2002\.wav"], settle=1.5),
    press("Return", sounds=[GAME_STEP % 2001, CLOCK], settle=2.5),
    game_answer("a", [CHARACTER % 2001, RELIEF, GAME_STEP % 2002, CLOCK]),
    game_answer("x", [WARNING, r"^speak en-US \S+ x$"], settle=5.0),
    game_answer("s", [RELIEF, GAME_STEP % 2003, CLOCK]),
    game_answer("d", [RELIEF, GAME_STEP % 2701, CLOCK]),
    game_answer("f", [RELIEF, GAME_STEP % 2702, CLOCK]),
    # Every step answered right in the end: the summary's grade, said by the summary alone.
    game_answer("j", [RELIEF, r"^speak en-US \S+ Test Score : Good Score$"]),
    wait(focus=SILENT, settle=1.5),
    # Enter goes on to the next lesson, the final test, whose welcome screen double F4 leaves.
    press("Return", sounds=[SUB_LESSON_INSTRUCTION % 2010, PRESS_ENTER], settle=1.5),
    BACK_TO_THE_LIST,
]

JOURNEY_PARTS = [
    ("the help lesson", HELP_LESSON),
    ("a test to its summary", FIRST_TEST),
    ("a game to its summary", GAME),
]
