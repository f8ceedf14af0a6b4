"""Runs a library's generators one after another, each as its own process, so every script stays
runnable alone and an entry only fixes their order."""
import os
import subprocess
import sys

# A game's generators, in this order, when its tools folder has them.
GAME_STEPS = ["make_items.py", "make_art.py", "make_texts.py", "make_clips.py", "make_sounds.py", "make_views.py",
              "make_walkthrough.py"]


def run(cmd, env=None):
    """Runs one command; a failure stops the entry with the command's name."""
    try:
        r = subprocess.run(cmd, env=dict(os.environ, **(env or {})))
    except OSError as e:
        sys.exit("%s: %s" % (cmd[0], e))
    if r.returncode != 0:
        sys.exit("%s failed (exit %d)" % (" ".join(cmd), r.returncode))


def run_script(path, *args):
    run([sys.executable, path] + list(args), {"PYTHONDONTWRITEBYTECODE": "1"})


def run_game(tools):
    """A game's entry: its tools folder's GAME_STEPS that exist, in order."""
    for step in GAME_STEPS:
        path = os.path.join(tools, step)
        if os.path.exists(path):
            run_script(path)
