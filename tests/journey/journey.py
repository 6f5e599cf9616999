"""A coach's first season in the installed program, with real keys and clicks: journey.py CMAKE BUILD-FOLDER

Points are in the document window at its default size. After a failure the screen is left in the build folder.
"""
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import Desktop, wait_for

FTP_SERVER = Path(__file__).resolve().parent.parent / "ftp/ftp_server.py"
PASSWORD = "dugout"
TITLE = "Quillory: Larks.qlx"


def expect(actual, wanted):
    if actual != wanted:
        raise AssertionError(f"Expected {wanted!r}, found {actual!r}")


def expect_line(text, words):
    """The words follow each other in the text, however they are spaced."""
    if words not in " ".join(text.split()):
        raise AssertionError(f"Expected '{words}' in:\n{text}")


def text_of(page):
    return html.unescape(re.sub(r"<[^>]*>", " ", page.read_text()))


class Journey:
    def __init__(self, desktop, program):
        self.desktop = desktop
        self.program = program
        self.home = desktop.home
        self.document = self.home / "Larks.qlx"
        self.title = "Quillory: Untitled"
        self.process = None

    def answer(self, dialog, keys):
        """Types into a dialog, which must then give the keyboard back to the document."""
        self.desktop.wait_for_window(dialog)
        self.desktop.type(keys)
        self.desktop.wait_for_window(self.title)
        # The keyboard comes back as soon as the dialog is hidden, but until its window is gone the program may
        # still be inside the dialog, which would take the next click itself, before the answer has had effect.
        wait_for(lambda: not self.desktop.xdotool("search", "--name", f"^{re.escape(dialog)}$"),
                 f"the dialog '{dialog}' to be gone")

    def press_until(self, key, condition, what):
        """For a command that is disabled until work has ended which cannot be seen from outside."""
        def pressed_with_effect():
            if self.desktop.focused_title() == self.title:
                self.desktop.key(key)
                time.sleep(0.5)
            return condition()
        wait_for(pressed_with_effect, what)

    def query(self, sql):
        statements = f"PRAGMA key = 'MarigoldTesseract'; PRAGMA cipher_compatibility = 3; {sql}"
        return subprocess.check_output(["sqlcipher", self.document, statements], encoding="utf-8").splitlines()

    def start_a_document(self):
        self.process = self.desktop.start(self.program)
        self.answer("New File", "\n")

    def enter_players(self):
        self.desktop.type("Ana\tRuiz\t00\t")
        self.desktop.key("ctrl+y")
        self.desktop.type("Bo\tO'Neil\t7\t")

    def enter_a_game(self):
        self.desktop.key("ctrl+2")
        self.desktop.click(31, 111)
        self.answer("Game Information", "\t\t\t\t\tOwls\tWon\t5-3\n")
        self.desktop.click(626, 152)
        self.desktop.type("4\t1\t2\n")
        self.desktop.click(626, 172)
        self.desktop.type("3\t0\t1")  # the last cell is still open when the next command comes

    def make_a_report(self):
        self.desktop.key("ctrl+3")
        self.desktop.click(31, 111)
        self.desktop.click(100, 108)
        self.desktop.key("ctrl+a")
        self.desktop.type("Reaching")
        self.desktop.click(100, 250)
        self.desktop.type("GROUP BY p.ID")
        for name, formula in (("Who", "p.Last"), ("Reached", "sum(s.Single) + 10 * sum(s.Runs)")):
            self.desktop.click(32, 610)
            for y, text in ((147, name), (215, formula)):
                self.desktop.click(330, y)
                self.desktop.key("ctrl+a")
                self.desktop.type(text)
        self.desktop.click(697, 50)
        self.desktop.click(43, 304)  # ticks it for the web site

    def import_a_player(self):
        file = self.home / "players.txt"
        file.write_bytes("First\tLast\tJersey\r\nCé\tPeña\t09\r\n".encode("windows-1252"))
        self.desktop.click(495, 50)
        self.desktop.click(866, 197)
        self.answer("Open", f"{file}\n")
        self.desktop.click(844, 608)

    def save_and_quit(self):
        # Keys that come while the import still runs are thrown away.
        self.press_until("ctrl+s", lambda: self.desktop.xdotool("search", "--name", r"^Save File As\.\.\.$"),
                         "the save dialog")
        self.title = TITLE
        self.answer("Save File As...", f"{self.home}/Larks\n")
        self.quit()

        expect(self.query("SELECT First, Last, Jersey FROM Players"), ["Ana|Ruiz|00", "Bo|O'Neil|7", "Cé|Peña|09"])
        expect(self.query("SELECT GameNo, Opponent, Result, Score FROM Games"), ["1|Owls|Won|5-3"])
        expect(self.query("SELECT PlayerID, Plate, Runs, Single FROM Stats"), ["1|4|1|2", "2|3|0|1"])

    def quit(self):
        # Nothing here draws with OpenGL, so no GL driver may be loaded: one that the system unloads before the
        # leak check leaves allocations behind that no suppression can name.
        drivers = {line.split()[-1] for line in Path(f"/proc/{self.process.pid}/maps").read_text().splitlines()
                   if line.endswith("_dri.so")}
        expect(drivers, set())
        self.press_until("ctrl+q", lambda: self.process.poll() is not None, "the program to end")
        expect(self.process.returncode, 0)

    def reopen(self):
        self.process = self.desktop.start(self.program)
        self.desktop.wait_for_window(TITLE)

    def hand_over_a_document(self):
        """A later start gives its document to the program that runs, and ends."""
        second = self.home / "Second.qlx"
        shutil.copyfile(self.document, second)
        later = self.desktop.start(self.program, second.name)
        wait_for(lambda: later.poll() is not None, "the later start to end")
        expect(later.returncode, 0)
        self.desktop.wait_for_window("Quillory: Second.qlx")
        self.desktop.key("ctrl+w")
        self.desktop.wait_for_window(TITLE)

    def print_to_pdf(self):
        pdf = self.home / "Batting.pdf"
        self.desktop.key("ctrl+3")
        self.desktop.click(150, 150)
        self.desktop.click(675, 625)
        self.desktop.wait_for_window("Print")
        self.desktop.key("alt+f", "ctrl+a")
        self.answer("Print", f"{pdf}\n")

        wait_for(lambda: pdf.exists() and b"%%EOF" in pdf.read_bytes(), "the PDF")
        text = subprocess.check_output(["pdftotext", "-layout", pdf, "-"], text=True)
        expect_line(text, "Ruiz, Ana 1 4 4 1 2 0 0 0 0 0 0 0 .500 .500 .500 1.000")
        expect_line(text, "TOTALS 1 7 7 1 3 0 0 0 0 0 0 0 .429")

    def build_the_site(self):
        site = self.home / "site"
        site.mkdir()
        self.desktop.key("ctrl+g")
        self.answer("Choose a Folder to Save the Web Files", f"{site}\n")
        wait_for(lambda: (self.home / "opened").exists(), "the finished site to be shown")

    def upload(self):
        served = self.home / "served"
        served.mkdir()
        server = self.desktop.start("/usr/bin/python3", FTP_SERVER, "vsftpd", served, self.home, PASSWORD,
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        port, user, folder = (server.stdout.readline().strip() for _ in range(3))

        self.desktop.key("ctrl+4")
        # Each field is chosen and its text replaced on its own, so that nothing rests on where the keyboard goes.
        for row, text in enumerate(("localhost", folder, port, user, PASSWORD)):
            self.desktop.click(120, 165 + 30 * row)
            self.desktop.key("ctrl+a")
            self.desktop.type(text)
        self.desktop.click(170, 120)
        uploaded = served / "quillory"
        self.press_until("ctrl+u", uploaded.exists, "the upload to begin")
        self.press_until("ctrl+s", lambda: self.query("SELECT Value FROM Variables WHERE Name = 'FTP Server Name'")
                         == ["localhost"], "the upload to end and the site to be saved")
        self.quit()

        expect(sorted(page.name for page in uploaded.iterdir()),
               sorted(page.name for page in (self.home / "site").iterdir()))
        expect_line(text_of(uploaded / "Batting.html"), "O'Neil, Bo 1 3 3 0 1 0 0 0 0 0 0 0 .333")
        expect_line(text_of(uploaded / "Reaching.html"), "Ruiz 12")

        recent = (self.home / ".config/Quillory/Quillory Recent Items").read_bytes()
        for document in (self.document, self.home / "Second.qlx"):
            if os.fsencode(os.path.realpath(document)) not in recent:
                raise AssertionError(f"{document} is not among the recent items")


def main(cmake, build):
    with tempfile.TemporaryDirectory() as home, Desktop(home) as desktop:
        prefix = desktop.home / "installed"
        subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)

        # Takes the place of the file manager, which the program asks to show the finished site.
        opener = prefix / "bin/xdg-open"
        opener.write_text(f"#!/bin/sh\ntouch '{home}/opened'\n")
        opener.chmod(0o755)
        desktop.environment["PATH"] = f"{opener.parent}:{desktop.environment['PATH']}"

        journey = Journey(desktop, prefix / "bin/quillory")
        try:
            for step in (journey.start_a_document, journey.enter_players, journey.enter_a_game,
                         journey.make_a_report, journey.import_a_player, journey.save_and_quit, journey.reopen,
                         journey.hand_over_a_document, journey.print_to_pdf, journey.build_the_site, journey.upload):
                print(step.__name__.replace("_", " "), flush=True)
                step()
        except Exception:
            Path(build, "journey-failure.png").write_bytes(desktop.picture())
            raise


main(*sys.argv[1:])
