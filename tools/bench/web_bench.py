"""The browser's page in headless Chromium: time to the first frame, the .wasm's size, and the CPU the
page takes while idle on the board. Usage: web_bench.py [SITE] [IDLE_SECONDS]"""
import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(TOP, "tests", "web"))
import browser  # noqa: E402
import page  # noqa: E402


def tree(root):
    """The process `root` and all its descendants."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(entry))
            except OSError:
                pass
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def kind(pid):
    """Chromium's name for the process (browser, renderer, gpu-process, ...)."""
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as line:
            words = line.read().replace(b"\0", b" ").split()
    except OSError:
        return "gone"
    for word in words:
        if word.startswith(b"--type="):
            return word[7:].decode()
    return os.path.basename(words[0].decode()) if words else "?"


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / os.sysconf("SC_CLK_TCK")


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(TOP, "build-web", "site")
    idle = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0
    wasm = os.path.getsize(os.path.join(site, "vor.wasm"))
    with browser.serve(site) as url, browser.chromium() as driver:
        game = page.Page(driver, url)
        first = []
        for _ in range(3):
            game.open()
            game.wait_for_text("Player name")
            first.append(driver.execute_script("return Module.vorPage.firstFrame"))
        game.click_text("OK")
        game.wait_for_text("ROLL")
        time.sleep(3)  # the greeting's tune ends and the audio goes to sleep
        pids = tree(driver.service.process.pid)
        before = {pid: cpu_seconds([pid]) for pid in pids}
        start = time.monotonic()
        time.sleep(idle)
        elapsed = time.monotonic() - start
        shares = {}
        for pid in pids:
            shares[kind(pid)] = shares.get(kind(pid), 0) + (cpu_seconds([pid]) - before[pid]) / elapsed
        used = sum(shares.values())
    print("first frame after navigation: %s ms (best %.0f ms; target 1000 ms)"
          % (", ".join("%.0f" % t for t in first), min(first)))
    print(".wasm: %d bytes (target 1048576)" % wasm)
    print("idle on the board, all of Chromium's processes: %.2f %% of one core over %.0f s (target 0.5 %%)"
          % (used * 100, idle))
    print("  by process: " + ", ".join("%s %.2f %%" % (name, share * 100) for name, share in sorted(shares.items())))
    print("  the page's renderers: %.2f %% of one core (target 0.5 %%)" % (shares.get("renderer", 0) * 100))


if __name__ == "__main__":
    main()
