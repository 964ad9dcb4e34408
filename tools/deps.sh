#!/bin/sh
# Installs the Debian packages that building (and, with "test", testing) VOR needs, when missing.
set -eu

# The fuzzers' runtime (libFuzzer, the sanitizers) of the clang that is installed, or of Debian's
# default clang when none is yet.
clang_runtime() {
    major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
    if [ -n "$major" ] && apt-cache show "libclang-rt-$major-dev" >/dev/null 2>&1; then
        echo "libclang-rt-$major-dev"
    else
        echo libclang-rt-dev
    fi
}

packages="cmake g++ make pkg-config libsdl2-dev libx11-dev libncurses-dev zlib1g-dev console-setup-linux"
if [ "${1:-}" = "test" ]; then
    packages="$packages libgtest-dev python3 xvfb xdotool openbox dbus-x11 clang $(clang_runtime) desktop-file-utils appstream man-db"
    # The Debian package: its build, lintian, tmux for playing the unpacked game, and autopkgtest for
    # its as-installed tests.
    packages="$packages build-essential debhelper dpkg-dev lintian git tmux autopkgtest"
fi
if [ "${1:-}" = "web" ] || [ "${1:-}" = "test" ]; then
    packages="$packages emscripten"
fi
if [ "${1:-}" = "test" ]; then
    packages="$packages chromium chromium-driver python3-selenium"
    # A screen reader for the page's and the terminal's tests: Orca on its own session and accessibility
    # buses, speaking through speech-dispatcher into a silent sound server; and Fenrir, a console screen
    # reader, for the terminal's.
    packages="$packages orca at-spi2-core dbus-daemon speech-dispatcher pulseaudio pulseaudio-utils lxterminal"
    packages="$packages fenrir"
fi

missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
$sudo apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
