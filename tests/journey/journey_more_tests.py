"""The last tests of the sample course and its walk-through of the games' tasks: the sentence test
and the navigation tests to their summaries, the walk-through by its "next" button to its end.
Each starts and ends on the lesson list."""
from journey_lessons import (STEP_SETTLE, WELCOME_SETTLE, answer, into_the_sub_lesson, key, lesson_name, spoken,
                             sub_lesson_instruction, sub_task_instruction, sub_task_success, task_instruction)
from journey_steps import SILENT, press, wait
from journey_tests_and_games import ANY_LESSON_NAME, BACK_TO_THE_LIST, PRESS_ENTER, to_lesson

ANY_SOUND = r"."

# Lesson 9: two sentence tests. A test says each sub-task's success and goes on whatever was
# typed; a sentence cut short costs a mark, and the summary's grade, said by the summary, is lower.
SENTENCE_TEST = [
    *to_lesson(9, lesson_name(9)),
    press("Return", sounds=[sub_lesson_instruction(2010), PRESS_ENTER], settle=WELCOME_SETTLE),
    into_the_sub_lesson(task_instruction(2011), sub_task_instruction(2026)),
    *answer("dad asks a lad", sub_task_success(2026), sub_task_instruction(3010), settle=WELCOME_SETTLE),
    *answer("all lads", spoken("छान!"), spoken("ही वाक्ये टाइप करा."), sub_task_instruction(3011), settle=WELCOME_SETTLE),
    *answer("a sad dad", sub_task_success(3011), sub_task_instruction(3012), settle=WELCOME_SETTLE),
    *answer("ask a lad", sub_task_success(3012), sub_lesson_instruction(3000), PRESS_ENTER, settle=WELCOME_SETTLE),
    into_the_sub_lesson(task_instruction(3002), sub_task_instruction(3013)),
    *answer("lads ask dad", sub_task_success(3013), sub_task_instruction(3014), settle=WELCOME_SETTLE),
    *answer("a fall", r"^speak en-US \S+ Test Score : Average$", settle=WELCOME_SETTLE),
    wait(focus=SILENT, settle=WELCOME_SETTLE),
    # Enter would offer the certificate and go on to the help lesson, which double F4 does not
    # leave: the summary is left for the list.
    BACK_TO_THE_LIST,
]

# Lesson 12: the cursor moved by characters, by words and by lines, Enter handing in its place;
# each move says the character, word or line reached. A test says its success either way.
def english(text):
    return r"^speak en-US \S+ %s$" % text


NAVIGATION_TESTS = [
    *to_lesson(12, spoken("12. फिरण्याची चाचणी")),
    press("Return", sounds=[spoken("बाणांनी कर्सर हलवा आणि एंटर दाबा."), PRESS_ENTER], settle=WELCOME_SETTLE),
    into_the_sub_lesson(spoken("हा मजकूर वाचा."), spoken("कर्सर t च्या आधी न्या.")),
    # "cat and dog": the cursor one place past "t" is a wrong answer; Control+Right reaches "dog".
    key("Right", english("a")),
    key("Right", english("t")),
    key("Right", english("space")),
    key("Return", spoken("छान!"), spoken("कर्सर dog च्या आधी न्या.")),
    key("ctrl+Right", english("dog")),
    key("Return", spoken("कंट्रोल आणि बाणांनी शब्दाशब्दाने फिरा."), PRESS_ENTER, settle=WELCOME_SETTLE),
    # "red fox jumps high": two words on, the cursor stands before "jumps".
    into_the_sub_lesson(spoken("कर्सर jumps च्या आधी न्या.")),
    key("ctrl+Right", english("jumps")),
    key("ctrl+Right", english("high")),
    key("Return", spoken("वर आणि खाली बाणांनी ओळी ऐका."), PRESS_ENTER, settle=WELCOME_SETTLE),
    into_the_sub_lesson(spoken("कर्सर दुसऱ्या ओळीवर न्या.")),
    key("Down", english("second line")),
    # Three of four answers right: the summary's grade, said by the summary.
    key("Return", english("Test Score : Average"), settle=WELCOME_SETTLE),
    wait(focus=SILENT),
    BACK_TO_THE_LIST,
]

# Lesson 13: each sub-lesson's tasks and sub-tasks said one by one, "next" going on.
NEXT = ("push button", "next")
# Each welcome screen of the walk-through asks to listen and press "next".
WALK_THROUGH_INSTRUCTION = spoken("पायऱ्या ऐका आणि पुढे जाण्यासाठी next दाबा.")


def next_by(name, *heard):
    """"next" pressed within a sub-lesson: the next sub-task (or task) said."""
    return press(name, focus=NEXT, sounds=list(heard) or [ANY_SOUND], settle=STEP_SETTLE)


def last_next_by(name, *heard):
    """"next" on a sub-lesson's last sub-task: the sub-lesson ends."""
    return press(name, sounds=list(heard) or [ANY_SOUND], settle=WELCOME_SETTLE)


WALK_THROUGH = [
    *to_lesson(13, lesson_name(13)),
    press("Return", sounds=[sub_lesson_instruction(3400), PRESS_ENTER], settle=WELCOME_SETTLE),
    # The falling letters: two tasks of two sub-tasks; Space and Enter both press "next". The
    # first recording waits for the screen reader to have said "next".
    press("Return", focus=NEXT, sounds=[task_instruction(3410), sub_task_instruction(3420)], settle=STEP_SETTLE,
          after_announcement=1.0),
    next_by("space", spoken("अक्षर खाली पोहोचण्याआधी टाइप करा.")),
    next_by("Return", spoken("प्रत्येक बरोबर अक्षराला गुण मिळतो.")),
    next_by("space", spoken("शेवटी तुमचा निकाल ऐका.")),
    last_next_by("Return", WALK_THROUGH_INSTRUCTION, PRESS_ENTER),
    # The character input, the word input and the word puzzle, each after its welcome screen.
    into_the_sub_lesson(task_instruction(3412), sub_task_instruction(3424)),
    next_by("space", spoken("अक्षर टाइप करून एंटर दाबा.")),
    last_next_by("space", WALK_THROUGH_INSTRUCTION, PRESS_ENTER),
    into_the_sub_lesson(spoken("सांगितलेला शब्द टाइप करा.")),
    last_next_by("Return", WALK_THROUGH_INSTRUCTION, PRESS_ENTER),
    into_the_sub_lesson(task_instruction(3414), spoken("अक्षरे ऐका.")),
    next_by("space", sub_task_instruction(3428)),
    # The lesson's last "next" closes the walk-through onto the list.
    last_next_by("Return", ANY_LESSON_NAME),
]

JOURNEY_PARTS = [
    ("lesson 9: the sentence test", SENTENCE_TEST),
    ("lesson 12: the navigation tests", NAVIGATION_TESTS),
    ("lesson 13: the task walk-through", WALK_THROUGH),
]
