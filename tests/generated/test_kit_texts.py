#!/usr/bin/env python3
"""The kit's texts.json writer refuses tables a library could not show in every language."""
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")))
from mvkit import texts  # noqa: E402

STYLE = texts.style(20, "#2b1d14", weight="bold")


def words(word):
    return ["%s %d" % (word, i) for i in range(len(texts.LANGUAGES))]


def without(e, lang):
    return {k: v for k, v in e.items() if k != lang}


class WriteTexts(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.dir.name, "texts.json")

    def tearDown(self):
        self.dir.cleanup()

    def test_good_table_keeps_key_style_and_language_order(self):
        texts.write_texts(self.path, {"b": texts.entry(STYLE, words("b"), "where b shows"),
                                      "a": dict(texts.by_language(words("a")), style=STYLE)},
                          comment="made here", default_style=texts.style(18, "#000"))
        with open(self.path, encoding="utf-8") as fh:
            doc = json.load(fh)
        self.assertEqual(list(doc), ["comment", "style", "b", "a"])
        self.assertEqual(list(doc["b"]), ["style"] + texts.LANGUAGES)
        self.assertEqual(list(doc["b"]["style"]), ["size", "color", "weight", "comment"])
        self.assertEqual(doc["a"]["dutch"], "a 19")

    def test_bad_tables_are_refused_and_the_file_is_left_alone(self):
        good = texts.entry(STYLE, words("w"))
        cases = [
            ("a language left out", {"k": without(good, "korean")}, "korean"),
            ("an empty text", {"k": dict(good, malay=" ")}, "malay"),
            ("a text that is not a string", {"k": dict(good, greek=None)}, "greek"),
            ("a misspelled language", {"k": dict(without(good, "dutch"), Dutch="x")}, "Dutch"),
            ("a key named like a file field", {"style": good}, "style"),
            ("a key named comment", {"comment": good}, "comment"),
        ]
        with open(self.path, "w", encoding="utf-8") as fh:
            fh.write("committed\n")
        for what, entries, named in cases:
            with self.subTest(what):
                with self.assertRaises(ValueError) as caught:
                    texts.write_texts(self.path, entries)
                self.assertIn(named, str(caught.exception))
                with open(self.path, encoding="utf-8") as fh:
                    self.assertEqual(fh.read(), "committed\n")

    def test_a_row_must_have_a_text_per_language(self):
        for n in (len(texts.LANGUAGES) - 1, len(texts.LANGUAGES) + 1, 0):
            with self.subTest(n=n), self.assertRaises(ValueError):
                texts.entry(STYLE, ["t"] * n)


if __name__ == "__main__":
    unittest.main()
