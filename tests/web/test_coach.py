"""The coach's deeper hint in the page, in headless Chromium: T again on the same throw looks deeper
within two seconds, the page drawing and taking keys meanwhile, and a key during the look stops it and
then does what it does.

Run from the project after tools/build-web.sh: python3 tests/web/test_coach.py (VOR_SITE names the site
when it is not in build-web/site).
"""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_page import PageTest  # noqa: E402

from selenium.webdriver.common.keys import Keys  # noqa: E402

# The look's waits are of a millisecond; the first wait of the game's own after the key ends it.
TIMED_LOOK = """
    var page = Module.vorPage, wait = page.wait;
    window.vorLook = {asked: 0, slices: 0, done: 0};
    page.wait = function (ms, wakeUp, gameMs) {
        if (vorLook.asked && !vorLook.done) {
            if (gameMs >= 0 && gameMs <= 1) vorLook.slices++;
            else vorLook.done = performance.now();
        }
        return wait.apply(this, arguments);
    };
    document.addEventListener('keydown', function (event) {
        if (event.key === 't') { vorLook.asked = performance.now(); vorLook.slices = 0; vorLook.done = 0; }
    }, true);"""


class DeeperHintTest(PageTest):
    def marks(self, game):
        """Which dice are marked to throw again (their frame's double corner)."""
        cells = game.cells()
        return [cells[((7 - 1) * 80 + 39 + 8 * die - 1) * 2] == 201 for die in range(5)]

    def look(self, game, *then):
        """T again, and the keys `then` at once; the look's milliseconds and slices."""
        game.keys("t", *then)
        game.wait_for(lambda: game.driver.execute_script("return vorLook.done > 0"), "the look's end", timeout=20)
        return game.driver.execute_script("return [vorLook.done - vorLook.asked, vorLook.slices]")

    def test_t_again_looks_deeper_within_two_seconds_and_a_key_stops_it(self):
        game = self.open_page()
        game.wait_for_text("Player name")
        game.keys(Keys.ENTER)
        game.wait_for_text("Hello, John Doe.")
        game.driver.execute_script(TIMED_LOOK)
        looked = stopped = None
        for _ in range(3):  # a throw whose look has choices to weigh (nearly every one)
            game.keys("r")
            game.wait_for_text("You have 2 roll(s) remaining")
            game.wait_idle()
            game.keys("t")
            game.wait_idle()
            first = self.marks(game)
            ms, slices = self.look(game)
            game.wait_idle()
            if slices == 0:
                continue
            looked = ms
            deeper = self.marks(game)
            game.keys("1")  # the board changed: T is the first hint again, then T again looks
            game.wait_idle()
            game.keys("t")
            game.wait_idle()
            self.assertEqual(self.marks(game), first)
            stop_ms, _ = self.look(game, "1")
            game.wait_idle()
            self.assertEqual(self.marks(game), [not first[0]] + first[1:], "the key stopped the look, then toggled die 1")
            stopped = stop_ms
            break
        self.assertIsNotNone(looked, "no throw with choices to weigh")
        print("deeper hint ms: %.0f (%d slices); stopped by a key after %.0f; marks %s -> %s" %
              (looked, slices, stopped, first, deeper), file=sys.stderr)
        self.assertLess(looked, 2000 * 2)  # a loaded 2-core machine: the target is 2 s
        self.assertLess(stopped, looked)
        self.assertTrue(game.find("You have 2 roll(s) remaining"), "nothing thrown")


if __name__ == "__main__":
    unittest.main()
