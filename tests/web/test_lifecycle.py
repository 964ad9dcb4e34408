"""The page's lifecycle in headless Chromium: an unfinished game is kept when the page is hidden, frozen
or left, and the next load resumes it (a reload, the tab closed, a navigation away and back, a frozen
or hidden tab discarded); a page that comes back plays on as if nothing had happened, with one save
slot and the record's save and resume in step.

Run from the project after tools/build-web.sh: python3 tests/web/test_lifecycle.py (VOR_SITE names the
site when it is not in build-web/site).
"""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import page  # noqa: E402
import test_page  # noqa: E402

from selenium.common.exceptions import WebDriverException  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

# The game directory as IndexedDB holds it: each file's name and text (Latin-1).
STORED = """
    var done = arguments[0], open = indexedDB.open('/vor');
    open.onsuccess = function () {
        var files = {}, store = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA');
        store.openCursor().onsuccess = function (event) {
            var cursor = event.target.result;
            if (!cursor) { open.result.close(); done(files); return; }
            var bytes = cursor.value.contents;
            files[cursor.key.replace('/vor/', '')] = bytes ? Array.from(bytes, function (b) {
                return String.fromCharCode(b); }).join('') : '';
            cursor.continue();
        };
    };
    open.onerror = function () { done(null); };"""


def card(rows):
    """The score card's part of the screen, and the grand total."""
    return [line[:34] for line in rows] + [rows[23][60:]]


class LifecycleTest(test_page.PageTest):
    def setUp(self):
        super().setUp()
        session = browser.chromium(self.profile)
        self.driver = session.__enter__()
        self.addCleanup(session.__exit__, None, None, None)
        self.game = page.Page(self.driver, self.url)
        self.quick = False

    def play(self):
        """A scoring and a throw from the setup screen: gives the board as it stands."""
        game = self.game
        game.open()
        game.wait_for_text("Player name")
        game.keys(Keys.ENTER)
        game.wait_for_text("Hello, John Doe.")
        if not self.quick:
            game.keys("f")  # quick dice, kept in the profile's settings
            self.quick = True
        game.keys("r")
        game.wait_for_text("You have 2 roll(s) remaining")
        row, column = game.wait_for_text("Chance")
        game.click(row, game.rows()[row - 1].index("__", 16) + 1)
        game.wait_for_text("You have 3 roll(s) remaining")
        game.keys("r")
        game.wait_for_text("You have 2 roll(s) remaining")
        return game.rows()

    def stored(self):
        return self.driver.execute_async_script(STORED)

    def spare_tab(self):
        """A tab opened behind the game's, which stays in front."""
        target = self.driver.execute_cdp_cmd("Target.createTarget", {"url": "about:blank", "background": True})
        return target["targetId"]

    def discard(self, spare):
        """The game's renderer ends without a word, as a browser discards a tab; the page opens again."""
        try:
            self.driver.execute_cdp_cmd("Page.crash", {})
        except WebDriverException:
            pass  # the renderer is gone: no answer
        self.driver.switch_to.window(spare)
        self.game.open()

    def resumed(self, board):
        """The game as it was: resumed after the setup screen, or the page itself kept by the browser."""
        game = self.game
        if game.wait_for(lambda: game.find("Player name") or card(game.rows()) == card(board),
                         "the setup screen or the board") is not True:
            game.keys(Keys.ENTER)
        game.wait_for(lambda: card(game.rows()) == card(board), "the game resumed")
        self.assertEqual(game.rows()[6:11], board[6:11], "the dice")

    def test_a_game_left_is_resumed_at_the_next_load(self):
        def reload():
            self.driver.refresh()

        def close_tab():
            first = self.driver.current_window_handle
            self.driver.switch_to.new_window("tab")
            second = self.driver.current_window_handle
            self.driver.switch_to.window(first)
            self.driver.close()
            self.driver.switch_to.window(second)
            self.game.open()

        def away_and_back():
            self.driver.get("about:blank")
            self.driver.back()

        def frozen_and_discarded():
            spare = self.spare_tab()
            self.driver.execute_cdp_cmd("Page.setWebLifecycleState", {"state": "frozen"})
            self.discard(spare)

        def hidden_and_discarded():
            first = self.driver.current_window_handle
            self.driver.switch_to.new_window("tab")  # in front: the game's tab is hidden
            spare = self.driver.current_window_handle
            self.driver.switch_to.window(first)
            self.discard(spare)

        for leave in (reload, close_tab, away_and_back, frozen_and_discarded, hidden_and_discarded):
            with self.subTest(leave=leave.__name__):
                board = self.play()
                leave()
                self.resumed(board)
                self.game.keys("q")  # nothing kept after a quit without saving
                self.game.wait_for_text("You haven't finished this game.")
                self.game.keys("n")
                self.game.wait_for(self.game.farewell_shown, "the farewell")

    def test_a_page_that_comes_back_plays_on_as_if_nothing_had_happened(self):
        game = self.game
        board = self.play()
        for state in ("frozen", "active"):
            self.driver.execute_cdp_cmd("Page.setWebLifecycleState", {"state": state})
        self.assertIn("GAMESAVE.0", self.stored(), "kept while frozen")
        self.assertEqual(card(game.rows()), card(board))
        row, column = game.wait_for_text("Chance")
        game.click(row, game.rows()[row - 1].index("__", 16) + 1)  # back: the second Chance
        game.wait_for_text("You have 3 roll(s) remaining")
        game.wait_for(lambda: "GAMESAVE.0" not in self.stored(), "the kept game taken back")
        game.keys("r")
        game.wait_for_text("You have 2 roll(s) remaining")
        board = game.rows()
        game.keys("q")
        game.wait_for_text("You haven't finished this game.")
        game.keys("y")
        game.wait_for(game.farewell_shown, "the farewell")
        files = self.stored()
        self.assertEqual(sorted(name for name in files if name.startswith(("GAMESAVE", "BRDSAVE"))),
                         ["BRDSAVE.0", "GAMESAVE.0"])
        record = [name for name in files if name.endswith(".REC")]
        words = [line.split(" ")[0] for line in files[record[0]].splitlines()[1:]]
        self.assertEqual(words, ["game", "throw", "score", "throw", "save", "resume", "score", "throw", "save"])
        self.assertFalse([name for name in files if name.endswith(".IMG") or name == "COACH.TBL"],
                         "the site's own files stored")
        game.driver.find_element("id", "again").click()
        self.resumed(board)


if __name__ == "__main__":
    unittest.main()
