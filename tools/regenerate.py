#!/usr/bin/env python3
"""Runs every library's generators, so the committed pictures, clips, texts, sounds and scripts are
what they write.

    python3 tools/regenerate.py --build build          # regenerate in place
    python3 tools/regenerate.py --build build --check  # in a copy of the tree; list what differs

The hub's clips centre texts by the sizes of the baked text pictures, so the hub's library is baked
(with the build's mirevault_baker) between its texts and its clips. A game folder's generators are
its tools/make_<what>.py, run in the order of GAME_STEPS; each library's entry list is below.
"""
import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Shared libraries: (library, [command...]); "{hub_pack}" is the hub's library baked just before.
SHARED = [
    ("hub", [["tools/art/make_hub_art.py"], ["tools/art/make_hub_texts.py"], ["bake-hub"],
             ["hub/tools/make_hub_clips.py", "{hub_pack}"], ["hub/tools/make_economy_clips.py", "{hub_pack}"]]),
    ("framework", [["assets/framework/tools/make_framework_art.py"]]),
    ("demo", [["tools/sounds/make_demo_sounds.py"]]),
    ("fixture", [["tests/modules/fixture/tools/make_fixture_assets.py"]]),
]
# A game's generators, in this order, when its tools folder has them.
GAME_STEPS = ["make_items.py", "make_art.py", "make_texts.py", "make_clips.py", "make_sounds.py", "make_views.py",
              "make_walkthrough.py"]


def game_steps(root):
    games = os.path.join(root, "games")
    out = []
    for name in sorted(os.listdir(games)):
        tools = os.path.join(games, name, "tools")
        if not name.startswith("game") or not os.path.isdir(tools):
            continue
        out.append((name, [[os.path.join("games", name, "tools", s)] for s in GAME_STEPS
                           if os.path.exists(os.path.join(tools, s))]))
    return out


def run(root, build, only):
    baker = os.path.join(build, "bin", "mirevault_baker")
    with tempfile.TemporaryDirectory() as tmp:
        hub_pack = os.path.join(tmp, "hub.pack")
        for lib, steps in SHARED + game_steps(root):
            if only and lib not in only:
                continue
            for step in steps:
                if step == ["bake-hub"]:
                    cmd = [baker, "--library", "hub", "--source", os.path.join(root, "assets", "hub"), "--output", hub_pack]
                    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
                else:
                    cmd = [sys.executable, os.path.join(root, step[0])] + [a.format(hub_pack=hub_pack) for a in step[1:]]
                    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
                r = subprocess.run(cmd, cwd=root, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                if r.returncode != 0:
                    sys.exit("%s: %s failed:\n%s" % (lib, " ".join(step), r.stderr))


def tracked_files(root):
    r = subprocess.run(["git", "ls-files", "-z"], cwd=root, capture_output=True)
    if r.returncode != 0:
        sys.exit("--check needs a git checkout (it copies the tracked files)")
    return [f for f in r.stdout.decode().split("\0") if f]


def check(build, only):
    files = tracked_files(ROOT)
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "tree")
        for f in files:
            src = os.path.join(ROOT, f)
            if not os.path.isfile(src):
                continue
            dst = os.path.join(copy, f)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copy2(src, dst)
        run(copy, build, only)
        differ = []
        for dirpath, _, names in os.walk(copy):
            for n in names:
                path = os.path.join(dirpath, n)
                rel = os.path.relpath(path, copy)
                if "__pycache__" in rel:
                    continue
                orig = os.path.join(ROOT, rel)
                if rel not in files_set(files):
                    differ.append(rel + " (written, not committed)")
                elif not filecmp.cmp(path, orig, shallow=False):
                    differ.append(rel)
        for f in files:
            if os.path.isfile(os.path.join(ROOT, f)) and not os.path.exists(os.path.join(copy, f)):
                differ.append(f + " (committed, removed)")
        if differ:
            print("generated files that differ from the committed ones:")
            for d in sorted(differ):
                print("  " + d)
            return 1
        print("every generated file is as committed")
        return 0


_files_set = None


def files_set(files):
    global _files_set
    if _files_set is None:
        _files_set = set(files)
    return _files_set


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"), help="the build folder (for the baker)")
    ap.add_argument("--check", action="store_true", help="regenerate in a copy and compare with the committed files")
    ap.add_argument("--only", nargs="*", help="libraries to regenerate (hub, framework, demo, fixture, game<N>)")
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    if a.check:
        sys.exit(check(build, a.only))
    run(ROOT, build, a.only)


if __name__ == "__main__":
    main()
