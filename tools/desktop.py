"""A private desktop on which the real program is driven with real keys and clicks."""
import os
import subprocess
import time
from pathlib import Path

PATIENCE = 120  # seconds; only a failure ever waits this long


def wait_for(condition, what):
    """Returns the condition's first true answer."""
    deadline = time.monotonic() + PATIENCE
    while not (answer := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"Gave up waiting for {what}")
        time.sleep(0.03)
    return answer


class Desktop:
    """Xvfb with a window manager and a home folder of its own. Use it in a with statement."""

    def __init__(self, home):
        self.home = Path(home)
        self.processes = []
        self.environment = {name: value for name, value in os.environ.items()
                            if not name.startswith(("XDG_", "LC_", "QT_", "WAYLAND", "DBUS"))}
        self.environment |= dict(HOME=str(home), XDG_RUNTIME_DIR=str(home), LANG="C.UTF-8", QT_QPA_PLATFORM="xcb",
                                 CUPS_SERVER=str(self.home / "no-printers"))

    def __enter__(self):
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1400x900x24", "-dpi", "96", "-noreset",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
        ready = self.home / "window-manager-ready"
        # With mouse bindings it would hold each click back, and later keys and moves could overtake it.
        settings = self.home / "window-manager.xml"
        settings.write_text('<openbox_config xmlns="http://openbox.org/3.4/rc"><keyboard/><mouse/></openbox_config>')
        self.start("openbox", "--config-file", settings, "--startup", f"touch '{ready}'",
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(ready.exists, "the window manager")
        return self

    def __exit__(self, *exception):
        for process in reversed(self.processes):
            process.terminate()
            process.communicate()

    def start(self, *command, **options):
        self.processes.append(subprocess.Popen(command, env=self.environment, cwd=self.home, **options))
        return self.processes[-1]

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, text=True,
                              capture_output=True).stdout.strip()

    def focused_title(self):
        return self.xdotool("getwindowfocus", "getwindowname")

    def wait_for_window(self, title):
        """Waits until the window of that title has the keyboard."""
        wait_for(lambda: self.focused_title() == title and self.xdotool("getactivewindow", "getwindowname") == title,
                 f"the window '{title}'")

    def key(self, *keys):
        self.xdotool("key", *keys)

    def type(self, text):
        """Tab and line feed are the Tab and Return keys."""
        self.xdotool("type", "--", text.replace("\n", "\r"))

    def click(self, x, y, times=1):
        """At a point of the window that has the keyboard."""
        window = self.xdotool("getwindowfocus")
        self.xdotool("mousemove", "--window", window, x, y, "click", "--repeat", times, "--delay", 30, 1)

    def picture(self, window="root"):
        """As the bytes of a PNG file. It needs ImageMagick."""
        return subprocess.run(["import", "-window", window, "-strip", "png:-"], env=self.environment, check=True,
                              capture_output=True).stdout
