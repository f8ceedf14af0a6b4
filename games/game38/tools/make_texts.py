#!/usr/bin/env python3
"""Writes game 38's language texts (../assets/texts.json): the title, the instructions and the
hints' words, in the twenty languages."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.texts import entry, style, write_texts  # noqa: E402

OUT = os.path.join(HERE, "..", "assets", "texts.json")
DARK = "#2b1d14"

TITLE = ["The River Lodge", "كوخ النهر", "Hytten ved floden", "Le chalet de la rivière", "Die Hütte am Fluss",
         "Η καλύβα του ποταμού", "Il rifugio sul fiume", "川辺の小屋", "강가의 오두막", "Pondok Tepi Sungai",
         "Chata nad rzeką", "A cabana do rio", "Домик у реки", "La cabaña del río", "Stugan vid ån", "Nehir Kulübesi",
         "Căn nhà bên sông", "河边小屋", "河邊小屋", "De hut aan de rivier"]

INSTRUCTIONS = [
    "Look closely and pick things up. Drag items to where they fit; tap a box in your bag to look inside. "
    "Find your way out by boat.",
    "انظر عن قرب والتقط الأشياء. اسحب الأغراض إلى أماكنها، واضغط على صندوق في حقيبتك لترى ما بداخله. اخرج بالقارب.",
    "Se nøje efter og saml ting op. Træk genstande hen, hvor de passer; tryk på en kasse i tasken for at se i den. "
    "Flygt med båden.",
    "Regarde bien et ramasse les objets. Glisse-les là où ils vont ; touche une boîte de ton sac pour l'ouvrir. "
    "Fuis en bateau.",
    "Sieh genau hin und sammle Dinge ein. Zieh sie dorthin, wo sie passen; tippe eine Kiste in der Tasche an, um "
    "hineinzusehen. Entkomme mit dem Boot.",
    "Κοίτα προσεκτικά και μάζεψε αντικείμενα. Σύρε τα εκεί που ταιριάζουν· πάτα ένα κουτί στην τσάντα για να δεις "
    "μέσα. Δραπέτευσε με τη βάρκα.",
    "Guarda bene e raccogli gli oggetti. Trascinali dove servono; tocca una scatola nella borsa per guardarci dentro. "
    "Fuggi in barca.",
    "よく見て物を拾おう。物は合う場所へドラッグ、持ち物の箱はタップで中を見られる。ボートで脱出しよう。",
    "잘 살펴보고 물건을 주우세요. 물건은 맞는 곳으로 끌어다 놓고, 가방 속 상자는 눌러서 안을 보세요. 배를 타고 탈출하세요.",
    "Lihat dengan teliti dan kutip barang. Seret barang ke tempatnya; ketik kotak dalam beg untuk melihat isinya. "
    "Lari dengan bot.",
    "Przyglądaj się i zbieraj przedmioty. Przeciągaj je tam, gdzie pasują; stuknij pudełko w torbie, by zajrzeć "
    "do środka. Uciekaj łodzią.",
    "Observe bem e apanhe os objetos. Arraste-os para onde encaixam; toque numa caixa da bolsa para ver o que tem. "
    "Fuja de barco.",
    "Смотри внимательно и собирай предметы. Перетаскивай их туда, где они нужны; нажми на коробку в сумке, чтобы "
    "заглянуть внутрь. Уплыви на лодке.",
    "Mira bien y recoge objetos. Arrástralos a donde encajen; toca una caja de tu bolsa para ver dentro. "
    "Escapa en barca.",
    "Titta noga och plocka upp saker. Dra dem dit de passar; tryck på en låda i väskan för att titta i den. "
    "Fly med båten.",
    "Dikkatle bak ve eşyaları topla. Onları uydukları yere sürükle; içine bakmak için çantandaki kutuya dokun. "
    "Tekneyle kaç.",
    "Quan sát kỹ và nhặt đồ vật. Kéo đồ vật đến đúng chỗ; chạm vào hộp trong túi để xem bên trong. "
    "Trốn thoát bằng thuyền.",
    "仔细观察，捡起物品。把物品拖到合适的地方；点按包里的盒子可以看里面。乘船逃离。",
    "仔細觀察，撿起物品。把物品拖到合適的地方；點按包裡的盒子可以看裡面。乘船逃離。",
    "Kijk goed en raap dingen op. Sleep voorwerpen naar waar ze passen; tik op een doos in je tas om erin te kijken. "
    "Ontsnap met de boot.",
]

USE = ["Use it here", "استخدمه هنا", "Brug den her", "Utilise-le ici", "Hier benutzen", "Χρησιμοποίησέ το εδώ",
       "Usalo qui", "ここで使う", "여기에 사용하세요", "Gunakan di sini", "Użyj tutaj", "Use aqui", "Используй здесь",
       "Úsalo aquí", "Använd den här", "Burada kullan", "Dùng ở đây", "在这里使用", "在這裡使用", "Gebruik het hier"]
CODE = ["The code", "الرمز", "Koden", "Le code", "Der Code", "Ο κωδικός", "Il codice", "暗号", "비밀번호", "Kodnya",
        "Kod", "O código", "Код", "El código", "Koden", "Şifre", "Mã số", "密码", "密碼", "De code"]
TURN = ["Turn it four times", "أدره أربع مرات", "Drej den fire gange", "Tourne-le quatre fois", "Viermal drehen",
        "Γύρισέ το τέσσερις φορές", "Giralo quattro volte", "4回まわす", "네 번 돌리세요", "Putar empat kali",
        "Obróć cztery razy", "Gire quatro vezes", "Поверни четыре раза", "Gíralo cuatro veces", "Vrid den fyra gånger",
        "Dört kez çevir", "Xoay bốn lần", "转四次", "轉四次", "Draai het vier keer"]


if __name__ == "__main__":
    words = style(20, DARK, weight="bold", width=140, align="center")
    data = {
        "title38": entry(style(40, "#f7efdc", weight="bold", width=420, align="center"), TITLE),
        "instructions38": entry(style(24, DARK, weight="bold", width=540, align="center"), INSTRUCTIONS),
        "hint38_use": entry(words, USE),
        "hint38_code": entry(words, CODE),
        "hint38_turn": entry(words, TURN),
    }
    write_texts(OUT, data, default_style=style(20, DARK, weight="bold", width=0, align="center"))
