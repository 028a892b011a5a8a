#!/usr/bin/env python3
"""Builds the served sample course: build_sample_course.py <source folder> <output folder>.

For every course folder of the source (HI, EN_MR) it copies the two documents and writes the
course's audio archive "Tavrin-Data(<code>).zip": every audio file the documents name, spoken
with espeak-ng from the text it belongs to (sounds are short tones), under the language folder
and the sub-folders the application plays them from. A record whose audio is null has no
recording, so the application speaks its text instead.

For the courses of OFFLINE_PACKAGE_COURSES it also writes the offline content package
"Tavrin-Offline-Package(<code>).zip": the archive's entries and, at its top, the lessons document
as "Lesson.txt" and each member of the configuration document as an object of its own in its
table file, every byte masked with PACKAGE_MASK_BYTE.
"""

import concurrent.futures
import json
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zipfile

LANGUAGE_FOLDERS = {"HI": "hindi", "MR": "marathi", "EN_MR": "english_typing_marathi_instructions",
                    "EN_HI": "english_typing_hindi_instructions"}
# The voice of the course's instructions; Latin-only texts are spoken in English.
INSTRUCTION_VOICES = {"HI": "hi", "MR": "mr", "EN_MR": "mr", "EN_HI": "hi"}
DEVANAGARI = re.compile("[\u0900-\u097F]")
# Sounds the application falls back to when a configured game sound cannot be played.
FALLBACK_SOUNDS = ["Terlin_correct.wav", "Terlin_wrong_input.wav"]
OFFLINE_PACKAGE_COURSES = {"HI"}
# The application's packageMaskByte (app/core/util/content/package_mask.h).
PACKAGE_MASK_BYTE = 0xA7
# The configuration document's member in each table file of an offline package.
TABLE_FILES = [("Character.txt", "characters"), ("Keystroke.txt", "keystrokes"), ("Game.txt", "games"),
               ("DubiousKey.txt", "dubious_key"), ("MessageCategory.txt", "message_categories"),
               ("SoundConfiguration.txt", "sound_configurations"), ("Configuration.txt", "configuration")]


def records(value, key):
    """Every object under `key` anywhere below `value`, in document order."""
    if isinstance(value, dict):
        for name, member in value.items():
            if name == key and isinstance(member, list):
                yield from member
            else:
                yield from records(member, key)
    elif isinstance(value, list):
        for element in value:
            yield from records(element, key)


def prompts(lessons, other):
    """(folder, file name, text) of every recording; text None for a tone."""
    # (document, list key, audio key, text key, folder)
    table = [
        (lessons, "lessons", "name_audio", "name", "lessons/audios/names"),
        (lessons, "sub_lessons", "instruction_audio", "instruction", "sub_lessons/audios/instructions"),
        (lessons, "sub_lessons", "info_success_audio", "info_success", "sub_lessons/audios/info_success"),
        (lessons, "tasks", "instruction_audio", "instruction", "tasks/audios/instructions"),
        (lessons, "sub_tasks", "instruction_audio", "instruction", "sub_tasks/audios/instructions"),
        (lessons, "sub_tasks", "info_success_audio", "info_success", "sub_tasks/audios/info_success"),
        (lessons, "reinforcements", "instruction_audio", "instruction", "reinforcements/audios/instructions"),
        (other, "characters", "translated_audio", "translated_character", "characters/audios/translated"),
        (other, "characters", "position_audio", "position", "characters/audios/position"),
        (other, "keystrokes", "key_audio", "key", "keystrokes/audios/keys"),
        (other, "keystrokes", "description_audio", "description", "keystrokes/audios/descriptions"),
        (other, "message_details", "instruction_audio", "instruction", "messages/audios/instructions"),
        (other, "dubious_instruction_types", "instruction_audio", "instruction", "dubious_instruction_types/audios/instructions"),
        (other, "game_instructions", "instruction_audio", "instruction", "game_instructions/audios/instructions"),
        (other, "game_instructions", "audio", None, "game_instructions/audios/audios"),
        (other, "steps", "instruction_audio", "instruction", "game_steps/audios/instructions"),
        (other, "sound_configurations", "sound_file", None, "sound_configurations/audios"),
    ]
    found = {}
    for document, list_key, audio_key, text_key, folder in table:
        for record in records(document, list_key):
            name = record.get(audio_key)
            if name:
                found[(folder, name)] = record.get(text_key) if text_key else None
    for name in FALLBACK_SOUNDS:
        found[("sound_configurations/audios", name)] = None
    return [(folder, name, text) for (folder, name), text in found.items()]


def write_tone(path, seed):
    """A short chime whose pitch follows the file name, so sounds can be told apart."""
    rate, seconds = 22050, 0.35
    frequency = 440 + (seed % 12) * 55
    frames = bytearray()
    count = int(rate * seconds)
    for i in range(count):
        envelope = 1.0 - i / count
        frames += struct.pack("<h", int(12000 * envelope * math.sin(2 * math.pi * frequency * i / rate)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))


def write_prompt(path, text, course):
    voice = INSTRUCTION_VOICES[course] if DEVANAGARI.search(text) else "en"
    subprocess.run(["espeak-ng", "-v", voice, "-s", "150", "-w", path, "--", text], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def zip_entry(name):
    info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def write_zip(path, entries):
    """entries: (name, bytes); written beside the target first, so no half file is served."""
    partial = path + ".part"
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED) as out:
        for name, content in entries:
            out.writestr(zip_entry(name), content)
    os.replace(partial, path)


def text_files(lessons, other):
    """The offline package's text files: (name, UTF-8 bytes)."""
    def text(value):
        return json.dumps(value, ensure_ascii=False, indent=1).encode("utf-8")
    files = [("Lesson.txt", text(lessons))]
    files += [(name, text({member: other[member]})) for name, member in TABLE_FILES]
    return files


def build_course(source, output, course):
    with open(os.path.join(source, "lessons.json"), encoding="utf-8") as file:
        lessons = json.load(file)
    with open(os.path.join(source, "other_master.json"), encoding="utf-8") as file:
        other = json.load(file)
    os.makedirs(output, exist_ok=True)
    for name in ("lessons.json", "other_master.json"):
        shutil.copyfile(os.path.join(source, name), os.path.join(output, name))

    language = LANGUAGE_FOLDERS[course]
    with tempfile.TemporaryDirectory() as staging:
        def make(prompt):
            folder, name, text = prompt
            path = os.path.join(staging, folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            if text is None or not text.strip():
                write_tone(path, sum(name.encode()))
            else:
                write_prompt(path, text, course)
            return f"{language}/{folder}/{name}", path

        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
            entries = sorted(pool.map(make, prompts(lessons, other)))

        recordings = []
        for entry, path in entries:
            with open(path, "rb") as file:
                recordings.append((entry, file.read()))
    write_zip(os.path.join(output, f"Tavrin-Data({course}).zip"), recordings)
    if course in OFFLINE_PACKAGE_COURSES:
        write_offline_package(output, course, text_files(lessons, other) + recordings)


def write_offline_package(output, course, entries):
    with tempfile.TemporaryDirectory() as staging:
        archive = os.path.join(staging, "package.zip")
        write_zip(archive, entries)
        with open(archive, "rb") as file:
            masked = bytes(byte ^ PACKAGE_MASK_BYTE for byte in file.read())
    package = os.path.join(output, f"Tavrin-Offline-Package({course}).zip")
    with open(package + ".part", "wb") as file:
        file.write(masked)
    os.replace(package + ".part", package)


def main():
    source, output = sys.argv[1], sys.argv[2]
    for course in sorted(os.listdir(source)):
        if os.path.isdir(os.path.join(source, course)):
            build_course(os.path.join(source, course), os.path.join(output, course), course)


if __name__ == "__main__":
    main()
