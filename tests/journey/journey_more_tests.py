"""The last tests of the sample course and its walk-through of the games' tasks: the sentence test
and the navigation tests to their summaries, the walk-through by its "next" button to its end.
Each starts and ends on the lesson list."""
from journey_lessons import (RIGHT_MESSAGE, STEP_SETTLE, WELCOME_SETTLE, key, lesson_name, spoken,
                             sub_lesson_instruction, sub_task_instruction, sub_task_success, task_instruction)
from journey_steps import press, wait
from journey_tests_and_games import ANY_LESSON_NAME, BACK_TO_THE_LIST, PRESS_ENTER, to_lesson

ANY_SOUND = r"."
KEY_NAMES = {" ": "space"}


def welcome(*instruction):
    """Enter on a welcome screen once it asks for it; the first instructions follow."""
    return press("Return", sounds=list(instruction), settle=STEP_SETTLE)


def sentence(text, *heard_after):
    """A sentence typed key by key, each key heard, then Enter with what follows it."""
    return [key(KEY_NAMES.get(character, character)) for character in text] + [
        key("Return", *(heard_after or [ANY_SOUND]), settle=WELCOME_SETTLE)]


# Lesson 9: two sentence tests. A test says each sub-task's success and goes on whatever was
# typed; a sentence cut short costs a mark, and the summary's grade, focused and said, is lower.
SENTENCE_TEST = [
    *to_lesson(9, lesson_name(9)),
    press("Return", sounds=[sub_lesson_instruction(2010), PRESS_ENTER], settle=WELCOME_SETTLE),
    welcome(task_instruction(2011), sub_task_instruction(2026)),
    *sentence("dad asks a lad", sub_task_success(2026), sub_task_instruction(3010)),
    *sentence("all lads", spoken("छान!"), spoken("ही वाक्ये टाइप करा."), sub_task_instruction(3011)),
    *sentence("a sad dad", sub_task_success(3011), sub_task_instruction(3012)),
    *sentence("ask a lad", sub_task_success(3012), sub_lesson_instruction(3000), PRESS_ENTER),
    welcome(task_instruction(3002), sub_task_instruction(3013)),
    *sentence("lads ask dad", sub_task_success(3013), sub_task_instruction(3014)),
    *sentence("a fall", r"^speak en-US \S+ Test Score : Average$"),
    wait(focus=("label", "Test Score : Average"), settle=WELCOME_SETTLE),
    # Enter would offer the certificate and go on to the help lesson, which double F4 does not
    # leave: the summary is left for the list.
    BACK_TO_THE_LIST,
]

# Lesson 12: the cursor moved by characters, by words and by lines, Enter handing in its place.
NAVIGATION_TESTS = [
    *to_lesson(12, r"^speak \S+ \S+ 12\. "),
    press("Return", sounds=[ANY_SOUND, PRESS_ENTER], settle=WELCOME_SETTLE),
    welcome(ANY_SOUND),
    key("Right"),
    key("Right"),
    key("Right"),
    key("Return"),
    key("ctrl+Right"),
    key("Return", settle=WELCOME_SETTLE),
    welcome(ANY_SOUND),
    key("ctrl+Right"),
    key("ctrl+Right"),
    key("Return", settle=WELCOME_SETTLE),
    welcome(ANY_SOUND),
    key("Down"),
    key("Return", settle=WELCOME_SETTLE),
    wait(focus=("label", None), settle=WELCOME_SETTLE),
    BACK_TO_THE_LIST,
]

# Lesson 13: each sub-lesson's tasks and sub-tasks said one by one, "next" going on.
NEXT = ("push button", "next")


def next_by(name, *heard):
    """"next" pressed within a sub-lesson: the next sub-task (or task) said."""
    return press(name, focus=NEXT, sounds=list(heard) or [ANY_SOUND], settle=STEP_SETTLE)


def last_next_by(name, *heard):
    """"next" on a sub-lesson's last sub-task: the sub-lesson ends."""
    return press(name, sounds=list(heard) or [ANY_SOUND], settle=WELCOME_SETTLE)


WALK_THROUGH = [
    *to_lesson(13, lesson_name(13)),
    press("Return", sounds=[sub_lesson_instruction(3400), PRESS_ENTER], settle=WELCOME_SETTLE),
    welcome(task_instruction(3410), sub_task_instruction(3420)),
    wait(focus=NEXT),
    next_by("space"),
    next_by("Return"),
    next_by("space"),
    last_next_by("Return", PRESS_ENTER),
    welcome(ANY_SOUND),
    next_by("space"),
    last_next_by("space", PRESS_ENTER),
    welcome(ANY_SOUND),
    last_next_by("Return", PRESS_ENTER),
    welcome(ANY_SOUND),
    next_by("space"),
    # The lesson's last "next" closes the walk-through onto the list.
    last_next_by("Return", ANY_LESSON_NAME),
]

JOURNEY_PARTS = [
    ("lesson 9: the sentence test", SENTENCE_TEST),
    ("lesson 12: the navigation tests", NAVIGATION_TESTS),
    ("lesson 13: the task walk-through", WALK_THROUGH),
]
