"""The data-center codec's shared values: the request's flag header, the hash seed of the key offset and the
4096-byte key table (4095 letters and digits; the game adds the zero byte). The game's built-in defaults are
the same values (litedataserver/LiteCodec.cpp), so a build without this file still speaks to the data center."""

import json

FLAG_HEADER = "vonkmark: northwindApp80716"
HASH_SEED = 0x1D2C3B4A
TABLE_SEED = 0x9E3779B9
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"


def key_table():
    state, mask, letters = TABLE_SEED, 0xFFFFFFFF, []
    for _ in range(4095):
        state ^= (state << 13) & mask
        state ^= state >> 17
        state ^= (state << 5) & mask
        letters.append(LETTERS[state % 62])
    return "".join(letters)


# The data-center start-up task's prompts when the platform refuses the start or the log-in.
TEXTS = {
    80000: "The game centre could not be started. Try again?",
    80001: "Logging in to the game centre failed. Try again?",
}


def write_all(out, texts):
    for text_id, text in TEXTS.items():
        if text_id not in texts.texts:
            texts.add(text_id, text)
    record = {"flagHeader": FLAG_HEADER, "hashSeed": HASH_SEED, "keyTable": key_table()}
    out.write_text("config/litecfg/datacenter.json", json.dumps(record, indent=2) + "\n")
