#!/usr/bin/python3
"""Every text id the code names is in the English table: getText(n), getTextForKey("^n"), TEXTID(n), and
with the code's own text helpers, k...Text constants and constant id tables too (textids.py --helpers).
The checker first proves on a small made-up tree that it still sees each of those forms, and last that the list
the program checks the shipped table against (Classes/launch/UsedTextIds.h) is current.

Usage: /usr/bin/python3 tests/data/check_text_ids.py <repo>
"""

import os
import subprocess
import sys
import tempfile

repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
tool = os.path.join(repo, "tools", "worldgen", "textids.py")

SAMPLE_CODE = """
constexpr int kTitleIds[3] = {11, 0,
                              12};
constexpr int kQuitText = 13;
const char* a() { return getText(14); }
const char* b(bool low) { return out.language(low ? 15 : 16); }
const char* c() { return text(17); }
constexpr int kMonthsFormat = 18;
const char* d() { return CLanguageManager::getInstance()->getText(
    19); }
char* e(char* buffer, std::size_t size) { return writeTextId(buffer, size, 20); }
"""
SAMPLE_IDS = [11, 12, 13, 14, 15, 16, 17, 18, 19, 20]


def run(root):
    return subprocess.run([sys.executable, tool, root, "--helpers"], capture_output=True, text=True)


def self_check():
    """The checker passes a full table and names each id a table lacks."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "Classes", "gui"))
        os.makedirs(os.path.join(root, "config", "language"))
        with open(os.path.join(root, "Classes", "gui", "Sample.cpp"), "w") as f:
            f.write(SAMPLE_CODE)
        table = os.path.join(root, "config", "language", "language_en.txt")
        for lacking in [None] + SAMPLE_IDS:
            with open(table, "w") as f:
                f.write("".join("%d:word\n" % i for i in SAMPLE_IDS if i != lacking))
            result = run(root)
            expected = 0 if lacking is None else 1
            if result.returncode != expected or (lacking and "text %d is used" % lacking not in result.stdout):
                print("the checker misjudged a table lacking %s:\n%s" % (lacking, result.stdout))
                return False
    return True


def emitted_list_is_current():
    """The list the program holds the shipped table to (Classes/launch/UsedTextIds.h) is what the tool makes now."""
    committed = os.path.join(repo, "Classes", "launch", "UsedTextIds.h")
    with tempfile.TemporaryDirectory() as scratch:
        made = os.path.join(scratch, "UsedTextIds.h")
        subprocess.run([sys.executable, tool, repo, "--helpers", "--emit", made], capture_output=True, text=True)
        with open(made) as f:
            fresh = f.read()
    with open(committed) as f:
        if f.read() == fresh:
            return True
    print("Classes/launch/UsedTextIds.h is not current: run /usr/bin/python3 tools/worldgen/textids.py . "
          "--helpers --emit Classes/launch/UsedTextIds.h")
    return False


if not self_check():
    sys.exit(1)
result = run(repo)
sys.stdout.write(result.stdout)
sys.stderr.write(result.stderr)
sys.exit(result.returncode if emitted_list_is_current() else 1)
