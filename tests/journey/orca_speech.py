"""What the Orca screen reader says, read from its debug log (orca_launcher.py) as it grows.
Orca writes each utterance as one record "HH:MM:SS.ffffff - SPEECH OUTPUT: 'TEXT'" followed by
the voice it would use; a text with line breaks continues on the next lines."""
import re
import time

SPEECH = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\{.*\}\s*$", re.S)
RECORD_START = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ")


class OrcaSpeech:
    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = b""
        self.record = None  # the lines of an utterance whose end has not been read yet
        self.utterances = []  # (time read, text)
        # Where Orca moved its focus: the number of utterances before each move.
        self.focus_moves = []
        self.grown_at = time.monotonic()

    def read(self):
        """Reads what Orca logged since the last call; the number of utterances so far."""
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            data = log.read()
        if data:
            self.grown_at = time.monotonic()
        self.offset += len(data)
        *complete, self.pending = (self.pending + data).split(b"\n")
        for raw in complete:
            self.take(raw.decode("utf-8", "replace"))
        return len(self.utterances)

    def take(self, line):
        if "ORCA: Changing locusOfFocus from" in line:
            self.focus_moves.append(len(self.utterances))
        if self.record is not None and RECORD_START.match(line):
            self.record = None  # not an utterance after all: another record began
        if self.record is None:
            if "SPEECH OUTPUT: '" not in line or not RECORD_START.match(line):
                return
            self.record = []
        self.record.append(line)
        match = SPEECH.match("\n".join(self.record))
        if match:
            self.utterances.append((time.monotonic(), match.group(1).strip()))
            self.record = None

    def since_focus_moved(self, index):
        """The utterances since `index` and since Orca last moved its focus: what it said of
        the element it has now, with the window or dialog around it."""
        moved = max([move for move in self.focus_moves if move <= len(self.utterances)] + [index])
        return self.since(max(index, moved))

    def first_saying(self, index, name):
        """When Orca first said something holding `name`, among the utterances since `index`."""
        return next((read for read, text in self.utterances[index:] if name and name in text), None)

    def since(self, index):
        return [text for _, text in self.utterances[index:]]

    def quiet_for(self):
        """Seconds since Orca last wrote to its log: it logs every event it handles, so a quiet
        log means it has nothing left to say about what happened before."""
        return time.monotonic() - self.grown_at
