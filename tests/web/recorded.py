"""Records of finished games as the game writes them, for the page's tests to put in its game directory."""

# One throw a turn, scored with two throws left: each row of each column in turn (row, dice, points).
TURNS = [(1, [1, 1, 1, 1, 2], 4), (2, [2, 2, 1, 2, 2], 8), (3, [3, 3, 3, 3, 1], 12), (4, [4, 1, 4, 4, 4], 16),
         (5, [5, 5, 5, 5, 1], 20), (6, [6, 6, 6, 6, 1], 24), (7, [6, 6, 5, 5, 1], 22), (8, [2, 2, 2, 5, 5], 6),
         (9, [3, 3, 3, 3, 2], 12), (10, [2, 2, 3, 3, 3], 25), (11, [1, 2, 3, 4, 6], 30), (12, [2, 3, 4, 5, 6], 40),
         (13, [5, 5, 5, 5, 5], 50), (14, [1, 1, 2, 3, 6], 13)]


def fnv1a(data):
    value = 2166136261
    for byte in data:
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return value


def line(text):
    return "%s *%04x\n" % (text, fnv1a(text.encode("cp437")) & 0xFFFF)


def column_turns():
    """The 42 turns of TURNS, each a (row, column, throws, points) with its one throw."""
    return [(row, turn // 14 + 1, [dice], points) for turn, (row, dice, points) in
            ((t, TURNS[t % 14]) for t in range(42))]


def finished_game(player, turns=None, final=1980):
    """A record of one finished game, its turns (row, column, the dice of each throw, points) or
    column_turns(): its file name and its bytes."""
    text = "VOR record 3 %s\n" % player + line("game 2026-12-24T20:00")
    before = [0] * 5
    for row, column, throws, points in turns or column_turns():
        for left, dice in zip((3, 2, 1), throws):
            marks = [1] * 5 if left == 3 else [int(a != b) for a, b in zip(before, dice)]
            text += line("throw %d %s %s %s" % (left, *(" ".join(map(str, n)) for n in (marks, before, dice))))
            before = dice
        text += line("score %d %d %d %d %s" % (row, column, points, 3 - len(throws), " ".join(map(str, before))))
    text += line("end %d" % final)
    return "R%07X.REC" % (fnv1a(player.encode("cp437")) & 0xFFFFFFF), text.encode("cp437")
