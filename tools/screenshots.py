"""Takes the README's screenshots: screenshots.py BUILD-FOLDER OUTPUT-FOLDER"""
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import Desktop

build, output = (Path(argument).resolve() for argument in sys.argv[1:])

with tempfile.TemporaryDirectory() as home, Desktop(home) as desktop:
    def shoot(name):
        time.sleep(1)  # for the window to be painted
        (output / f"{name}.png").write_bytes(desktop.picture(desktop.xdotool("getwindowfocus")))

    document = Path(home) / "Riverside Larks.qlx"
    subprocess.run([build / "tools/make_season", document, "13", "22"], check=True, env=desktop.environment)
    desktop.start(build / "bin/quillory", document)
    desktop.wait_for_window(f"Quillory: {document.name}")
    desktop.xdotool("getwindowfocus", "windowsize", "--sync", 1180, 720)

    desktop.key("ctrl+2")
    desktop.click(150, 200)
    shoot("games")

    desktop.key("ctrl+3")
    desktop.click(150, 150)
    shoot("reports")
