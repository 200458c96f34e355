#!/usr/bin/env python3
"""Writes the seed images of fuzz_script_image into tests/fuzz-corpus/script_image/.

Small well-formed images that reach the interpreter's main paths: a counting loop, calls, system calls that
allocate, free and run the machine again, fused moves and families, and the exit word.
"""
import os
import struct

OPS = {name: number for number, name in enumerate(
    "UNDEF IGNORE BREAK CALL SYSTEMCALL PUSH POP JUMP LOAD1 LOAD2 LOAD4 STORE1 STORE2 STORE4 SEX8 SEX16 NEGI "
    "ADD SUB DIVI DIVU MODI MODU MULI MULU BAND BOR BXOR BCOM LSH RSHI RSHU NEGF ADDF SUBF DIVF MULF CVIF CVFI "
    "ENTER CONST LOCAL LEAVE EXIT EQ NE LTI LEI GTI GEI LTU LEU GTU GEU EQF NEF LTF LEF GTF GEF BLOCK_COPY ARG "
    "JUMP_EX".split())}
MOVE0, ADD_EX_0, LTI_EX_1 = 63, 133, 133 + 17 * 10 + 1


def image(code, data=b"", further=0):
    words = [OPS[w] if isinstance(w, str) else w for w in code]
    body = struct.pack("<%di" % len(words), *words)
    header = struct.pack("<10i", 0x646C444C, 1, 0, len(body), 0, further, len(data), 0, 0, OPS["EXIT"])
    return header + body + data


SEEDS = {
    "loop": image(["ENTER", 16, "LOCAL", 8, "CONST", 0, "STORE4",
                   "LOCAL", 8, "LOCAL", 8, "LOAD4", "CONST", 1, "ADD", "STORE4",
                   "LOCAL", 8, "LOAD4", "CONST", 100, "LTI", 7, "LOCAL", 8, "LOAD4", "LEAVE", 16]),
    "calls": image(["ENTER", 16, "CONST", 5, "ARG", 8, "CONST", 12, "CALL", "LEAVE", 16, 0,
                    "ENTER", 8, "LOCAL", 16, "LOAD4", "CONST", 2, "MULI", "LEAVE", 8]),
    "system_calls": image(["ENTER", 16, "CONST", 24, "ARG", 8, "CONST", -4, "SYSTEMCALL", "ARG", 8,
                           "CONST", -5, "SYSTEMCALL", "POP", "CONST", 1, "ARG", 8, "CONST", -6, "SYSTEMCALL",
                           "LEAVE", 16]),
    "fused": image(["ENTER", 16, MOVE0 + 1, 8, 0, 0, 0,
                    ADD_EX_0, 8, 0, 8, 0, 0, 3, 0, 0,
                    LTI_EX_1, 8, 0, 0, 30, 0, 7,
                    MOVE0 + 21, 8, 0, "LEAVE", 16]),
    "data": image(["CONST", 8, "CONST", 0, "BLOCK_COPY", 8, "CONST", 4, "LOAD2", "SEX16", "EXIT"],
                  data=bytes(range(1, 17)), further=16),
}

if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fuzz-corpus", "script_image")
    os.makedirs(root, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(root, name), "wb") as out:
            out.write(data)
