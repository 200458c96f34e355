"""The two long texts of the privacy and terms viewer: rich-text markup, read whole."""

PRIVACY = (
    "<codelist><code ts=\"1\">Varkelm Chronicle keeps your saves, settings and play time on this computer "
    "only. Nothing is sent anywhere unless you share a scenario yourself.</code></codelist>"
)

TERMS = (
    "<codelist><code ts=\"1\">You may play, share and modify your own scenarios. Scenarios you share must be "
    "your own work.</code></codelist>"
)


def write_all(out):
    out.write_text("config/litecfg/privacypolicy_cn.txt", PRIVACY)
    out.write_text("config/litecfg/termsofuse_cn.txt", TERMS)
