"""The game's page as a test sees it: its screen cells and pixels, clicks, taps and keys."""
import base64
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    def open(self):
        self.driver.get(self.url)

    def body_text(self):
        return self.driver.find_element(By.TAG_NAME, "body").text

    def cells(self):
        """The 4000 bytes of video memory last handed to the page, or None before the game draws."""
        data = self.driver.execute_script(
            "var p = window.Module && Module.vorPage; return p && p.cells ? Array.from(p.cells()) : null;")
        return bytes(data) if data else None

    def rows(self):
        """The screen as 25 lines of text (characters outside printable ASCII as '?')."""
        cells = self.cells() or bytes(4000)
        chars = "".join(chr(c) if 32 <= c < 127 else "?" for c in cells[0::2])
        return [chars[r * 80:(r + 1) * 80] for r in range(25)]

    def find(self, text):
        """(row, column), 1-based, of the first place the screen shows `text`, or None."""
        for number, line in enumerate(self.rows(), 1):
            column = line.find(text)
            if column >= 0:
                return number, column + 1
        return None

    def pixels(self):
        """The picture the canvas shows, as 640x400 RGB bytes."""
        encoded = self.driver.execute_script("""
            var data = vorPicture.source.getContext('2d').getImageData(0, 0, 640, 400).data;
            var rgb = new Uint8Array(640 * 400 * 3);
            for (var i = 0, j = 0; i < data.length; i += 4) {
                rgb[j++] = data[i]; rgb[j++] = data[i + 1]; rgb[j++] = data[i + 2];
            }
            var text = '';
            for (var k = 0; k < rgb.length; k += 8192)
                text += String.fromCharCode.apply(null, rgb.subarray(k, k + 8192));
            return btoa(text);""")
        return base64.b64decode(encoded)

    def wait_for(self, condition, what, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError("timed out waiting for %s; the screen shows:\n%s" % (what, "\n".join(self.rows())))

    def wait_for_text(self, text, timeout=10.0):
        return self.wait_for(lambda: self.find(text), repr(text), timeout)

    def wait_idle(self, timeout=10.0):
        """Until the game waits for the player: asleep with no deadline of its own near (an animation's
        frames, a key's held click and a notice have theirs) and nothing queued for it."""
        return self.wait_for(lambda: self.driver.execute_script(
            "var p = Module.vorPage;"
            "return !!p.wakeUp && !p.events.length && (p.gameMs < 0 || p.gameMs >= 10000);"),
            "the game to wait for the player", timeout)

    def _cell_point(self, row, column):
        box = self.driver.execute_script(
            "var r = document.getElementById('screen').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")
        x = box[0] + (8 * (column - 1) + 4) * box[2] / 640
        y = box[1] + (16 * (row - 1) + 8) * box[3] / 400
        return int(x), int(y)

    def point(self, row, column):
        """Moves the mouse over the cell without a click, in one step: no moves on the way there."""
        x, y = self._cell_point(row, column)
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(x, y)
        actions.perform()

    def click(self, row, column, touch=False):
        """A left click on the cell (or a tap on it, with `touch`)."""
        self.click_at(*self._cell_point(row, column), touch=touch)

    def click_element(self, element, touch=False):
        """A left click (or a tap) on the middle of a page element."""
        box = element.rect
        self.click_at(int(box["x"] + box["width"] / 2), int(box["y"] + box["height"] / 2), touch=touch)

    def click_at(self, x, y, touch=False):
        kind = interaction.POINTER_TOUCH if touch else interaction.POINTER_MOUSE
        actions = ActionBuilder(self.driver, mouse=PointerInput(kind, "finger" if touch else "mouse"))
        actions.pointer_action.move_to_location(x, y)
        actions.pointer_action.pointer_down()
        actions.pointer_action.pause(0.05)
        actions.pointer_action.pointer_up()
        actions.perform()

    def click_text(self, text, touch=False):
        row, column = self.wait_for_text(text)
        self.click(row, column, touch)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def farewell_shown(self):
        return self.driver.execute_script("return !document.getElementById('farewell').hidden")

    def busy_seconds(self, over):
        """The seconds the page's thread ran tasks in a window of `over` seconds (a hung page never answers)."""
        self.driver.execute_cdp_cmd("Performance.enable", {})
        busy = lambda: {m["name"]: m["value"] for m in  # noqa: E731
                        self.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}["TaskDuration"]
        before = busy()
        time.sleep(over)
        return busy() - before
