#!/usr/bin/env python3
"""Checks that the documents name only what is in the tree.

For README.md and docs/*.md (or the documents given with --docs):
  - every path the text gives (src/..., tests/..., scripts/..., cmake/..., docs/..., res/...,
    fuzz/..., bench/..., in backticks or not, fenced blocks included) must exist; a
    placeholder such as <Topic> stands for any part of one name;
  - in text between single backticks, a file name or an include path ("Quillfen/App/X.h",
    ItemFixture.h) must be the end of some path of the tree, and every identifier must occur
    in a file under src/, tests/, cmake/ or scripts/ (or the top CMakeLists.txt or .clang-format). Texts in
    quotes within the backticks are texts, not names, and are not looked at, nor are the
    options of a command (-rn; but -DNAME=value names NAME). Forms that stand for a name must
    match some identifier: k<Name> (one that begins with "k"), kBase64... or kBase64… (one
    that begins so), XXml (X stands for a class: one that ends in "Xml"); a file pattern
    (seed-*) must match a file.
Paths into a build folder (build/..., <build folder>/...) are not in the tree and are left aside.
With --link-graph FILE (the QuillfenLinkGraph.txt that the configuration writes), the library
diagram between the markers in docs/architecture.md must be the one drawn from that graph;
--write-diagram rewrites it. Prints one line per fault and exits 1 when there is one.
"""
import argparse
import fnmatch
import os
import re
import sys

# Words in backticks that are not names of the tree and occur nowhere in it, each with the
# reason it may stand there. Texts in quotes and options of commands are left aside anyway,
# and most commands the documents give (bash, clang-format) are named in scripts/.
ALLOWED_WORDS = {
    "git": "the version control command (`git clang-format`)",
}
# File names that are written by the build, not kept in the tree.
GENERATED_FILES = {"DomainFamilies.cpp": "generated in DomainCodec's build folder"}

TOP_FOLDERS = ("src", "tests", "scripts", "cmake", "docs", "res", "fuzz", "bench")
FILE_SUFFIXES = (".h", ".cpp", ".inc", ".in", ".md", ".cmake", ".py", ".sh", ".xml", ".txt", ".png")
NAME_FOLDERS = ("src", "tests", "cmake", "scripts")
TOP_NAME_FILES = ("CMakeLists.txt", ".clang-format")
# The checker and its own test (whose fixture documents name what is not in the tree) are no
# source of names.
OWN_FOLDERS = ("tests/docs/fixture",)
OWN_FILES = ("check-docs.py", "check_docs_test.py")
DIAGRAM_WIDTH = 110
DIAGRAM_BEGIN = "<!-- library diagram: written by scripts/check-docs.py --write-diagram -->"
DIAGRAM_END = "<!-- end of library diagram -->"
# Targets under these folders are tests, fuzz targets and benchmarks, not libraries of the tool.
NOT_LIBRARY_FOLDERS = ("tests", "fuzz", "bench")

IDENT = re.compile(r"(?<![\w])[A-Za-z_]\w*")
PLACEHOLDER = re.compile(r"(\w*)<([^<>]*)>(\w*)")
PATH_IN_TEXT = re.compile(r"(?<![\w/.<>-])((?:%s)/[\w./<>*-]*)" % "|".join(TOP_FOLDERS))
FENCE = re.compile(r"^```.*?^```[ \t]*$", re.S | re.M)
INLINE = re.compile(r"`([^`]+)`")
QUOTED = re.compile(r"\"[^\"]*\"|'[^']*'")


class Tree:
    def __init__(self, root):
        self.root = root
        self.paths = []
        self.names = set()
        for top in TOP_FOLDERS:
            for folder, dirs, files in os.walk(os.path.join(root, top)):
                rel = os.path.relpath(folder, root)
                self.paths.append(rel + "/")
                for f in files:
                    self.paths.append(os.path.join(rel, f))
                    if top in NAME_FOLDERS and not rel.startswith(OWN_FOLDERS) and f not in OWN_FILES:
                        self._read_names(os.path.join(folder, f))
        for f in os.listdir(root):
            if os.path.isfile(os.path.join(root, f)):
                self.paths.append(f)
        for top_file in TOP_NAME_FILES:
            self._read_names(os.path.join(root, top_file))
        self.ends = {}

    def _read_names(self, path):
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                self.names.update(IDENT.findall(f.read()))
        except OSError:
            pass

    def has_path(self, path):
        """A path from the top of the tree; a <Placeholder> matches any part of one name."""
        pattern = PLACEHOLDER.sub(lambda m: m.group(1) + "*" + m.group(3), path)
        if "*" not in pattern:
            return os.path.exists(os.path.join(self.root, path))
        pattern = pattern.rstrip("/")
        return any(fnmatch.fnmatchcase(p.rstrip("/"), pattern) for p in self.paths)

    def has_path_end(self, path):
        """A file name or a path relative to some folder of the tree."""
        pattern = "*/" + PLACEHOLDER.sub(lambda m: m.group(1) + "*" + m.group(3), path).rstrip("/")
        return any(fnmatch.fnmatchcase("/" + p.rstrip("/"), pattern) for p in self.paths)

    def has_name(self, name):
        return name in self.names

    def has_name_like(self, regex):
        r = re.compile(regex)
        return any(r.fullmatch(n) for n in self.names)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def looks_like_file(token):
    return "/" in token or token.endswith(FILE_SUFFIXES)


def check_span(tree, span):
    """The faults of one text between backticks, as messages."""
    faults = []
    span = re.sub(r"<[^<>]*\s[^<>]*>", "<Placeholder>", span)  # <build folder>: one placeholder
    text = QUOTED.sub(lambda m: m.group(0) if looks_like_file(m.group(0).strip("\"'")) else " ", span)
    # Paths and file names.
    rest = []
    for token in re.split(r"[\s,()]+", text):
        bare = token.strip("\"'").rstrip(".:;")
        if not bare or not re.search(r"\w", bare) or bare.startswith(("build/", "<Placeholder>/")):
            continue
        if re.match(r"^\.\w+$", bare) and bare.endswith(FILE_SUFFIXES):
            continue  # a kind of file (`.h`), not a file
        if "*" in bare and re.match(r"^[\w.*-]+$", bare) and re.search(r"[.-]", bare):
            if not tree.has_path_end(bare):
                faults.append("no file of the form `%s` in the tree" % bare)
            continue
        if bare.startswith("-") and not re.match(r"^-D[A-Z_]", bare):
            continue  # an option of a command
        if looks_like_file(bare) and re.match(r"^[\w<>.*/-]+$", bare) and not bare.startswith("-"):
            if "..." in bare or bare in GENERATED_FILES:
                continue
            if bare.split("/")[0] in TOP_FOLDERS:
                if not tree.has_path(bare):
                    faults.append("path `%s` is not in the tree" % bare)
            elif not tree.has_path_end(bare):
                faults.append("file `%s` is not in the tree" % bare)
            continue
        rest.append(token)
    text = " ".join(rest)
    text = re.sub(r"(?<![\w-])-D(?=[A-Z_])", " ", text)  # -DNAME=value: the option NAME
    # Name<Placeholder>Rest forms.
    def placeholder(m):
        before, after = m.group(1), m.group(3)
        if not before and not after:
            return " "
        if before and not after and tree.has_name(before):
            return " " + before + " "  # a template and its arguments
        if not tree.has_name_like(re.escape(before) + r"\w+" + re.escape(after)):
            faults.append("no name of the form `%s` in the tree" % m.group(0))
        return " "
    while PLACEHOLDER.search(text):
        text = PLACEHOLDER.sub(placeholder, text)
    for m in re.finditer(r"(?<![\w])([A-Za-z_]\w*)(\.\.\.|\u2026)?", text):
        name = m.group(1)
        if name in ALLOWED_WORDS or tree.has_name(name):
            continue
        if m.group(2) and tree.has_name_like(re.escape(name) + r"\w*"):
            continue
        if re.match(r"^X[A-Z]", name) and tree.has_name_like(r"\w+" + re.escape(name[1:])):
            continue
        faults.append("name `%s` occurs nowhere in %s" % (name, ", ".join(f + "/" for f in NAME_FOLDERS)))
    return faults


def check_document(tree, path, shown):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    faults = []
    for m in PATH_IN_TEXT.finditer(text):
        p = m.group(1).rstrip(".,:;")
        if "..." in p or p.endswith("/*"):
            continue
        if not tree.has_path(p):
            faults.append("%s:%d: path %s is not in the tree" % (shown, line_of(text, m.start()), p))
    prose = FENCE.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    for m in INLINE.finditer(prose):
        for fault in check_span(tree, m.group(1)):
            if "path `" in fault:
                continue  # reported above with the other paths
            faults.append("%s:%d: %s" % (shown, line_of(prose, m.start()), fault))
    return faults


# The library diagram.

def read_graph(path):
    graph = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3:
                continue
            name, folder, links = fields[0], fields[1], fields[2]
            held = fields[3] if len(fields) > 3 else ""
            graph[name] = (folder, [x for x in links.split(";") if x], [x for x in held.split(";") if x])
    return graph


def draw_diagram(graph):
    """One line per library of the tool (wrapped when long), each below every library that
    links it or holds its objects: indented by its level (the longest chain above it), its
    name, its folder, what it links and whose objects it holds."""
    libraries = {n: v for n, v in graph.items()
                 if v[0] and v[0].split("/")[0] not in NOT_LIBRARY_FOLDERS}
    below = {n: [x for x in v[1] + v[2] if x in libraries] for n, v in libraries.items()}
    level = {}

    def depth(name, seen=()):
        if name not in level:
            users = [u for u, used in below.items() if name in used and u not in seen]
            level[name] = 1 + max((depth(u, seen + (name,)) for u in users), default=-1)
        return level[name]

    for name in libraries:
        depth(name)
    order = sorted(libraries, key=lambda n: (level[n], n.lower()))
    name_width = max(level[n] + len(n) for n in order) + 2
    folder_width = max(len(libraries[n][0]) + 1 for n in order) + 2
    lines = []
    for name in order:
        folder, links, held = libraries[name]
        words = [x + "," for x in links if x in libraries]
        if held:
            words = (words[:-1] + [words[-1][:-1] + ";"] if words else []) + ["holds"] + [x + "," for x in held]
        if words:
            words[-1] = words[-1].rstrip(",;")
        head = (" " * level[name] + name).ljust(name_width) + (folder + "/").ljust(folder_width)
        line = head
        for word in words:
            if len(line) + 1 + len(word) > DIAGRAM_WIDTH and line.strip() != head.strip():
                lines.append(line.rstrip())
                line = " " * len(head)
            line += word + " "
        lines.append(line.rstrip())
    return "\n".join(lines)


def diagram_block(graph):
    return DIAGRAM_BEGIN + "\n```\n" + draw_diagram(graph) + "\n```\n" + DIAGRAM_END


def check_diagram(document, graph, write):
    with open(document, encoding="utf-8") as f:
        text = f.read()
    begin, end = text.find(DIAGRAM_BEGIN), text.find(DIAGRAM_END)
    if begin < 0 or end < begin:
        return ["%s: no library diagram between the markers" % document]
    wanted = diagram_block(graph)
    current = text[begin:end + len(DIAGRAM_END)]
    if current == wanted:
        return []
    if write:
        with open(document, "w", encoding="utf-8") as f:
            f.write(text[:begin] + wanted + text[end + len(DIAGRAM_END):])
        print("rewrote the library diagram of %s" % document)
        return []
    return ["%s: the library diagram differs from the link graph; run "
            "python3 scripts/check-docs.py --link-graph <build>/QuillfenLinkGraph.txt --write-diagram"
            % document]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--docs", nargs="*", help="documents to check (default: README.md, docs/*.md)")
    parser.add_argument("--link-graph", help="QuillfenLinkGraph.txt of a configured build")
    parser.add_argument("--diagram-doc", help="document holding the library diagram "
                        "(default: docs/architecture.md)")
    parser.add_argument("--write-diagram", action="store_true")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    docs = args.docs
    if docs is None:
        docs = [os.path.join(root, "README.md")] + sorted(
            os.path.join(root, "docs", f) for f in os.listdir(os.path.join(root, "docs")) if f.endswith(".md"))
    faults = []
    if args.link_graph:
        graph = read_graph(args.link_graph)
        if "WxView" not in graph:
            print("note: a tree without the windows; the library diagram is not compared")
        else:
            faults += check_diagram(args.diagram_doc or os.path.join(root, "docs", "architecture.md"),
                                    graph, args.write_diagram)
    tree = Tree(root)
    for doc in docs:
        shown = os.path.relpath(doc, root) if os.path.abspath(doc).startswith(root) else doc
        faults += check_document(tree, doc, shown)
    for fault in faults:
        print(fault)
    if faults:
        print("%d fault(s)" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
