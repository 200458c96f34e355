#!/usr/bin/python3
"""Every text id the code names (getText(n), getTextForKey("^n"), TEXTID(n)) is in the English table.

Usage: /usr/bin/python3 tests/data/check_text_ids.py <repo>
"""

import os
import subprocess
import sys

repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
tool = os.path.join(repo, "tools", "worldgen", "textids.py")
sys.exit(subprocess.run([sys.executable, tool, repo]).returncode)
