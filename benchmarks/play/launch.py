"""launch.py GAME: starts the installed game on the current display and reports how soon and how lightly it runs."""
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def xdotool(*words):
    return subprocess.run(["xdotool", *words], capture_output=True, text=True).stdout.split()


def cpu_share(game, seconds):
    def used():
        return sum(map(int, Path(f"/proc/{game.pid}/stat").read_text().split()[13:15])) / os.sysconf("SC_CLK_TCK")

    before = used()
    time.sleep(seconds)
    return (used() - before) / seconds


def is_waiting_for_a_frame(game):
    """The main thread first sleeps by the clock when its first frame is on the screen."""
    return "nanosleep" in Path(f"/proc/{game.pid}/wchan").read_text()


def main(executable):
    with tempfile.TemporaryDirectory() as home:
        start = time.monotonic()
        game = subprocess.Popen(executable, env=os.environ | {"XDG_DATA_HOME": home, "XDG_CACHE_HOME": home})
        try:
            while not is_waiting_for_a_frame(game) and time.monotonic() < start + 5:
                time.sleep(0.001)
            print(f"First frame: {time.monotonic() - start:.3f} s")
            time.sleep(4)
            print(f"On the menu: {cpu_share(game, 2):.0%} of a core")
            pages = int(Path(f"/proc/{game.pid}/statm").read_text().split()[1])
            print(f"On the menu: {pages * os.sysconf('SC_PAGE_SIZE') / 2**20:.0f} MiB resident")
            xdotool("windowunmap", *xdotool("search", "--onlyvisible", "--name", "Zorbu Garage")[:1])
            time.sleep(1)
            print(f"While hidden: {cpu_share(game, 3):.1%} of a core")
        finally:
            game.terminate()
            game.wait()


main(sys.argv[1])
