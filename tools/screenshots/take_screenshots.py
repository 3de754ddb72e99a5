"""Takes the README's screenshots of the real window.

Each scene is a runner script: this tool plays it headless first (reading dumps to decide, e.g.,
which letters to type), then starts the window with `--script` under Xvfb and a window manager
and grabs the screen. Same seed, same game: the window shows exactly the moment the script reached.

    python3 tools/screenshots/take_screenshots.py [build/app/tapquest] [SCENE...]
    python3 tools/screenshots/take_screenshots.py build/app/tapquest sizes   # the scaling shots
"""
import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "docs" / "screenshots"
SEED = 5


class Headless:
    """A runner process driven line by line."""

    def __init__(self, exe, workdir):
        self.p = subprocess.Popen([exe, "--headless", "--seed", str(SEED), "--dir", workdir],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.lines = []

    def run(self, *cmds):
        for c in cmds:
            self.lines.append(c)
            self.p.stdin.write(c + "\n")
        self.p.stdin.flush()

    def ask(self, cmd):
        self.p.stdin.write(cmd + "\n")
        self.p.stdin.flush()
        return json.loads(self.p.stdout.readline())

    def autoplay(self, args):
        self.lines.append("autoplay " + args)
        self.p.stdin.write("autoplay " + args + "\n")
        self.p.stdin.flush()
        return json.loads(self.p.stdout.readline())

    def close(self):
        self.p.stdin.close()
        self.p.wait(timeout=30)


def new_hero(h):
    h.run("wait 1000", "click Command1", "wait 600", "click Command19", "text Text1 Zbyszko",
          "drag Label3(2) Label4(0)", "drag Label3(1) Label4(1)", "drag Label3(0) Label4(2)",
          "click Image2(1)", "wait 400", "click Command4", "wait 300")


def on_map(h):
    st = h.ask("dump")
    return not st["inCombat"] and not st["inDialogue"] and not any(
        h.ask(f"dump {f}")["visible"] for f in ("Frame3", "Frame18", "Frame21", "Frame8"))


def scene_start(h):
    h.run("wait 1200")


def scene_intro(h):
    h.run("wait 1000", "click Command1", "wait 20500")


def scene_creation(h):
    h.run("wait 1000", "click Command1", "wait 600", "click Command19", "text Text1 Zbyszko",
          "drag Label3(2) Label4(0)", "drag Label3(1) Label4(1)", "click Image2(1)")


def scene_map(h):
    new_hero(h)
    for _ in range(200):
        h.autoplay("60 0.95 0.1")
        if on_map(h) and h.ask("dump")["level"] >= 2:
            break


def scene_dialogue(h):
    new_hero(h)
    h.run("key Down", "wait 300", "key Down")
    h.run("wait 3000", "key Space", "wait 1200", "key Space", "wait 900")


def scene_merchant(h):
    new_hero(h)
    h.run("set gold 245", "cell 35 14", "key Right", "move Image11(2)")


def scene_fight(h):
    scene_map(h)
    cell = h.ask("dump")["playerCell"]
    # The besieged merchant's three attackers, brought next to the hero.
    h.run("set chapter 3", "set playerCell 273", "cell 273 11", "cell 274 18", "key Space", "wait 1300")
    # Type the first attack on the middle enemy half-way, and the block of the left one's blow.
    head = h.ask("dump Label20(5)")["caption"]
    extras = [h.ask(f"dump Label25({k})") for k in range(7)]
    letters = head + "".join(e["caption"] for e in extras if e["visible"])
    h.run("wait 500", f"type {letters[:3]}", "wait 150")
    _ = cell


def scene_statistics_training(h):
    # A few fights for the keyboard's colours, then the training switch on and three keys marked.
    scene_map(h)
    h.run("move Label37", "click StatsEntry", "click StatsTraining", "click StatsKey(16)", "click StatsKey(25)",
          "click StatsKey(23)")


def scene_fight_training(h):
    # The fight scene with letter training on for Q, Z and X: its line names them.
    h.run("training QZX")
    scene_fight(h)


def scene_victory_training(h):
    # A won fight with letter training on for Q, Z and X: the lesson tells how each went.
    new_hero(h)
    h.run("training QZX", "cell 35 16", "key Space", "wait 1400")
    h.lines.append("autofight 40 0.85")
    h.p.stdin.write("autofight 40 0.85\n")
    h.p.stdin.flush()
    h.p.stdout.readline()
    h.run("wait 300")


def scene_levelup(h):
    new_hero(h)
    # Enough experience for two levels; the next won fight brings level 3 and its ability choice.
    h.run("set level 2", "set nextLevelExperience 300", "set experience 640", "cell 35 16", "key Space",
          "wait 1400")
    h.lines.append("autofight 60 1")
    h.p.stdin.write("autofight 60 1\n")
    h.p.stdin.flush()
    h.p.stdout.readline()
    h.run("wait 300", "key Space", "wait 300", "select List3 7")


def scene_difficulty(h):
    new_hero(h)
    h.run("move Label37", "click Label46", "click Option2(3)", "scroll HScroll1 115")


def scene_difficulty_suggestion(h):
    # Ten fights or so at 30 words a minute, the last one fought out, then the panel over the map.
    new_hero(h)
    h.autoplay("30 0.97 4")
    if h.ask("dump Frame7")["visible"]:
        h.run("autofight 30 0.97")
        h.p.stdout.readline()
        h.run("wait 800", "key Space", "wait 1000")
    h.run("move Label37", "click Label46")


def scene_ending(h):
    h.run("wait 1000")
    h.autoplay("60 0.95")
    h.run("wait 14000")


SCENES = {
    "start-menu": scene_start,
    "intro": scene_intro,
    "creation": scene_creation,
    "map": scene_map,
    "dialogue": scene_dialogue,
    "merchant": scene_merchant,
    "fight": scene_fight,
    "statistics-training": scene_statistics_training,
    "combat-training": scene_fight_training,
    "victory-training": scene_victory_training,
    "level-up": scene_levelup,
    "difficulty": scene_difficulty,
    "difficulty-suggestion": scene_difficulty_suggestion,
    "ending": scene_ending,
}


def settings(width, height, full_screen=False):
    """A configuration folder whose window settings open the game at the given client size."""
    config = Path(tempfile.mkdtemp(prefix="tq-config-"))
    (config / "tapquest-rpg").mkdir()
    (config / "tapquest-rpg" / "tapquest-rpg.conf").write_text(
        f"[window]\ngeometry=@Rect(0 0 {width} {height})\nfullScreen={'true' if full_screen else 'false'}\n")
    return config


def shoot(exe, name, script, workdir, size=(793, 577), screen=(1220, 920), full_screen=False, trim=True):
    png = OUT / f"{name}.png"
    config = settings(*size, full_screen)
    cmd = (f"openbox >/dev/null 2>&1 & sleep 0.6; XDG_CONFIG_HOME={config} TAPQUEST_STILL=1 {exe} --seed {SEED} "
           f"--dir {workdir} --script {script} >/dev/null 2>&1 & sleep 3; import -window root {png}; kill %2 2>/dev/null; true")
    subprocess.run(["xvfb-run", "-a", "-s", f"-screen 0 {screen[0]}x{screen[1]}x24", "bash", "-c", cmd], check=True)
    if trim:
        # Keep the window only, cropping the empty screen around it.
        subprocess.run(["convert", str(png), "-trim", "+repage", str(png)], check=True)
    return png


# The fight at the scales players use: 1x, 1.5x and 2x windows, and full screen on 1920 x 1080.
SIZES = {
    "scale-1x": dict(size=(793, 577)),
    "scale-1.5x": dict(size=(1190, 865), screen=(1300, 1000)),
    "scale-2x": dict(size=(1587, 1153), screen=(1700, 1250)),
    "fullscreen-1920x1080": dict(size=(1264, 918), screen=(1920, 1080), full_screen=True, trim=False),
}


def shoot_sizes(exe):
    work = tempfile.mkdtemp(prefix="tq-shot-")
    h = Headless(exe, work)
    scene_fight(h)
    h.close()
    script = Path(work) / "scene.tqs"
    script.write_text("\n".join(h.lines) + "\n")
    for name, how in SIZES.items():
        print(f"{name}: {shoot(exe, name, script, tempfile.mkdtemp(prefix='tq-win-'), **how)}")


def main():
    exe = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build" / "app" / "tapquest")
    only = sys.argv[2:]
    OUT.mkdir(parents=True, exist_ok=True)
    if only == ["sizes"]:
        shoot_sizes(exe)
        return
    for name, scene in SCENES.items():
        if only and name not in only:
            continue
        work = tempfile.mkdtemp(prefix="tq-shot-")
        h = Headless(exe, work)
        scene(h)
        h.close()
        script = Path(work) / "scene.tqs"
        script.write_text("\n".join(h.lines) + "\n")
        png = shoot(exe, name, script, tempfile.mkdtemp(prefix="tq-win-"))
        print(f"{name}: {png}")
        time.sleep(0.2)


if __name__ == "__main__":
    main()
