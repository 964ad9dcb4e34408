"""The window program's frame of its first screen, read from its frame dump under Xvfb."""
import os
import shutil
import signal
import subprocess
import tempfile
import time


def _start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x600x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        display = numbers.readline().strip()
    return server, ":" + display


def _read_dump(path):
    with open(path, "rb") as dump:
        data = dump.read()
    line, _, rest = data.partition(b"\n")
    word, width, height, sequence, blink, pointer = line.split()
    if word != b"VORFRAME":
        raise ValueError("not a frame dump")
    return {"width": int(width), "height": int(height), "sequence": int(sequence), "blink": blink == b"1",
            "pointer": int(pointer), "cells": rest[:4000], "rgb": rest[4000:]}


def first_screen(program, images, wanted, timeout=20.0):
    """Runs the window program (at whole multiples: a 640x400 picture on this screen) in a fresh game
    directory holding `images` until it presents a frame whose cells satisfy `wanted`; gives that
    frame (width, height, cells, rgb, blink, pointer)."""
    directory = tempfile.mkdtemp(prefix="vor-window-")
    server, display = _start_xvfb()
    program_process = None
    try:
        for name in os.listdir(images):
            shutil.copy(os.path.join(images, name), directory)
        dump = os.path.join(directory, "frame.dump")
        env = dict(os.environ, DISPLAY=display, VOR_SDL_FRAME_DUMP=dump, SDL_AUDIODRIVER="dummy")
        program_process = subprocess.Popen([program, "--whole-multiples"], cwd=directory, env=env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if os.path.exists(dump):
                frame = _read_dump(dump)
                if wanted(frame["cells"]):
                    return frame
            time.sleep(0.05)
        raise TimeoutError("the window program never showed the screen")
    finally:
        if program_process:
            program_process.send_signal(signal.SIGKILL)
            program_process.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(directory, ignore_errors=True)
