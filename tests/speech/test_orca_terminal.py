"""The terminal game with the screen-reader setting, played in a real terminal (lxterminal, a VTE
terminal) with Orca's default settings: after each key the last thing Orca says is the game's
plain-words line, the same words as the page's, and beside it only Orca's own words (the keys' names):
nothing of the picture, from the first screen on.

Run from the project after the build: /usr/bin/python3 tests/speech/test_orca_terminal.py (VOR_BUILD
names the build folder when it is not build/).
"""
import os
import re
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import orca_session  # noqa: E402

TOP = os.path.dirname(os.path.dirname(HERE))
BUILD = os.environ.get("VOR_BUILD", os.path.join(TOP, "build"))


def words(utterance):
    """An utterance of the terminal as words: its rows joined, runs of blanks as one."""
    return re.sub(r"\s+", " ", utterance).strip()


# What Orca says of its own: the names of the keys pressed that type nothing, the terminal's window.
OWN_WORDS = re.compile(r"^(|return|space|escape|Screen reader on\.|vor --screen-reader( frame\.)?)$")


class OrcaPlaysTheTerminal(unittest.TestCase):
    def setUp(self):
        self.orca = orca_session.Session()
        self.orca.__enter__()
        self.addCleanup(self.orca.__exit__, None, None, None)
        directory = tempfile.mkdtemp(prefix="vor-terminal-")
        self.addCleanup(shutil.rmtree, directory, True)
        for name in os.listdir(os.path.join(BUILD, "data")):
            shutil.copy(os.path.join(BUILD, "data", name), directory)
        self.orca.start_program("lxterminal", ["lxterminal", "--geometry=80x25", "--working-directory=" + directory,
                                               "-e", os.path.join(BUILD, "vor") + " --screen-reader"])

    def last_said_after(self, key, pattern, timeout=30.0):
        """Presses `key`; waits until Orca, having said something that matches `pattern`, falls silent. The
        plain-words line is the last thing said and the only one beside Orca's own words: no frame, no
        pip, no row of the picture."""
        mark = len(self.orca.heard)
        if key:
            self.orca.key(key)
        self.orca.wait_for_speech(pattern, mark, timeout)
        self.orca.wait_quiet(0.5)
        said = [words(line) for line in self.orca.heard[mark:]]
        self.assertRegex(said[-1], pattern.lstrip("^"), "the last of %s" % said)
        others = [line for line in said[:-1] if not OWN_WORDS.match(line)]
        self.assertEqual(others, [], "said beside the words after %r" % key)
        return said[-1]

    def steps(self, steps):
        """Each (key, pattern): the key pressed, and the plain-words line that Orca then says."""
        for key, pattern in steps:
            self.last_said_after(key, pattern)

    def test_a_turn_heard_as_the_plain_words_line(self):
        # The first screen's words, unasked, and nothing of its picture nor of the start's question to the
        # terminal (whether it decodes UTF-8).
        self.last_said_after(None, r"^Player setup\. Type your name and press Enter, or click OK\. Player name: John Doe$",
                             timeout=60)
        self.steps([("Return", r"^Hello, John Doe\. Will the dice fall your way today\?.* 3 throws left\.$"),
                    ("t", r"^Hint: throw all five\.$"),
                    ("r", r"^Dice \d, \d, \d, \d, \d\. 2 throws left\. Selected: none\.$"),
                    ("1", r"^Selected: die 1\.$"),
                    ("w", r"^Dice \d, \d, \d, \d, \d\. 2 throws left\. Selected: die 1\.$"),
                    ("Up", r"^Ones, column 1, empty, would score \d+\.$"),
                    ("Up", r"^Chance, column 1, empty, would score \d+\.$"),
                    ("e", r"^Column 1 empty: Ones, Twos, .* and Chance\.$"),
                    ("y", r"^There is no question to answer\.$")])
        quintro = self.last_said_after("Up", r"^Quintro, column 1, empty, would score (0|50)\.$")
        if quintro.endswith(" 0."):  # else five of a kind: no zero question
            zero = r"^Careful, you won't earn any points for that play\. SCORE IT AS ZERO \? Answer YES \(Y\) or NO \(N\)\.$"
            self.steps([("Return", zero), ("n", r"^Good choice! Too many zeros"), ("Return", zero),
                        ("y", r"^Quintro, column 1: 0 points\. Grand total 0\. "),
                        ("o", r"^Quintro, column 1 taken back\. Grand total 0\. Dice ")])
        self.steps([("h", r"^Help, page 1 of 9\. Down and Up: line by line\. Space or Page Down: the next page\."),
                    ("Down", r"^VOR · How to play A game and a turn$"),
                    ("Down", r"^The game$"),
                    ("space", r"^Help, page 2 of 9\.$"),
                    ("Escape", r"^The board\. Dice "),
                    ("q", r"^You haven't finished this game\. Would you like to save it for next time\? "
                          r"Answer YES \(Y\) or NO \(N\)\.$")])

if __name__ == "__main__":
    unittest.main()
