"""The terminal game with the screen-reader setting under Fenrir, a console screen reader, in its
emulated-pty mode with its default settings: after each key the last thing Fenrir says is the game's
plain-words line, and its "read current line" says the words too. Fenrir speaks through its generic
speech command, here a script that writes each utterance to a file, read as it comes.

Run from the project after the build: /usr/bin/python3 tests/speech/test_fenrir_terminal.py (VOR_BUILD
names the build folder when it is not build/).
"""
import fcntl
import os
import pty
import re
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios
import threading
import time
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("VOR_BUILD", os.path.join(TOP, "build"))
END = "\x1e"  # after each utterance in the file
SAY = '#!/bin/sh\nprintf "%%s\\n%s\\n" "$1" >> "%s"\n'
READ_CURRENT_LINE = b"\x1b[1;3B"  # Alt+Down in Fenrir's keys for a pty


def words(utterance):
    """An utterance as words: Fenrir's pause between rows (" , ") and runs of blanks as one blank."""
    return re.sub(r"\s+", " ", re.sub(r"\s+,\s+", " ", utterance)).strip()


class FenrirPlaysTheTerminal(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="vor-fenrir-")
        self.addCleanup(shutil.rmtree, self.directory, True)
        for name in os.listdir(os.path.join(BUILD, "data")):
            shutil.copy(os.path.join(BUILD, "data", name), self.directory)
        self.spoken = os.path.join(self.directory, "spoken")
        say = os.path.join(self.directory, "say")
        with open(say, "w") as script:
            script.write(SAY % (END, self.spoken))
        os.chmod(say, 0o755)
        options = ";".join(["speech#genericSpeechCommand=%s fenrirText" % say, "sound#enabled=False",
                            "remote#driver=dummyDriver",  # no remote control's socket left in /tmp
                            "general#shell=%s --screen-reader" % os.path.join(BUILD, "vor")])
        self.pid, self.fd = pty.fork()
        if self.pid == 0:  # Fenrir, in a terminal of 80 by 25 of its own, runs the game in its pty
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            os.chdir(self.directory)
            os.execv("/usr/bin/python3", ["/usr/bin/python3", "/usr/bin/fenrir", "-e", "-o", options])
        self.addCleanup(self.end)
        self.reader = threading.Thread(target=self.drain, daemon=True)
        self.reader.start()

    def drain(self):
        """Takes what Fenrir writes to its terminal, so that it never waits on it."""
        while True:
            try:
                if not os.read(self.fd, 65536):
                    return
            except OSError:
                return

    def end(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        os.waitpid(self.pid, 0)
        os.close(self.fd)

    def heard(self):
        if not os.path.exists(self.spoken):
            return []
        with open(self.spoken, errors="replace") as spoken:
            return [words(part) for part in spoken.read().split(END + "\n")[:-1]]

    def last_said_after(self, key, pattern, timeout=20.0):
        """Presses `key`; waits until Fenrir, having said something that matches `pattern`, has said
        nothing for half a second: the plain-words line is the last thing said."""
        mark = len(self.heard())
        if key:
            os.write(self.fd, key)
        deadline = time.monotonic() + timeout
        while not any(re.search(pattern, said) for said in self.heard()[mark:]):
            self.assertLess(time.monotonic(), deadline, "Fenrir never said %r; it said %s" % (pattern, self.heard()[mark:]))
            time.sleep(0.05)
        count, quiet = len(self.heard()), time.monotonic()
        while time.monotonic() - quiet < 0.5:
            time.sleep(0.05)
            if len(self.heard()) != count:
                count, quiet = len(self.heard()), time.monotonic()
        said = self.heard()[mark:]
        self.assertRegex(said[-1], pattern, "the last of %s" % said)

    def test_a_turn_heard_as_the_plain_words_line(self):
        dice = r"^Dice \d, \d, \d, \d, \d\. 2 throws left\. Selected: none\.$"
        for key, pattern in [(None, r"^Player setup\. Type your name and press Enter, or click OK\. Player name: John Doe$"),
                             (b"\r", r"^Hello, John Doe\. Will the dice fall your way today\?.* 3 throws left\.$"),
                             (b"r", dice),
                             (READ_CURRENT_LINE, dice),
                             (b"1", r"^Selected: die 1\.$"),
                             (b"\x1b[A", r"^Ones, column 1, empty, would score \d+\.$"),
                             (b"e", r"^Column 1 empty: Ones, Twos, .* and Chance\.$"),
                             (b"h", r"^Help, page 1 of 9\. Down and Up: line by line\. .* Escape or Q: the board\.$"),
                             (b"\x1b[B", r"^VOR · How to play A game and a turn$"),
                             (b"q", r"^The board\. Dice "),  # Escape is Fenrir's own key: it stops the speech
                             (b"q", r"^You haven't finished this game\. Would you like to save it for next time\? "
                                    r"Answer YES \(?Y\)? or NO \(?N\)? ?\.$")]:  # Fenrir drops the brackets
            self.last_said_after(key, pattern)
        os.write(self.fd, b"n")
        self.reader.join(20)  # the game ends, and Fenrir with it
        self.assertFalse(self.reader.is_alive(), "Fenrir did not end with the game")


if __name__ == "__main__":
    unittest.main()
