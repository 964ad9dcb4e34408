#!/usr/bin/python3
"""The state check on small trees compiled here: records, signal handlers' values and constants named
in the document pass, and each kind of variable outside them, and each kind of stale row, fails."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check_state.py")
COMPILER = os.environ.get("CXX", "c++")

CLEAN = {
    "core/game.cpp": """
        struct Game { int turn = 0; };
        Game game;
        namespace { struct Memory { int last = 0; }; Memory memory; }
        void* lastMemory() { return &memory; }
        struct Queue { int entries = 0; };
        Queue& queue() { static Queue& shared = *new Queue; return shared; }
        int16_t seen() { return 0; }
    """,
    "core/rules.cpp": """
        #include <string_view>
        constexpr int kRows = 14;
        const char* const kNames[] = {"Ones", "Twos"};
        struct Entry { std::string_view key; int row; };
        constexpr Entry kTable[] = {{"1", 1}, {"2", 2}};
        const Entry* entry(int k) { return &kTable[k % 2]; }
        const char* name(int k) { return kNames[k % 2] + kRows; }
        struct Frames { int corner[3]; };
        int fill();
        const Frames& frames() { static const Frames looks{{fill(), 1, 2}}; return looks; }
    """,
    "platform/signals.cpp": """
        #include <csignal>
        volatile sig_atomic_t stopped = 0;
        namespace { volatile std::sig_atomic_t resized = 0; }
        void onSignal(int) { stopped = 1; resized = 1; }
    """,
}
CLEAN_DOC = """
| record | file | lifetime |
|---|---|---|
| `Game game` | core/game.cpp | the program |
| `Memory memory` | core/game.cpp | the program |
| `Queue& shared` (in `queue()`) | core/game.cpp | the program |

| value | file | written by |
|---|---|---|
| `stopped`, `resized` | platform/signals.cpp | the handler |

| constant | file | what |
|---|---|---|
| `looks` (in `frames()`) | core/rules.cpp | the frames |
"""

# name, the files added to the clean tree, the document's replaced text or "", what the check must say.
CASES = [
    ("clean", {}, None, "every variable of src/ lives in a record"),
    ("a global", {"core/more.cpp": "int loose = 1;"}, None, "core/more.cpp: `loose` is a variable of no record"),
    ("an unnamed namespace's", {"core/more.cpp": "namespace { int hidden; } int* at() { return &hidden; }"}, None,
     "`(anonymous namespace)::hidden` is a variable of no record"),
    ("a function's static", {"core/more.cpp": "int count() { static int calls = 0; return ++calls; }"}, None,
     "`count()::calls` is a variable of no record"),
    ("a class's static", {"core/more.cpp": "struct Made { static int times; }; int Made::times = 0;"}, None,
     "`Made::times` is a variable of no record"),
    ("a thread's own", {"core/more.cpp": "thread_local int perThread = 1; int* at() { return &perThread; }"}, None,
     "`perThread` is a variable of no record"),
    ("a pointer to constants", {"core/more.cpp": 'const char* kTitle = "VOR";'}, None,
     "`kTitle` is a variable of no record"),
    ("a constant made at start-up", {"core/more.cpp": "#include <string>\nconst std::string kName = std::string(3, 'V');"},
     None, "`kName` is a variable of no record"),
    ("a record gone from its file", {}, ("| `Memory memory` |", "| `Memory memory`, `gone` |"),
     "names `gone` in src/core/game.cpp, which defines no such variable"),
    ("a file gone", {}, ("core/game.cpp | the program |\n| `Memory", "core/gone.cpp | the program |\n| `Memory"),
     "names src/core/gone.cpp, which does not exist"),
    ("a handler's value of another type", {"platform/more.cpp": "int pending = 0; void onSignal2(int) { pending = 1; }"},
     ("| `stopped`, `resized` | platform/signals.cpp | the handler |",
      "| `stopped`, `resized` | platform/signals.cpp | the handler |\n| `pending` | platform/more.cpp | the handler |"),
     "`pending` is a signal handler's value but not declared volatile sig_atomic_t"),
    ("a constant that is not one", {"core/more.cpp": "int fill(); int& cache() { static int made = fill(); return made; }"},
     ("| `looks` (in `frames()`) | core/rules.cpp | the frames |",
      "| `looks` (in `frames()`) | core/rules.cpp | the frames |\n| `made` (in `cache()`) | core/more.cpp | made |"),
     "`cache()::made` is listed as a constant but not declared const"),
]


def make_tree(root, files, doc, objects):
    """The tree under `root`: its sources, the document, and compile_commands.json naming each source's
    object, compiled into `objects` once for each text (the clean tree's serve every case)."""
    os.makedirs(os.path.join(root, "docs"))
    with open(os.path.join(root, "docs", "ARCHITECTURE.md"), "w") as f:
        f.write(doc)
    commands = []
    for name, text in files.items():
        source = os.path.join(root, "src", name)
        os.makedirs(os.path.dirname(source), exist_ok=True)
        with open(source, "w") as f:
            f.write("#include <cstdint>\n" + text + "\n")
        output = os.path.join(objects, "%08x.o" % (hash((name, text)) & 0xFFFFFFFF))
        command = [COMPILER, "-std=c++20", "-O2", "-o", output, "-c", source]
        if not os.path.exists(output):
            subprocess.run(command, check=True)
        commands.append({"directory": root, "command": " ".join(command), "file": source})
    with open(os.path.join(root, "compile_commands.json"), "w") as f:
        json.dump(commands, f)


class StateCheck(unittest.TestCase):
    def test_each_kind_of_fault_fails_and_the_clean_tree_passes(self):
        objects = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, objects)
        for name, added, replaced, said in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                doc = CLEAN_DOC if not replaced else CLEAN_DOC.replace(*replaced)
                self.assertNotEqual(doc == CLEAN_DOC, bool(replaced), "the case's document text is in the clean one")
                make_tree(root, {**CLEAN, **added}, doc, objects)
                run = subprocess.run([sys.executable, CHECK, root, root], capture_output=True, text=True)
                self.assertEqual(run.returncode, 0 if name == "clean" else 1, run.stdout + run.stderr)
                self.assertIn(said, run.stdout + run.stderr)


if __name__ == "__main__":
    unittest.main()
