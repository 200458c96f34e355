"""Texts of the small screens: scenario sharing, the warehouse, the summoning pages, the privacy and terms
viewer."""

SHARING_TEXTS = {
    6072: "Born",
    8672: "Plenty",
    8889: "From",
    71606: "The scenario is shared.",
    71607: "The scenario could not be shared",
    71609: "Sharing",
    72081: "Terms of use",
    72021: "The edict is proclaimed; %d talents answered it.",
    72083: "Privacy policy",
    80035: "Use the chosen stacks?",
    80036: "Discard the chosen stacks?",
}


def add_sharing_texts(t):
    for text_id, text in SHARING_TEXTS.items():
        t.add(text_id, text)
