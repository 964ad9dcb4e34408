"""Orca as Debian installs it, its debug file opened line-buffered so that its spoken lines can be
read as they come (Orca opens it block-buffered). Arguments as Orca's; --debug-file is required."""
import builtins
import runpy
import sys

debug_file = next(arg.split("=", 1)[1] for arg in sys.argv if arg.startswith("--debug-file="))
_open = builtins.open


def _line_buffered_open(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered_open
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
