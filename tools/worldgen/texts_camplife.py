"""Texts of the horse ranch and the breeding screen.

Each text takes exactly the conversions its page fills in.
"""

RANCH = {
    2853: "Kind",
    71654: "Free stall",
    # The foal kinds 1..3 follow text 71662, whose own place the kind list keeps.
    71662: "Foal",
    71663: "Courser",
    71664: "Charger",
    71665: "Pacer",
    71676: "<codelist><code ts=\"2\">Pay </code><code ts=\"21\">%d</code><code ts=\"2\"> money for </code>"
           "<code ts=\"18\">%d</code><code ts=\"2\"> ranch experience?</code></codelist>",
    71776: "Months",
    71660: "Every stall of the ranch is taken.",
    8174: "Care for %d",
    71682: "<codelist><code ts=\"2\">A %s foal, %s, is in the stall. How shall it be cared for?</code></codelist>",
    71683: "No more care",
    # Name prefixes of a foal by its quality: fine, fair and plain.
    70024: "Swift", 70025: "Proud", 70026: "Bright",
    70027: "Steady", 70028: "Sure", 70029: "Hardy", 70030: "Willing",
    70031: "Shaggy", 70032: "Slow", 70033: "Small",
}


def add_camplife_texts(t):
    for text_id, text in RANCH.items():
        t.add(text_id, text)
