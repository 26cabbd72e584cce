#!/usr/bin/env python3
"""The documents' checker (scripts/check-docs.py) on small fixture documents: it must report
every path and name that is not in the tree, and nothing that is, and it must find a library
diagram that no longer matches the link graph and redraw it so that it does."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CHECKER = os.path.join(ROOT, "scripts", "check-docs.py")
FIXTURE = os.path.join(HERE, "fixture")


def run(*args):
    done = subprocess.run([sys.executable, CHECKER, "--root", ROOT] + list(args),
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return done.returncode, done.stdout.splitlines()


class CheckDocsTest(unittest.TestCase):
    def test_reports_each_missing_path_and_name_once(self):
        code, lines = run("--docs", os.path.join(FIXTURE, "document.md"))
        faults = [line.split(": ", 1)[1] for line in lines if ".md:" in line]
        self.assertEqual(code, 1)
        self.assertEqual(faults, [
            "path src/Quillfen/Engine/NoSuchFile.cpp is not in the tree",
            "path src/NoSuchFolder/File.cpp is not in the tree",
            "name `noSuchFunction` occurs nowhere in src/, tests/, cmake/, scripts/",
            "file `NoSuchHeader.h` is not in the tree",
            "no name of the form `register<Topic>Nowhere` in the tree",
            "name `QF_NO_SUCH_OPTION` occurs nowhere in src/, tests/, cmake/, scripts/",
        ])

    def test_diagram_out_of_date_is_found_and_redrawn(self):
        with tempfile.TemporaryDirectory() as folder:
            doc = os.path.join(folder, "diagram.md")
            shutil.copy(os.path.join(FIXTURE, "diagram.md"), doc)
            graph = os.path.join(FIXTURE, "graph.txt")
            code, lines = run("--docs", "--link-graph", graph, "--diagram-doc", doc)
            self.assertEqual(code, 1)
            self.assertIn("the library diagram differs from the link graph", "\n".join(lines))
            self.assertEqual(run("--docs", "--link-graph", graph, "--diagram-doc", doc, "--write-diagram")[0], 0)
            with open(doc, encoding="utf-8") as f:
                drawn = f.read().split("```")[1].strip("\n").splitlines()
            # Each library below all that link it or hold its objects; no tests, no option target.
            self.assertEqual([line.split()[0] for line in drawn], ["Top", "WxView", "Middle", "Parts", "Bottom"])
            self.assertEqual(drawn[2].split(None, 2)[2], "Bottom; holds Parts")
            self.assertEqual(run("--docs", "--link-graph", graph, "--diagram-doc", doc), (0, []))


if __name__ == "__main__":
    unittest.main()
