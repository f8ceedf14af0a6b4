#!/usr/bin/env python3
"""Writes the demo library's language texts (assets/demo/texts.json): the title on the top strip
and the prompt on the note close-up, in the twenty languages.

Deterministic. Usage:
    python3 assets/demo/tools/make_texts.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.clips import LANGUAGES  # noqa: E402
from mvkit.palette import PAPER, SEA_D  # noqa: E402

OUT = os.path.join(HERE, "..", "texts.json")

# key: (style, [a text per language, in the order of LANGUAGES])
TEXTS = {
    "title": ({"size": 22, "color": PAPER, "weight": "bold", "width": 240}, [
        "The Cabin", "الكوخ", "Hytten", "La cabane", "Die Hütte", "Η καλύβα", "La capanna", "小屋", "오두막", "Pondok",
        "Chata", "A cabana", "Хижина", "La cabaña", "Stugan", "Kulübe", "Túp lều", "小屋", "小屋", "De hut"]),
    "enterCode": ({"size": 20, "color": SEA_D, "weight": "bold", "width": 320, "align": "center"}, [
        "Enter the code", "أدخل الرمز", "Indtast koden", "Entrez le code", "Code eingeben", "Εισάγετε τον κωδικό",
        "Inserisci il codice", "コードを入力", "코드를 입력하세요", "Masukkan kod", "Wpisz kod", "Digite o código",
        "Введите код", "Introduce el código", "Ange koden", "Kodu girin", "Nhập mã", "输入密码", "輸入密碼",
        "Voer de code in"]),
}


def main():
    doc = {"comment": "Written by assets/demo/tools/make_texts.py; change the script and run it again.",
           "style": {"size": 20, "color": "#2b1d14", "weight": "normal", "align": "left"}}
    for key, (style, texts) in TEXTS.items():
        if len(texts) != len(LANGUAGES):
            sys.exit("%s: %d texts for %d languages" % (key, len(texts), len(LANGUAGES)))
        doc[key] = dict({"style": style}, **dict(zip(LANGUAGES, texts)))
    with open(OUT, "w", encoding="utf-8") as fh:
        json.dump(doc, fh, ensure_ascii=False, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()
