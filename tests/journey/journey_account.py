"""The account end of the journey: "Your Progress", a support request, the theme dialog, and the
logout with the second learner's login. Each part starts and ends on the lesson list."""
from journey_steps import COURSE, SECOND_LEARNER, SILENT, down_to, press, type_text

LESSON_NINE = "अंतिम चाचणी"
LESSON_THREE = "शब्दांचा सराव"
LESSON_FOUR = "वाक्यांचा सराव"


def spoken(text):
    """A sound log line of the program's own speech of exactly this text."""
    return r"^speak \S+ \S+ %s$" % text


def from_the_menu(item):
    """The lesson list's More Options menu, from a row or the button itself, to one of its items."""
    return [
        down_to("More Options", key="shift+Tab", role="push button"),
        press("space", focus=(None, "Accessibility Option")),
        down_to(item),
    ]


def lesson_in_your_progress(number, lesson_name):
    """"Your Progress" narrowed to one lesson: the screen speaks its cells itself (the table is
    hidden from the screen reader), so each Tab is checked by what it says."""
    return from_the_menu("Your Progress") + [
        # The screen's name first, and it keeps the focus once the rows show.
        press("Return", focus=(None, "Your Progress Screen"), settle=0.5),
        down_to("Search by lesson number", key="Tab", role="text"),
        # A number without progress: the line saying so takes the focus and is read.
        type_text("99"),
        press("Return", focus=(None, "No progress yet")),
        press("shift+Tab", focus=("text", "Search by lesson number")),
        press("BackSpace", "BackSpace"),
        type_text(str(number)),
        press("Return"),
        # Past the five column headings to the row's first cells.
        press(*["Tab"] * 6, focus=SILENT, sounds=[spoken("Lesson Number %d" % number)], settle=0.5),
        press("Tab", focus=SILENT, sounds=[spoken("Lesson Name " + lesson_name)], settle=0.5),
        press("Tab", focus=SILENT, sounds=[spoken(r"Attempts \d+")], settle=0.5),
        # Back over the hidden cells, where the screen reader has nothing to say, to the search.
        press(*["shift+Tab"] * 8, focus=("text", "Search by lesson number")),
    ]


# A screen opened from the menu gives the focus back to the menu's button.
BACK_TO_THE_LESSON_LIST = [
    down_to("Back", key="shift+Tab"),
    press("Return", focus=("push button", "More Options"), settle=1.0),
]

# The search looks through the rows loaded so far (ten a page, the newest attempt first). A game
# keeps no progress; the lesson after it, which the game summary's Enter opens, does: lesson 9 is
# on the first page however many lessons came before.
YOUR_PROGRESS = lesson_in_your_progress(9, LESSON_NINE) + BACK_TO_THE_LESSON_LIST

SUPPORT_REQUEST = from_the_menu("Contact Dovrel") + [
    press("Return", focus=("push button", "Create Request")),
    press("Return", focus=(None, "Contact Dovrel Screen")),
    press("Tab", focus=("combo box", "*Reason with star")),
    # The screen reader says the reason chosen; the lesson's own reason brings its lesson search,
    # which takes the focus after a pause, so that the reason is heard whole.
    press("Down", "Down", focus=("text", "Search by lesson number"), heard=["Lesson related issue"]),
    type_text("3"),
    # The lesson field and its picker speak for themselves.
    press("Tab", focus=SILENT, sounds=[spoken("Selected Lesson 3-" + LESSON_THREE)], settle=0.5),
    # The spoken picker opens on the lesson found; the next one is chosen.
    press("Return", focus=SILENT, sounds=[spoken("3" + LESSON_THREE)], settle=0.5),
    press("Down", focus=SILENT, sounds=[spoken("4" + LESSON_FOUR)], settle=0.5),
    press("Return", focus=SILENT, sounds=[spoken("Selected Lesson 4-" + LESSON_FOUR)], settle=0.5),
    press("Tab", focus=(None, "*reason description with star")),
    type_text("The recording stops"),
    down_to("Submit", key="Tab"),
    press("Return", focus=(None, "Request Submitted Successfully")),
    down_to("OK", key="Tab"),
    # The list again, with the new request on top.
    press("Return", focus=("push button", "Create Request")),
    down_to("#CR-6 \n \n Lesson related issue", key="shift+Tab"),
] + BACK_TO_THE_LESSON_LIST

# The dialog speaks its title and options itself: the screen reader finds nothing to say in it.
THEME_DIALOG = from_the_menu("Accessibility Option") + [
    press("Return", focus=SILENT, sounds=[spoken("Showing accessibility options")], settle=0.5),
    press(*["Tab"] * 7, focus=SILENT, sounds=[spoken("Theme selection , white on black, not selected")], settle=0.5),
    press("space", focus=("push button", "More Options"), settle=1.0),
    # Opened again: the new theme is the one selected; the first one brings the look back.
    *from_the_menu("Accessibility Option"),
    press("Return", focus=SILENT, sounds=[spoken("Showing accessibility options")], settle=0.5),
    press(*["Tab"] * 6, focus=SILENT, sounds=[spoken("Theme selection , white on grey, not selected")], settle=0.5),
    press("Tab", focus=SILENT, sounds=[spoken("Theme selection , white on black, selected")], settle=0.5),
    press(*["shift+Tab"] * 3, focus=SILENT, sounds=[spoken("Theme selection , black on white, not selected")],
          settle=0.5),
    press("space", focus=("push button", "More Options"), settle=1.0),
]

# The second learner meets none of the first learner's progress: lesson 1's row is the sample
# account's own history ("Home row"), not the lesson the first learner began.
LOGOUT_AND_THE_SECOND_LEARNER = from_the_menu("Logout") + [
    press("Return", focus=(None, "Are you sure, you want to logout")),
    down_to("Yes", key="Tab"),
    press("Return", focus=("text", "*Username with star")),
    type_text(SECOND_LEARNER[0]),
    press("Down", focus=(None, "*Password with star")),
    type_text(SECOND_LEARNER[1]),
    press("Return", focus=SILENT, sounds=[COURSE + r"lessons/audios/names/lesson_name_2001\.wav"], settle=2.0),
] + lesson_in_your_progress(1, "Home row") + BACK_TO_THE_LESSON_LIST

PARTS = [
    ("your progress", YOUR_PROGRESS),
    ("a support request", SUPPORT_REQUEST),
    ("the theme dialog", THEME_DIALOG),
    ("logout and the second learner", LOGOUT_AND_THE_SECOND_LEARNER),
]
