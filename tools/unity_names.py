#!/usr/bin/env python3
"""Finds file-local names that two files of one unity batch both define.

The build compiles each folder's files a few at a time in one translation unit (see varkelm_unity in
CMakeLists.txt). There a name a file keeps to itself (in an unnamed namespace, or static) meets the names
of the batch's other files. Most clashes stop the compile, but two functions of one name with different
parameters do not: they become one overload set, and a call in one file can silently reach the other's
function. This check reads the batch files the build generated and reports every file-local name that two
members of one batch define, so such a pair is renamed before it misleads a call.

usage: unity_names.py <build folder>   (exit 1 and a list when a name is shared)
"""
import pathlib
import re
import sys

TOKEN = re.compile(r"[A-Za-z_]\w*|::|\S")
KEYWORDS = {"const", "constexpr", "inline", "static", "extern", "thread_local", "mutable", "volatile",
            "unsigned", "signed", "typename", "template", "operator", "return", "if", "for", "while",
            "switch", "sizeof", "decltype", "noexcept", "override", "final", "auto", "void", "int", "long",
            "short", "char", "bool", "float", "double", "struct", "class", "enum", "union", "using",
            "namespace", "typedef", "friend", "virtual", "explicit", "new", "delete", "this", "static_assert"}


def strip(text):
    """The code without comments, literals and preprocessor lines, so only declarations remain."""
    text = re.sub(r"//[^\n]*|/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r'R"(\w*)\(.*?\)\1"', '""', text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', '""', text)
    lines = []
    continued = False
    for line in text.split("\n"):
        directive = continued or line.lstrip().startswith("#")
        continued = directive and line.rstrip().endswith("\\")
        lines.append("" if directive else line)
    return "\n".join(lines)


def declared_name(statement):
    """The name a namespace-scope declaration introduces, or None."""
    tokens = [t for t in statement if t not in ("static", "inline", "constexpr", "const", "extern")]
    while tokens and tokens[0] == "template":
        depth = 0
        for i, t in enumerate(tokens[1:], 1):
            depth += (t == "<") - (t == ">")
            if depth == 0:
                tokens = tokens[i + 1:]
                break
        else:
            return None
    if not tokens:
        return None
    if tokens[0] in ("struct", "class", "enum", "union"):
        rest = [t for t in tokens[1:] if t != "class"]
        return rest[0] if rest and re.match(r"[A-Za-z_]", rest[0]) else None
    if tokens[0] == "using":
        return tokens[1] if len(tokens) > 2 and tokens[2] == "=" else None
    if tokens[0] in ("typedef", "namespace", "friend"):
        return tokens[-1] if tokens[0] == "typedef" else None
    if "operator" in tokens:
        return None
    depth = 0
    previous = None
    for i, t in enumerate(tokens):
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
        elif depth == 0 and t in ("(", "=", "[", "{", ";"):
            macro = t == "(" and re.match(r"[A-Z][A-Z0-9_]*$", previous or "")
            if previous and re.match(r"[A-Za-z_]\w*$", previous) and previous not in KEYWORDS and not macro:
                if i < 2 or tokens[i - 2] != "::":
                    return previous
            return None
        previous = t
    return None


def qualified(scopes, name):
    """The name with the named namespaces around it: a name in two different namespaces does not clash."""
    return "::".join([s[3:] for s in scopes if s.startswith("ns:") and s[3:]] + [name])


def local_names(path):
    """Names defined in the file's unnamed namespaces or with static at namespace scope."""
    tokens = TOKEN.findall(strip(path.read_text(encoding="utf-8", errors="replace")))
    names = set()
    scopes = []  # "anon", a named namespace's "ns:<name>", or "block" for each open brace
    statement = []
    i = 0
    while i < len(tokens):
        t = tokens[i]
        in_namespace = all(s != "block" for s in scopes)
        if t == "{":
            opened = statement[statement.index("namespace") + 1:] if "namespace" in statement[:2] else None
            if in_namespace and opened == []:
                scopes.append("anon")
            elif in_namespace and opened:
                scopes.append("ns:" + "".join(opened))
            elif in_namespace and statement[:1] == ["extern"]:
                scopes.append("ns:")
            else:
                if in_namespace and statement:
                    local = "anon" in scopes or "static" in statement[:3]
                    name = declared_name(statement + ["{"])
                    if local and name:
                        names.add(qualified(scopes, name))
                scopes.append("block")
            statement = []
        elif t == "}":
            if scopes:
                kind = scopes.pop()
                if kind == "block" and all(s != "block" for s in scopes):
                    # A class or function body ends; a variable's braced initializer runs on to its ';'.
                    if not (i + 1 < len(tokens) and tokens[i + 1] in (";", ",", ")")):
                        statement = []
        elif t == ";":
            if in_namespace and statement:
                local = "anon" in scopes or "static" in statement[:3]
                name = declared_name(statement)
                if local and name:
                    names.add(qualified(scopes, name))
            if in_namespace:
                statement = []
        elif in_namespace:
            statement.append(t)
        i += 1
    return names


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1])
        return 2
    build = pathlib.Path(argv[1])
    batches = sorted(build.glob("unity/*/*.cpp"))
    clashes = []
    include = re.compile(r'^#include "([^"]+)"', re.M)
    stale = 0
    for batch in batches:
        owners = {}
        members = [(batch.parent / member).resolve() for member in include.findall(batch.read_text())]
        # A batch written before a file moved away stays in the build folder, unused by the build.
        if not all(path.is_file() for path in members):
            stale += 1
            continue
        for path in members:
            for name in local_names(path):
                owners.setdefault(name, []).append(path.name)
        for name, files in sorted(owners.items()):
            if len(files) > 1:
                clashes.append(f"{batch.parent.name}/{batch.name}: '{name}' in {', '.join(files)}")
    for line in clashes:
        print(line)
    print(f"unity names: {len(batches) - stale} batches, {len(clashes)} shared file-local names"
          + (f" ({stale} left over from moved files, skipped)" if stale else ""))
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
