#!/usr/bin/python3
"""The two halves of the power cut test (power_cut_test.sh).

power_cut.py walk --application NAME --pid PID --sound-log FILE --content FOLDER
  Signs up, syncs the course and answers lesson 1's first sub-lesson to its last answer, then
  kills the program (SIGKILL, as a power cut) the moment that answer's success begins to play.
power_cut.py device-copies --database FILE
  Prints how many completed records of that sub-lesson the program's database holds, and how
  many records in all wait to be sent.
power_cut.py server-copies --server URL
  Prints how many completed attempts of that sub-lesson the fake server holds for the learner.
Exits 1 when a step is not met in time."""
import argparse
import os
import signal
import sqlite3
import sys

from journey import Failure, Journey
from journey_lessons import FUNCTION_KEYS, ROW_2, ROW_3, ROW_4, key_group, keys, sub_task_instruction, \
    sub_task_success
from journey_steps import FIRST_LESSON, LEARNER, LOG_IN_AND_CHOOSE_THE_COURSE, SIGN_UP, press
from server_progress import Server

# Lesson 1's first sub-lesson, whose last sub-task asks for row 4's keys: its id on the server.
SUB_LESSON = 2001
LAST_SUCCESS = sub_task_success(2031)

TO_THE_LAST_ANSWER = [
    *SIGN_UP,
    *LOG_IN_AND_CHOOSE_THE_COURSE,
    *FIRST_LESSON,
    *key_group(FUNCTION_KEYS, sub_task_instruction(2029)),
    *key_group(ROW_2, sub_task_success(2029), sub_task_instruction(2030)),
    *key_group(ROW_3, sub_task_success(2030), sub_task_instruction(2031)),
    *keys(*ROW_4[:-1]),
]


def walk(arguments):
    arguments.orca_log = None
    journey = Journey(arguments)
    try:
        for step in TO_THE_LAST_ANSWER:
            journey.run_step(step)
        # The right answer's praise, then its success: the kill comes as that begins to play.
        journey.run_step(press(ROW_4[-1], sounds=[LAST_SUCCESS]))
    except Failure as failure:
        print("FAIL: %s" % failure, flush=True)
        return 1
    os.kill(arguments.pid, signal.SIGKILL)
    print("killed while the success of sub-lesson %d began to play" % SUB_LESSON, flush=True)
    return 0


def server_copies(arguments):
    server = Server(arguments.server, os.environ["TAVRINEX_API_KEY"])
    server.log_in(LEARNER)
    copies = [attempt for attempt in server.attempts()
              if attempt["sub_lesson_id"] == SUB_LESSON and attempt["status"] == "completed"]
    print(len(copies))
    return 0


def device_copies(arguments):
    with sqlite3.connect(arguments.database) as database:
        held = database.execute("SELECT count(*) FROM user_progress_table WHERE CAST(sublesson_id AS TEXT) = ? "
                                "AND status = 'completed'", (str(SUB_LESSON),)).fetchone()[0]
        unsent = database.execute("SELECT count(*) FROM unsent_progress_table").fetchone()[0]
    print(held, unsent)
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["walk", "device-copies", "server-copies"])
    parser.add_argument("--application", default="Tavrinex")
    parser.add_argument("--pid", type=int)
    parser.add_argument("--sound-log")
    parser.add_argument("--content")
    parser.add_argument("--server")
    parser.add_argument("--database")
    arguments = parser.parse_args()
    return {"walk": walk, "device-copies": device_copies, "server-copies": server_copies}[arguments.mode](arguments)


if __name__ == "__main__":
    sys.exit(main())
