#!/usr/bin/python3
"""After the journey: asks the fake server, over HTTP as the program does, for each learner's
progress. Every sub-lesson the sound log shows finished (its success recording played, or its
success text spoken) must be held as completed for the first learner, and the second learner
must hold none of the first learner's attempts. Exits 1 otherwise.

server_progress.py --server URL --sound-log FILE --content FOLDER (the API key in TAVRINEX_API_KEY)"""
import argparse
import json
import os
import re
import sys
import urllib.request

from journey import SoundLog
from journey_steps import LEARNER, SECOND_LEARNER

COURSE_CODE = "EN_MR"
SUCCESS_RECORDING = re.compile(r"sub_lessons/audios/info_success/sub_lesson_info_success_(\d+)\.wav")


class Server:
    def __init__(self, address, api_key):
        self.address = address.rstrip("/") + "/api/v2/"
        self.headers = {"Api-Key": api_key, "Locale": COURSE_CODE, "Accept": "application/json"}

    def call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        headers = dict(self.headers, **({"Content-Type": "application/json"} if data else {}))
        request = urllib.request.Request(self.address + path, data=data, headers=headers, method=method)
        with urllib.request.urlopen(request, timeout=30) as answer:
            return json.load(answer)

    def log_in(self, learner):
        answer = self.call("POST", "sessions/login", {"username": learner[0], "password": learner[1]})
        self.headers["Authorization"] = "Bearer " + answer["data"]["token"]

    def attempts(self):
        """Every attempt of the signed-in learner in the course, lesson by lesson."""
        found = []
        for row in self.call("GET", "user_progress_trackings")["data"]["user_progress_trackings"]:
            path = "user_progress_trackings/%d" % row["lesson_id"]
            found += self.call("GET", path)["data"]["user_progress_trackings"]
        return found


def finished_sub_lessons(sound_lines, lessons):
    """The ids of the sub-lessons whose success the program played or spoke."""
    by_text = {}
    for lesson in lessons:
        for sub_lesson in lesson["sub_lessons"]:
            if sub_lesson.get("info_success") and not sub_lesson.get("info_success_audio"):
                by_text[sub_lesson["info_success"]] = sub_lesson["id"]
    finished = set()
    for line in sound_lines:
        finished.update(int(found) for found in SUCCESS_RECORDING.findall(line))
        if line.startswith("speak ") and line.split(" ", 3)[-1] in by_text:
            finished.add(by_text[line.split(" ", 3)[-1]])
    return finished


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--server", required=True)
    parser.add_argument("--sound-log", required=True)
    parser.add_argument("--content", required=True)
    arguments = parser.parse_args()
    sounds = SoundLog(arguments.sound_log, arguments.content)
    sounds.read()
    server = Server(arguments.server, os.environ["TAVRINEX_API_KEY"])
    lessons = server.call("GET", "dictionary/lessons")["lessons"]
    finished = finished_sub_lessons(sounds.since(0), lessons)

    server.log_in(LEARNER)
    first = server.attempts()
    held = {attempt["sub_lesson_id"] for attempt in first if attempt["status"] == "completed"}
    missing = sorted(finished - held)
    print("finished sub-lessons heard: %s; completed on the server for %s: %s"
          % (sorted(finished) or "none", LEARNER[0], sorted(held) or "none"), flush=True)

    server.log_in(SECOND_LEARNER)
    attempt_key = lambda attempt: (attempt["lesson_id"], attempt["sub_lesson_id"], attempt["last_update_at_server"])
    shared = {attempt_key(attempt) for attempt in first} & {attempt_key(attempt) for attempt in server.attempts()}
    print("%s holds %d attempts of %s's %d" % (SECOND_LEARNER[0], len(shared), LEARNER[0], len(first)), flush=True)

    if missing:
        print("FAIL: the fake server lacks the progress of finished sub-lessons %s" % missing)
        return 1
    if shared:
        print("FAIL: the second learner holds the first learner's attempts %s" % sorted(shared))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
