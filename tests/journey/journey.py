#!/usr/bin/python3
"""Drives the running program through the learner's journey (journey_steps.JOURNEY) with real
key events and checks, at each step, what a screen reader finds focused on the accessibility bus
and what the program played and spoke (its sound log). Prints a transcript; exits 1 at the first
step whose expectations are not met in time.

journey.py --application NAME --pid PID --window XID --sound-log FILE --content FOLDER [--orca-log FILE]

The step runner knows nothing of where speech is heard: the sound log and the accessibility bus
are its two listeners (Listener). A run under the Orca screen reader adds a third that reads
Orca's own log and records what it says per step: where the program speaks for itself (the
focus on an element without a name, journey_steps.SILENT), Orca must say nothing at all; where
the focus moved to a named element, Orca must say its name once; where the program answered a
key with its own sound or speech, Orca must not say the key too."""
import argparse
import hashlib
import os
import re
import subprocess
import sys
import time
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "host"))
import pyatspi  # noqa: E402
from focused_accessible import find_application, focused_element  # noqa: E402

import journey_steps  # noqa: E402
from journey_steps import SILENT, Measure, MoveTo, Press, Type, Wait  # noqa: E402
from orca_speech import OrcaSpeech  # noqa: E402

# Generous: a loaded CI machine builds screens and decodes sounds slowly.
STEP_TIMEOUT = 60.0
POLL = 0.1
# Roles a learner can act on: each of these, when shown, must have a name.
INTERACTIVE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_LINK, pyatspi.ROLE_PAGE_TAB,
}
# A class name ("LoginScreen"), an enumeration's text form ("LessonTypeName.HELP") or a route's
# code name ("exitfromgtlist" is not caught: no rule tells it from a word).
# Orca logs every event it handles: this long without a line, it has said all it will say.
ORCA_QUIET = 1.0
CODE_NAME = re.compile(r"^(?:[A-Z][a-z0-9]+(?:[A-Z][a-z0-9]*)+|\w+\.\w+|\w*_\w*|\w*::\w*|/\S*)$")


class Failure(Exception):
    pass


class SoundLog:
    """The program's sound log, read as it grows. Each line gets the time it was read and, for a
    sound held in memory, the content files with its digest (relative to the content folder)."""

    DIGEST = re.compile(r"^play (\d+) bytes sha1 ([0-9a-f]{40})$")

    def __init__(self, path, content):
        self.path = path
        self.content = content
        self.offset = 0
        self.pending = b""
        self.lines = []  # (time read, text as shown)
        self.digests = {}
        self.scanned = {}
        self.sounding_until = 0.0

    def read(self):
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            data = log.read()
        self.offset += len(data)
        data = self.pending + data
        *complete, self.pending = data.split(b"\n")
        now = time.monotonic()
        for raw in complete:
            line = raw.decode("utf-8", "replace")
            self.lines.append((now, self.shown(line)))
            self.sounding_until = max(self.sounding_until, now + self.duration(line))
        return len(self.lines)

    def duration(self, line):
        """How long the request sounds: a WAV file's length, speech by its length in characters
        (espeak at the normal rate), a beep a moment."""
        match = self.DIGEST.match(line)
        if match:
            for name in self.files_with(match.group(2)):
                try:
                    with wave.open(os.path.join(self.content, name)) as sound:
                        return sound.getnframes() / sound.getframerate()
                except (OSError, wave.Error, EOFError):
                    continue
            return 1.0
        if line.startswith("speak "):
            return 0.5 + 0.08 * len(line.split(" ", 3)[-1])
        return 0.5

    def shown(self, line):
        match = self.DIGEST.match(line)
        if not match:
            return line
        files = self.files_with(match.group(2))
        if not files:
            return "play unknown sound " + match.group(2)[:12]
        # Prompts with the same words are the same recording; patterns match any of them.
        return "play " + " | ".join(files)

    @staticmethod
    def abridged(line):
        files = line.split(" | ")
        return files[0] + (" (or %d files alike)" % (len(files) - 1) if len(files) > 1 else "")

    def files_with(self, digest):
        if digest not in self.digests:
            self.scan()
        return self.digests.get(digest, [])

    def scan(self):
        # Only files not seen before (by size and time) are hashed again.
        for folder, _, names in os.walk(self.content):
            for name in names:
                path = os.path.join(folder, name)
                try:
                    info = os.stat(path)
                except OSError:
                    continue
                key = (info.st_size, info.st_mtime_ns)
                if self.scanned.get(path) == key:
                    continue
                self.scanned[path] = key
                with open(path, "rb") as file:
                    digest = hashlib.sha1(file.read()).hexdigest()
                self.digests.setdefault(digest, []).append(os.path.relpath(path, self.content).replace("\\", "/"))

    def since(self, index):
        return [text for _, text in self.lines[index:]]

    def first_read(self, index, pattern):
        """When the first line since `index` matching the pattern was read; None without one."""
        return next((read for read, text in self.lines[index:] if re.search(pattern, text)), None)

    def quiet_for(self):
        """Seconds since the last request ended (as far as its length is known), or since it came."""
        now = time.monotonic()
        last = self.lines[-1][0] if self.lines else 0.0
        return now - max(last, self.sounding_until)


def spoken_name(element):
    """The name a screen reader gives the element (a drop-down's is its label, its value apart)."""
    return element.name


class Screen:
    """The program's window as a screen reader sees it over the accessibility bus."""

    def __init__(self, application_name):
        self.application_name = application_name

    def focused(self):
        try:
            application = find_application(self.application_name)
            element = focused_element(application) if application else None
            return (element.getRoleName(), spoken_name(element)) if element is not None else None
        except Exception:  # the element went away while we asked
            return None

    def unnamed_interactive(self):
        """The shown interactive elements without a name, as "role (path)"."""
        application = find_application(self.application_name)
        found = []
        stack = [(application, "")] if application else []
        while stack:
            element, path = stack.pop()
            try:
                state = element.getState()
                role = element.getRole()
                if (role in INTERACTIVE_ROLES and state.contains(pyatspi.STATE_SHOWING)
                        and not spoken_name(element).strip()):
                    found.append("%s (%s)" % (element.getRoleName(), path))
                if state.contains(pyatspi.STATE_SHOWING) or role == pyatspi.ROLE_APPLICATION:
                    for index in range(element.childCount):
                        child = element.getChildAtIndex(index)
                        if child is not None:
                            stack.append((child, "%s/%d" % (path, index)))
            except Exception:  # an element that went away while we walked
                continue
        return found


def focus_matches(wanted, seen):
    """Whether the focused (role, name) is the wanted one; None in `wanted` matches anything."""
    return seen is not None and all(part is None or part == got for part, got in zip(wanted, seen))


# Clearing the modifiers around a lock key makes xdotool press it a second time to restore the
# lock: the program would hear a double tap. A lock key is sent alone; the steps press it twice.
LOCK_KEYS = {"Caps_Lock", "Num_Lock"}
LOCK_STATE = re.compile(r"(caps|num|scroll) lock (on|off)\.?$", re.IGNORECASE)


def send(keys):
    for key in keys:
        *held, tapped = key.split("+")
        if not held:
            options = [] if key in LOCK_KEYS else ["--clearmodifiers"]
            subprocess.run(["xdotool", "key", *options, "--", key], check=True)
            continue
        # A chord as a hand plays it: the modifiers let go after the key, which lessons judge
        # as it is released (xdotool's own chords let the modifiers go first).
        chord = [word for modifier in held for word in ("keydown", modifier)] + ["key", tapped]
        chord += [word for modifier in reversed(held) for word in ("keyup", modifier)]
        subprocess.run(["xdotool", *chord], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", "--", text], check=True)


def memory_kib(pid, field):
    """A field of the process's status in KiB: "VmRSS" now, "VmHWM" its peak."""
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


class Journey:
    def __init__(self, arguments):
        self.pid = arguments.pid
        self.sounds = SoundLog(arguments.sound_log, arguments.content)
        self.screen = Screen(arguments.application)
        self.focus = None
        self.orca = OrcaListener(OrcaSpeech(arguments.orca_log), self.wait) if arguments.orca_log else None

    def wait(self, condition, what, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.sounds.read()
            if self.orca:
                self.orca.speech.read()  # as it comes, so the times of both logs compare
            if condition():
                return
            time.sleep(POLL)
        raise Failure("not within %d s: %s" % (timeout, what() if callable(what) else what))

    def expect(self, step, start):
        """Waits for the step's focus and sounds, then for the program to go quiet."""
        if step.focus is not None:
            def focus_reached():
                self.focus = self.screen.focused()
                return focus_matches(step.focus, self.focus)
            self.wait(focus_reached, lambda: "focused %s, seen %s" % (step.focus, self.focus))
        for expected in step.sounds:
            pattern = re.compile(expected)
            self.wait(lambda: any(pattern.search(line) for line in self.sounds.since(start)),
                      lambda: "a sound line matching %r; heard since the key: %s" % (expected, self.sounds.since(start)))
        if step.settle:
            self.wait(lambda: self.sounds.quiet_for() >= step.settle, "quiet for %s s" % step.settle)

    def check_screen(self):
        self.focus = self.screen.focused()
        if self.focus and CODE_NAME.match(self.focus[1] or ""):
            raise Failure("the focused element is named like code: %s" % (self.focus,))
        unnamed = self.screen.unnamed_interactive()
        if unnamed:
            raise Failure("interactive elements without a name: %s" % ", ".join(unnamed))

    def run_step(self, step):
        start = self.sounds.read()
        focus_before = self.focus
        if self.orca:
            self.orca.step_begins()
        if isinstance(step, Press):
            send(step.keys)
        elif isinstance(step, Type):
            type_text(step.text)
        elif isinstance(step, MoveTo):
            self.move_to(step)
        elif isinstance(step, Measure):
            print("resident memory %s: %.1f MB (peak %.1f MB)"
                  % (step.label, memory_kib(self.pid, "VmRSS") / 1024, memory_kib(self.pid, "VmHWM") / 1024), flush=True)
            return
        self.expect(step, start)
        self.check_screen()
        if self.orca:
            self.orca.after_step(step, focus_before, self.focus, heard_program=len(self.sounds.since(start)) > 0)
            if step.after_announcement:
                self.orca.check_program_waits(step, self.focus, self.sounds.first_read(start, step.sounds[0]))
        self.report(step, start)

    def move_to(self, step):
        for _ in range(step.limit):
            self.focus = self.screen.focused()
            if focus_matches(step.focus, self.focus):
                return
            before = self.focus
            if self.orca:
                self.orca.before_keys()
            send([step.key])
            self.wait(lambda: self.screen.focused() != before, "the focus to move from %s" % (before,), 15)
        raise Failure("%s did not reach %s; last focused %s" % (step.key, step.focus, self.focus))

    def report(self, step, start):
        print("%s\n    focused: %s \"%s\"" % (step, *(self.focus or ("-", "-"))), flush=True)
        for line in self.sounds.since(start):
            print("    " + SoundLog.abridged(line), flush=True)
        if self.orca:
            for text in self.orca.said_in_step():
                print("    orca: " + text, flush=True)


def as_words(text):
    """The text as whole words: "Success" is not found in "Successfully". Line breaks in it are
    said as pauses, whatever blanks Orca's log puts around them."""
    return re.compile(r"(?<!\w)%s(?!\w)" % r"\s+".join(map(re.escape, text.split())))


class OrcaListener:
    """Follows what Orca says during each step and checks it against what the step did. Its
    faults are collected, so one run shows them all."""

    def __init__(self, speech, wait):
        self.speech = speech
        self.wait = wait
        self.step_start = 0  # Orca's utterances before the step's first key
        self.key_start = 0  # and before its last key
        self.faults = []

    def step_begins(self):
        self.step_start = self.key_start = self.speech.read()

    def before_keys(self):
        self.key_start = self.speech.read()

    def said_in_step(self):
        return self.speech.since(self.step_start)

    def after_step(self, step, focus_before, focus, heard_program):
        if focus == SILENT:
            self.check_silent(step, came_from_silence=focus_before == SILENT)
        elif focus is not None and focus != focus_before and focus[1]:
            self.check_announced_once(step, focus[1], drop_down=focus[0] == "combo box")
        elif heard_program and isinstance(step, (Press, Type)):
            self.check_no_key_echo(step)
        for text in step.heard:
            self.check_heard(step, text)

    def fault(self, step, text):
        self.faults.append("%s: %s" % (step, text))
        print("    ORCA FAULT: " + text, flush=True)

    def settle(self):
        self.wait(lambda: self.speech.read() is not None and self.speech.quiet_for() >= ORCA_QUIET,
                  "Orca to finish what it says")

    def check_silent(self, step, came_from_silence):
        """The focus is where the program speaks for itself: Orca says nothing there, neither
        as it arrives nor while it stays (moving among rows, coming back from a screen above). A
        step that came from a named element may have had it said before Orca's focus moved."""
        self.settle()
        said = self.speech.since(self.step_start) if came_from_silence else self.speech.since_focus_moved(self.step_start)
        # Orca tells a lock key's new state itself, whatever has the focus (its own setting, which
        # no program can quieten); the program names the key as well.
        said = [text for text in said if not LOCK_STATE.match(text.strip())]
        if said:
            self.fault(step, "Orca spoke where the program speaks for itself: %s" % said)

    def check_announced_once(self, step, name, drop_down=False):
        """After the last key, Orca says the newly focused element's name once, with whatever
        it says of the window or dialog around it."""
        self.settle()
        said = self.speech.since_focus_moved(self.key_start)
        if drop_down:
            # A drop-down's value is said on its own after "<label> combo box"; a value like the
            # label ("Date" before a date is chosen) is not the name said twice.
            said = [text for index, text in enumerate(said) if index == 0 or "combo box" not in said[index - 1]]
        times = sum(len(as_words(name).findall(text)) for text in said)
        if times != 1:
            self.fault(step, "Orca said %r %d times: %s" % (name, times, said))

    def check_heard(self, step, text):
        """Orca said the text whole during the step (a field's value, not its first letters)."""
        self.settle()
        said = self.said_in_step()
        if not any(as_words(text).search(utterance) for utterance in said):
            self.fault(step, "Orca did not say %r whole: %s" % (text, said))

    def check_program_waits(self, step, focus, program_started):
        """One voice at a time: the program's first sound of the step begins only once Orca has
        had `step.after_announcement` seconds to say the newly focused element."""
        announced = self.speech.first_saying(self.step_start, focus[1] if focus else "")
        if announced is None or program_started is None:
            self.fault(step, "Orca's announcement of %s or the program's sound is missing" % (focus,))
        elif program_started - announced < step.after_announcement:
            self.fault(step, "the program spoke %.2f s after Orca began to say %r, under it"
                       % (program_started - announced, focus[1]))

    def check_no_key_echo(self, step):
        """The program answered the keys with its own sound or speech: Orca must not add them."""
        from orca import keynames
        self.settle()
        keys = step.keys if isinstance(step, Press) else list(step.text)
        names = {keynames.getKeyName(key).lower() for key in keys} | {key.lower() for key in keys}
        echoed = [text for text in self.said_in_step() if text.rstrip(".").strip().lower() in names]
        if echoed:
            self.fault(step, "Orca said the key over the program's own answer: %s" % echoed)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--application", required=True)
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--sound-log", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--orca-log", help="Orca's debug log, when the journey runs under Orca")
    journey = Journey(parser.parse_args())
    began = time.monotonic()
    for part, steps in journey_steps.parts_to_walk(os.environ.get("JOURNEY_PARTS", "")):
        print("== %s (at %d s)" % (part, time.monotonic() - began), flush=True)
        for step in steps:
            try:
                journey.run_step(step)
            except Failure as failure:
                print("FAIL at %s: %s" % (step, failure), flush=True)
                return 1
    if journey.orca and journey.orca.faults:
        print("What Orca said was wrong at %d steps:" % len(journey.orca.faults))
        for fault in journey.orca.faults:
            print("  " + fault)
        return 1
    print("The journey passed in %d s." % (time.monotonic() - began))
    return 0


if __name__ == "__main__":
    sys.exit(main())
