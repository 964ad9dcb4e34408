"""The terminal game with the screen-reader setting, played in a real terminal (lxterminal, a VTE
terminal) with Orca's default settings: after each key the last thing Orca says is the game's
plain-words line, the same words as the page's.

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
        words may come at the end of the rows that changed with them."""
        mark = len(self.orca.heard)
        self.orca.key(key)
        self.orca.wait_for_speech(pattern, mark, timeout)
        self.orca.wait_quiet(0.5)
        said = [words(line) for line in self.orca.heard[mark:] if words(line)]
        self.assertRegex(said[-1], pattern.lstrip("^"), "the last of %s" % said)
        return said[-1]

    def test_a_turn_heard_as_the_plain_words_line(self):
        orca = self.orca
        # Orca speaks a terminal's new text after a key: the first screen comes unasked, and is seen in its log.
        orca.wait_for_log(r"text-changed:insert.*Player setup\. Type your name and press Enter", timeout=60)
        self.last_said_after("Return", r"^Hello, John Doe\. Will the dice fall your way today\?.* 3 throws left\.$")
        self.last_said_after("t", r"^Hint: throw all five\.$")
        self.last_said_after("r", r"^Dice \d, \d, \d, \d, \d\. 2 throws left\. Selected: none\.$")
        self.last_said_after("1", r"^Selected: die 1\.$")
        self.last_said_after("w", r"^Dice \d, \d, \d, \d, \d\. 2 throws left\. Selected: die 1\.$")
        self.last_said_after("Up", r"^Ones, column 1, empty, would score \d+\.$")
        self.last_said_after("Up", r"^Chance, column 1, empty, would score \d+\.$")
        self.last_said_after("e", r"^Column 1 empty: Ones, Twos, .* and Chance\.$")
        self.last_said_after("y", r"^There is no question to answer\.$")
        self.last_said_after("h", r"^Help, page 1 of 9\. Space or Page Down: the next page\.")
        self.last_said_after("space", r"^Help, page 2 of 9\.")
        self.last_said_after("Escape", r"^The board\. Dice ")
        self.last_said_after("q", r"^You haven't finished this game\. Would you like to save it for next time\? "
                                  r"Answer YES \(Y\) or NO \(N\)\.$")


if __name__ == "__main__":
    unittest.main()
