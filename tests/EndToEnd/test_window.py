"""The app in a real window, used with a mouse."""

import ctypes
import json
import os
import struct
import subprocess
import time

from harness import PATIENCE, TAKEN_OVER, Running, Test, run


class Window(Test):
    def open(self):
        screen = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x1200x24"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(screen.communicate)
        self.addCleanup(screen.terminate)
        self.display = ":" + screen.stdout.readline().strip()
        app = Running(self.site.command(), DISPLAY=self.display, SDL_VIDEODRIVER="x11")
        self.addCleanup(app.__exit__)
        app.wait_for("CHECK FOR UPDATES")
        return app

    def act(self, *commands):
        return run("xdotool", "search", "--name", "Ruvuvude", *map(str, commands), check=True,
                   env=os.environ | {"DISPLAY": self.display}).stdout

    def close(self):
        """Sends what a window manager would for the close button, which this version of xdotool cannot."""
        x11, window, client_message = ctypes.CDLL("libX11.so.6"), int(self.act()), 33
        x11.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(x11.XOpenDisplay(self.display.encode()))
        protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        event = struct.pack("iLiPLLil", client_message, 0, 0, 0, window, protocols, 32, delete).ljust(192, b"\0")
        x11.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), event)
        x11.XCloseDisplay(display)

    def click(self, x, y):
        self.act("mousemove", "--window", "%1", x, y, "click", "--window", 0, 1)

    def wait_for_call(self, *call):
        deadline = time.monotonic() + PATIENCE
        while call not in self.site.calls():
            self.assertLess(time.monotonic(), deadline, f"no {call}")
            time.sleep(0.02)

    def test_a_click_on_reconnect_reaches_the_game_once_the_server_is_back(self):
        self.site.interfere = lambda handler, _: handler.answer(status=503)
        app = self.open()
        # Half the size, between black bars.
        self.act("windowsize", "--sync", 700, 480)
        app.wait_for("[button] RECONNECT")
        app.wait_for("cannot instantiate")
        self.assertNotIn(("onAppPause",), self.site.calls())

        self.act("windowunmap", "--sync")
        self.wait_for_call("onAppPause")
        self.act("windowmap", "--sync")
        self.wait_for_call("onAppResume")

        self.site.interfere = None
        self.click(350, 277)
        app.wait_for(TAKEN_OVER)
        self.close()
        self.assertEqual(app.process.wait(PATIENCE), 0)

    def test_the_sample_pays_for_a_rewarded_ad_and_obeys_the_developer_panel(self):
        app = self.open()
        app.wait_for("Level 1, diamonds: 0")
        self.wait_for_call("initSDK", "KVSDK_Callback_Object", "onNativeCallback")
        self.click(270, 480)
        app.wait_for("Level 1, diamonds: 1")
        self.assertIn(("showRewardVideo", "sample_unit"), self.site.calls())
        self.wait_for_call("logMap", "ad_rewarded", '{ "array":[{"k":"ad","v":"free_diamond"}]}')

        for x, y in (270, 880), (110, 810), (430, 810), (270, 810):
            self.click(x, y)
        app.wait_for("Level 2, diamonds: 101")
        self.assertEqual(json.loads((self.site.data / "preferences.json").read_text())["diamonds"], "101")

    def test_without_a_display_it_says_so(self):
        environment = {name: value for name, value in os.environ.items() if "DISPLAY" not in name and "SDL" not in name}
        ended = run(*self.site.command(), env=environment | {"XDG_RUNTIME_DIR": str(self.site.folder)})
        self.assertEqual(ended.returncode, 1)
        self.assertIn("--headless", ended.stderr)
