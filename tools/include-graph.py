#!/usr/bin/env python3
"""Prints the folders of the source tree and the include arrows between them, derived from the #include lines.

    tools/include-graph.py [--root DIR] [--depth N] [--dot]

A folder is the first N parts of a file's path (default 1: app, calc, ...); an arrow A -> B (k) says that k
include lines in A's files name a header in B. Folders are printed from the top of the picture down (a folder
stands above every folder it includes); folders that reach each other through their arrows form a cycle, are
printed together and reported, since no order can put them one above the other. Tests, benchmarks, tools and
build folders are not part of the picture. With --dot the graph is printed for Graphviz instead.
"""

import argparse
import collections
import os
import re
import sys

SKIP = {"tests", "bench", "tools", "docs", "res", "cmake", "scripts"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
QT_INCLUDE = re.compile(r"^\s*#\s*include\s*<Q", re.MULTILINE)


def folder_of(path, depth):
    parts = path.split("/")[:-1]
    return "/".join(parts[:depth]) if parts else None


def scan(root, depth):
    files = collections.Counter()
    qt = set()
    arrows = collections.Counter()
    for directory, subdirs, names in os.walk(root):
        rel = os.path.relpath(directory, root)
        if rel == ".":
            subdirs[:] = [d for d in subdirs if d not in SKIP and not d.startswith((".", "build"))]
            continue
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = f"{rel}/{name}".replace(os.sep, "/")
            source = folder_of(path, depth)
            files[source] += 1
            with open(os.path.join(directory, name), encoding="utf-8", errors="replace") as f:
                text = f.read()
            if QT_INCLUDE.search(text):
                qt.add(source)
            for header in INCLUDE.findall(text):
                target = folder_of(header, depth)
                # "brevant/config.h" is generated; a name without a folder is the file's own folder.
                if target is None or target == "brevant":
                    continue
                if target != source:
                    arrows[(source, target)] += 1
    return files, qt, arrows


def components(nodes, arrows):
    """Tarjan's strongly connected components, returned with every component after the ones it reaches."""
    edges = collections.defaultdict(list)
    for a, b in arrows:
        edges[a].append(b)
    index, low, stack, on_stack, result = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in edges[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            result.append(sorted(group))

    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--depth", type=int, default=1)
    parser.add_argument("--dot", action="store_true")
    args = parser.parse_args()

    files, qt, arrows = scan(args.root, args.depth)
    nodes = set(files) | {a for a, _ in arrows} | {b for _, b in arrows}
    if args.dot:
        print("digraph includes {")
        for n in sorted(nodes):
            print(f'  "{n}" [label="{n}\\n{files[n]} files{", Qt" if n in qt else ""}"];')
        for (a, b), k in sorted(arrows.items()):
            print(f'  "{a}" -> "{b}" [label="{k}"];')
        print("}")
        return 0

    groups = components(nodes, arrows)
    # Each component comes after everything it reaches: reversed, the picture reads from the top down.
    cycles = [g for g in groups if len(g) > 1]
    print(f"{len(nodes)} folders, {len(arrows)} arrows, {sum(arrows.values())} include lines across folders, "
          f"{len(cycles)} cycles")
    for group in reversed(groups):
        for n in group:
            out = ", ".join(f"{b} ({k})" for (a, b), k in sorted(arrows.items()) if a == n)
            mark = " [cycle: " + " <-> ".join(group) + "]" if len(group) > 1 else ""
            print(f"  {n}/ {files[n]} files{', Qt' if n in qt else ''}{mark} -> {out or '-'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
