"""The seam's promises kept by the browser's page: the seam check (tests/platform/conformance/seam_check.h)
built on the web backend in a page of its own, its click and keys given through Chromium as a player
gives them, its end the page's farewell with the check's last line.

Run from the project after tools/build-web.sh -DVOR_WEB_SEAM_CHECK=ON: python3 tests/web/test_conformance.py
(VOR_SEAM_CHECK_SITE names the check's page when it is not in build-web/site-check).
"""
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import page  # noqa: E402

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SITE = os.environ.get("VOR_SEAM_CHECK_SITE", os.path.join(TOP, "build-web", "site-check"))


def check_constants():
    """What the check asks for and says at its end, as its header gives them."""
    with open(os.path.join(TOP, "tests", "platform", "conformance", "seam_check.h")) as header:
        text = header.read()
    found = dict(re.findall(r'(k\w+) = "([^"]*)"', text))
    found.update((name, int(value)) for name, value in re.findall(r'(k\w+) = (\d+)', text))
    return found


class SeamPromisesTest(unittest.TestCase):
    def test_kept_by_the_page(self):
        check = check_constants()
        with browser.serve(SITE) as url, browser.chromium() as driver:
            game = page.Page(driver, url)
            last_line = lambda: driver.find_element(By.ID, "last-line").text  # noqa: E731

            def asked(text):  # or the check has ended: a promise broken before it asked
                game.wait_for(lambda: game.find(text) or game.farewell_shown(), repr(text), timeout=20)
                self.assertFalse(game.farewell_shown(), last_line())

            game.open()
            asked(check["kAskClick"])
            game.click(check["kClickRow"], check["kClickColumn"])
            asked(check["kAskKeys"])
            game.keys("q", Keys.F1)
            game.wait_for(game.farewell_shown, "the end")
            self.assertEqual(last_line(), check["kKept"])


if __name__ == "__main__":
    unittest.main()
