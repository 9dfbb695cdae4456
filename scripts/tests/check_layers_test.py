#!/usr/bin/env python3
"""scripts/check-layers on small trees: a clean one passes, and each kind of include against the tiers fails."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "check-layers"

# Two engine layers, a framework of two, a plain mode, a mode of two layers of its own and the top.
CMAKE = {
    "engine/CMakeLists.txt": "set(ENGINE_LAYERS base core)\n",
    "game/CMakeLists.txt": "# set(GAME_LAYERS commented out) is no declaration\n"
                           "set(GAME_LAYERS core levels)\nset(GAME_MODES plain layered)\nset(GAME_TOP main)\n",
    "game/layered/CMakeLists.txt": "set(MODE_LAYERS low high)\n",
}
# Each file includes what it may: below it, itself, and (the top) everything.
CLEAN = {
    "engine/base/Log.h": "#pragma once\n",
    "engine/core/Loop.h": '#include "engine/base/Log.h"\n#include <vector>\n',
    "game/core/managers/Managers.h": '#include "engine/core/Loop.h"\n#include "Local.h"\n',
    "game/levels/Launcher.h": '#include "game/core/managers/Managers.h"\n#include "game/levels/Launcher.h"\n',
    "game/plain/Board.cpp": '#include "engine/base/Log.h"\n#include "game/levels/Launcher.h"\n',
    "game/plain/tests/Board_test.cpp": '#include "game/plain/Board.cpp"\n',
    "game/layered/low/Item.h": '#include "game/levels/Launcher.h"\n',
    "game/layered/high/Level.cpp": '#include "game/layered/low/Item.h"\n// #include "game/main/Main.h"\n',
    "game/main/Main.cpp": '#include "game/plain/Board.cpp"\n#include "game/layered/high/Level.cpp"\n',
}


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**CMAKE, **CLEAN, **files}.items():
            (pathlib.Path(root) / path).parent.mkdir(parents=True, exist_ok=True)
            (pathlib.Path(root) / path).write_text(text)
        done = subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckLayersTest(unittest.TestCase):
    def test_a_clean_tree_passes_and_lists_the_modes_as_peers_with_their_own_layers(self):
        code, out = run({})
        self.assertEqual(code, 0, out)
        self.assertEqual(out.splitlines()[0], "check-layers: engine (base < core) < framework (core < levels) "
                                              "< modes, peers (plain | layered (low < high)) < top (main)")

    def test_each_include_against_the_tiers_is_refused_with_its_line(self):
        cases = [
            ("upward in the framework", "game/core/Bad.h", '#include "game/levels/Launcher.h"',
             "game/core/Bad.h:1: game/core includes game/levels/Launcher.h of game/levels, a library above it"),
            ("framework into a mode", "game/levels/Bad.h", '#include "game/plain/Board.cpp"', "a library above it"),
            ("mode into the top", "game/plain/Bad.h", '#include "game/main/Main.cpp"', "a library above it"),
            ("engine into the game", "engine/core/Bad.h", '#include "game/core/managers/Managers.h"', "a library above it"),
            ("upward in the engine", "engine/base/Bad.h", '#include "engine/core/Loop.h"', "a library above it"),
            ("mode into mode", "game/plain/Bad.h", '#include "game/layered/low/Item.h"', "another mode"),
            ("mode into mode, from a test", "game/layered/low/tests/Bad_test.cpp", '#include "game/plain/Board.cpp"',
             "another mode"),
            ("upward in a mode's layers", "game/layered/low/Bad.h", '#include "game/layered/high/Level.cpp"',
             "game/layered/high, a layer above it in layered"),
            ("relative", "game/levels/Bad.h", '#include "../core/Managers.h"', "named from the root"),
            ("rooted elsewhere", "game/main/Bad.h", '#include "app/Flags.h"', "named from the root"),
            ("undeclared target", "game/main/Bad.h", '#include "game/nowhere/X.h"', "in no declared library"),
            ("outside a mode's layers", "game/layered/Loose.h", "", "game/layered/Loose.h: in no declared library"),
        ]
        for name, path, line, expected in cases:
            with self.subTest(name):
                code, out = run({path: line + "\n"})
                self.assertEqual(code, 1, out)
                failures = out.splitlines()[1:]
                self.assertEqual(len(failures), 1, out)
                self.assertIn(expected, failures[0])

    def test_a_declared_exception_lets_one_mode_include_the_other_only_while_it_is_needed(self):
        exception = {"game/CMakeLists.txt": CMAKE["game/CMakeLists.txt"] + "set(GAME_MODE_EXCEPTIONS plain:layered)\n"}
        include = {"game/plain/Bridge.h": '#include "game/layered/high/Level.cpp"\n'}
        code, out = run({**exception, **include})
        self.assertEqual(code, 0, out)
        self.assertIn("exceptions: plain includes layered", out.splitlines()[0])

        code, out = run({**exception, **include, "game/layered/low/Back.h": '#include "game/plain/Board.cpp"\n'})
        self.assertEqual(code, 1, out)
        self.assertIn("game/layered/low includes game/plain/Board.cpp of game/plain, another mode", out)

        code, out = run(exception)
        self.assertEqual(code, 1, out)
        self.assertIn("lists plain:layered, but plain includes nothing of layered", out)


if __name__ == "__main__":
    unittest.main()
