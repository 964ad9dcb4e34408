"""The page served on 127.0.0.1 and headless Chromium driving it, for the browser tests and benchmark."""
import contextlib
import functools
import http.server
import os
import shutil
import socketserver
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass

    def log_request(self, code="-", size="-"):
        requests = getattr(self.server, "requests", None)
        if requests is not None:
            requests.append({"time": time.time(), "path": self.path.split("?")[0].lstrip("/"), "status": int(code),
                             "referer": self.headers.get("Referer", "")})


@contextlib.contextmanager
def serve(site, requests=None):
    """Serves `site` on a free port of 127.0.0.1; yields the page's address. Each request answered is
    appended to `requests`, when given: its time, path, status and referer."""
    handler = functools.partial(_QuietHandler, directory=site)
    socketserver.TCPServer.allow_reuse_address = True
    with socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler) as server:
        server.requests = requests
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            yield "http://127.0.0.1:%d/index.html" % server.server_address[1]
        finally:
            server.shutdown()


def chromium_options(profile, width=1280, height=900):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required",
                 "--user-data-dir=" + profile, "--window-size=%d,%d" % (width, height)):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return options


@contextlib.contextmanager
def chromium(profile=None, **size):
    """A headless Chromium with a fresh profile (or the given one, to keep its storage)."""
    own = profile is None
    if own:
        profile = tempfile.mkdtemp(prefix="vor-chromium-")
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=chromium_options(profile, **size))
    try:
        yield driver
    finally:
        driver.quit()
        if own:
            shutil.rmtree(profile, ignore_errors=True)
