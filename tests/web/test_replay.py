"""The replay in the page, in headless Chromium: the "Replay" link beside "Your record" shows the last
finished game on the board, stepped by keys and by taps on the board's buttons, and the board comes back.

Run from the project after tools/build-web.sh: python3 tests/web/test_replay.py (VOR_SITE names the site
when it is not in build-web/site).
"""
import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import page  # noqa: E402
from recorded import finished_game  # noqa: E402

from selenium.webdriver.common.keys import Keys  # noqa: E402

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SITE = os.environ.get("VOR_SITE", os.path.join(TOP, "build-web", "site"))


class ReplayTest(unittest.TestCase):
    def setUp(self):
        serving = browser.serve(SITE)
        self.url = serving.__enter__()
        self.addCleanup(serving.__exit__, None, None, None)
        self.profile = tempfile.mkdtemp(prefix="vor-profile-")
        self.addCleanup(shutil.rmtree, self.profile, True)

    def open_with_record(self, **size):
        session = browser.chromium(self.profile, **size)
        driver = session.__enter__()
        self.addCleanup(session.__exit__, None, None, None)
        game = page.Page(driver, self.url)
        game.open()
        game.wait_for_text("Player name")
        name, data = finished_game("John Doe")
        # The game directory is mounted: the record goes in before the game first reads it.
        driver.execute_script("FS.writeFile('/vor/' + arguments[0], new Uint8Array(arguments[1]));", name, list(data))
        game.keys(Keys.ENTER)
        game.wait_for_text("Hello, John Doe.")
        game.wait_for(lambda: driver.execute_script("return !document.getElementById('record-link').hidden"),
                      "the record's links after the start")
        return game, driver

    def test_the_replay_link_steps_through_the_last_game_and_gives_the_board_back(self):
        game, driver = self.open_with_record()
        board = game.rows()
        driver.find_element("id", "replay-link").click()
        game.wait_for_text("Turn 1, decision 1 of 42")
        self.assertIn("Replay: Right/N next", game.rows()[24])
        game.keys(Keys.ARROW_RIGHT)
        game.wait_for_text("Turn 2, decision 2 of 42")
        self.assertEqual(game.rows()[2][21:23], " 4", "the card as it was: Ones in column 1")
        game.keys(Keys.END)
        game.wait_for_text("Turn 42, decision 42 of 42")
        game.keys("t")
        game.wait_for_text("the coach's choice")
        game.keys(Keys.HOME)
        game.wait_for_text("Turn 1, decision 1 of 42")
        game.keys("q")
        game.wait_for(lambda: game.rows() == board, "the board as it was before the replay")

    def test_on_a_phone_taps_on_roll_oops_and_quit_step_and_leave(self):
        game, driver = self.open_with_record(width=390, height=844)
        board = game.rows()
        game.click_element(driver.find_element("id", "replay-link"), touch=True)
        game.wait_for_text("Turn 1, decision 1 of 42")
        game.click(13, 43, touch=True)  # ROLL
        game.wait_for_text("Turn 2, decision 2 of 42")
        game.click(22, 61, touch=True)  # OOPS
        game.wait_for_text("Turn 1, decision 1 of 42")
        game.click(13, 71, touch=True)  # QUIT
        game.wait_for(lambda: game.rows() == board, "the board as it was before the replay")


if __name__ == "__main__":
    unittest.main()
