"""A turn of the browser's page played as a blind player plays it: Orca with its default settings,
Chromium in a window with its accessibility on, keys typed through the X server. Each step waits for
Orca's own spoken lines (its debug log's SPEECH OUTPUT) and checks them: the page load in focus mode,
a name typed, the hint, a throw, a die chosen, the arrows, Tab out to the Hint button and back, the
zero question answered NO and then YES, OOPS, a help page and back, QUIT and the farewell.

Run from the project after tools/build-web.sh: /usr/bin/python3 tests/speech/test_orca_page.py (VOR_SITE
names the site when it is not build-web/site).
"""
import os
import re
import shutil
import sys
import time
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "web"))
import browser  # noqa: E402
import orca_session  # noqa: E402
import recorded  # noqa: E402
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

TOP = os.path.dirname(os.path.dirname(HERE))
SITE = os.environ.get("VOR_SITE", os.path.join(TOP, "build-web", "site"))
ROWS = ["Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Two Pair", "Three of a Kind", "Four of a Kind",
        "Full House", "Small Straight", "Large Straight", "Quintro", "Chance"]
BOX = re.compile(r"^(%s), column (\d), empty, would score (\d+)\.$" % "|".join(ROWS))


class OrcaPlaysThePage(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.pressed = 0
        self.orca = orca_session.Session()
        self.orca.__enter__()
        self.addCleanup(self.orca.__exit__, None, None, None)
        serving = browser.serve(SITE)
        url = serving.__enter__()
        self.addCleanup(serving.__exit__, None, None, None)
        self.profile = os.path.join(self.orca.root, "profile")
        flags = ["--force-renderer-accessibility", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--password-store=basic",
                 "--user-data-dir=" + self.profile, "--window-position=0,0", "--window-size=1280,900",
                 "--remote-debugging-port=0"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.orca.start_program("chromium", ["chromium"] + flags + [url])

    def put_record(self, player):
        """A finished game of `player`'s in the page's game directory (through Chromium's DevTools, before
        the game reads it at the name's acceptance), so that the page offers the player's record."""
        active = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        port = ""
        while not port:
            self.assertLess(time.monotonic(), deadline, "Chromium's DevTools never listened")
            if os.path.exists(active):
                with open(active) as lines:
                    port = lines.read().split("\n")[0].strip()
            if not port:
                time.sleep(0.05)
        options = webdriver.ChromeOptions()
        options.debugger_address = "127.0.0.1:" + port
        driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"), options=options)
        name, data = recorded.finished_game(player)
        driver.execute_script("FS.writeFile('/vor/' + arguments[0], new Uint8Array(arguments[1]));", name, list(data))
        driver.service.stop()  # leaves the browser as it is

    def says(self, pattern, since=None, timeout=30.0):
        """An utterance that matches `pattern`, since the last key pressed (or `since`)."""
        return self.orca.wait_for_speech(pattern, self.pressed if since is None else since, timeout)

    def press(self, key, pattern, timeout=30.0):
        """Presses `key` and waits for an utterance after it that matches `pattern`."""
        self.pressed = len(self.orca.heard)
        self.orca.key(key)
        return self.says(pattern, timeout=timeout)

    def arrow_to(self, row, column):
        """Moves the pointer by arrows to the box, from wherever it is, as each box is told."""
        told = self.press("Up", BOX.pattern)
        for _ in range(60):
            name, at = BOX.match(told).group(1, 2)
            if name == row and int(at) == column:
                return told
            key = "Left" if int(at) != column else "Up"
            told = self.press(key, BOX.pattern)
        self.fail("the arrows never reached %s, column %d" % (row, column))

    def test_a_turn_by_orcas_defaults(self):
        orca = self.orca
        # The page takes Orca into focus mode by itself, on the name field.
        self.says(r"^Focus mode$", since=0, timeout=60)
        self.says(r"^Player name: entry John Doe\.$", since=0)
        self.says(r"^Player setup\. Type your name and press Enter, or click OK\. Player name: John Doe", since=0)
        self.put_record("Ann")
        self.pressed = len(orca.heard)
        orca.type("Ann")
        self.press("Return", r"^Hello, Ann\. Will the dice fall your way today\?.* Grand total 0\. 3 throws left\.$")

        self.press("t", r"^Hint: throw all five\.$")
        self.press("r", r"^Dice \d, \d, \d, \d, \d\. 2 throws left\. Selected: none\.$")
        self.press("t", r"^Hint: (keep the .+ and throw the other .+|throw all five again); Enter throws\.$|"
                        r"^Hint: score .+ in column \d for \d+\.$")
        self.press("1", r"^Selected: (none|die \d|dice [\d, and]+)\.$")

        # Tab leaves the game for the record's links, the Hint button (whose Enter gives the hint and the
        # game the focus again) and the toolbar; Shift+Tab comes back. Each is told as the focus comes to
        # it. The record is read from its start, and Escape goes back to the board.
        record, replay, hint = r"^Your record link\.$", r"^Replay link\.$", r"^Hint push button\.$"
        game = r"^VOR, the dice game embedded\.$"
        for key, said in (("Tab", record), ("Return", r"^Back to the board push button\.$"),
                          ("Down", r"^Game of 2026-12-24T20:00: 1980 heading level 2\.$"),
                          ("Escape", r"^The board\.$"), ("Tab", record), ("Tab", replay), ("Tab", hint),
                          ("Return", game)):
            self.press(key, said)
        self.says(r"^Hint: ")
        self.press("Tab", record)
        orca.key("Tab")
        for key, said in (("Tab", hint), ("Tab", r"^Die 1: \d \(1\) toggle button (not )?pressed\.$"),
                          ("shift+Tab", hint), ("shift+Tab", replay), ("shift+Tab", record), ("shift+Tab", game)):
            self.press(key, said)

        self.arrow_to("Chance", 1)
        quintro = self.press("Up", r"^Quintro, column 1, empty, would score (0|50)\.$")
        if quintro.endswith("50."):
            self.skipTest("five of a kind thrown: no zero question to answer")
        # A question is a dialog that takes the focus, told by its title and its text once.
        zero = r"^Question Careful, you won't earn any points for that play\. SCORE IT AS ZERO \? Answer YES \(Y\) or NO \(N\)\.$"
        self.press("Return", zero)
        self.press("n", r"^Good choice! Too many zeros")
        self.press("Return", zero)
        self.press("y", r"^Quintro, column 1: 0 points\. Grand total 0\. ")
        self.press("o", r"^Quintro, column 1 taken back\. Grand total 0\. Dice ")

        # A help page takes the focus, told by its title and keys; Up and Down read it line by line.
        self.press("h", r"^Help, page 1 of 9 article\.$")
        self.says(r"^Down and Up: line by line\. Space or Page Down: the next page\. Page Up: the page before\. "
                  r"Escape or Q: the board\.$")
        self.press("Down", r"^Help, page 1 of 9\.$")
        self.press("Down", r"^VOR · How to play A game and a turn\.$")
        self.press("space", r"^Help, page 2 of 9 article\.$")
        self.press("Escape", game)
        self.says(r"^The board\. Dice \d, \d, \d, \d, \d\. 2 throws left\.")

        self.press("q", r"^Question You haven't finished this game\. Would you like to save it for next time\? Answer YES")
        self.press("y", r"^Thank you for playing VOR\.$")
        self.says(r"^Play again push button\.$")

        heard = orca.heard
        if os.environ.get("VOR_ORCA_HEARD"):
            print("\n".join(heard))
        spelled = [line for line in heard if re.search(r"\b(\w ){3,}\w\b", line) and " or " not in line]
        self.assertEqual(spelled, [], "letters spelled out")
        self.assertFalse([line for line in heard if "Decisions, decisions" in line and heard.count(line) > 1])
        again = [line for k, line in enumerate(heard[1:]) if line == heard[k] and len(line) > 12]
        self.assertEqual(again, [], "the same words twice in a row")


if __name__ == "__main__":
    unittest.main()
