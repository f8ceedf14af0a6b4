#!/usr/bin/env python3
"""Writes game 1's language texts (../assets/texts.json): its title, its instructions and the words of
its fifteen hints, in the twenty languages.

    python3 games/game1/tools/make_texts.py

The framework's words (Play, Continue, Paused, Well done!) are in assets/framework/texts.json.
"""
import os
import sys
from collections import OrderedDict

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit import texts  # noqa: E402

OUT = os.path.join(HERE, "..", "assets", "texts.json")
LIGHT, DARK = "#f7efdc", "#2b1d14"


def style(size, color, width, lines, weight="bold"):
    return texts.style(size, color, weight=weight, width=width, lines=lines, align="center")


# key: (style, twenty texts in the kit's language order, where it shows)
T = OrderedDict()
T["title"] = (style(34, LIGHT, 380, 1), [
    "Castaway Cove", "خليج الغريق", "Skibbrudsbugten", "La crique du naufragé", "Die Bucht der Schiffbrüchigen",
    "Ο όρμος του ναυαγού", "La baia del naufrago", "漂流者の入り江", "표류자의 만", "Teluk Orang Terdampar",
    "Zatoka rozbitka", "A enseada do náufrago", "Бухта потерпевшего", "La cala del náufrago", "Skeppsbrutnas vik",
    "Kazazede Koyu", "Vịnh người đắm tàu", "漂流者海湾", "漂流者海灣", "De baai van de schipbreukeling"],
    "the start screen's title board, and the instructions' ribbon")
T["ribbon_title"] = (style(20, LIGHT, 220, 1), [t for t in T["title"][1]], "the instructions panel's ribbon")
T["instructions"] = (style(20, DARK, 520, 4, weight="normal"), [
    "Search the beach, the sea bed and the grotto.\nTap to look closer; drag items onto the scene.\n"
    "Open the locks and find the key to the door.",
    "ابحث في الشاطئ وقاع البحر والمغارة.\nاضغط لتنظر عن قرب، واسحب الأغراض إلى المشهد.\nافتح الأقفال وجد مفتاح الباب.",
    "Søg på stranden, havbunden og i grotten.\nTryk for at se nærmere; træk ting ind i scenen.\n"
    "Åbn låsene og find nøglen til døren.",
    "Fouillez la plage, le fond marin et la grotte.\nTouchez pour voir de près ; glissez les objets sur la scène.\n"
    "Ouvrez les cadenas et trouvez la clé de la porte.",
    "Durchsuche Strand, Meeresgrund und Grotte.\nTippe, um näher hinzusehen; zieh Dinge in die Szene.\n"
    "Öffne die Schlösser und finde den Türschlüssel.",
    "Ψάξε την παραλία, τον βυθό και τη σπηλιά.\nΠάτα για να δεις από κοντά· σύρε αντικείμενα στη σκηνή.\n"
    "Άνοιξε τις κλειδαριές και βρες το κλειδί της πόρτας.",
    "Esplora la spiaggia, il fondale e la grotta.\nTocca per guardare da vicino; trascina gli oggetti sulla scena.\n"
    "Apri i lucchetti e trova la chiave della porta.",
    "浜辺と海底と洞窟を調べよう。\nタップで近くを見て、アイテムを場面へドラッグ。\n錠を開けて、扉の鍵を見つけよう。",
    "해변과 바다 밑, 동굴을 살펴보세요.\n탭해서 가까이 보고, 아이템을 장면으로 끌어 놓으세요.\n자물쇠를 열고 문 열쇠를 찾으세요.",
    "Geledah pantai, dasar laut dan gua.\nKetik untuk melihat dekat; seret barang ke dalam adegan.\n"
    "Buka semua kunci dan cari kunci pintu.",
    "Przeszukaj plażę, dno morza i grotę.\nDotknij, by przyjrzeć się bliżej; przeciągaj przedmioty na scenę.\n"
    "Otwórz zamki i znajdź klucz do drzwi.",
    "Procure na praia, no fundo do mar e na gruta.\nToque para ver de perto; arraste objetos para a cena.\n"
    "Abra os cadeados e encontre a chave da porta.",
    "Обыщите пляж, морское дно и грот.\nНажмите, чтобы рассмотреть; перетаскивайте предметы в сцену.\n"
    "Откройте замки и найдите ключ от двери.",
    "Busca en la playa, el fondo del mar y la gruta.\nToca para mirar de cerca; arrastra objetos a la escena.\n"
    "Abre los candados y encuentra la llave de la puerta.",
    "Sök på stranden, havsbotten och i grottan.\nTryck för att se närmare; dra saker till scenen.\n"
    "Öppna låsen och hitta nyckeln till dörren.",
    "Kumsalı, deniz dibini ve mağarayı ara.\nYakından bakmak için dokun; eşyaları sahneye sürükle.\n"
    "Kilitleri aç ve kapının anahtarını bul.",
    "Tìm khắp bãi biển, đáy biển và hang động.\nChạm để xem gần; kéo đồ vật vào cảnh.\nMở các ổ khóa và tìm chìa khóa cửa.",
    "搜索海滩、海底和洞穴。\n点击看近处，把物品拖到场景中。\n打开锁，找到门的钥匙。",
    "搜索海灘、海底和洞穴。\n點擊看近處，把物品拖到場景中。\n打開鎖，找到門的鑰匙。",
    "Doorzoek het strand, de zeebodem en de grot.\nTik om beter te kijken; sleep voorwerpen naar de scène.\n"
    "Open de sloten en vind de sleutel van de deur."],
    "the instructions on the paper bed of \"inst\"")

HINTS = OrderedDict()
HINTS[1] = ["Bottle, rocket, matches, then strike", "الزجاجة، الصاروخ، الكبريت ثم أشعل",
            "Flaske, raket, tændstikker, så tænd", "Bouteille, fusée, allumettes, puis frottez",
            "Flasche, Rakete, Streichhölzer, dann zünden", "Μπουκάλι, ρουκέτα, σπίρτα, μετά άναψε",
            "Bottiglia, razzo, fiammiferi, poi accendi", "ビン、ロケット、マッチ、そして点火",
            "병, 로켓, 성냥, 그다음 불붙이기", "Botol, roket, mancis, kemudian nyalakan",
            "Butelka, rakieta, zapałki, potem zapal", "Garrafa, foguete, fósforos, depois acenda",
            "Бутылка, ракета, спички, затем зажгите", "Botella, cohete, cerillas y enciende",
            "Flaska, raket, tändstickor, sedan tänd", "Şişe, roket, kibrit, sonra yak",
            "Chai, tên lửa, diêm, rồi châm lửa", "瓶子、火箭、火柴，然后点火", "瓶子、火箭、火柴，然後點火",
            "Fles, raket, lucifers, dan aansteken"]
HINTS[2] = ["Feed the fish", "أطعم السمكة", "Giv fisken mad", "Nourrissez le poisson", "Füttere den Fisch",
            "Τάισε το ψάρι", "Dai da mangiare al pesce", "魚にえさをあげよう", "물고기에게 먹이 주기", "Beri ikan makan",
            "Nakarm rybę", "Alimente o peixe", "Накормите рыбу", "Alimenta al pez", "Mata fisken", "Balığı besle",
            "Cho cá ăn", "喂鱼", "餵魚", "Voer de vis"]
HINTS[3] = ["The horn for the clam", "البوق للمحارة", "Hornet til muslingen", "La corne pour la palourde",
            "Das Horn für die Muschel", "Η σάλπιγγα για το όστρακο", "Il corno per la vongola", "貝にはホルン",
            "조개에게 뿔나팔", "Tanduk untuk kerang", "Róg dla małża", "A buzina para a amêijoa",
            "Рог для моллюска", "La bocina para la almeja", "Hornet till musslan", "Boru istiridye için",
            "Tù và cho con sò", "号角给蚌", "號角給蚌", "De hoorn voor de schelp"]
HINTS[4] = ["The mirror into the light", "المرآة في الضوء", "Spejlet ind i lyset", "Le miroir dans la lumière",
            "Der Spiegel ins Licht", "Ο καθρέφτης στο φως", "Lo specchio nella luce", "鏡を光の中へ", "거울을 빛 속으로",
            "Cermin ke dalam cahaya", "Lustro w światło", "O espelho na luz", "Зеркало под луч",
            "El espejo hacia la luz", "Spegeln i ljuset", "Ayna ışığa", "Gương đón ánh sáng", "把镜子放进光里",
            "把鏡子放進光裡", "De spiegel in het licht"]
HINTS[5] = ["Brush off the grime", "أزل الأوساخ بالفرشاة", "Børst snavset af", "Brossez la crasse",
            "Bürste den Schmutz ab", "Βούρτσισε τη βρωμιά", "Spazzola via lo sporco", "ブラシで汚れを落とそう",
            "솔로 때를 닦아 내기", "Berus kotoran itu", "Zetrzyj brud szczotką", "Escove a sujidade",
            "Счистите грязь щёткой", "Cepilla la suciedad", "Borsta bort smutsen", "Kiri fırçala",
            "Chải sạch lớp bẩn", "刷掉污垢", "刷掉污垢", "Borstel het vuil weg"]
HINTS[20] = ["The kite shows the code", "الطائرة الورقية تُظهر الرمز", "Dragen viser koden",
             "Le cerf-volant montre le code", "Der Drachen zeigt den Code", "Ο χαρταετός δείχνει τον κωδικό",
             "L'aquilone mostra il codice", "たこが番号を教える", "연에 번호가 있어요", "Layang-layang menunjukkan kod",
             "Latawiec zdradza kod", "A pipa mostra o código", "Код на воздушном змее", "La cometa muestra el código",
             "Draken visar koden", "Uçurtma şifreyi gösterir", "Con diều cho biết mã", "风筝上有密码", "風箏上有密碼",
             "De vlieger toont de code"]
HINTS[21] = ["Under the anchor's grime", "تحت أوساخ المرساة", "Under ankerets snavs", "Sous la crasse de l'ancre",
             "Unter dem Schmutz des Ankers", "Κάτω από τη βρωμιά της άγκυρας", "Sotto lo sporco dell'ancora",
             "いかりの汚れの下", "닻의 때 아래", "Di bawah kotoran sauh", "Pod brudem kotwicy", "Sob a sujidade da âncora",
             "Под грязью на якоре", "Bajo la suciedad del ancla", "Under ankarets smuts", "Çapanın kirinin altında",
             "Dưới lớp bẩn của mỏ neo", "锚上的污垢下面", "錨上的污垢下面", "Onder het vuil van het anker"]
HINTS[22] = ["Read the fish rock", "اقرأ صخرة السمكة", "Læs fiskestenen", "Lisez le rocher du poisson",
             "Lies den Fischfelsen", "Διάβασε τον βράχο με το ψάρι", "Leggi la roccia del pesce", "魚の岩を読もう",
             "물고기 바위를 읽어요", "Baca batu ikan", "Odczytaj rybią skałę", "Leia a rocha do peixe",
             "Прочтите рыбью скалу", "Lee la roca del pez", "Läs fiskstenen", "Balık kayasını oku",
             "Đọc tảng đá hình cá", "看鱼石上的字", "看魚石上的字", "Lees de vissenrots"]
HINTS[23] = ["The mirror's light shows it", "ضوء المرآة يكشفه", "Spejlets lys viser det",
             "La lumière du miroir le montre", "Das Licht des Spiegels zeigt ihn", "Το φως του καθρέφτη τον δείχνει",
             "La luce dello specchio lo mostra", "鏡の光が教える", "거울 빛이 알려 줘요", "Cahaya cermin menunjukkannya",
             "Światło lustra go pokazuje", "A luz do espelho mostra", "Его покажет свет зеркала",
             "La luz del espejo lo muestra", "Spegelns ljus visar den", "Aynanın ışığı gösterir",
             "Ánh sáng gương cho thấy", "镜子的光会显示", "鏡子的光會顯示", "Het licht van de spiegel toont het"]
HINTS[24] = ["Count the marks on the hull", "عُدّ العلامات على الهيكل", "Tæl mærkerne på skroget",
             "Comptez les marques sur la coque", "Zähle die Kerben am Rumpf", "Μέτρα τα σημάδια στο κύτος",
             "Conta i segni sullo scafo", "船体の印を数えよう", "선체의 표시를 세어요", "Kira tanda pada badan kapal",
             "Policz znaki na kadłubie", "Conte as marcas no casco", "Сосчитайте метки на корпусе",
             "Cuenta las marcas del casco", "Räkna märkena på skrovet", "Gövdedeki izleri say",
             "Đếm các vạch trên thân tàu", "数一数船身上的记号", "數一數船身上的記號", "Tel de tekens op de romp"]
HINTS[25] = ["Two shells, two stars", "صدفتان ونجمتان", "To skaller, to stjerner", "Deux coquillages, deux étoiles",
             "Zwei Muscheln, zwei Sterne", "Δύο κοχύλια, δύο αστέρια", "Due conchiglie, due stelle", "貝ふたつ、星ふたつ",
             "조개 둘, 별 둘", "Dua kulit kerang, dua bintang", "Dwie muszle, dwie gwiazdy", "Duas conchas, duas estrelas",
             "Две ракушки, две звезды", "Dos conchas, dos estrellas", "Två snäckor, två stjärnor",
             "İki deniz kabuğu, iki yıldız", "Hai vỏ sò, hai ngôi sao", "两个贝壳，两颗星星", "兩個貝殼，兩顆星星",
             "Twee schelpen, twee sterren"]
HINTS[26] = ["Look into the cup", "انظر داخل الفنجان", "Kig i koppen", "Regardez dans la tasse", "Schau in die Tasse",
             "Κοίτα μέσα στο φλιτζάνι", "Guarda nella tazza", "カップの中を見よう", "컵 안을 보세요", "Lihat ke dalam cawan",
             "Zajrzyj do kubka", "Olhe dentro da chávena", "Загляните в чашку", "Mira dentro de la taza",
             "Titta i koppen", "Fincanın içine bak", "Nhìn vào trong chiếc cốc", "看看杯子里", "看看杯子裡",
             "Kijk in de kop"]
HINTS[27] = ["Read the boat", "اقرأ القارب", "Læs båden", "Lisez la barque", "Lies das Boot", "Διάβασε τη βάρκα",
             "Leggi la barca", "ボートを読もう", "보트를 읽어요", "Baca perahu itu", "Odczytaj łódź", "Leia o barco",
             "Прочтите лодку", "Lee la barca", "Läs båten", "Tekneyi oku", "Đọc chiếc thuyền", "看船上的字",
             "看船上的字", "Lees de boot"]
HINTS[28] = ["The ladder against the wall", "السلّم على الجدار", "Stigen op ad væggen", "L'échelle contre le mur",
             "Die Leiter an die Wand", "Η σκάλα στον τοίχο", "La scala contro il muro", "はしごを壁に",
             "사다리를 벽에", "Tangga pada dinding", "Drabina pod ścianę", "A escada contra a parede",
             "Лестницу к стене", "La escalera contra la pared", "Stegen mot väggen", "Merdiven duvara",
             "Dựng thang vào tường", "把梯子靠在墙上", "把梯子靠在牆上", "De ladder tegen de muur"]
HINTS[29] = ["Oxygen at the ladder's foot", "الأكسجين عند أسفل السلّم", "Ilt ved stigens fod",
             "L'oxygène au pied de l'échelle", "Sauerstoff an den Leiterfuß", "Οξυγόνο στη βάση της σκάλας",
             "Ossigeno ai piedi della scala", "はしごの下に酸素を", "사다리 아래에 산소를", "Oksigen di kaki tangga",
             "Tlen u stóp drabiny", "Oxigénio ao pé da escada", "Кислород к подножию лестницы",
             "Oxígeno al pie de la escalera", "Syrgas vid stegens fot", "Oksijen merdivenin dibine",
             "Bình oxy ở chân thang", "氧气放在梯子脚下", "氧氣放在梯子腳下", "Zuurstof bij de voet van de ladder"]
for n, words in HINTS.items():
    T["hint%d" % n] = (style(15, DARK, 236, 2), words, "the words of hint %d on its open card (HintCard%d)" % (n, n))


def main():
    texts.write_texts(OUT, {key: texts.entry(*row) for key, row in T.items()},
                      comment="Generated by tools/make_texts.py; edit that file, not this one.")


if __name__ == "__main__":
    main()
