"""The game's page in headless Chromium: its first screen against the window's, turns by clicks and
keys, a saved game kept across a reload, and a second tab refused.

Run from the project after tools/build-web.sh: python3 tests/web/test_page.py (VOR_SITE and VOR_SDL_BINARY
name the site and the window program when they are not in build-web/site and build/vor-sdl-probe, the window with its frame dump).
"""
import os
import shutil
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import page  # noqa: E402
import window_frame  # noqa: E402

from selenium.webdriver.common.keys import Keys  # noqa: E402

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SITE = os.environ.get("VOR_SITE", os.path.join(TOP, "build-web", "site"))
WINDOW = os.environ.get("VOR_SDL_BINARY", os.path.join(TOP, "build", "vor-sdl-probe"))


class PageTest(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        serving = browser.serve(SITE)
        self.url = serving.__enter__()
        self.addCleanup(serving.__exit__, None, None, None)
        self.profile = tempfile.mkdtemp(prefix="vor-profile-")
        self.addCleanup(shutil.rmtree, self.profile, True)

    def open_page(self):
        session = browser.chromium(self.profile)
        driver = session.__enter__()
        self.addCleanup(session.__exit__, None, None, None)
        game = page.Page(driver, self.url)
        game.open()
        return game

    def to_board(self, game):
        game.wait_for_text("Player name")
        game.click_text("OK")
        game.wait_for_text("ROLL")

    def enter_name(self, game, name):
        game.wait_for_text("Player name")
        game.click(*game.find("John Doe"))
        game.keys(Keys.BACKSPACE * 8, name, Keys.ENTER)

    def box(self, game, label):
        """The first score box (row, column) of the card's line `label`."""
        row, _ = game.wait_for_text(label)
        return row, game.rows()[row - 1].index("__", 16) + 1


class FirstScreenTest(PageTest):
    def test_setup_screen_is_the_windows_frame_pixel_for_pixel(self):
        game = self.open_page()
        game.wait_for_text("John Doe")  # no PLAYER.CFG yet: the default name
        cells = game.cells()
        images = site_images()
        self.addCleanup(shutil.rmtree, images, True)
        frame = window_frame.first_screen(WINDOW, images, lambda shown: shown == cells)
        self.assertEqual((frame["width"], frame["height"]), (640, 400))
        if frame["pointer"] >= 0:  # the page's mouse to the window's pointer cell, where the X pointer was
            game.point(frame["pointer"] // 80 + 1, frame["pointer"] % 80 + 1)
        try:
            game.wait_for(lambda: game.pixels() == frame["rgb"], "the window's picture")
        except AssertionError:
            pass  # the cells that differ say more
        pixels = game.pixels()
        differing = [i // 3 for i in range(0, len(pixels), 3) if pixels[i:i + 3] != frame["rgb"][i:i + 3]]
        cells_off = sorted({(p // 640 // 16 + 1, p % 640 // 8 + 1) for p in differing})
        self.assertEqual(cells_off, [], "cells (row, column) drawn differently from the window")


def site_images():
    """A folder holding only the screen images the page serves."""
    folder = tempfile.mkdtemp(prefix="vor-images-")
    with open(os.path.join(SITE, "images.txt")) as names:
        for name in names.read().split():
            shutil.copy(os.path.join(SITE, name), folder)
    return folder


class ScaleTest(PageTest):
    def test_the_screen_fills_the_page_with_its_aspect_kept_and_f10_keeps_to_whole_multiples(self):
        game = self.open_page()
        game.wait_for_text("Player name")
        cases = [  # viewport, device pixel ratio, whole multiples -> the canvas in CSS pixels, in device pixels
            ((700, 500, 1), False, (700, 438), (700, 438)),
            ((1280, 657, 1), False, (1051, 657), (1051, 657)),   # a 1280x800 window, inside
            ((1400, 900, 1), False, (1400, 875), (1400, 875)),
            ((1280, 800, 1), False, (1280, 800), (1280, 800)),   # a whole multiple is one still
            ((1000, 700, 1.5), False, (1000, 625.33), (1500, 938)),
            ((400, 300, 1), False, (400, 250), (400, 250)),
            ((1400, 900, 1), True, (1280, 800), (1280, 800)),
            ((1000, 700, 1.5), True, (853.33, 533.33), (1280, 800)),
            ((700, 500, 2), True, (640, 400), (1280, 800)),
            ((400, 300, 1), True, (400, 250), (400, 250)),        # too small for 1x: shrunk, aspect kept
        ]
        whole = False
        for (width, height, ratio), whole_multiples, css, device in cases:
            if whole != whole_multiples:
                game.keys(Keys.F10)
                whole = whole_multiples
            game.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})
            shown = lambda: game.driver.execute_script(  # noqa: E731
                "var c = document.getElementById('screen'), r = c.getBoundingClientRect();"
                "return [r.width, r.height, c.width, c.height];")
            fits = lambda: (all(abs(a - b) < 0.7 for a, b in zip(shown(), css))  # noqa: E731
                            and tuple(shown()[2:]) == device)
            with self.subTest(viewport=(width, height, ratio), whole_multiples=whole_multiples):
                try:
                    game.wait_for(fits, "the canvas at %s" % (css,), timeout=3)
                except AssertionError:
                    self.fail("the canvas is %s, not %s in %s device pixels" % (shown(), css, device))


class TurnTest(PageTest):
    def test_a_turn_by_clicks(self):
        game = self.open_page()
        self.to_board(game)
        game.click_text("ROLL")
        game.wait_for_text("You have 2 roll(s) remaining")
        row, column = self.box(game, "Chance")
        game.click(row, column)
        game.wait_for(lambda: game.rows()[row - 1][column - 2:column + 1].strip().isdigit(), "the Chance score")

    def test_the_arrows_go_round_from_ones_to_chance_and_enter_scores_it(self):
        game = self.open_page()
        game.wait_for_text("Player name")
        game.keys(Keys.ENTER)
        game.wait_for_text("Hello, John Doe.")
        game.keys("r")
        game.wait_for_text("You have 2 roll(s) remaining")
        row, column = self.box(game, "Chance")
        game.keys(Keys.ARROW_UP, Keys.ARROW_UP, Keys.ENTER)  # the first empty box, Ones; then up to Chance
        game.wait_for(lambda: game.rows()[row - 1][column - 2:column + 1].strip().isdigit(), "the Chance score")
        game.keys("Q")
        game.wait_for_text("You haven't finished this game.")

    def test_a_turn_by_keys(self):
        game = self.open_page()
        game.wait_for_text("Player name")
        game.keys(Keys.ENTER)
        game.wait_for_text("Hello, John Doe.")
        game.keys("r")
        game.wait_for_text("You have 2 roll(s) remaining")
        game.keys("1", " ")
        game.wait_for_text("You have 1 roll(s) remaining")
        game.keys(Keys.ARROW_UP)  # to the first empty box: Ones
        game.keys(Keys.ENTER)
        scored = lambda: game.rows()[2][21:23].strip().isdigit()  # noqa: E731
        if game.wait_for(lambda: scored() or game.find("SCORE IT AS ZERO ?"), "the score or the question") is not True:
            game.keys("y")  # no ones were thrown
        game.wait_for(scored, "the Ones score")
        game.wait_for_text("You have 3 roll(s) remaining")
        game.keys("q")
        game.wait_for_text("You haven't finished this game.")
        game.keys("n")
        game.wait_for(lambda: "Thank you for playing VOR." in game.body_text(), "the farewell")

    def test_a_turn_by_taps(self):
        game = self.open_page()
        game.wait_for_text("Player name")
        game.click_text("OK", touch=True)
        game.click_text("ROLL", touch=True)
        game.wait_for_text("You have 2 roll(s) remaining")
        row, column = self.box(game, "Chance")
        game.click(row, column, touch=True)
        game.wait_for(lambda: game.rows()[row - 1][column - 2:column + 1].strip().isdigit(), "the Chance score")


class HintTest(PageTest):
    # Time from the hint key to the first picture drawn after it (the marks toggled, the pointer moved).
    TIMED_KEY = """
        var page = Module.vorPage, draw = page.draw;
        window.vorHint = {asked: 0, shown: 0};
        page.draw = function () {
            if (vorHint.asked && !vorHint.shown) vorHint.shown = performance.now();
            return draw.apply(this, arguments);
        };
        document.addEventListener('keydown', function (event) {
            if (event.key === 't') { vorHint.asked = performance.now(); vorHint.shown = 0; }
        }, true);"""

    def hint_ms(self, game):
        game.keys("t")
        game.wait_for(lambda: game.driver.execute_script("return vorHint.shown > 0"), "the hint shown", timeout=5)
        return game.driver.execute_script("return vorHint.shown - vorHint.asked")

    def test_the_hint_key_and_button_mark_the_dice_quickly(self):
        game = self.open_page()
        game.wait_for_text("Player name")
        game.keys(Keys.ENTER)
        game.wait_for_text("Hello, John Doe.")
        game.driver.execute_script(self.TIMED_KEY)
        game.keys("r")
        game.wait_for_text("You have 2 roll(s) remaining")
        first = self.hint_ms(game)
        game.wait_for(lambda: game.pixels() and True, "a frame")
        later = []
        for _ in range(3):
            game.keys("1")  # a mark changed, for the hint to put back
            game.wait_idle()  # past the moment a key holds its click
            later.append(self.hint_ms(game))
        print("hint ms: first %.1f, later %s" % (first, ", ".join("%.1f" % t for t in later)), file=sys.stderr)
        self.assertLess(first, 3000)
        self.assertLess(min(later), 50 * 4)  # a loaded 2-core machine: the target is 50
        self.assertEqual(game.rows()[19][38:77].strip(), "You have 2 roll(s) remaining this turn.")
        game.driver.find_element("id", "hint").click()  # the button for touch: T as typed
        game.wait_for_text("You have 2 roll(s) remaining")


class HintButtonTest(PageTest):
    def hint_shown(self, game):
        return game.driver.find_element("id", "hint").is_displayed()

    def covered(self, game):
        """What the Hint button covers: the picture's drawn cells under it, and the page's other lines."""
        return game.driver.execute_script("""
            var hint = document.getElementById('hint').getBoundingClientRect();
            var screen = document.getElementById('screen').getBoundingClientRect();
            function meets(r) { return r.width > 0 && r.left < hint.right && hint.left < r.right &&
                                       r.top < hint.bottom && hint.top < r.bottom; }
            var covered = ['notice', 'turn', 'record-link', 'record'].filter(function (id) {
                return meets(document.getElementById(id).getBoundingClientRect()); });
            if (hint.left < 0 || hint.top < 0 || hint.right > innerWidth || hint.bottom > innerHeight)
                covered.push('outside the page');
            var x0 = Math.max(0, Math.round((hint.left - screen.left) * 640 / screen.width));
            var x1 = Math.min(640, Math.round((hint.right - screen.left) * 640 / screen.width));
            var y0 = Math.max(0, Math.round((hint.top - screen.top) * 400 / screen.height));
            var y1 = Math.min(400, Math.round((hint.bottom - screen.top) * 400 / screen.height));
            if (x1 > x0 && y1 > y0) {
                var data = vorPicture.source.getContext('2d').getImageData(x0, y0, x1 - x0, y1 - y0).data;
                for (var i = 4; i < data.length; i += 4)  // blank cells are of one colour
                    if (data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2]) {
                        covered.push('the board'); break; }
            }
            return covered;""")

    def test_the_button_gives_the_hint_on_the_board_alone_and_covers_nothing_of_it(self):
        game = self.open_page()
        game.wait_for_text("Player name")
        self.assertFalse(self.hint_shown(game), "on the setup screen")
        game.keys(Keys.ENTER)
        game.wait_for_text("Hello, John Doe.")
        game.wait_for(lambda: self.hint_shown(game), "the button on the board")
        for touch in (False, True):  # at a turn's start the hint points to ROLL
            with self.subTest(touch=touch):
                game.point(3, 23)
                game.click_element(game.driver.find_element("id", "hint"), touch=touch)
                game.keys(Keys.ENTER)  # a click where the pointer is
                game.wait_for_text("You have 2 roll(s) remaining")
                game.click(*self.box(game, "Chance"))  # the first empty one
                game.wait_for_text("You have 3 roll(s) remaining")
        game.keys("r")
        game.wait_for_text("You have 2 roll(s) remaining")
        for width, height in ((1280, 800), (1180, 820), (800, 600), (1400, 900), (1280, 657), (1000, 700)):
            with self.subTest(viewport=(width, height)):
                game.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
                try:
                    game.wait_for(lambda: game.driver.execute_script("return innerWidth") == width and
                                  self.covered(game) == [], "the button placed", timeout=3)
                except AssertionError:
                    self.fail("the Hint button covers %s" % self.covered(game))
        for key, screen in (("h", "HELP"), ("s", "MASTERS")):
            with self.subTest(screen=screen):
                game.keys(key)
                game.wait_for(lambda: not game.find("Grand total"), "the side screen")
                game.wait_for(lambda: not self.hint_shown(game), "the button gone")
                game.keys(Keys.ESCAPE)
                game.wait_for_text("Grand total")
                game.wait_for(lambda: self.hint_shown(game), "the button back on the board")
        game.keys("q")
        game.wait_for_text("You haven't finished this game.")
        game.keys("n")
        game.wait_for(game.farewell_shown, "the farewell")
        self.assertFalse(self.hint_shown(game), "on the farewell")


class CoachGameTest(PageTest):
    # What shows of the record and the board: scrolling the page, the board cut off, the record's text
    # wider than its view, the record's view out of the viewport, the links or the Hint button over it.
    LAYOUT = """
        var page = document.scrollingElement, view = document.getElementById('record-view');
        var pre = document.getElementById('record'), canvas = document.getElementById('screen');
        var c = canvas.getBoundingClientRect(), v = view.getBoundingClientRect(), faults = [];
        if (page.scrollHeight > innerHeight || page.scrollWidth > innerWidth) faults.push('the page scrolls');
        if (c.left < -0.5 || c.top < -0.5 || c.right > innerWidth + 0.5 || c.bottom > innerHeight + 0.5)
            faults.push('the board cut off');
        if (!view.hidden) {
            if (pre.scrollWidth > pre.clientWidth + 1) faults.push('the record scrolls sideways');
            if (v.top < 0 || v.top >= innerHeight || v.height < 100) faults.push('the record out of view');
            var over = document.elementFromPoint(v.left + v.width / 2, innerHeight - 5);
            if (!view.contains(over)) faults.push('the record under ' + over.id);
        }
        return faults;"""

    def layout(self, game):
        return game.driver.execute_script(self.LAYOUT)

    def test_a_game_played_by_hints_ends_with_its_review_and_the_statistics_in_view(self):
        game = self.open_page()
        game.wait_for_text("Player name")
        game.keys(Keys.ENTER)
        game.wait_for_text("Hello, John Doe.")
        game.keys("f")  # quick dice
        shown = lambda: game.driver.execute_script(  # noqa: E731
            "return !document.getElementById('record').hidden")
        deadline = time.monotonic() + 240
        while not shown() and time.monotonic() < deadline:
            game.keys("t", Keys.ENTER)  # the coach's move: ROLL, or the box it points to
            game.wait_idle()
            if game.find("SCORE IT AS ZERO ?"):
                game.keys("y")
                game.wait_idle()
        self.assertTrue(shown(), "the review under the screen")
        text = game.driver.find_element("id", "record").get_attribute("textContent")
        self.assertIn("Final score ", text)
        self.assertIn("John Doe: 1 game finished", text)
        self.assertIn("Estimated loss per decision: 0.00 over the last game, 0.00 over all", text)
        sizes = [(1280, 800, False), (800, 600, False), (390, 844, True)]
        for width, height, phone in sizes:
            with self.subTest(size=(width, height)):
                game.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": phone})
                try:
                    game.wait_for(lambda: game.driver.execute_script("return innerWidth") == width and
                                  self.layout(game) == [], "the page laid out", timeout=3)
                except AssertionError:
                    self.fail(self.layout(game))
        game.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        game.driver.find_element("id", "record-close").click()
        self.assertFalse(shown(), "the view closed")
        self.assertEqual(self.layout(game), [])
        toggle = game.driver.find_element("id", "record-toggle")
        toggle.click()
        self.assertTrue(shown(), "the link's first click shows it")
        game.driver.refresh()  # the record is kept: after a reload the link shows it again
        game.wait_for_text("Player name")
        game.keys(Keys.ENTER)
        game.wait_for(lambda: game.driver.find_element("id", "record-toggle").is_displayed(), "the link", timeout=20)
        self.assertFalse(shown(), "not over the board at a load")
        game.driver.find_element("id", "record-toggle").click()
        self.assertTrue(shown())
        self.assertIn("John Doe: 1 game finished", game.driver.find_element("id", "record").get_attribute("textContent"))


class SavedGameTest(PageTest):
    def test_quit_yes_and_a_reload_resume_the_game_under_the_name_typed_with_its_dice_and_card(self):
        game = self.open_page()
        self.enter_name(game, "Ada")
        game.wait_for_text("Hello, Ada.")
        game.click_text("ROLL")
        game.wait_for_text("You have 2 roll(s) remaining")
        row, column = self.box(game, "Chance")
        game.click(row, column)
        game.wait_for_text("You have 3 roll(s) remaining")
        game.click_text("ROLL")
        game.wait_for_text("You have 2 roll(s) remaining")
        board = game.rows()
        game.click_text("QUIT")
        game.click_text("YES")
        game.wait_for(lambda: "Thank you for playing VOR." in game.body_text(), "the farewell")
        self.assertFalse(game.driver.find_element("id", "screen").is_displayed(), "the board under the farewell")
        game.driver.find_element("id", "again").click()
        game.wait_for_text("Player name")
        game.wait_for_text("Ada")  # the name typed is kept
        game.keys(Keys.ENTER)
        card = lambda rows: [line[:34] for line in rows]  # noqa: E731
        game.wait_for(lambda: card(game.rows()) == card(board), "the saved card")
        self.assertEqual(game.rows()[6:11], board[6:11], "the dice")


class ComfortsTest(PageTest):
    GREEN = (0x00, 0xAA, 0x00)

    def shows_green(self, game, row, column):
        """Whether the canvas draws a pixel of the cell in the preview's green."""
        rgb = game.pixels()
        for y in range(16 * (row - 1), 16 * row):
            for x in range(8 * (column - 1), 8 * column):
                at = (y * 640 + x) * 3
                if tuple(rgb[at:at + 3]) == self.GREEN:
                    return True
        return False

    def throw_and_point_at_ones(self, game):
        game.keys("r")
        game.wait_for_text("You have 2 roll(s) remaining")
        game.keys(Keys.ARROW_UP)  # the first empty box: Ones of the first column

    def test_p_and_f_are_kept_and_the_preview_is_drawn_on_the_canvas_alone(self):
        game = self.open_page()
        game.wait_for_text("Player name")
        game.keys(Keys.ENTER)
        game.wait_for_text("Hello, John Doe.")
        game.keys("p")
        game.keys("f")
        self.throw_and_point_at_ones(game)
        game.wait_for(lambda: self.shows_green(game, 3, 23), "the preview over Ones")
        self.assertEqual(game.rows()[2][21:23], "__", "video memory keeps the empty box")
        game.keys("q")
        game.wait_for_text("You haven't finished this game.")
        game.keys("n")
        game.wait_for(lambda: "Thank you for playing VOR." in game.body_text(), "the farewell")

        game.driver.find_element("id", "again").click()
        game.wait_for_text("Player name")
        game.keys(Keys.ENTER)
        game.wait_for_text("Hello, John Doe.")
        started = time.monotonic()
        self.throw_and_point_at_ones(game)
        self.assertLess(time.monotonic() - started, 0.5 + 1.0, "quick dice were not kept")
        game.wait_for(lambda: self.shows_green(game, 3, 23), "the preview, kept after the reload")

    def test_the_page_ends_right_after_the_farewells_pause(self):
        game = self.open_page()
        game.wait_for_text("Player name")
        game.keys(Keys.ENTER)
        game.wait_for_text("Hello, John Doe.")
        game.keys("q")
        game.wait_for_text("Thank you for playing VOR.")
        shown = time.monotonic()
        game.wait_for(lambda: "Thank you for playing VOR." in game.body_text(), "the end page")
        self.assertLess(time.monotonic() - shown, 1.0 + 0.2 + 0.5)


class FarewellTest(PageTest):
    def test_the_farewells_keys_belong_to_play_again_and_the_page_sleeps(self):
        from selenium.webdriver.remote.remote_connection import RemoteConnection
        RemoteConnection.set_timeout(20)  # a hung page answers nothing: fail, do not wait for ever
        self.addCleanup(RemoteConnection.reset_timeout)
        game = self.open_page()
        cases = [  # keys pressed on the farewell, whether they start a new game
            (("x",), False),
            ((Keys.ENTER,), True),
            ((" ",), True),
            (("n", Keys.ENTER), True),
        ]
        for keys, again in cases:
            with self.subTest(keys=keys):
                game.wait_for_text("Player name")
                game.keys(Keys.ENTER)
                game.wait_for_text("Hello, John Doe.")
                game.keys("q")
                game.wait_for(game.farewell_shown, "the farewell")
                game.wait_for(lambda: game.driver.execute_script(
                    "return document.activeElement.id") == "again", "Play again focused")
                game.keys(*keys)
                if again:
                    game.wait_for(lambda: not game.farewell_shown() and game.find("Player name"), "a new game")
                    continue
                self.assertLess(game.busy_seconds(1.0), 0.25, "the farewell page is busy")
                self.assertTrue(game.farewell_shown())
                game.driver.find_element("id", "again").click()


class SoundTest(PageTest):
    def test_audio_opens_at_the_first_gesture_and_sleeps_once_the_sound_has_ended(self):
        game = self.open_page()
        game.wait_for_text("Player name")
        state = lambda: game.driver.execute_script("return vorTones.state()")  # noqa: E731
        self.assertEqual(state(), "none")
        game.click_text("OK")
        game.wait_for_text("ROLL")
        game.click_text("ROLL")  # the throw's tones
        game.wait_for(lambda: state() == "running playing", "the audio playing", timeout=5)
        game.wait_for(lambda: state() == "suspended playing", "the audio asleep", timeout=15)


class NoStorageTest(PageTest):
    def test_a_page_without_storage_plays_and_says_nothing_will_be_kept(self):
        session = browser.chromium(self.profile)
        driver = session.__enter__()
        self.addCleanup(session.__exit__, None, None, None)
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            IDBFactory.prototype.open = function () { throw new DOMException('refused', 'SecurityError'); };"""})
        game = page.Page(driver, self.url)
        game.open()
        game.wait_for(lambda: "nothing will be kept" in game.body_text(), "the notice")
        self.to_board(game)
        game.click_text("ROLL")
        game.wait_for_text("You have 2 roll(s) remaining")


class SecondTabTest(PageTest):
    def test_a_second_tab_is_refused_while_the_first_plays_and_takes_over_when_it_closes(self):
        game = self.open_page()
        self.to_board(game)
        game.click_text("ROLL")
        game.wait_for_text("You have 2 roll(s) remaining")
        board = game.rows()
        first = game.driver.current_window_handle
        game.driver.switch_to.new_window("tab")
        second = game.driver.current_window_handle
        game.open()
        game.wait_for(lambda: "VOR is already open" in game.body_text(), "the refusal", timeout=5)
        self.assertIn("It starts here once that one is closed.", game.body_text())
        self.assertIsNone(game.cells())
        self.assertFalse(game.driver.find_element("id", "screen").is_displayed(), "an empty screen over the notice")
        self.assertFalse(game.driver.find_element("id", "hint").is_displayed(), "the Hint button")
        game.driver.switch_to.window(first)
        game.driver.close()
        game.driver.switch_to.window(second)
        game.wait_for_text("Player name")
        self.assertFalse(game.driver.find_element("id", "notice").is_displayed(), "the refusal stays")
        game.keys(Keys.ENTER)
        game.wait_for(lambda: game.rows()[6:11] == board[6:11], "the first tab's game, kept as it closed")


if __name__ == "__main__":
    unittest.main()
