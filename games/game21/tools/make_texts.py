#!/usr/bin/env python3
"""Writes game 21's language texts (../assets/texts.json): the title, the instructions and the words of
the sixteen hint cards, in the twenty languages."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.texts import LANGUAGES, by_language, write_texts  # noqa: E402


def row(*texts):
    return by_language(texts)


TITLE = row("The Old House", "البيت القديم", "Det gamle hus", "La vieille maison", "Das alte Haus", "Το παλιό σπίτι",
            "La vecchia casa", "古い家", "오래된 집", "Rumah Lama", "Stary dom", "A casa antiga", "Старый дом", "La casa vieja",
            "Det gamla huset", "Eski Ev", "Ngôi nhà cũ", "老房子", "老房子", "Het oude huis")

INSTRUCTIONS = row(
    "Escape from the old house.\nTap to look closer, drag items to use them.\nTap an item to look at it. Hints are free.",
    "اهرب من البيت القديم.\nانقر لتنظر عن قرب واسحب الأشياء لتستخدمها.\nانقر على شيء لتراه. التلميحات مجانية.",
    "Flygt fra det gamle hus.\nTryk for at se nærmere, træk ting for at bruge dem.\nTryk på en ting for at se den. Hints er gratis.",
    "Échappez-vous de la vieille maison.\nTouchez pour voir de près, glissez les objets pour les utiliser.\nTouchez un objet pour l'examiner. Indices gratuits.",
    "Entkomme aus dem alten Haus.\nTippe, um näher hinzusehen, ziehe Dinge, um sie zu benutzen.\nTippe ein Ding an, um es anzusehen. Tipps sind gratis.",
    "Απόδρασε από το παλιό σπίτι.\nΠάτα για να δεις από κοντά, σύρε αντικείμενα για να τα χρησιμοποιήσεις.\nΠάτα ένα αντικείμενο για να το δεις. Βοήθειες δωρεάν.",
    "Fuggi dalla vecchia casa.\nTocca per guardare da vicino, trascina gli oggetti per usarli.\nTocca un oggetto per esaminarlo. Aiuti gratis.",
    "古い家から脱出しよう。\nタップで近くを見て、アイテムはドラッグで使おう。\nアイテムをタップすると調べられます。ヒントは無料。",
    "오래된 집에서 탈출하세요.\n탭하면 가까이 보고, 아이템은 끌어서 사용합니다.\n아이템을 탭하면 살펴볼 수 있어요. 힌트는 무료.",
    "Larikan diri dari rumah lama.\nKetik untuk melihat dekat, seret barang untuk menggunakannya.\nKetik barang untuk melihatnya. Petunjuk percuma.",
    "Ucieknij ze starego domu.\nDotknij, by przyjrzeć się bliżej, przeciągnij przedmiot, by go użyć.\nDotknij przedmiotu, by go obejrzeć. Podpowiedzi za darmo.",
    "Fuja da casa antiga.\nToque para ver de perto, arraste os itens para usá-los.\nToque num item para examiná-lo. Dicas grátis.",
    "Выберитесь из старого дома.\nНажмите, чтобы рассмотреть, тащите предметы, чтобы применить их.\nНажмите на предмет, чтобы осмотреть. Подсказки бесплатно.",
    "Escapa de la casa vieja.\nToca para mirar de cerca, arrastra objetos para usarlos.\nToca un objeto para verlo. Pistas gratis.",
    "Fly från det gamla huset.\nTryck för att se närmare, dra saker för att använda dem.\nTryck på en sak för att titta på den. Tips är gratis.",
    "Eski evden kaçın.\nYakından bakmak için dokunun, kullanmak için eşyaları sürükleyin.\nİncelemek için bir eşyaya dokunun. İpuçları ücretsiz.",
    "Hãy thoát khỏi ngôi nhà cũ.\nChạm để nhìn gần, kéo đồ vật để dùng.\nChạm vào đồ vật để xem. Gợi ý miễn phí.",
    "逃出这座老房子。\n点击靠近查看，拖动物品来使用。\n点击物品可以查看。提示免费。",
    "逃出這座老房子。\n點擊靠近查看，拖動物品來使用。\n點擊物品可以查看。提示免費。",
    "Ontsnap uit het oude huis.\nTik om beter te kijken, sleep voorwerpen om ze te gebruiken.\nTik op een voorwerp om het te bekijken. Hints zijn gratis.")

# Hints 6 to 14 read "Code: <where it shows>".
CODE = row("Code", "الرمز", "Kode", "Code", "Code", "Κωδικός", "Codice", "暗号", "암호", "Kod", "Kod", "Código", "Код", "Código",
           "Kod", "Şifre", "Mã", "密码", "密碼", "Code")
WHERE = {
    6: row("the lever device", "جهاز الذراع", "håndtagsmaskinen", "la machine à levier", "das Hebelgerät", "η συσκευή με τον μοχλό",
           "il congegno a leva", "レバーの装置", "레버 장치", "alat tuil", "maszyna z dźwignią", "o aparelho da alavanca",
           "прибор с рычагом", "el aparato de palanca", "spakapparaten", "kollu alet", "máy có cần gạt", "拉杆装置", "拉桿裝置",
           "het hendelapparaat"),
    7: row("the note pad", "دفتر الملاحظات", "notesblokken", "le bloc-notes", "der Notizblock", "το σημειωματάριο", "il taccuino",
           "メモ帳", "메모장", "buku nota", "notes", "o bloco de notas", "блокнот", "el bloc de notas", "anteckningsblocket",
           "not defteri", "sổ ghi chép", "记事本", "記事本", "het notitieblok"),
    8: row("the rings", "الحلقات", "ringene", "les anneaux", "die Ringe", "οι δακτύλιοι", "gli anelli", "リング", "고리", "gelang",
           "pierścienie", "os anéis", "кольца", "los anillos", "ringarna", "halkalar", "các vòng", "圆环", "圓環", "de ringen"),
    9: row("the jewel box", "صندوق المجوهرات", "smykkeskrinet", "le coffret à bijoux", "die Schmuckschatulle", "η μπιζουτιέρα",
           "il portagioie", "宝石箱", "보석함", "kotak barang kemas", "szkatułka", "a caixa de joias", "шкатулка", "el joyero",
           "smyckeskrinet", "mücevher kutusu", "hộp trang sức", "首饰盒", "首飾盒", "het juwelenkistje"),
    10: row("the cups", "الأكواب", "kopperne", "les tasses", "die Tassen", "οι κούπες", "le tazze", "カップ", "컵", "cawan",
            "kubki", "as canecas", "чашки", "las tazas", "kopparna", "fincanlar", "các cốc", "杯子", "杯子", "de bekers"),
    11: row("the clue paper", "ورقة الدليل", "ledetrådspapiret", "le papier indice", "der Hinweiszettel", "το χαρτί με τα στοιχεία",
            "il foglio indizio", "手がかりの紙", "단서 종이", "kertas petunjuk", "kartka ze wskazówką", "o papel da pista",
            "листок с подсказкой", "el papel de pista", "ledtrådslappen", "ipucu kâğıdı", "tờ giấy manh mối", "线索纸", "線索紙",
            "het briefje"),
    12: row("the blue puzzle", "القطعة الزرقاء", "det blå puslespil", "le puzzle bleu", "das blaue Puzzle", "το μπλε κομμάτι",
            "il puzzle blu", "青いパズル", "파란 퍼즐", "teka-teki biru", "niebieski puzzel", "o puzzle azul", "синий пазл",
            "el puzle azul", "det blå pusslet", "mavi yapboz", "mảnh ghép xanh", "蓝色拼图", "藍色拼圖", "de blauwe puzzel"),
    13: row("the stove", "الموقد", "komfuret", "la cuisinière", "der Herd", "η κουζίνα", "la stufa", "コンロ", "화덕", "dapur",
            "kuchenka", "o fogão", "плита", "la cocina", "spisen", "ocak", "bếp lò", "炉子", "爐子", "het fornuis"),
    14: row("the clip's note", "ورقة المشبك", "clipsens seddel", "le mot du trombone", "der Zettel der Klammer",
            "το σημείωμα του συνδετήρα", "il biglietto della graffetta", "クリップのメモ", "클립의 쪽지", "nota klip",
            "karteczka ze spinacza", "o bilhete do clipe", "записка со скрепки", "la nota del clip", "gemets lapp",
            "ataşın notu", "mảnh giấy kẹp", "夹子上的字条", "夾子上的字條", "het briefje van de clip"),
}
HINTS = {
    1: row("Pull the lever", "اسحب الذراع", "Træk i håndtaget", "Tirez le levier", "Zieh am Hebel", "Τράβηξε τον μοχλό",
           "Tira la leva", "レバーを引く", "레버를 당기세요", "Tarik tuil", "Pociągnij dźwignię", "Puxe a alavanca",
           "Потяните рычаг", "Tira de la palanca", "Dra i spaken", "Kolu çekin", "Kéo cần gạt", "拉动拉杆", "拉動拉桿",
           "Trek aan de hendel"),
    2: row("Code: the drawers", "الرمز: الأدراج", "Kode: skufferne", "Code : les tiroirs", "Code: die Schubladen",
           "Κωδικός: τα συρτάρια", "Codice: i cassetti", "暗号：引き出し", "암호: 서랍", "Kod: laci", "Kod: szuflady",
           "Código: as gavetas", "Код: ящики", "Código: los cajones", "Kod: lådorna", "Şifre: çekmeceler", "Mã: các ngăn kéo",
           "密码：抽屉", "密碼：抽屜", "Code: de laden"),
    3: row("Code: on the piece", "الرمز: على القطعة", "Kode: på brikken", "Code : sur la pièce", "Code: auf dem Teil",
           "Κωδικός: στο κομμάτι", "Codice: sul pezzo", "暗号：ピースの上", "암호: 조각 위", "Kod: pada kepingan", "Kod: na kawałku",
           "Código: na peça", "Код: на детали", "Código: en la pieza", "Kod: på biten", "Şifre: parçanın üstünde",
           "Mã: trên mảnh ghép", "密码：在拼图上", "密碼：在拼圖上", "Code: op het stuk"),
    4: row("Turn the knob", "أدر المقبض", "Drej knappen", "Tournez le bouton", "Dreh den Knopf", "Γύρισε το κουμπί",
           "Gira la manopola", "つまみを回す", "손잡이를 돌리세요", "Putar tombol", "Przekręć pokrętło", "Gire o botão",
           "Поверните ручку", "Gira el mando", "Vrid på ratten", "Düğmeyi çevirin", "Vặn núm", "转动旋钮", "轉動旋鈕",
           "Draai aan de knop"),
    5: row("Press 1, 2, 3, 4", "اضغط 1، 2، 3، 4", "Tryk 1, 2, 3, 4", "Appuyez 1, 2, 3, 4", "Drück 1, 2, 3, 4", "Πάτα 1, 2, 3, 4",
           "Premi 1, 2, 3, 4", "1、2、3、4 と押す", "1, 2, 3, 4 순서로", "Tekan 1, 2, 3, 4", "Naciśnij 1, 2, 3, 4",
           "Aperte 1, 2, 3, 4", "Нажмите 1, 2, 3, 4", "Pulsa 1, 2, 3, 4", "Tryck 1, 2, 3, 4", "1, 2, 3, 4'e basın",
           "Nhấn 1, 2, 3, 4", "依次按 1、2、3、4", "依次按 1、2、3、4", "Druk 1, 2, 3, 4"),
    15: row("Make a cross", "اصنع صليبًا", "Lav et kors", "Formez une croix", "Bilde ein Kreuz", "Σχημάτισε σταυρό",
            "Forma una croce", "十字を作る", "십자를 만드세요", "Bentuk pangkah", "Ułóż krzyż", "Forme uma cruz",
            "Сложите крест", "Forma una cruz", "Bilda ett kors", "Bir artı yapın", "Xếp thành chữ thập", "摆成十字", "擺成十字",
            "Maak een kruis"),
    16: row("Hook on the chain", "علّق السلسلة", "Sæt kæden på", "Accrochez la chaîne", "Häng die Kette ein",
            "Κρέμασε την αλυσίδα", "Aggancia la catena", "鎖を掛ける", "사슬을 거세요", "Sangkut rantai", "Zaczep łańcuch",
            "Prenda a corrente", "Повесьте цепочку", "Engancha la cadena", "Haka i kedjan", "Zinciri takın", "Móc dây xích vào",
            "挂上链子", "掛上鏈子", "Haak de ketting vast"),
}


def main():
    texts = {"title": dict(TITLE, style={"size": 40, "color": "#f7efdc", "weight": "bold", "width": 600, "align": "center"}),
             "instructions": dict(INSTRUCTIONS, style={"size": 20, "color": "#2b1d14", "width": 520, "align": "center"})}
    for n in range(1, 17):
        words = HINTS.get(n) or {lang: "%s: %s" % (CODE[lang], WHERE[n][lang]) if lang not in ("japanese", "Chinesesimplified", "Chinesetraditional")
                                 else "%s：%s" % (CODE[lang], WHERE[n][lang]) for lang in LANGUAGES}
        texts["hint%d" % n] = dict(words, style={"size": 17, "color": "#2b1d14", "width": 230, "align": "left"})
    write_texts(os.path.join(HERE, "..", "assets", "texts.json"), texts,
                default_style={"size": 16, "color": "#2b1d14", "weight": "bold"})


if __name__ == "__main__":
    main()
