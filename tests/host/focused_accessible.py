#!/usr/bin/python3
"""Asks the accessibility bus, as a screen reader does, which element of an application has the
focus: focused_accessible.py <application name> <expected name> <seconds>. Prints every focused
element it sees change and exits 0 once the expected name has the focus, 1 when time runs out."""
import sys
import time

import pyatspi


def focused_element(application):
    """The deepest element of the application that can take the focus and has it, or None.
    Containers of a focused widget may report focused too; only a focusable one is what a
    screen reader announces."""
    found = None
    stack = [application]
    while stack:
        element = stack.pop()
        try:
            state = element.getState()
            if state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_FOCUSABLE):
                found = element
            stack.extend(reversed([element.getChildAtIndex(i) for i in range(element.childCount)]))
        except Exception:  # an element that went away while we walked
            continue
    return found


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name:
            return application
    return None


def main(application_name, expected, seconds):
    deadline = time.monotonic() + seconds
    last = None
    while time.monotonic() < deadline:
        try:
            application = find_application(application_name)
            element = focused_element(application) if application else None
            seen = (element.getRoleName(), element.name) if element is not None else None
        except Exception:  # the application or the element went away while we asked
            seen = None
        if seen is not None:
            if seen != last:
                print("focused: %s \"%s\"" % seen, flush=True)
                last = seen
            if seen[1] == expected:
                return 0
        time.sleep(0.2)
    print("no focused element named \"%s\" in %s" % (expected, application_name))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], float(sys.argv[3])))
