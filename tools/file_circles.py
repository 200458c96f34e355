#!/usr/bin/python3
"""Circles of files that span more than one folder of Classes/.

A file A stands on a file B when A includes B's header, or when A's object file uses a symbol that B's object
file defines (a call, a variable, a virtual table): a header and its source are one node. The includes are read
from the sources; the symbols from the objects of a file-by-file build of the game library, without
optimisation, which this script configures and builds itself (the unity build joins several files in one
object, so it cannot tell them apart). A circle inside one folder is a folder's own business and is not listed.

Usage: python3 tools/file_circles.py [--build DIR] [--jobs N] [--edges FROM TO]
  --build   where the file-by-file build goes (default build/circles)
  --jobs    build jobs (default: all cores)
  --edges   also list, inside each circle, the file edges from folder FROM to folder TO (prefixes such as
            Classes/world Classes/general) with the symbols that make them

Exits 0 when no circle spans two folders, 1 when one does, 2 when the build fails.
"""

import argparse
import collections
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")
# nm's kinds of a symbol a file defines for others to use: text, data, bss, read-only data.
DEFINED_KINDS = set("TDBR")


def node(path):
    return os.path.splitext(path)[0]


def folder(path):
    return path.rsplit("/", 1)[0]


def sources(root):
    found = []
    for directory, _, names in os.walk(os.path.join(root, "Classes")):
        for name in names:
            if name.endswith(SOURCE_SUFFIXES):
                found.append(os.path.relpath(os.path.join(directory, name), root))
    return found


def include_edges(root, files, edges):
    known = set(files)
    for path in files:
        with open(os.path.join(root, path), errors="replace") as f:
            for line in f:
                match = INCLUDE.match(line)
                if not match:
                    continue
                for base in (os.path.dirname(path), "Classes"):
                    target = os.path.normpath(os.path.join(base, match.group(1)))
                    if target in known:
                        if node(target) != node(path):
                            edges[node(path)][node(target)].add("#include")
                        break


def read_symbols(item):
    source, obj = item
    out = subprocess.run(["nm", "-C", obj], capture_output=True, text=True, check=True).stdout
    defined, used = set(), set()
    for line in out.splitlines():
        stripped = line.strip()
        if stripped.startswith("U "):
            used.add(stripped[2:])
        elif len(line) > 19 and line[16] == " " and line[17] in DEFINED_KINDS:
            defined.add(line[19:])
    return source, defined, used


def symbol_edges(root, build, edges):
    objects_dir = os.path.join(build, "CMakeFiles", "game.dir")
    items = []
    for directory, _, names in os.walk(objects_dir):
        for name in names:
            if name.endswith(".o"):
                obj = os.path.join(directory, name)
                source = os.path.relpath(obj, objects_dir)[:-2]
                if source.startswith("Classes/") and os.path.exists(os.path.join(root, source)):
                    items.append((source, obj))
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        results = list(pool.map(read_symbols, items))
    owner = {}
    for source, defined, _ in results:
        for symbol in defined:
            owner.setdefault(symbol, source)
    for source, _, used in results:
        for symbol in used:
            target = owner.get(symbol)
            if target and node(target) != node(source):
                edges[node(source)][node(target)].add(symbol)


def strong_components(graph):
    """Tarjan's components, without recursion (the graph has over a thousand nodes)."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for start in list(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            vertex, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[vertex] = min(low[vertex], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[vertex])
            if low[vertex] == index[vertex]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == vertex:
                        break
                components.append(component)
    return components


def build_objects(root, build, jobs):
    if not os.path.exists(os.path.join(build, "build.ninja")):
        subprocess.run(["cmake", "-S", root, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=",
                        "-DCMAKE_CXX_FLAGS=-O0 -g0", "-DVARKELM_UNITY=OFF", "-DVARKELM_TESTS=OFF",
                        "-DVARKELM_BENCH=OFF"], check=True, stdout=subprocess.DEVNULL)
    done = subprocess.run(["cmake", "--build", build, "--target", "game", "-j", str(jobs)],
                          capture_output=True, text=True)
    if done.returncode != 0:
        errors = [line for line in done.stdout.splitlines() if "error" in line]
        print("\n".join(errors[:20] or done.stdout.splitlines()[-20:]), file=sys.stderr)
    return done.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/circles")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--edges", nargs=2, metavar=("FROM", "TO"))
    args = parser.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = os.path.abspath(args.build)
    if build_objects(root, build, args.jobs) != 0:
        print("the file-by-file build failed", file=sys.stderr)
        return 2
    edges = collections.defaultdict(lambda: collections.defaultdict(set))
    include_edges(root, sources(root), edges)
    symbol_edges(root, build, edges)
    graph = collections.defaultdict(set)
    for source, targets in edges.items():
        graph[source].update(targets)
        for target in targets:
            graph[target]
    circles = [c for c in strong_components(graph) if len({folder(m) for m in c}) > 1]
    for circle in sorted(circles, key=len, reverse=True):
        members = set(circle)
        by_folder = collections.Counter(folder(m) for m in circle)
        print("circle of %d files: %s" % (len(circle), json.dumps(dict(sorted(by_folder.items())))))
        pairs = collections.Counter((folder(a), folder(b)) for a in members for b in graph[a] & members
                                    if folder(a) != folder(b))
        for (a, b), count in sorted(pairs.items()):
            print("  %s -> %s: %d" % (a, b, count))
        if args.edges:
            for a in sorted(members):
                for b in sorted(graph[a] & members):
                    if folder(a).startswith(args.edges[0]) and folder(b).startswith(args.edges[1]):
                        print("    %s -> %s: %s" % (a, b, ", ".join(sorted(edges[a][b])[:6])))
    print("circles spanning two folders or more: %d" % len(circles))
    return 1 if circles else 0


if __name__ == "__main__":
    sys.exit(main())
