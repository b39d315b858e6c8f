"""Installs the real programs, starts them on a private X server and plays them from outside.

usage: programs_test.py BUILD_FOLDER [TEST...]
"""
import mmap
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
WIDTH, HEIGHT = 540, 960
CENTRE = (270, 480)
BACK, HINT, UNDO, EARLY_UNDO = (45, 45), (495, 45), (495, 915), (455, 875)
WAYS = {"R": (90, 0), "L": (-90, 0), "D": (0, 90), "U": (0, -90)}
PATIENCE_SECONDS = 60


def level_key(name, key):
    lines = (PROJECT / "assets/levels" / f"{name}.txt").read_text().splitlines()
    return next(line.split()[1] for line in lines if line.startswith(key + " "))


def end(process):
    process.terminate()
    try:
        process.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()


class Installed(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.prefix = self.folder / "prefix"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.prefix],
                       check=True, stdout=subprocess.DEVNULL)
        self.data = self.folder / "data"
        self.env = {"PATH": os.environ["PATH"], "HOME": str(self.folder / "home"),
                    "XDG_DATA_HOME": str(self.data), "SDL_AUDIODRIVER": "dummy",
                    "SDL_RENDER_DRIVER": "software"}

    def start(self, program, *options):
        process = subprocess.Popen([self.prefix / "bin" / program, *options], env=self.env, cwd="/",
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.addCleanup(lambda: process.returncode is None and end(process))
        return process

    def assert_ends_quietly(self, process):
        output, _ = process.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual((process.returncode, output), (0, ""))

    def assert_refuses(self, process, reason):
        output, _ = process.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(process.returncode, 1)
        self.assertRegex(output, rf"\A{process.args[0].name}: .*{reason}.*\n\Z")


class WithoutAScreen(Installed):
    def test_each_fault_is_one_clear_line(self):
        self.assert_refuses(self.start("vorpla", "--size", "540by960"), "--size")
        self.assert_refuses(self.start("vorpla", "--cutout", "-1"), "--cutout")
        self.assert_refuses(self.start("vorpla", "--fly"), "--fly")
        self.env["SDL_VIDEODRIVER"] = "x11"
        self.assert_refuses(self.start("vorpla"), "cannot open a display")
        shutil.rmtree(self.prefix / "share/vorpla")
        self.assert_refuses(self.start("vorpla"), "missing asset")

    def test_the_desktop_files_are_valid(self):
        share = self.prefix / "share"
        subprocess.run(["desktop-file-validate", *share.glob("applications/*")], check=True)
        subprocess.run(["appstreamcli", "validate", "--no-net", *share.glob("metainfo/*")],
                       check=True)

    def test_the_level_tool_gives_each_answer_its_own_exit_code(self):
        level = self.folder / "level.txt"
        for grid, options, code, start in [("12.3", [], 0, "solution RR"),
                                           ("21.3", [], 2, "no solution"),
                                           ("1....2.3", ["--limit", "2"], 3, "gave up"),
                                           ("12?3", [], 1, f"{level}:3: strange character")]:
            level.write_text(f"kind sokoban\n\n{grid}\n")
            result = subprocess.run([BUILD / "vorpla-levels", "solve", level, *options], text=True,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            self.assertEqual((result.returncode, result.stdout[:len(start)]), (code, start))

    def test_the_level_tool_refuses_negative_steps_and_a_full_disk(self):
        level = PROJECT / "assets/levels/01.txt"
        full = self.enterContext(open("/dev/full", "w"))
        for words, reason in [(["anneal", level, "--length", "5", "--steps", "-5"], "--steps"),
                              (["trace", level, "R"], "cannot write")]:
            result = subprocess.run([BUILD / "vorpla-levels", *words], text=True, stdout=full,
                                    stderr=subprocess.PIPE)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn(reason, result.stderr)


class OnAScreen(Installed):
    def setUp(self):
        super().setUp()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.folder,
             "-br", "-nocursor", "-noreset", "-nolisten", "tcp"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(end, server)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()
        with open(self.folder / "Xvfb_screen0", "rb") as file:
            self.screen = self.enterContext(mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ))
        header = struct.unpack_from(">25I", self.screen)
        self.first_pixel = header[0] + 12 * header[19]

    def rows(self, top, bottom):
        start = self.first_pixel
        return self.screen[start + 4 * WIDTH * top:start + 4 * WIDTH * bottom]

    def colour(self, x, y):
        blue, green, red = self.rows(y, y + 1)[4 * x:4 * x + 3]
        return f"#{red:02X}{green:02X}{blue:02X}"

    def board(self):
        return self.rows(150, 800)

    def wait_until(self, what, condition, meanwhile=lambda: None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"gave up waiting for {what}")
            meanwhile()
            time.sleep(0.02)

    def wait_for_change(self, what, look, action):
        before = look()
        action()
        self.wait_until(what, lambda: look() != before)

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.env, check=True)

    def tap(self, point):
        self.xdotool("mousemove", *point, "mousedown", 1, "mouseup", 1)

    def drag(self, moves):
        x, y = CENTRE
        for dx, dy in map(WAYS.get, moves):
            self.xdotool("mousemove", x, y, "mousedown", 1,
                         "mousemove", x + dx, y + dy, "mouseup", 1)

    def shows_level(self, name):
        background = level_key(name, "background")
        return all(self.colour(0, y) == background for y in (0, HEIGHT - 1))

    def start_and_play(self, level):
        game = self.start("vorpla")
        self.wait_until("the intro", lambda: self.colour(*CENTRE) != "#000000")
        # One tap skips the intro, and the next lands on Play.
        self.wait_until("the level", lambda: self.shows_level(level), lambda: self.tap(CENTRE))
        return game

    def move_and_undo(self, move, button):
        start = self.board()
        self.wait_for_change("the undo button", lambda: self.colour(*button),
                             lambda: self.drag(move))
        self.assertNotEqual(self.board(), start)
        self.tap(button)
        self.wait_until("the undo", lambda: self.board() == start)

    def test_the_game(self):
        solution = level_key("01", "solution")
        game = self.start_and_play("01")
        start, back_button = self.board(), self.colour(*BACK)
        self.move_and_undo(solution[0], UNDO)

        self.tap(HINT)
        self.wait_until("the hint's first move", lambda: self.colour(*BACK) != back_button
                        and self.shows_level("01") and self.board() != start)
        self.xdotool("key", "Escape")
        self.wait_until("play", lambda: (self.board(), self.colour(*BACK)) == (start, back_button))

        self.drag(solution)
        self.wait_until("level 2", lambda: self.shows_level("02"))
        self.assertEqual((self.data / "vorpla/vorplagame").read_text(), "sohigh=2\n")
        self.wait_for_change("the menu", self.board, lambda: self.xdotool("key", "Escape"))
        self.xdotool("key", "Escape")
        self.assert_ends_quietly(game)

        self.wait_until("an empty screen", lambda: self.colour(*CENTRE) == "#000000")
        self.env["SDL_AUDIODRIVER"] = "none-such"
        game = self.start_and_play("02")
        game.send_signal(signal.SIGTERM)
        self.assert_ends_quietly(game)

    def test_the_early_edition(self):
        solution = level_key("early/11", "solution")
        game = self.start("vorpla-early")
        self.wait_until("the last rows of the board", lambda: self.rows(700, 800).strip(b"\0\xff"))
        self.move_and_undo(solution[0], EARLY_UNDO)
        self.wait_for_change("the next label", lambda: self.rows(30, 80),
                             lambda: self.drag(solution))
        self.xdotool("key", "Escape")
        self.assert_ends_quietly(game)
        self.assertFalse(self.data.exists())

    def test_a_large_square_screen_fits_the_display_and_stands_between_bars(self):
        self.start("vorpla", "--size", "2000x2000")
        # A window of 540 x 540 in the middle of the display, and in it an area of 405 x 540.
        inside = [(70, 212), (469, 747)]
        outside = [(64, 480), (475, 480), (270, 207), (270, 752)]
        self.wait_until("the intro", lambda: all(self.colour(*at) != "#000000" for at in inside))
        self.assertEqual({self.colour(*at) for at in outside}, {"#000000"})

    def test_a_damaged_picture_is_one_clear_line(self):
        for picture in (self.prefix / "share/vorpla/pictures").iterdir():
            picture.write_bytes(picture.read_bytes()[:100])
        self.assert_refuses(self.start("vorpla"), "damaged asset")

    def test_a_font_with_damaged_glyphs_is_named(self):
        font = self.prefix / "share/vorpla/font.ttf"
        data = font.read_bytes()
        start, length = struct.unpack_from(">II", data, data.index(b"glyf") + 8)
        font.write_bytes(data[:start] + b"\xff" * length + data[start + length:])
        self.assert_refuses(self.start("vorpla-early"), "damaged asset .*/font.ttf")

    def test_a_damaged_jingle_does_not_cost_the_win(self):
        (self.prefix / "share/vorpla/sounds/success.ogg").write_text("noise")
        game = self.start_and_play("01")
        self.drag(level_key("01", "solution"))
        self.assert_refuses(game, "damaged asset")
        self.assertEqual((self.data / "vorpla/vorplagame").read_text(), "sohigh=2\n")


if __name__ == "__main__":
    BUILD = Path(sys.argv.pop(1))
    unittest.main()
