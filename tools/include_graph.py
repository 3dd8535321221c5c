#!/usr/bin/env python3
"""Prints the include edges between the game's folders and counts include cycles among its files.

Usage: python3 tools/include_graph.py [--files] [--check RULES] [--known CYCLES]

A header and its source count as one unit (Foo.h + Foo.cpp), since either may include the other's
neighbours. An edge "a -> b  n" says that n includes in folder a name a file in folder b. A cycle is
a group of units that reach one another through includes (a strongly connected component of more
than one unit); --files lists the units of each. Exits 1 when there is a cycle.

--check RULES reads the game's layers as the build writes them (build/<preset>/game_layers.txt, one
line per library: name, its folders, the libraries it links, tab-separated), prints the include
edges between libraries, and fails (exit 1) on every include that names a library the includer's
library does not link. The build runs it this way, with --known CYCLES: a file of the cycles still
to be broken, one a line (its units, space-separated). A cycle that is not wholly inside one of them
fails; a known cycle that shrank or went is reported, so the file is brought down with it.
"""
import os
import re
import sys
from collections import Counter

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME_FOLDERS = ("core", "shell", "rooms", "pets", "progression", "minigames", "services")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit_of(path):
    return os.path.splitext(path)[0]


def folder_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def game_files():
    for top in GAME_FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(ROOT, top)):
            for name in sorted(names):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(dirpath, name), ROOT)


def strongly_connected(graph):
    index, low, on_stack, stack, groups = {}, {}, set(), [], []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in graph.get(node, ()):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return [g for g in groups if len(g) > 1]


def read_layers(rules_path):
    folders, links = {}, {}
    with open(rules_path, encoding="utf-8") as rules:
        for line in rules:
            if not line.strip():
                continue
            name, dirs, libs = (line.rstrip("\n").split("\t") + ["", ""])[:3]
            for folder in filter(None, dirs.split(",")):
                folders[folder] = name
            links[name] = set(filter(None, libs.split(",")))
    reachable = {}
    for name in links:
        seen, todo = set(), [name]
        while todo:
            for lib in links.get(todo.pop(), ()):
                if lib not in seen:
                    seen.add(lib)
                    todo.append(lib)
        reachable[name] = seen | {name}
    return folders, reachable


def read_known(path):
    with open(path, encoding="utf-8") as known:
        return [set(line.split()) for line in known if line.strip() and not line.startswith("#")]


def main():
    layers = None
    if "--check" in sys.argv:
        layers = read_layers(sys.argv[sys.argv.index("--check") + 1])
    files = set(game_files())
    library_edges = Counter()
    wrong = []
    units = {unit_of(f) for f in files}
    folder_edges = Counter()
    graph = {}
    for path in sorted(files):
        with open(os.path.join(ROOT, path), encoding="utf-8") as source:
            includes = INCLUDE.findall(source.read())
        for target in includes:
            if target not in files:
                continue
            a, b = folder_of(path), folder_of(target)
            if a != b:
                folder_edges[(a, b)] += 1
            if layers:
                lib_a, lib_b = layers[0][path.split("/")[0]], layers[0][target.split("/")[0]]
                if lib_a != lib_b:
                    library_edges[(lib_a, lib_b)] += 1
                if lib_b not in layers[1][lib_a]:
                    wrong.append(f"{path} includes {target}, but {lib_a} does not link {lib_b}")
            if unit_of(target) != unit_of(path):
                graph.setdefault(unit_of(path), set()).add(unit_of(target))
    for (a, b), count in sorted(folder_edges.items()):
        print(f"{a} -> {b}  {count}")
    for (a, b), count in sorted(library_edges.items()):
        print(f"library {a} -> {b}  {count}")
    cycles = strongly_connected({u: graph.get(u, set()) for u in units})
    print(f"include cycles: {len(cycles)} ({sum(len(c) for c in cycles)} units)")
    if "--files" in sys.argv:
        for cycle in cycles:
            print("  " + " ".join(cycle))
    known = read_known(sys.argv[sys.argv.index("--known") + 1]) if "--known" in sys.argv else None
    new = [c for c in cycles if known is None or not any(set(c) <= k for k in known)]
    for group in known or []:
        if not any(set(c) == group for c in cycles):
            print("note: the known cycle of " + " ".join(sorted(group)) + " is smaller or gone; shrink the list")
    for line in wrong:
        print("error: " + line, file=sys.stderr)
    if known is not None:
        for cycle in new:
            print("error: a new include cycle: " + " ".join(cycle), file=sys.stderr)
    return 1 if wrong or (new and (known is not None or not layers)) else 0


if __name__ == "__main__":
    sys.exit(main())
