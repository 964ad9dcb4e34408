"""The player's record on the page, in headless Chromium: the review of the last game and the
statistics read on an upright phone (390x844, touch) in letters of a normal size, with no sideways
scrolling, and as a table at a desktop's size and on a phone held sideways; every decision's dice
and words as recorded; the focus in the record while it covers the board, Escape or its button
giving the board back.

Run from the project after tools/build-web.sh: python3 tests/web/test_record.py (VOR_SITE names the site
when it is not in build-web/site).
"""
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import recorded  # noqa: E402
from test_page import PageTest  # noqa: E402

from selenium.webdriver.common.keys import Keys  # noqa: E402

PLAYER = 'Jo "Q" \\ Doe'  # the page's text must carry a quote and a backslash
ROWS = ["Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Two Pair", "Three of a Kind", "Four of a Kind",
        "Full House", "Small Straight", "Large Straight", "Quintro", "Chance"]
# A throw again before a Large Straight, a zero in one, then the other boxes column by column.
TURNS = [(12, 1, [[3, 1, 4, 5, 6], [3, 2, 4, 5, 6]], 40), (12, 2, [[3, 1, 2, 5, 1]], 0)] + \
        [t for t in recorded.column_turns() if t[:2] not in ((12, 1), (12, 2))]


def decisions():
    """Each decision's turn, dice, throws left and the player's choice, as the page words them."""
    rows = []
    for turn, (row, column, throws, points) in enumerate(TURNS, 1):
        for left, dice in zip((2, 1, 0), throws):
            words = {"turn": "Turn %d" % turn, "dice": " ".join(map(str, dice)),
                     "left": "%d throw%s left" % (left, "" if left == 1 else "s") if left else "no throw left"}
            if dice is throws[-1]:
                words["you"] = "you: score %s, column %d, for %d%s" % (ROWS[row - 1], column, points,
                                                                      " (a zero)" if points == 0 else "")
            else:
                later = throws[throws.index(dice) + 1]
                thrown = [str(i + 1) for i in range(5) if later[i] != dice[i]]
                kept = " ".join(str(d) for d, l in zip(dice, later) if d == l)
                words["you"] = "you: keep %s, throw die %s" % (kept, " and ".join(thrown))
            rows.append(words)
    return rows


# What the record's view shows: each decision's parts and the top of each part's first and last line,
# the font size of the smallest text, and what lies outside the viewport or scrolls sideways.
LOOK = """
    var view = document.getElementById('record-view'), record = document.getElementById('record');
    var faults = [], page = document.scrollingElement, smallest = 1e9;
    if (view.hidden) return {faults: ['the record not shown']};
    if (page.scrollWidth > innerWidth || view.scrollWidth > view.clientWidth || record.scrollWidth > record.clientWidth)
        faults.push('sideways scrolling');
    [record].concat(Array.from(record.querySelectorAll('*'))).forEach(function (node) {
        var box = node.getBoundingClientRect();
        if (box.width && (box.left < -0.5 || box.right > view.clientWidth + 0.5)) faults.push('outside: ' + node.textContent);
        if (node.childNodes.length)
            smallest = Math.min(smallest, parseFloat(getComputedStyle(node).fontSize));
    });
    var rows = Array.prototype.map.call(record.querySelectorAll('li.decision'), function (item) {
        var row = {};
        item.querySelectorAll(':scope > span').forEach(function (part) {
            var lines = part.getClientRects();
            row[part.className] = {text: part.textContent, top: lines[0].top, lines: lines.length};
        });
        return row;
    });
    return {faults: faults, smallest: smallest, rows: rows, text: record.textContent};"""


class RecordViewTest(PageTest):
    def open_with_record(self):
        game = self.open_page()
        driver = game.driver
        game.wait_for_text("Player name")
        name, data = recorded.finished_game(PLAYER, TURNS, 1822)
        # The game directory is mounted: the record goes in before the game first reads it.
        driver.execute_script("FS.writeFile('/vor/' + arguments[0], new Uint8Array(arguments[1]));", name, list(data))
        self.enter_name(game, PLAYER)
        game.wait_for_text("Hello, ")
        game.wait_for(lambda: driver.execute_script("return !document.getElementById('record-link').hidden"),
                      "the record's links after the start", timeout=20)
        return game, driver

    def size(self, driver, width, height, phone):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3 if phone else 1, "mobile": phone})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": phone, "maxTouchPoints": 5})

    def test_the_review_reads_on_a_phone_and_as_a_table_where_there_is_room(self):
        game, driver = self.open_with_record()
        self.size(driver, 390, 844, True)
        game.wait_for(lambda: driver.execute_script("return innerWidth") == 390, "the phone's width")
        game.click_element(driver.find_element("id", "record-toggle"), touch=True)
        focused = lambda: driver.execute_script("return document.activeElement.id")  # noqa: E731
        # The view takes the focus (a screen reader tells it), then its button.
        game.wait_for(lambda: focused() == "record-close", "the record takes the focus, read from its start")
        expected = decisions()
        for width, height, phone in ((390, 844, True), (360, 800, True), (844, 390, True), (1280, 800, False)):
            with self.subTest(size=(width, height)):
                self.size(driver, width, height, phone)
                game.wait_for(lambda: driver.execute_script("return innerWidth") == width, "the size")
                look = driver.execute_script(LOOK)
                self.assertEqual(look["faults"], [])
                self.assertGreaterEqual(look["smallest"], 13, "letters of a normal size")
                rows = look["rows"]
                self.assertEqual([{k: r[k]["text"] for k in ("turn", "dice", "left", "you")} for r in rows], expected)
                for row in rows:
                    self.assertRegex(row["loss"]["text"], r"^loss \d+\.\d$")
                    self.assertEqual({r["top"] for k, r in row.items() if k in ("turn", "dice", "left", "loss")},
                                     {row["turn"]["top"]}, "the decision's head on one line: %s" % row)
                    if width >= 800:
                        self.assertEqual(row["you"]["top"], row["turn"]["top"], "the choice beside the head")
                self.assertTrue(rows[2]["coach"]["text"].startswith("coach: "), "the coach's choice after a zero")
                self.assertIn("Turn 2, dice 3 1 2 5 1, 2 throws left: you chose to score Large Straight, column 2, "
                              "for 0 (a zero)", re.sub(r"\s+", " ", look["text"]))
                self.assertIn(PLAYER + ": 1 game finished", look["text"])
        self.size(driver, 390, 844, True)
        shown = lambda: not driver.execute_script("return document.getElementById('record-view').hidden")  # noqa: E731
        game.click_element(driver.find_element("id", "record-close"), touch=True)
        game.wait_for(lambda: not shown(), "the board back")
        self.assertEqual(focused(), "screen", "the game's keys again")
        game.click_element(driver.find_element("id", "record-toggle"), touch=True)
        game.keys(Keys.ESCAPE)
        game.wait_for(lambda: not shown() and focused() == "screen", "Escape closing the record")


if __name__ == "__main__":
    unittest.main()
