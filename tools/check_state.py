#!/usr/bin/python3
"""Fails when a variable of src/ with static storage (at namespace scope, a class's static member or a
function's static) lives outside the records that docs/ARCHITECTURE.md lists.

Usage: check_state.py TOP BUILD...  (each BUILD a build folder with its compile_commands.json)

It reads the objects the compiler made, so every kind of declaration is seen where the compiler put
it: what can change is in writable storage (.data, .bss and their thread-local kinds, or a
WebAssembly object's data segments of those names); constants are in read-only storage and pass.
Each variable found must be named in one of the document's three tables, by its name and the file
that defines it:
  | record | file | lifetime |   a record of state (`Type name`);
  | value | file | written by |  a value a signal handler reads or writes, declared
                                 `volatile sig_atomic_t` (the one plain kind a handler may touch);
  | constant | file | what |     a constant made at its first use, declared const.
A row whose file was compiled but holds no such variable fails too, so the tables stay whole.
"""
import json
import os
import re
import shlex
import subprocess
import sys

WRITABLE = re.compile(r"^\.(data|bss|tdata|tbss)(\..*)?$")
READ_ONLY_AFTER_RELOCATION = re.compile(r"^\.data\.rel\.ro")
COMPILER_NAMES = ("DW.ref.", "__asan", "___asan", "__odr_asan", "__ubsan", "__tsan", "__sancov", ".L",
                  "__emutls", "__gcov", "__llvm", "typeinfo", "vtable")
TABLES = {"record": "records", "value": "values", "constant": "constants"}


def fail(message):
    print("check_state: " + message, file=sys.stderr)


def last_name(symbol):
    """The variable's own name: what follows the last '::' outside parentheses."""
    depth, start = 0, 0
    for i, c in enumerate(symbol):
        if c in "(<":
            depth += 1
        elif c in ")>":
            depth -= 1
        elif depth == 0 and symbol.startswith("::", i):
            start = i + 2
    return symbol[start:]


def read_tables(doc):
    """{kind: {(file, name): row text}} from the document's tables."""
    tables = {kind: {} for kind in TABLES.values()}
    kind = None
    for line in open(doc, encoding="utf-8"):
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")] if line.startswith("|") else []
        if not cells:
            kind = None
        elif kind is None and len(cells) >= 2 and cells[0] in TABLES and cells[1] == "file":
            kind = TABLES[cells[0]]
        elif kind and not set(cells[0]) <= set("-: "):
            path = cells[1].strip("`")
            for named in re.findall(r"`([^`]+)`", re.sub(r"\(in `[^`]*`\)", "", cells[0])):
                name = re.findall(r"[A-Za-z_]\w*", re.sub(r"\[.*?\]|\(.*?\)", "", named))[-1]
                tables[kind][(path, name)] = line.strip()
    return tables


def compiled_sources(top, builds):
    """{source relative to src/: [object, ...]} from each build's compile_commands.json."""
    src = os.path.join(top, "src") + os.sep
    objects = {}
    for build in builds:
        commands = os.path.join(build, "compile_commands.json")
        if not os.path.exists(commands):
            fail(f"{commands} is missing: configure the build with CMAKE_EXPORT_COMPILE_COMMANDS")
            sys.exit(2)
        for entry in json.load(open(commands)):
            source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
            arguments = entry.get("arguments") or shlex.split(entry.get("command", ""))
            output = entry.get("output") or next((b for a, b in zip(arguments, arguments[1:]) if a == "-o"), None)
            if not source.startswith(src) or not output:
                continue
            output = os.path.join(entry["directory"], output)
            if not os.path.exists(output):
                fail(f"{output} is not built: build {build} first")
                sys.exit(2)
            objects.setdefault(source[len(src):], []).append(output)
    return objects


def demangle(names):
    if not names:
        return []
    result = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True, check=True)
    return result.stdout.splitlines()


def listing(command, header, paths):
    """{object: [line, ...]}: what `command` prints of each of `paths`, whose part starts at `header`."""
    parts = {path: [] for path in paths}
    if not paths:
        return parts
    current = None
    for line in subprocess.run([*command, *paths], capture_output=True, text=True, check=True).stdout.splitlines():
        start = re.match(header, line)
        if start:
            current = start.group(1)
        elif current is not None:
            parts[current].append(line)
    return parts


def elf_symbols(paths):
    """{object: [symbol, ...]}: the objects' data symbols in writable storage."""
    found = {}
    for path, lines in listing(["objdump", "-t", "-C"], r"^(.*):\s+file format ", paths).items():
        found[path] = []
        for line in lines:
            row = re.match(r"^[0-9a-f]+ (.{7}) (\S+)\s+[0-9a-f]+\s+(.*)$", line)
            if not row:
                continue
            flags, section, name = row.group(1), row.group(2), row.group(3).removeprefix(".hidden ")
            if "O" not in flags and not (section.startswith((".tdata", ".tbss")) and not set(flags) & set("dfF")):
                continue  # not a variable (thread-local ones carry no object flag)
            if WRITABLE.match(section) and not READ_ONLY_AFTER_RELOCATION.match(section):
                found[path].append(name)
    return found


def wasm_symbols(paths):
    """The same for WebAssembly objects, whose data segments are named for their symbols."""
    mangled = []
    for path, lines in listing(["llvm-readobj", "--sections"], r"^File: (.*)$", paths).items():
        for line in lines:
            segment = re.match(r"^\s+Name: \.(data|bss|tdata|tbss)\.(.+)$", line)
            if segment:
                mangled.append((path, re.sub(r"\.\d+$", "", segment.group(2))))
    found = {path: [] for path in paths}
    for (path, _), name in zip(mangled, demangle([name for _, name in mangled])):
        found[path].append(name)
    return found


def object_symbols(paths):
    elf, wasm = [], []
    for path in paths:
        with open(path, "rb") as f:
            (wasm if f.read(4) == b"\0asm" else elf).append(path)
    found = elf_symbols(elf)
    found.update(wasm_symbols(wasm))
    return found


def declared(top, source, name, pattern):
    text = open(os.path.join(top, "src", source), encoding="utf-8").read()
    return re.search(pattern.replace("NAME", re.escape(name)), text) is not None


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    top, builds = os.path.abspath(sys.argv[1]), sys.argv[2:]
    doc = os.path.join(top, "docs", "ARCHITECTURE.md")
    tables = read_tables(doc)
    objects = compiled_sources(top, builds)
    symbols = object_symbols(sorted({o for paths in objects.values() for o in paths}))

    bad = False
    seen = set()
    for source in sorted(objects):
        names = set()
        for path in objects[source]:
            for symbol in symbols[path]:
                symbol = symbol.removeprefix("guard variable for ")
                if not symbol.startswith(COMPILER_NAMES):
                    names.add(symbol)
        for symbol in sorted(names):
            key = (source, last_name(symbol))
            seen.add(key)
            if key in tables["records"]:
                continue
            if key in tables["values"]:
                if not declared(top, source, key[1], r"volatile\s+(std::)?sig_atomic_t\s+NAME\b"):
                    fail(f"src/{source}: `{symbol}` is a signal handler's value but not declared "
                         "volatile sig_atomic_t")
                    bad = True
                continue
            if key in tables["constants"]:
                if not declared(top, source, key[1], r"\bconst\b[^;=]*\bNAME\s*[={(]"):
                    fail(f"src/{source}: `{symbol}` is listed as a constant but not declared const")
                    bad = True
                continue
            fail(f"src/{source}: `{symbol}` is a variable of no record: make it a field of one of the "
                 f"records in {os.path.relpath(doc, top)}'s table, or list it there")
            bad = True
    for kind, rows in tables.items():
        for (source, name), row in sorted(rows.items()):
            if not os.path.exists(os.path.join(top, "src", source)):
                fail(f"the {kind} table names src/{source}, which does not exist: {row}")
                bad = True
            elif source in objects and (source, name) not in seen:
                fail(f"the {kind} table names `{name}` in src/{source}, which defines no such variable: {row}")
                bad = True
    if bad:
        return 1
    counts = ", ".join(f"{len(rows)} {kind}" for kind, rows in tables.items())
    print(f"check_state: every variable of src/ lives in a record ({counts}; "
          f"{len(objects)} sources of {len(builds)} build(s) read)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
