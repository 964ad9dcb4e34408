"""The page's mirror for assistive technology, read as a screen reader reads it: the browser's
accessibility tree through the DevTools protocol. The game as one focused widget whose keys act only
while it has the focus, a throw, a die chosen by its button, an arrow, the zero question's dialog
answered by its YES button, and the scoring it makes.

Run from the project after tools/build-web.sh: python3 tests/web/test_mirror.py (VOR_SITE names the
site when it is not in build-web/site).
"""
import os
import re
import shutil
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import page  # noqa: E402

from selenium.webdriver.common.keys import Keys  # noqa: E402

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SITE = os.environ.get("VOR_SITE", os.path.join(TOP, "build-web", "site"))


class Tree:
    """One reading of the page's accessibility tree."""

    def __init__(self, driver):
        self.driver = driver
        nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        self.nodes = [node for node in nodes if not node.get("ignored")]
        self.by_id = {node["nodeId"]: node for node in nodes}

    @staticmethod
    def role(node):
        return node.get("role", {}).get("value")

    @staticmethod
    def name(node):
        return node.get("name", {}).get("value", "")

    @staticmethod
    def prop(node, name):
        for entry in node.get("properties", []):
            if entry["name"] == name:
                return entry["value"].get("value", entry["value"].get("relatedNodes"))
        return None

    def all(self, role, name=None):
        return [n for n in self.nodes if self.role(n) == role and (name is None or re.fullmatch(name, self.name(n)))]

    def one(self, role, name):
        found = self.all(role, name)
        assert len(found) == 1, "%d nodes of role %s named %r" % (len(found), role, name)
        return found[0]

    def text(self, node):
        """The text under a node, as its static text children give it."""
        if self.role(node) in ("StaticText", "staticText"):
            return self.name(node)
        return "".join(self.text(self.by_id[child]) for child in node.get("childIds", []) if child in self.by_id)

    def news(self):
        return self.text(self.one("status", ".*")).strip()

    def activate(self, node):
        """Does what assistive technology does for a button's default action: clicks the element."""
        target = self.driver.execute_cdp_cmd("DOM.resolveNode", {"backendNodeId": node["backendDOMNodeId"]})
        self.driver.execute_cdp_cmd("Runtime.callFunctionOn", {
            "objectId": target["object"]["objectId"], "functionDeclaration": "function () { this.click(); }"})


def box_cell(row, column):
    """The first cell (row, column), 1-based, of a score box."""
    return (row + 2 if row <= 6 else row + 6), 5 * column + 17


def last_box_left(site):
    """A saved game of John Doe's with every box filled but Chance of the third column, beside `site`'s
    images: its state file and its board (the board image with the boxes' figures written in)."""
    card = {(row, column): (20 if row == 14 else 0) for row in range(1, 15) for column in range(1, 4)}
    card[(14, 3)] = -1
    numbers = [card[(index % 14 + 1, index // 14 + 1)] for index in range(42)]
    numbers += [0, 1, 2, 3, 4, 6, 3, 42, 0]  # bonus points, the dice, throws left, turns, Quintros
    state = "\r\n".join(["John Doe"] + [str(n) for n in numbers]) + "\r\n"
    with open(os.path.join(site, "MAIN.IMG"), "rb") as image:
        board = bytearray(image.read())
    for (row, column), value in card.items():
        if value >= 0:
            r, c = box_cell(row, column)
            for k, char in enumerate("%2d" % value):
                board[7 + ((r - 1) * 80 + c - 1 + k) * 2] = ord(char)
    return {"GAMESAVE.0": state.encode(), "BRDSAVE.0": bytes(board)}


class PageReading(unittest.TestCase):
    """The page in headless Chromium (with `extra_files` put beside its images) and its tree read."""
    maxDiff = None
    extra_files = {}

    def setUp(self):
        site = SITE
        if self.extra_files:
            site = tempfile.mkdtemp(prefix="vor-site-")
            self.addCleanup(shutil.rmtree, site, True)
            shutil.copytree(SITE, site, dirs_exist_ok=True)
            for name, data in self.extra_files.items():
                with open(os.path.join(site, name), "wb") as out:
                    out.write(data)
            with open(os.path.join(site, "images.txt"), "a") as listed:
                listed.write("".join(name + "\n" for name in self.extra_files))
        serving = browser.serve(site)
        self.url = serving.__enter__()
        self.addCleanup(serving.__exit__, None, None, None)
        profile = tempfile.mkdtemp(prefix="vor-profile-")
        self.addCleanup(shutil.rmtree, profile, True)
        session = browser.chromium(profile)
        self.driver = session.__enter__()
        self.addCleanup(session.__exit__, None, None, None)
        self.game = page.Page(self.driver, self.url)
        self.game.open()

    def tree(self):
        return Tree(self.driver)

    def wait_for_news(self, pattern, timeout=15.0):
        deadline = time.monotonic() + timeout
        news = ""
        while time.monotonic() < deadline:
            news = self.tree().news()
            if re.search(pattern, news):
                return news
            time.sleep(0.1)
        raise AssertionError("the live region says %r, not %r" % (news, pattern))

    def wait_tree(self, condition, timeout=15.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = condition(self.tree())
            if found:
                return found
            time.sleep(0.1)
        raise AssertionError("the accessibility tree never showed it")


class TurnTest(PageReading):
    def test_a_turn_told_and_played_through_the_accessibility_tree(self):
        game = self.game
        game.wait_for_text("Player name")
        field = self.wait_tree(lambda t: t.all("textbox", "Player name:?"))[0]
        self.assertEqual(field.get("value", {}).get("value"), "John Doe")
        # The name typed into the labelled field goes to the game's name editor, and the field follows it.
        self.driver.execute_script("document.getElementById('name-field').focus();")
        game.keys("Ann")
        self.wait_tree(lambda t: [n for n in t.all("textbox", "Player name:?") if n.get("value", {}).get("value") == "Ann"])
        game.keys(Keys.ENTER)
        self.wait_for_news(r"Hello, Ann\.")

        # A throw: the dice in words, and as toggle buttons that say their keys.
        game.keys("r")
        news = self.wait_for_news(r"Dice \d, \d, \d, \d, \d\. 2 throws left\. Selected: none\.")
        faces = re.findall(r"\d", news.split(".")[0])
        tree = self.tree()
        for die in range(1, 6):
            button = tree.one("button", r"Die %d: %s \(%d\)" % (die, faces[die - 1], die))
            self.assertEqual(Tree.prop(button, "pressed"), "false")
            self.assertEqual(Tree.prop(button, "keyshortcuts"), str(die))
        for name, keys in (("ROLL", "R Space"), ("SCORES", "S"), ("QUIT", "Q"), ("YES", "Y Plus"), ("NO", "N Minus"),
                           ("OOPS", "O ! Backspace"), ("HELP", "H ? F1")):
            self.assertEqual(Tree.prop(tree.one("button", re.escape(name) + r" \(.*\)"), "keyshortcuts"), keys)
        self.assertEqual(Tree.prop(tree.one("button", r"Dice sound \(D\)"), "pressed"), "true")

        # A die chosen by its button, as its key would: pressed, told, and framed on the canvas.
        tree.activate(tree.one("button", r"Die 1: .*"))
        self.wait_for_news(r"^Selected: die 1\.$")
        self.assertEqual(Tree.prop(self.tree().one("button", r"Die 1: .*"), "pressed"), "true")
        game.wait_for(lambda: game.cells()[(6 * 80 + 38) * 2] == 201, "die 1 framed as chosen")

        # The game is one widget with the focus; Tab leaves it for the Hint button, where the game's
        # keys do nothing and Enter gives the hint, and the game has the focus again.
        self.assertEqual(self.active(), "screen")
        self.assertTrue(self.tree().all("application", "VOR, the dice game"))
        game.keys(Keys.TAB)
        self.assertEqual(self.active(), "hint")
        game.keys("r")  # not the game's here: no throw
        game.keys(Keys.ENTER)
        self.wait_for_news(r"^Hint: ")
        self.assertEqual(self.active(), "screen")
        game.keys("w")
        self.wait_for_news(r"^Dice \d, \d, \d, \d, \d\. 2 throws left\.")

        # Arrows: the box under the pointer is told with what it would score.
        game.keys(Keys.ARROW_UP)
        self.wait_for_news(r"^(Ones|.+), column \d, empty, would score \d+\.$")
        while "Quintro, column 1" not in self.tree().news():
            game.keys(Keys.ARROW_UP if "column 1" in self.tree().news() else Keys.ARROW_LEFT)
            self.wait_for_news(r"would score \d+\.$")
        tree = self.tree()
        table = tree.one("table", "Score card")
        self.assertEqual(len([n for n in tree.all("row")]), 21)  # the headings, fourteen boxes, six sums and totals
        self.assertTrue(tree.all("columnheader", r"Column 3 \(x3\)"))
        self.assertTrue(table)

        # Enter on Quintro: a zero unless the dice are five of a kind; the question is a dialog that
        # takes the focus, answered by its YES button.
        game.keys(Keys.ENTER)
        if "would score 50" in self.tree().news():
            return
        self.wait_tree(lambda t: t.all("dialog", "Question"))
        self.assertEqual(self.active(), "question")
        tree = self.tree()
        self.assertEqual(Tree.prop(tree.one("button", r"YES \(Y or Plus\)"), "disabled"), None)
        tree.activate(tree.one("button", r"YES \(Y\)"))
        self.wait_for_news(r"^Quintro, column 1: 0 points\. Grand total 0\. ")
        self.assertEqual(self.active(), "screen")
        self.assertEqual(Tree.prop(self.tree().one("button", r"YES \(Y or Plus\)"), "disabled"), True)
        self.assertIn("Grand total 0.", self.driver.find_element("id", "totals").get_attribute("textContent"))

    def active(self):
        return self.driver.execute_script("return document.activeElement.id;")


class GameEndTest(PageReading):
    extra_files = last_box_left(SITE)

    def test_the_last_box_is_told_with_the_final_score(self):
        game = self.game
        game.wait_for_text("Player name")
        game.keys(Keys.ENTER)
        self.wait_for_news(r"3 throws left\.$")  # the board resumed, waiting for the player
        game.keys("r")
        self.wait_for_news(r"^Dice \d, \d, \d, \d, \d\. 2 throws left\.")
        game.keys(Keys.ARROW_UP)  # the one empty box
        self.wait_for_news(r"^Chance, column 3, empty, would score \d+\.$")
        game.keys(Keys.ENTER)
        news = self.wait_for_news(r"Game over\. Final score \d+\.")
        points, total = re.match(r"Chance, column 3: (\d+) points\. Grand total (\d+)\.", news).groups()
        self.assertIn("Game over. Final score %s." % total, news)
        cells = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#card td')).map(function (c) { return c.textContent; });")
        self.assertNotIn("empty", cells)
        self.assertIn(points, cells)


if __name__ == "__main__":
    unittest.main()
