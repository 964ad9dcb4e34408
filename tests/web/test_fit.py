"""The page on phones and tablets in headless Chromium (mobile emulation, pixel ratio 3, touch): the
picture's size and sharpness held upright and sideways, taps beside the boxes, a name typed through the
on-screen keyboard's input, the page's own lines within a phone's width; and the page installable and
playing offline, a new build taking over at the next load.

Run from the project after tools/build-web.sh: python3 tests/web/test_fit.py (VOR_SITE names the site
when it is not in build-web/site).
"""
import hashlib
import os
import re
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import page  # noqa: E402

from selenium.webdriver.common.keys import Keys  # noqa: E402

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SITE = os.environ.get("VOR_SITE", os.path.join(TOP, "build-web", "site"))
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "sharpness.js")) as script:
    SHARPNESS = script.read()

UPRIGHT = (390, 844)
SIDEWAYS = (844, 390)


class PhoneTest(unittest.TestCase):
    site = SITE

    def setUp(self):
        self.requests = []  # what the server answered, in order
        self.serving = browser.serve(self.site, self.requests)
        self.url = self.serving.__enter__()
        self.addCleanup(self.serving.__exit__, None, None, None)
        self.profile = tempfile.mkdtemp(prefix="vor-profile-")
        self.addCleanup(shutil.rmtree, self.profile, True)

    def open_phone(self, size, before_open=None):
        profile = tempfile.mkdtemp(prefix="vor-profile-", dir=self.profile)
        session = browser.chromium(profile)
        driver = session.__enter__()
        self.addCleanup(session.__exit__, None, None, None)
        width, height = size
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True,
            "screenOrientation": {"type": "portraitPrimary" if height > width else "landscapePrimary",
                                  "angle": 0 if height > width else 90}})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        if before_open:
            before_open(driver)
        game = page.Page(driver, self.url)
        game.open()
        game.wait_for_text("Player name")
        return game

    def canvas(self, game):
        return game.driver.execute_script(
            "var c = document.getElementById('screen'), r = c.getBoundingClientRect();"
            "return {left: r.left, top: r.top, width: r.width, height: r.height, device: [c.width, c.height]};")

    def box(self, game, label):
        row, _ = game.wait_for_text(label)
        return row, game.rows()[row - 1].index("__", 16) + 1


class PictureOnAPhoneTest(PhoneTest):
    def test_sideways_the_board_fills_the_height_and_upright_the_width_with_a_line_to_turn_it(self):
        cases = [  # the phone held, -> the canvas in device pixels, whether the line to turn it shows
            (UPRIGHT, (1170, 731), True),
            (SIDEWAYS, (1872, 1170), False),
        ]
        for size, device, turn_line in cases:
            with self.subTest(size=size):
                game = self.open_phone(size)
                game.wait_for(lambda: self.canvas(game)["device"] == list(device), "the canvas at %s" % (device,))
                shown = self.canvas(game)
                self.assertAlmostEqual(shown["width"], device[0] / 3, delta=0.5)
                self.assertAlmostEqual(shown["height"], device[1] / 3, delta=0.5)
                self.assertEqual(game.driver.find_element("id", "turn").is_displayed(), turn_line)
                # Sharp: what a pixel repeated and then blended down gives, to the rounding of its weights.
                worst, off, blended, pixels = game.driver.execute_script(SHARPNESS, 4)
                self.assertEqual(off, 0, "pixels off the sharp picture (worst by %d)" % worst)
                self.assertGreater(blended, 0)
                self.assertLess(blended, pixels // 4, "blurred")

    def test_f10_keeps_to_whole_multiples_and_they_are_exact(self):
        game = self.open_phone(SIDEWAYS)
        game.keys(Keys.F10)
        game.wait_for(lambda: self.canvas(game)["device"] == [1280, 800], "the canvas at 2x")
        worst, off, blended, _ = game.driver.execute_script(SHARPNESS, 0)
        self.assertEqual((worst, off, blended), (0, 0, 0))

    def test_the_pages_own_lines_fit_a_phones_width(self):
        refuse = """IDBFactory.prototype.open = function () { throw new DOMException('refused', 'SecurityError'); };"""
        for size in (UPRIGHT, SIDEWAYS):
            with self.subTest(size=size):
                game = self.open_phone(size, lambda driver: driver.execute_cdp_cmd(
                    "Page.addScriptToEvaluateOnNewDocument", {"source": refuse}))
                game.wait_for(lambda: "nothing will be kept" in game.body_text(), "the notice")
                game.click_text("OK", touch=True)  # the Hint button is the board's
                hint = game.driver.find_element("id", "hint")
                game.wait_for(hint.is_displayed, "the Hint button")
                boxes = game.driver.execute_script("""
                    return ['screen', 'notice', 'turn', 'hint'].map(function (id) {
                        var e = document.getElementById(id), r = e.getBoundingClientRect();
                        return [id, r.left, r.top, r.right, r.bottom, e.scrollWidth <= e.clientWidth + 1];
                    });""")
                width, height = size
                for name, left, top, right, bottom, unclipped in boxes:
                    if right - left == 0:
                        continue  # not shown
                    self.assertGreaterEqual(left, 0, name)
                    self.assertGreaterEqual(top, 0, name)
                    self.assertLessEqual(right, width + 0.5, name)
                    self.assertLessEqual(bottom, height + 0.5, name)
                    self.assertTrue(unclipped, name)
                screen = boxes[0]
                hint_box = [box for box in boxes if box[0] == "hint"][0]
                overlaps = not (hint_box[3] <= screen[1] or hint_box[1] >= screen[3] or
                                hint_box[4] <= screen[2] or hint_box[2] >= screen[4])
                self.assertFalse(overlaps, "the Hint button over the board")


class TapsTest(PhoneTest):
    def test_a_tap_one_cell_beside_a_box_scores_it_and_one_in_the_gap_between_two_scores_neither(self):
        game = self.open_phone(SIDEWAYS)
        game.click_text("OK", touch=True)
        game.click_text("ROLL", touch=True)
        game.wait_for_text("You have 2 roll(s) remaining")
        row, column = self.box(game, "Chance")
        game.click(row, column + 3, touch=True)  # two cells from the first column's box and the second's
        game.wait_idle()
        line = game.rows()[row - 1]
        self.assertEqual((line[column - 1:column + 1], line[column + 4:column + 6]), ("__", "__"))
        game.click(row, column + 2, touch=True)  # one cell right of the first column's box
        game.wait_for(lambda: game.rows()[row - 1][column - 2:column + 1].strip().isdigit(), "the Chance score")

    def test_a_name_typed_through_the_on_screen_keyboards_input(self):
        game = self.open_phone(UPRIGHT)
        row, column = game.find("John Doe")
        game.click(row, column + 10, touch=True)  # on the field, past the name
        game.wait_for(lambda: game.driver.execute_script(
            "return document.activeElement.id") == "name-input", "the on-screen keyboard's input focused")
        self.assertEqual(game.driver.execute_script("return document.activeElement.value"), "John Doe",
                         "the input holds the name the field shows")
        game.keys("Adx", Keys.BACKSPACE, "a")
        game.wait_for_text("Ada ")
        value = lambda: game.driver.execute_script("return document.activeElement.value")  # noqa: E731
        self.assertEqual(value(), "Ada", "the input holds the name the field shows")
        game.driver.execute_script(  # a keyboard's word replacement: the word under the caret replaced
            "var input = document.activeElement; input.value = input.value.replace(/\\S+$/, 'Adam');"
            "input.dispatchEvent(new InputEvent('input', {inputType: 'insertReplacementText'}));")
        game.wait_for_text("Adam ")
        self.assertEqual(value(), "Adam")
        game.keys(Keys.ENTER)
        game.wait_for_text("Hello, Adam.")
        self.assertNotEqual(game.driver.execute_script("return document.activeElement.id"), "name-input",
                            "the keyboard stays open on the board")

    def test_the_pointer_goes_away_after_a_tap(self):
        game = self.open_phone(SIDEWAYS)
        game.click_text("OK", touch=True)
        game.click_text("ROLL", touch=True)
        game.wait_for_text("You have 2 roll(s) remaining")
        cell = lambda: game.driver.execute_script(  # noqa: E731
            "return Array.from(vorPicture.source.getContext('2d').getImageData(8 * 42, 16 * 8, 8, 16).data)")
        game.click(9, 43, touch=True)  # a die face: marked
        game.wait_idle()
        tapped = cell()
        game.point(25, 1)  # the mouse, far away: where the pointer goes now
        game.wait_idle()
        self.assertEqual(cell(), tapped, "the pointer was drawn where the finger let go")

    def test_a_mouse_click_on_the_name_field_opens_no_keyboard(self):
        game = self.open_phone(UPRIGHT)
        row, column = game.find("John Doe")
        game.click(row, column)
        game.wait_idle()
        self.assertNotEqual(game.driver.execute_script("return document.activeElement.id"), "name-input")


class OfflineTest(PhoneTest):
    def wait_for_worker(self, game):
        game.wait_for(lambda: game.driver.execute_script(
            "return !!(navigator.serviceWorker && navigator.serviceWorker.controller)"), "the service worker",
            timeout=20)

    def test_a_first_visit_downloads_each_file_once_and_the_worker_after_the_first_screen(self):
        def slow(driver):  # a slow connection: the site of 2 MB in a few seconds
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 20, "downloadThroughput": 600 * 1024, "uploadThroughput": 600 * 1024})
        game = self.open_phone(SIDEWAYS, slow)
        self.wait_for_worker(game)
        first_frame = game.driver.execute_script(
            "return (performance.timeOrigin + Module.vorPage.firstFrame) / 1000")
        whole = [r for r in self.requests if r["status"] == 200]
        paths = [r["path"] or "index.html" for r in whole]
        self.assertEqual(sorted(p for p in set(paths) if paths.count(p) > 1), [], "downloaded twice")
        table = [r["time"] for r in whole if r["path"] == "COACH.TBL"]
        workers = [r["time"] for r in whole if r["referer"].endswith("sw.js")]
        self.assertEqual(len(table), 1)
        if workers:
            self.assertGreater(min(workers), first_frame, "the worker's downloads before the first screen")
            self.assertGreater(min(workers), table[0], "the worker's downloads beside the coach's table")

    def test_installable(self):
        game = self.open_phone(SIDEWAYS)
        self.wait_for_worker(game)
        errors = lambda: game.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})  # noqa: E731
        try:
            game.wait_for(lambda: errors()["installabilityErrors"] == [], "no installability errors")
        except AssertionError:
            self.fail("installability errors: %s" % errors())
        manifest = game.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])

    def test_it_reloads_and_plays_with_the_server_stopped(self):
        game = self.open_phone(SIDEWAYS)
        self.wait_for_worker(game)
        self.serving.__exit__(None, None, None)
        game.driver.refresh()
        game.wait_for_text("Player name")
        game.click_text("OK", touch=True)
        game.click_text("ROLL", touch=True)
        game.wait_for_text("You have 2 roll(s) remaining")


class NewBuildTest(PhoneTest):
    def setUp(self):
        self.site = tempfile.mkdtemp(prefix="vor-site-")
        self.addCleanup(shutil.rmtree, self.site, True)
        shutil.copytree(SITE, self.site, dirs_exist_ok=True)
        super().setUp()

    def test_a_new_build_takes_over_at_the_next_load(self):
        game = self.open_phone(SIDEWAYS)
        game.wait_for(lambda: game.driver.execute_script(
            "return !!navigator.serviceWorker.controller"), "the service worker", timeout=20)
        index = os.path.join(self.site, "index.html")
        with open(index) as text:
            html = text.read()
        with open(index, "w") as text:
            text.write(html.replace("<title>VOR</title>", "<title>VOR again</title>"))
        worker = os.path.join(self.site, "sw.js")
        with open(worker) as text:
            script = text.read()
        with open(index, "rb") as text:
            sum = hashlib.sha256(text.read()).hexdigest()
        script = re.sub(r"('(?:\./|index\.html)': )'[0-9a-f]+'", r"\1'%s'" % sum, script)
        with open(worker, "w") as text:
            text.write(re.sub(r"vor-[0-9a-f]+'", "vor-0123456789abcdef'", script, count=1))
        del self.requests[:]
        game.driver.refresh()  # this load looks for the new build and keeps it
        kept = lambda: game.driver.execute_async_script(  # noqa: E731
            "var done = arguments[0]; caches.keys().then(done);")
        game.wait_for(lambda: kept() == ["vor-0123456789abcdef"], "the new build kept alone", timeout=20)
        fetched = sorted({r["path"] for r in self.requests if r["status"] == 200 and r["referer"].endswith("sw.js")})
        self.assertEqual(fetched, ["index.html"], "an update fetches what changed alone")
        self.assertEqual(game.driver.title, "VOR")
        game.driver.refresh()
        self.assertEqual(game.driver.title, "VOR again")


if __name__ == "__main__":
    unittest.main()
