#!/usr/bin/env python3
"""Runs every library's generators, so the committed pictures, clips, texts, sounds and scripts are
what they write.

    python3 tools/regenerate.py --build build          # regenerate in place
    python3 tools/regenerate.py --build build --check  # in a copy of the tree; list what differs

Each library has one entry script that writes all its generated files in order (the hub's takes the
build's mirevault_baker, to bake its library between its texts and its clips); ENTRIES lists them,
and every games/gameN/tools/generate.py is a game's.
"""
import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Shared libraries: (library, entry, [argument...]); "{baker}" is the build's mirevault_baker.
ENTRIES = [
    ("hub", "hub/tools/generate.py", ["--baker", "{baker}"]),
    ("framework", "assets/framework/tools/make_framework_art.py", []),
    ("demo", "assets/demo/tools/generate.py", []),
    ("fixture", "tests/modules/fixture/tools/make_fixture_assets.py", []),
    ("testmodule", "tests/modules/tools/make_test_module_assets.py", []),
]


def game_entries(root):
    games = os.path.join(root, "games")
    return [(name, os.path.join("games", name, "tools", "generate.py"), []) for name in sorted(os.listdir(games))
            if name.startswith("game") and os.path.exists(os.path.join(games, name, "tools", "generate.py"))]


def run(root, build, only):
    baker = os.path.join(build, "bin", "mirevault_baker")
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    for lib, entry, args in ENTRIES + game_entries(root):
        if only and lib not in only:
            continue
        cmd = [sys.executable, os.path.join(root, entry)] + [a.format(baker=baker) for a in args]
        r = subprocess.run(cmd, cwd=root, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if r.returncode != 0:
            sys.exit("%s: %s failed:\n%s" % (lib, entry, r.stderr))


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
    ap.add_argument("--only", nargs="*", help="libraries to regenerate (hub, framework, demo, fixture, testmodule, game<N>)")
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    if a.check:
        sys.exit(check(build, a.only))
    run(ROOT, build, a.only)


if __name__ == "__main__":
    main()
