"""A library's texts.json (see assets/README.md): a style and a text per language for each key.

Keys and style fields are written in the order they are given, so a library file comes out
byte-identical from run to run.
"""
import json
import os

LANGUAGES = ["english", "arabic", "danish", "french", "german", "greek", "italian", "japanese", "korean", "malay",
             "polish", "portuguese", "russian", "spanish", "swedish", "turkish", "vietnamese", "Chinesesimplified",
             "Chinesetraditional", "dutch"]

# Top-level fields of the file that are not keys.
_RESERVED = ("comment", "style")


def style(size, color, **fields):
    """A text style: size and colour first, then the fields (weight, width, lines, align, font, ...) in
    the order given."""
    return dict(size=size, color=color, **fields)


def by_language(texts):
    """{language: text} for a text per language, in the order of LANGUAGES."""
    texts = list(texts)
    if len(texts) != len(LANGUAGES):
        raise ValueError("%d texts for %d languages, starting %r" % (len(texts), len(LANGUAGES), texts[:1]))
    return dict(zip(LANGUAGES, texts))


def entry(text_style, texts, comment=None):
    """One key: its style (with the comment, if any, last) and then its texts by language."""
    s = dict(text_style)
    if comment:
        s["comment"] = comment
    return dict({"style": s}, **by_language(texts))


def _check(key, e):
    if key in _RESERVED:
        raise ValueError("%r is a field of texts.json, not a key" % key)
    missing = [lang for lang in LANGUAGES if not isinstance(e.get(lang), str) or not e[lang].strip()]
    unknown = sorted(set(e) - set(LANGUAGES) - {"style"})
    if missing or unknown:
        raise ValueError("%s: no text in %s; unknown fields %s" % (key, missing, unknown))


def write_texts(path, entries, comment=None, default_style=None):
    """Writes texts.json: the comment, the style of keys that give none, then each key's entry (its
    style and a text in every language; anything else is refused)."""
    doc = {}
    if comment:
        doc["comment"] = comment
    if default_style:
        doc["style"] = default_style
    for key, e in entries.items():
        _check(key, e)
        doc[key] = e
    with open(path, "w", encoding="utf-8") as fh:
        json.dump(doc, fh, ensure_ascii=False, indent=1)
        fh.write("\n")
    print("wrote %d keys to %s" % (len(entries), os.path.normpath(path)))
