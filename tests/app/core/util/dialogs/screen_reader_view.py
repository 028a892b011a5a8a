#!/usr/bin/python3
"""Prints what a screen reader finds in an application over the accessibility bus, once one of
its elements has the focus: screen_reader_view.py <application name> <seconds>. The first line is
"focused: <role> <name>", then one line "<role> <name>" for every element reachable from the
application, walking children as a screen reader does. Exits 1 when nothing gets the focus."""
import sys
import time

import pyatspi


def reachable(element):
    stack = [element]
    while stack:
        current = stack.pop()
        try:
            yield current
            stack.extend(reversed([current.getChildAtIndex(i) for i in range(current.childCount)]))
        except Exception:  # an element that went away while we walked
            continue


def focused(application):
    for element in reachable(application):
        state = element.getState()
        if state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_FOCUSABLE):
            return element
    return None


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name:
            return application
    return None


def main(application_name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            application = find_application(application_name)
            element = focused(application) if application else None
            if element is not None:
                print("focused: %s %s" % (element.getRoleName(), element.name))
                for other in reachable(application):
                    print("%s %s" % (other.getRoleName(), other.name))
                return 0
        except Exception:  # the application went away or changed while we asked
            pass
        time.sleep(0.2)
    print("nothing in %s got the focus" % application_name)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], float(sys.argv[2])))
