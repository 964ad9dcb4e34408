"""A private desktop with Orca, as a blind player has it: Xvfb, a session bus, the accessibility bus,
a silent sound server, speech-dispatcher and Orca with its default settings (a fresh home), and keys
typed through the X server with xdotool. What Orca says is read from its debug file, line by line as
it comes ("SPEECH OUTPUT: '...'"): a test waits on Orca's own lines, never on a time.

Only one Orca of a user can run: a session refuses to start while another is running."""
import contextlib
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# "SPEECH OUTPUT: 'words'" then, after the closing quote, the voice and its settings as a dict; words
# of several lines (a terminal's) go on over the debug file's next lines.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=[\w-]+)? ?(?:\[?\{|$)")
SPOKEN_START = re.compile(r"SPEECH OUTPUT: '(.*)$")
SPOKEN_END = re.compile(r"^(.*?)'(?: voice=[\w-]+)? ?(?:\[?\{.*)?$")


class SpeechTimeout(AssertionError):
    pass


def _ended_with_the_test():
    """In each program started: a SIGTERM when the test's process ends, however it ends."""
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class Session:
    """The desktop and Orca, started by `start()`, ended by `close()` (a context manager does both)."""

    def __init__(self, width=1280, height=900):
        self.size = (width, height)
        self.root = tempfile.mkdtemp(prefix="vor-orca-")
        self.env = dict(os.environ)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "PULSE_SERVER",
                     "SPEECHD_ADDRESS", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "SESSION_MANAGER"):
            self.env.pop(name, None)
        home, run = os.path.join(self.root, "home"), os.path.join(self.root, "run")
        os.makedirs(home)
        os.makedirs(run, mode=0o700)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=run, GTK_MODULES="gail:atk-bridge", NO_AT_BRIDGE="0",
                        LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.processes = []
        self.log_path = os.path.join(self.root, "orca.log")
        self.log = None
        self.heard = []  # every utterance so far, in order
        self._partial = ""
        self._open = None  # an utterance of several lines, until its last line comes

    # --- Starting and ending ------------------------------------------------------------------
    def _start(self, name, argv, **kwargs):
        out = open(os.path.join(self.root, name + ".out"), "wb")
        process = subprocess.Popen(argv, env=self.env, stdout=kwargs.pop("stdout", out), stderr=out,
                                   stdin=subprocess.DEVNULL, start_new_session=True,
                                   preexec_fn=_ended_with_the_test, **kwargs)
        self.processes.append((name, process))
        return process

    def _read_line(self, process, what, timeout=20.0):
        ready, _, _ = select.select([process.stdout], [], [], timeout)
        if not ready:
            raise RuntimeError("%s did not start: %s" % (what, self.output(what)))
        return process.stdout.readline().decode().strip()

    def output(self, name):
        path = os.path.join(self.root, name + ".out")
        with open(path, errors="replace") as out:
            return out.read()[-2000:]

    def _wait_until(self, check, what, timeout=20.0):
        deadline = time.monotonic() + timeout
        while not check():
            if time.monotonic() > deadline:
                raise RuntimeError("%s did not come up" % what)
            time.sleep(0.05)

    def _quiet(self, argv):
        return subprocess.run(argv, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0

    def start(self):
        # The last session's Orca may still be on its way out.
        try:
            self._wait_until(lambda: not self._quiet(["pgrep", "-u", str(os.getuid()), "-x", "orca"]), "", 300)
        except RuntimeError:
            raise RuntimeError("another Orca of this user is running; only one can run at a time") from None
        xvfb = self._start("xvfb", ["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                                    "%dx%dx24" % self.size], stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + self._read_line(xvfb, "xvfb")
        bus = self._start("bus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(bus, "bus")
        self._start("atspi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self._wait_until(lambda: self._quiet(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"]), "the accessibility bus")
        self._start("pulse", ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                              "-L", "module-null-sink sink_name=silence", "-L", "module-native-protocol-unix",
                              "-L", "module-always-sink"])
        self._wait_until(lambda: self._quiet(["pactl", "info"]), "the sound server")
        self._quiet(["pactl", "set-default-sink", "silence"])
        self._start("speechd", ["speech-dispatcher", "--run-single", "--timeout", "0"])
        self._start("orca", [sys.executable, os.path.join(HERE, "orca_line_buffered.py"),
                             "--debug-file=" + self.log_path])
        self._wait_until(lambda: os.path.exists(self.log_path), "Orca")
        self.log = open(self.log_path, errors="replace")
        self.wait_for_log(r"INFO: Orca is ready|Orca: Ready|SPEECH OUTPUT: 'Screen reader on", timeout=30)
        return self

    def close(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(process.pid, signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    with contextlib.suppress(ProcessLookupError):
                        os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        if self.log:
            self.log.close()
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        try:
            return self.start()
        except BaseException:
            self.close()
            raise

    def __exit__(self, *exc):
        self.close()

    # --- What Orca says -----------------------------------------------------------------------
    def _lines(self):
        """The debug file's whole lines that have come since the last reading."""
        text = self._partial + self.log.read()
        lines = text.split("\n")
        self._partial = lines.pop()
        return lines

    def _hear(self, line):
        """Takes in one line of the debug file: an utterance is added to `heard` once it is whole."""
        if self._open is not None:
            end = SPOKEN_END.match(line)
            if end:
                self.heard.append(self._open + "\n" + end.group(1))
                self._open = None
            else:
                self._open += "\n" + line
            return
        spoken = SPOKEN.search(line)
        if spoken:
            self.heard.append(spoken.group(1))
            return
        start = SPOKEN_START.search(line)
        if start:
            self._open = start.group(1)

    def wait_for_log(self, pattern, timeout=20.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for line in self._lines():
                self._hear(line)
                if re.search(pattern, line):
                    return line
            time.sleep(0.02)
        raise SpeechTimeout("Orca's log never showed %r" % pattern)

    def mark(self):
        """The place in what was heard from which `heard_since` counts."""
        self.wait_quiet(0)
        return len(self.heard)

    def heard_since(self, mark):
        return self.heard[mark:]

    def wait_for_speech(self, pattern, since=None, timeout=20.0):
        """The first utterance from `since` (a mark; default: the next one) that matches `pattern`."""
        start = len(self.heard) if since is None else since
        deadline = time.monotonic() + timeout
        while True:
            for k in range(start, len(self.heard)):
                if re.search(pattern, re.sub(r"\s+", " ", self.heard[k]).strip()):  # a terminal's rows as one line
                    return self.heard[k]
            start = max(start, len(self.heard))
            if time.monotonic() > deadline:
                raise SpeechTimeout("Orca never said %r; it said:\n%s" % (pattern, "\n".join(self.heard[-30:])))
            for line in self._lines():
                self._hear(line)
            time.sleep(0.02)

    def wait_quiet(self, seconds):
        """Reads what has come; with `seconds`, until Orca has said nothing for that long."""
        last = time.monotonic()
        while True:
            count = len(self.heard)
            for line in self._lines():
                self._hear(line)
            if len(self.heard) != count:
                last = time.monotonic()
            if time.monotonic() - last >= seconds:
                return
            time.sleep(0.02)

    # --- The player's hands -------------------------------------------------------------------
    def key(self, *names):
        """Keys pressed one after another, as xdotool names them ("Tab", "Return", "shift+Tab", "r")."""
        subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.env, check=True)

    def start_program(self, name, argv):
        return self._start(name, argv)
