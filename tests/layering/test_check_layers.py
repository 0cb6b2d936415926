#!/usr/bin/env python3
"""The layering checker on small trees of its own (tests/fixtures/layering): a tree that keeps
the rules passes, and every kind of fault is named by its file and line."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "check_layers.py")
FIXTURES = os.path.join(HERE, "..", "fixtures", "layering")


def check(root):
    """The checker's exit status and the faults it printed."""
    result = subprocess.run(
        [sys.executable, CHECKER, root], capture_output=True, text=True, check=False
    )
    return result.returncode, result.stdout.splitlines()


def located(faults):
    return {fault.split(": ", 1)[0]: fault for fault in faults}


class CheckLayers(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        status, faults = check(os.path.join(FIXTURES, "clean"))
        self.assertEqual(faults, [])
        self.assertEqual(status, 0)

    def test_every_fault_is_named_by_its_file_and_line(self):
        status, faults = check(os.path.join(FIXTURES, "faulty"))
        self.assertEqual(status, 1)
        expected = {
            # A lower layer includes a higher one.
            "src/domain/reading.h:3": "domain includes state/facade.h",
            "sim/bench.cpp:2": "sim includes state/facade.h",
            "sim/physics/model.h:4": "physics includes sim/bench.h",
            # A header that is not there is judged by the area its name gives.
            "src/protocol/frame.h:3": "protocol includes device/gone.h",
            # The command line takes the window's exports, not its widgets.
            "src/cli/export.cpp:2": "cli includes ui/screen.h",
            # The window names the link itself.
            "src/ui/direct.cpp:1": "ui includes transport/link.h",
            # A state header pulls the session into a screen that includes it.
            "src/state/facade.h:3": "includes device/session.h, which the window then reaches "
            "(src/ui/screen.cpp -> src/state/facade.h)",
        }
        found = located(faults)
        self.assertEqual(sorted(found), sorted(expected))
        for place, what in expected.items():
            self.assertIn(what, found[place])

    def test_an_include_added_against_the_rules_fails_the_check(self):
        cases = [
            # The state reaches up into the window.
            ("src/state/facade.cpp", '#include "ui/screen.h"', "state includes ui/screen.h"),
            # The domain takes the clock.
            ("src/domain/reading.h", '#include "platform/clock.h"', "domain includes platform"),
            # The catalogue names the link, and a screen reads the catalogue.
            (
                "src/l10n/texts.h",
                '#include "transport/link.h"',
                "includes transport/link.h, which the window then reaches",
            ),
            # A header one folder up, named relative to the including file.
            ("src/device/session.h", '#include "../state/facade.h"', "device includes"),
        ]
        for file, include, what in cases:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as root:
                tree = os.path.join(root, "tree")
                shutil.copytree(os.path.join(FIXTURES, "clean"), tree)
                path = os.path.join(tree, file)
                with open(path, encoding="utf-8") as source:
                    lines = source.read().splitlines()
                lines.append(include)
                with open(path, "w", encoding="utf-8") as source:
                    source.write("\n".join(lines) + "\n")

                status, faults = check(tree)
                self.assertEqual(status, 1)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(f"{file}:{len(lines)}: "), faults[0])
                self.assertIn(what, faults[0])


if __name__ == "__main__":
    unittest.main()
