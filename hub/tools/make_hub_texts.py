#!/usr/bin/env python3
"""Writes assets/hub/texts.json: every language-dependent word of the hub in the twenty languages.

Each row below gives one key's style (see assets/README.md: size, color, weight, width, align, font)
and its texts in the kit's language order. The language buttons' labels (lang_label_<name>) are the
languages' own names and read the same in every language. Usage:
    python3 hub/tools/make_hub_texts.py [--out assets/hub/texts.json]
"""
import argparse
import os
import sys
from collections import OrderedDict

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "tools")))
from mvkit import texts  # noqa: E402

# Each language's own name, in its own script.
OWN_NAMES = ["English", "العربية", "Dansk", "Français", "Deutsch", "Ελληνικά", "Italiano", "日本語", "한국어",
             "Bahasa Melayu", "Polski", "Português", "Русский", "Español", "Svenska", "Türkçe", "Tiếng Việt",
             "简体中文", "繁體中文", "Nederlands"]

LIGHT = "#f7efdc"
DARK = "#3a2a20"
RED_INK = "#8e2a1f"


def st(size, color, width=None, weight="bold", align="center"):
    return texts.style(size, color, weight=weight, align=align, **({"width": width} if width else {}))


# key: (style, [20 texts in the kit's language order], comment)
T = OrderedDict()

T["title_tap"] = (st(22, LIGHT, 320), [
    "Tap to play", "اضغط للعب", "Tryk for at spille", "Touchez pour jouer", "Tippen zum Spielen",
    "Πάτα για να παίξεις", "Tocca per giocare", "タップしてプレイ", "터치하여 시작", "Ketik untuk bermain",
    "Dotknij, aby grać", "Toque para jogar", "Нажмите, чтобы играть", "Toca para jugar", "Tryck för att spela",
    "Oynamak için dokun", "Chạm để chơi", "点击开始", "點擊開始", "Tik om te spelen"],
    "title screen, under Titlecontinue34")

T["continue"] = (st(22, LIGHT, 150), [
    "Continue", "متابعة", "Fortsæt", "Continuer", "Weiter", "Συνέχεια", "Continua", "つづける", "계속",
    "Teruskan", "Dalej", "Continuar", "Далее", "Continuar", "Fortsätt", "Devam", "Tiếp tục", "继续", "繼續",
    "Verder"],
    "label of Titlecontinue (lang) and Titlecontinue5 (gamepage), one frame per language")

T["lang_title"] = (st(18, LIGHT, 270), [
    "Choose your language", "اختر لغتك", "Vælg dit sprog", "Choisissez votre langue", "Sprache wählen",
    "Διάλεξε γλώσσα", "Scegli la lingua", "言語を選んでください", "언어를 선택하세요", "Pilih bahasa anda",
    "Wybierz język", "Escolha o idioma", "Выберите язык", "Elige tu idioma", "Välj ditt språk", "Dilini seç",
    "Chọn ngôn ngữ", "选择语言", "選擇語言", "Kies je taal"],
    "title ribbon of both language panels")

T["lang_current"] = (st(18, LIGHT, 200), OWN_NAMES,
                     "lang_btn: the current language's own name (frame k = language k)")

T["levelselect_title"] = (st(20, LIGHT, 250), [
    "Choose a place", "اختر مكانًا", "Vælg et sted", "Choisissez un lieu", "Ort wählen", "Διάλεξε τόπο",
    "Scegli un luogo", "場所を選ぼう", "장소를 고르세요", "Pilih tempat", "Wybierz miejsce", "Escolha um lugar",
    "Выберите место", "Elige un lugar", "Välj en plats", "Bir yer seç", "Chọn một nơi", "选择地点", "選擇地點",
    "Kies een plek"],
    "title ribbon of levelselect")

SECTION_NAMES = [
    ["The Harbour", "الميناء", "Havnen", "Le port", "Der Hafen", "Το λιμάνι", "Il porto", "港", "항구",
     "Pelabuhan", "Port", "O porto", "Гавань", "El puerto", "Hamnen", "Liman", "Bến cảng", "港口", "港口",
     "De haven"],
    ["The Lighthouse", "المنارة", "Fyrtårnet", "Le phare", "Der Leuchtturm", "Ο φάρος", "Il faro", "灯台", "등대",
     "Rumah api", "Latarnia", "O farol", "Маяк", "El faro", "Fyren", "Deniz feneri", "Ngọn hải đăng", "灯塔",
     "燈塔", "De vuurtoren"],
    ["The Archive", "الأرشيف", "Arkivet", "Les archives", "Das Archiv", "Το αρχείο", "L'archivio", "書庫",
     "기록 보관소", "Arkib", "Archiwum", "O arquivo", "Архив", "El archivo", "Arkivet", "Arşiv", "Kho lưu trữ",
     "档案馆", "檔案館", "Het archief"],
    ["The Vault", "الخزنة", "Boksen", "La chambre forte", "Der Tresor", "Θησαυροφυλάκιο", "Il caveau", "金庫室",
     "금고", "Bilik kebal", "Skarbiec", "O cofre", "Хранилище", "La cámara", "Valvet", "Kasa dairesi", "Hầm két",
     "金库", "金庫", "De kluis"],
]
for k, names in enumerate(SECTION_NAMES, 1):
    T["section_name_%d" % k] = (st(15, LIGHT, 156), names, "name ribbon of section button b%d" % k)
for k, names in enumerate(SECTION_NAMES, 1):
    T["section_%d" % k] = (st(22, LIGHT, 240), names, "caption ribbon of section screen g%d" % k)

T["pause_title"] = (st(20, LIGHT, 208), [
    "Paused", "إيقاف مؤقت", "Pause", "Pause", "Pause", "Παύση", "Pausa", "一時停止", "일시 정지", "Dijeda",
    "Pauza", "Pausa", "Пауза", "Pausa", "Paus", "Duraklatıldı", "Tạm dừng", "已暂停", "已暫停", "Pauze"],
    "popupMc title ribbon")
T["pause_text"] = (st(18, DARK, 290, weight="normal"), [
    "The game is waiting for you.", "اللعبة بانتظارك.", "Spillet venter på dig.", "Le jeu vous attend.",
    "Das Spiel wartet auf dich.", "Το παιχνίδι σε περιμένει.", "Il gioco ti aspetta.", "ゲームはあなたを待っています。",
    "게임이 기다리고 있어요.", "Permainan sedang menunggu anda.", "Gra czeka na ciebie.", "O jogo está à sua espera.",
    "Игра ждёт вас.", "El juego te espera.", "Spelet väntar på dig.", "Oyun seni bekliyor.", "Trò chơi đang chờ bạn.",
    "游戏正在等你。", "遊戲正在等你。", "Het spel wacht op je."],
    "lanMc of popupMc")
T["pause_quit"] = (st(20, LIGHT, 100), [
    "Quit", "خروج", "Afslut", "Quitter", "Beenden", "Έξοδος", "Esci", "終了", "종료", "Keluar", "Wyjdź", "Sair",
    "Выход", "Salir", "Avsluta", "Çık", "Thoát", "退出", "退出", "Stoppen"],
    "label of quit")
T["pause_continue"] = (st(20, LIGHT, 100), [
    "Play", "العب", "Spil", "Jouer", "Spielen", "Παίξε", "Gioca", "再開", "계속", "Main", "Graj", "Jogar",
    "Играть", "Jugar", "Spela", "Oyna", "Chơi", "继续", "繼續", "Spelen"],
    "label of continu")

T["please_wait"] = (st(17, LIGHT, 200), [
    "Please wait…", "يرجى الانتظار…", "Vent venligst…", "Patientez…", "Bitte warten…", "Περίμενε…",
    "Attendere…", "お待ちください…", "잠시만 기다리세요…", "Sila tunggu…", "Proszę czekać…", "Aguarde…",
    "Подождите…", "Espera…", "Vänta…", "Lütfen bekleyin…", "Vui lòng chờ…", "请稍候…", "請稍候…", "Even geduld…"],
    "txt of the spinner LoaderAnim")
T["loading"] = (st(18, DARK, 300), [
    "Loading the room…", "جارٍ تحميل الغرفة…", "Indlæser rummet…", "Chargement de la salle…",
    "Raum wird geladen…", "Φόρτωση δωματίου…", "Caricamento della stanza…", "部屋を読み込み中…", "방을 불러오는 중…",
    "Memuatkan bilik…", "Wczytywanie pokoju…", "A carregar a sala…", "Загрузка комнаты…", "Cargando la sala…",
    "Laddar rummet…", "Oda yükleniyor…", "Đang tải phòng…", "正在加载房间…", "正在載入房間…", "Kamer laden…"],
    "loadTxt on gamepage")
T["load_error"] = (st(15, DARK, 290), [
    "The room could not load. Check the connection.",
    "تعذّر تحميل الغرفة. تحقّق من الاتصال وحاول مجددًا.",
    "Rummet kunne ikke indlæses. Tjek forbindelsen og prøv igen.",
    "Impossible de charger la salle. Vérifiez la connexion et réessayez.",
    "Der Raum konnte nicht geladen werden. Prüfe die Verbindung.",
    "Το δωμάτιο δεν φορτώθηκε. Έλεγξε τη σύνδεση.",
    "Impossibile caricare la stanza. Controlla la connessione.",
    "部屋を読み込めませんでした。接続を確認して再試行してください。",
    "방을 불러오지 못했어요. 연결을 확인하고 다시 시도하세요.",
    "Bilik tidak dapat dimuatkan. Semak sambungan dan cuba lagi.",
    "Nie udało się wczytać pokoju. Sprawdź połączenie.",
    "Não foi possível carregar a sala. Verifique a ligação.",
    "Не удалось загрузить комнату. Проверьте соединение.",
    "No se pudo cargar la sala. Revisa la conexión e inténtalo de nuevo.",
    "Rummet kunde inte laddas. Kontrollera anslutningen.",
    "Oda yüklenemedi. Bağlantını kontrol edip tekrar dene.",
    "Không thể tải phòng. Hãy kiểm tra kết nối và thử lại.",
    "无法加载房间。请检查网络后重试。",
    "無法載入房間。請檢查網路後重試。",
    "De kamer kon niet laden. Controleer de verbinding."],
    "txtInfo1 on gamepage")

# ---- earn-coins panel
T["earn_title"] = (st(20, LIGHT, 228), [
    "Earn coins", "اكسب عملات", "Tjen mønter", "Gagner des pièces", "Münzen verdienen", "Κέρδισε νομίσματα",
    "Guadagna monete", "コインを集めよう", "코인 벌기", "Dapatkan syiling", "Zdobądź monety", "Ganhar moedas",
    "Заработать монеты", "Gana monedas", "Tjäna mynt", "Jeton kazan", "Kiếm xu", "赚取金币", "賺取金幣",
    "Munten verdienen"],
    "dtxt of mcEarnCoins (title ribbon)")
T["coin_tab"] = (st(16, LIGHT, 76), [
    "Coins", "العملات", "Mønter", "Pièces", "Münzen", "Νομίσματα", "Monete", "コイン", "코인", "Syiling",
    "Monety", "Moedas", "Монеты", "Monedas", "Mynt", "Jetonlar", "Xu", "金币", "金幣", "Munten"],
    "coin_btn tab of mcEarnCoins (on tab-coins-green / tab-coins-yellow)")
T["offer_gift"] = (st(15, DARK, 190), [
    "Daily gift", "هدية يومية", "Daglig gave", "Cadeau du jour", "Tagesgeschenk", "Ημερήσιο δώρο",
    "Regalo del giorno", "毎日のギフト", "매일 선물", "Hadiah harian", "Prezent dnia", "Presente diário",
    "Подарок дня", "Regalo diario", "Daglig gåva", "Günlük hediye", "Quà hằng ngày", "每日礼物", "每日禮物",
    "Dagelijks cadeau"],
    "caption under mcGiftBox")
T["offer_share"] = (st(13, LIGHT, 82), [
    "Share", "مشاركة", "Del", "Partager", "Teilen", "Κοινοποίηση", "Condividi", "シェア", "공유", "Kongsi",
    "Udostępnij", "Partilhar", "Поделиться", "Compartir", "Dela", "Paylaş", "Chia sẻ", "分享", "分享", "Delen"],
    "label of btnFBShare, mcTwitterShare, mcGoogleShare (frame 1)")
T["offer_taken"] = (st(13, DARK, 82), [
    "Done", "تم", "Udført", "Fait", "Erledigt", "Έγινε", "Fatto", "済み", "완료", "Selesai", "Gotowe",
    "Feito", "Готово", "Hecho", "Klart", "Tamam", "Xong", "已完成", "已完成", "Klaar"],
    "label of a taken share offer (frame 2)")
T["offer_video"] = (st(13, LIGHT, 82), [
    "Watch video", "شاهد فيديو", "Se video", "Voir la vidéo", "Video ansehen", "Δες βίντεο", "Guarda video",
    "動画を見る", "동영상 보기", "Tonton video", "Obejrzyj film", "Ver vídeo", "Смотреть видео", "Ver vídeo",
    "Se video", "Video izle", "Xem video", "观看视频", "觀看影片", "Video kijken"],
    "label of mcWatchVideo")
T["offer_promo"] = (st(13, LIGHT, 82), [
    "More offers", "عروض أخرى", "Flere tilbud", "Autres offres", "Mehr Angebote", "Περισσότερα",
    "Altre offerte", "その他の特典", "더 많은 혜택", "Tawaran lain", "Więcej ofert", "Mais ofertas",
    "Ещё бонусы", "Más ofertas", "Fler erbjudanden", "Diğer fırsatlar", "Ưu đãi khác", "更多优惠", "更多優惠",
    "Meer aanbod"],
    "label of btnGetPromoCode")
T["offline_title"] = (st(18, RED_INK, 250), [
    "No connection", "لا يوجد اتصال", "Ingen forbindelse", "Pas de connexion", "Keine Verbindung",
    "Χωρίς σύνδεση", "Nessuna connessione", "接続できません", "연결 없음", "Tiada sambungan", "Brak połączenia",
    "Sem ligação", "Нет соединения", "Sin conexión", "Ingen anslutning", "Bağlantı yok", "Không có kết nối",
    "无法连接", "無法連線", "Geen verbinding"],
    "txt of mcSeverNotConnect")
T["offline_text"] = (st(15, DARK, 260, weight="normal"), [
    "The gift clock cannot be reached right now.", "تعذّر الوصول إلى ساعة الهدايا الآن.",
    "Gaveuret kan ikke nås lige nu.", "L'horloge des cadeaux est injoignable.",
    "Die Geschenkuhr ist gerade nicht erreichbar.", "Το ρολόι δώρων δεν είναι διαθέσιμο τώρα.",
    "L'orologio dei regali non è raggiungibile.", "ギフトの時計に接続できません。", "선물 시계에 연결할 수 없어요.",
    "Jam hadiah tidak dapat dicapai sekarang.", "Zegar prezentów jest teraz niedostępny.",
    "O relógio dos presentes não responde.", "Часы подарков сейчас недоступны.",
    "El reloj de regalos no responde ahora.", "Gåvoklockan kan inte nås just nu.",
    "Hediye saatine şu an ulaşılamıyor.", "Hiện không thể kết nối đồng hồ quà.", "暂时无法连接礼物时钟。",
    "暫時無法連線禮物時鐘。", "De cadeauklok is nu niet bereikbaar."],
    "dtxt1 of mcSeverNotConnect")
T["reconnect"] = (st(17, LIGHT, 120), [
    "Try again", "أعد المحاولة", "Prøv igen", "Réessayer", "Nochmal", "Ξανά", "Riprova", "再試行", "다시 시도",
    "Cuba lagi", "Ponów", "Tentar", "Повторить", "Reintentar", "Försök igen", "Tekrar dene", "Thử lại", "重试",
    "重試", "Opnieuw"],
    "reconnectBtn label")
T["gift_not_due"] = (st(16, DARK, 260), [
    "Your next gift is ready tomorrow.", "هديتك القادمة جاهزة غدًا.", "Din næste gave er klar i morgen.",
    "Votre prochain cadeau sera prêt demain.", "Dein nächstes Geschenk gibt es morgen.",
    "Το επόμενο δώρο αύριο.", "Il prossimo regalo sarà pronto domani.", "次のギフトは明日もらえます。",
    "다음 선물은 내일 받을 수 있어요.", "Hadiah seterusnya sedia esok.", "Następny prezent jutro.",
    "O próximo presente fica pronto amanhã.", "Следующий подарок завтра.", "Tu próximo regalo estará mañana.",
    "Nästa gåva är klar i morgon.", "Sonraki hediyen yarın hazır.", "Quà tiếp theo có vào ngày mai.",
    "下一份礼物明天送达。", "下一份禮物明天送達。", "Je volgende cadeau is morgen klaar."],
    "txt of mcGiftNotFound")
T["share_thanks"] = (st(16, DARK, 260), [
    "Thank you for sharing!", "شكرًا على المشاركة!", "Tak fordi du delte!", "Merci du partage !",
    "Danke fürs Teilen!", "Ευχαριστούμε που μοιράστηκες!", "Grazie per la condivisione!", "シェアありがとう！",
    "공유해 주셔서 감사해요!", "Terima kasih kerana berkongsi!", "Dzięki za udostępnienie!", "Obrigado por partilhar!",
    "Спасибо, что поделились!", "¡Gracias por compartir!", "Tack för att du delade!", "Paylaştığın için teşekkürler!",
    "Cảm ơn bạn đã chia sẻ!", "感谢分享！", "感謝分享！", "Bedankt voor het delen!"],
    "txt of the panel's notice twitterMc")

# ---- payment panels
T["hint_title"] = (st(20, LIGHT, 188), [
    "Hint", "تلميح", "Hint", "Indice", "Tipp", "Βοήθεια", "Suggerimento", "ヒント", "힌트", "Petunjuk",
    "Podpowiedź", "Dica", "Подсказка", "Pista", "Ledtråd", "İpucu", "Gợi ý", "提示", "提示", "Hint"],
    "hint panel title")
T["hint_enough"] = (st(17, DARK, 250, weight="normal"), [
    "Open this hint for 5 coins?", "فتح هذا التلميح مقابل 5 عملات؟", "Åbn dette hint for 5 mønter?",
    "Voir cet indice pour 5 pièces ?", "Diesen Tipp für 5 Münzen öffnen?", "Άνοιγμα βοήθειας για 5 νομίσματα;",
    "Aprire il suggerimento per 5 monete?", "5コインでヒントを見ますか？", "코인 5개로 힌트를 볼까요?",
    "Buka petunjuk ini dengan 5 syiling?", "Otworzyć podpowiedź za 5 monet?", "Abrir esta dica por 5 moedas?",
    "Открыть подсказку за 5 монет?", "¿Ver esta pista por 5 monedas?", "Öppna ledtråden för 5 mynt?",
    "Bu ipucu 5 jetona açılsın mı?", "Mở gợi ý này với 5 xu?", "花5个金币查看提示？", "花5個金幣查看提示？",
    "Deze hint openen voor 5 munten?"],
    "hint panel, frame 1 (enough)")
T["hint_short"] = (st(17, DARK, 250, weight="normal"), [
    "A hint costs 5 coins. Earn more coins?", "التلميح بـ5 عملات. هل تريد كسب المزيد؟",
    "Et hint koster 5 mønter. Tjen flere?", "Un indice coûte 5 pièces. En gagner ?",
    "Ein Tipp kostet 5 Münzen. Mehr verdienen?", "Η βοήθεια κοστίζει 5. Κέρδισε κι άλλα;",
    "Un suggerimento costa 5 monete. Guadagnarne?", "ヒントは5コインです。コインを集めますか？",
    "힌트는 코인 5개예요. 코인을 벌까요?", "Petunjuk berharga 5 syiling. Dapatkan lagi?",
    "Podpowiedź kosztuje 5 monet. Zdobyć więcej?", "Uma dica custa 5 moedas. Ganhar mais?",
    "Подсказка стоит 5 монет. Заработать?", "Una pista cuesta 5 monedas. ¿Ganar más?",
    "En ledtråd kostar 5 mynt. Tjäna fler?", "İpucu 5 jeton. Daha fazla kazan?",
    "Gợi ý giá 5 xu. Kiếm thêm xu?", "提示需要5个金币。去赚金币？", "提示需要5個金幣。去賺金幣？",
    "Een hint kost 5 munten. Meer verdienen?"],
    "hint panel, frame 2 (not enough)")
T["skip_title"] = (st(20, LIGHT, 188), [
    "Skip puzzle", "تخطي اللغز", "Spring over", "Passer l'énigme", "Überspringen", "Παράλειψη",
    "Salta enigma", "パズルをスキップ", "퍼즐 건너뛰기", "Langkau teka-teki", "Pomiń zagadkę", "Saltar enigma",
    "Пропустить", "Saltar acertijo", "Hoppa över", "Bulmacayı geç", "Bỏ qua câu đố", "跳过谜题", "跳過謎題",
    "Puzzel overslaan"],
    "skip panel title")
T["skip_enough"] = (st(17, DARK, 250, weight="normal"), [
    "Skip this puzzle for 25 coins?", "تخطي هذا اللغز مقابل 25 عملة؟", "Spring gåden over for 25 mønter?",
    "Passer l'énigme pour 25 pièces ?", "Rätsel für 25 Münzen überspringen?", "Παράλειψη γρίφου για 25 νομίσματα;",
    "Saltare l'enigma per 25 monete?", "25コインでパズルをスキップ？", "코인 25개로 퍼즐을 건너뛸까요?",
    "Langkau teka-teki dengan 25 syiling?", "Pominąć zagadkę za 25 monet?", "Saltar o enigma por 25 moedas?",
    "Пропустить за 25 монет?", "¿Saltar el acertijo por 25 monedas?", "Hoppa över för 25 mynt?",
    "Bulmaca 25 jetona geçilsin mi?", "Bỏ qua câu đố với 25 xu?", "花25个金币跳过谜题？", "花25個金幣跳過謎題？",
    "Puzzel overslaan voor 25 munten?"],
    "skip panel, frame 1 (enough)")
T["skip_short"] = (st(17, DARK, 250, weight="normal"), [
    "Skipping costs 25 coins. Earn more coins?", "التخطي بـ25 عملة. هل تريد كسب المزيد؟",
    "Det koster 25 mønter. Tjen flere?", "Passer coûte 25 pièces. En gagner ?",
    "Das kostet 25 Münzen. Mehr verdienen?", "Κοστίζει 25 νομίσματα. Κέρδισε κι άλλα;",
    "Saltare costa 25 monete. Guadagnarne?", "スキップは25コインです。コインを集めますか？",
    "건너뛰기는 코인 25개예요. 코인을 벌까요?", "Langkau berharga 25 syiling. Dapatkan lagi?",
    "Pominięcie kosztuje 25 monet. Zdobyć więcej?", "Saltar custa 25 moedas. Ganhar mais?",
    "Пропуск стоит 25 монет. Заработать?", "Saltar cuesta 25 monedas. ¿Ganar más?",
    "Det kostar 25 mynt. Tjäna fler?", "Geçmek 25 jeton. Daha fazla kazan?",
    "Bỏ qua giá 25 xu. Kiếm thêm xu?", "跳过需要25个金币。去赚金币？", "跳過需要25個金幣。去賺金幣？",
    "Overslaan kost 25 munten. Meer verdienen?"],
    "skip panel, frame 2 (not enough)")
T["walk_title"] = (st(20, LIGHT, 188), [
    "Walkthrough", "دليل الحل", "Løsning", "Solution", "Lösungsweg", "Λύση", "Soluzione", "攻略", "공략",
    "Panduan", "Solucja", "Solução", "Прохождение", "Guía", "Lösning", "Çözüm", "Hướng dẫn", "攻略", "攻略",
    "Oplossing"],
    "walkthrough panel title")
T["walk_enough"] = (st(17, DARK, 250, weight="normal"), [
    "Unlock this room's walkthrough for 25 coins?", "فتح دليل حل هذه الغرفة مقابل 25 عملة؟",
    "Lås rummets løsning op for 25 mønter?", "Débloquer la solution pour 25 pièces ?",
    "Lösungsweg für 25 Münzen freischalten?", "Ξεκλείδωμα λύσης για 25 νομίσματα;",
    "Sbloccare la soluzione per 25 monete?", "25コインで攻略を解放しますか？", "코인 25개로 공략을 열까요?",
    "Buka panduan bilik ini dengan 25 syiling?", "Odblokować solucję za 25 monet?",
    "Desbloquear a solução por 25 moedas?", "Открыть прохождение за 25 монет?",
    "¿Desbloquear la guía por 25 monedas?", "Lås upp lösningen för 25 mynt?",
    "Çözüm 25 jetona açılsın mı?", "Mở khóa hướng dẫn với 25 xu?", "花25个金币解锁攻略？", "花25個金幣解鎖攻略？",
    "Oplossing ontgrendelen voor 25 munten?"],
    "walkthrough panel, frame 1 (enough)")
T["walk_short"] = (st(17, DARK, 250, weight="normal"), [
    "The walkthrough costs 25 coins. Earn more coins?", "الدليل بـ25 عملة. هل تريد كسب المزيد؟",
    "Løsningen koster 25 mønter. Tjen flere?", "La solution coûte 25 pièces. En gagner ?",
    "Der Lösungsweg kostet 25 Münzen. Mehr verdienen?", "Η λύση κοστίζει 25. Κέρδισε κι άλλα;",
    "La soluzione costa 25 monete. Guadagnarne?", "攻略は25コインです。コインを集めますか？",
    "공략은 코인 25개예요. 코인을 벌까요?", "Panduan berharga 25 syiling. Dapatkan lagi?",
    "Solucja kosztuje 25 monet. Zdobyć więcej?", "A solução custa 25 moedas. Ganhar mais?",
    "Прохождение стоит 25 монет. Заработать?", "La guía cuesta 25 monedas. ¿Ganar más?",
    "Lösningen kostar 25 mynt. Tjäna fler?", "Çözüm 25 jeton. Daha fazla kazan?",
    "Hướng dẫn giá 25 xu. Kiếm thêm xu?", "攻略需要25个金币。去赚金币？", "攻略需要25個金幣。去賺金幣？",
    "De oplossing kost 25 munten. Meer verdienen?"],
    "walkthrough panel, frame 2 (not enough)")
T["dont_ask"] = (st(15, DARK, 200, weight="normal", align="left"), [
    "Don't ask again", "لا تسأل مرة أخرى", "Spørg ikke igen", "Ne plus demander", "Nicht mehr fragen",
    "Να μη ρωτηθώ ξανά", "Non chiedere più", "次回から確認しない", "다시 묻지 않기", "Jangan tanya lagi",
    "Nie pytaj ponownie", "Não perguntar mais", "Больше не спрашивать", "No volver a preguntar", "Fråga inte igen",
    "Bir daha sorma", "Không hỏi lại", "不再询问", "不再詢問", "Niet meer vragen"],
    "beside chk_box of the payment panels")
T["pay_yes"] = (st(20, LIGHT, 110), [
    "Yes", "نعم", "Ja", "Oui", "Ja", "Ναι", "Sì", "はい", "예", "Ya", "Tak", "Sim", "Да", "Sí", "Ja", "Evet",
    "Có", "好的", "好的", "Ja"],
    "btnConfirm on the enough page")
T["pay_earn"] = (st(16, DARK, 110), [
    "Earn coins", "اكسب عملات", "Tjen mønter", "Gagner", "Verdienen", "Κέρδισε", "Guadagna", "集める", "코인 벌기",
    "Dapatkan", "Zdobądź", "Ganhar", "Заработать", "Ganar", "Tjäna", "Kazan", "Kiếm xu", "赚金币", "賺金幣",
    "Verdienen"],
    "btnConfirm on the not-enough page")

# ---- version popup, social popup, more games
T["version_title"] = (st(20, LIGHT, 188), [
    "New version!", "إصدار جديد!", "Ny version!", "Nouvelle version !", "Neue Version!", "Νέα έκδοση!",
    "Nuova versione!", "新しいバージョン！", "새 버전!", "Versi baharu!", "Nowa wersja!", "Nova versão!",
    "Новая версия!", "¡Nueva versión!", "Ny version!", "Yeni sürüm!", "Phiên bản mới!", "新版本！", "新版本！",
    "Nieuwe versie!"],
    "txt1 of the version popup")
T["version_text"] = (st(16, DARK, 270, weight="normal"), [
    "A newer Mirevault is waiting in the store.", "إصدار أحدث من Mirevault بانتظارك في المتجر.",
    "En nyere Mirevault venter i butikken.", "Une version plus récente de Mirevault vous attend.",
    "Im Store wartet ein neueres Mirevault.", "Νεότερο Mirevault σε περιμένει στο κατάστημα.",
    "Un Mirevault più recente ti aspetta nello store.", "ストアに新しいMirevaultがあります。",
    "스토어에 새 Mirevault가 있어요.", "Mirevault terbaru menanti di kedai.", "W sklepie czeka nowszy Mirevault.",
    "Um Mirevault mais recente espera na loja.", "В магазине ждёт новая версия Mirevault.",
    "Un Mirevault más nuevo te espera en la tienda.", "En nyare Mirevault väntar i butiken.",
    "Mağazada daha yeni bir Mirevault var.", "Mirevault mới hơn đang chờ trong cửa hàng.",
    "商店里有更新的 Mirevault。", "商店裡有更新的 Mirevault。", "Een nieuwere Mirevault wacht in de winkel."],
    "txt2 of the version popup")
T["version_update"] = (st(16, LIGHT, 140), [
    "Update", "تحديث", "Opdatér", "Mettre à jour", "Aktualisieren", "Ενημέρωση", "Aggiorna", "更新", "업데이트",
    "Kemas kini", "Aktualizuj", "Atualizar", "Обновить", "Actualizar", "Uppdatera", "Güncelle", "Cập nhật",
    "更新", "更新", "Bijwerken"],
    "goStoreBtn label")
T["social_text"] = (st(17, DARK, 280), [
    "Well done! Follow us for new rooms.", "أحسنت! تابعنا لغرف جديدة.", "Godt klaret! Følg os for nye rum.",
    "Bravo ! Suivez-nous pour de nouvelles salles.", "Gut gemacht! Folge uns für neue Räume.",
    "Μπράβο! Ακολούθησέ μας για νέα δωμάτια.", "Bravo! Seguici per nuove stanze.",
    "お見事！新しい部屋の情報をフォローしてね。", "잘했어요! 새 방 소식을 팔로우하세요.",
    "Syabas! Ikuti kami untuk bilik baharu.", "Brawo! Obserwuj nas, by poznać nowe pokoje.",
    "Muito bem! Siga-nos para novas salas.", "Отлично! Следите за новыми комнатами.",
    "¡Bien hecho! Síguenos para nuevas salas.", "Bra jobbat! Följ oss för nya rum.",
    "Tebrikler! Yeni odalar için bizi takip et.", "Giỏi lắm! Theo dõi chúng tôi để có phòng mới.",
    "干得好！关注我们获取新房间。", "做得好！關注我們獲取新房間。", "Goed gedaan! Volg ons voor nieuwe kamers."],
    "txt of socialPopUps")
T["more_games"] = (st(18, LIGHT, 200), [
    "More games", "ألعاب أخرى", "Flere spil", "Plus de jeux", "Mehr Spiele", "Άλλα παιχνίδια",
    "Altri giochi", "ほかのゲーム", "다른 게임", "Permainan lain", "Więcej gier", "Mais jogos", "Другие игры",
    "Más juegos", "Fler spel", "Diğer oyunlar", "Trò chơi khác", "更多游戏", "更多遊戲", "Meer spellen"],
    "title of the MoreGames panel")
T["how_to_play"] = (st(16, DARK, 300), [
    "Tap to look closer, collect items, use them on the scene.",
    "اضغط لتنظر عن قرب، اجمع الأغراض واستخدمها في المشهد.",
    "Tryk for at se nærmere, saml ting og brug dem i scenen.",
    "Touchez pour regarder, ramassez les objets, utilisez-les.",
    "Tippe zum Ansehen, sammle Dinge und benutze sie.",
    "Πάτα για να δεις, μάζεψε αντικείμενα και χρησιμοποίησέ τα.",
    "Tocca per guardare, raccogli gli oggetti e usali.",
    "タップで調べ、\nアイテムを集めて使おう。",
    "터치해서 살펴보고, 아이템을 모아 사용하세요.",
    "Ketik untuk melihat, kutip barang dan gunakannya.",
    "Dotknij, by się przyjrzeć, zbieraj przedmioty i używaj ich.",
    "Toque para ver de perto, recolha objetos e use-os.",
    "Нажимайте, чтобы осмотреться, собирайте и применяйте предметы.",
    "Toca para mirar, recoge objetos y úsalos en la escena.",
    "Tryck för att titta, samla saker och använd dem.",
    "Bakmak için dokun, eşyaları topla ve kullan.",
    "Chạm để xem kỹ, nhặt đồ vật và sử dụng chúng.",
    "点击查看，收集物品并在场景中使用。",
    "點擊查看，收集物品並在場景中使用。",
    "Tik om te kijken, verzamel voorwerpen en gebruik ze."],
    "caption of the how-to-play animation playpanel")

# ---- service stand-ins (the rating texts are the system's own, in English as they stand)
T["rate_title"] = (st(20, LIGHT, 208), [
    "Rate This App", "قيّم هذا التطبيق", "Bedøm denne app", "Notez cette appli", "Bewerte diese App",
    "Βαθμολόγηση", "Valuta questa app", "このアプリを評価", "이 앱을 평가하세요", "Nilai aplikasi ini",
    "Oceń tę aplikację", "Avalie esta app", "Оцените приложение", "Valora esta app", "Betygsätt appen",
    "Uygulamayı puanla", "Đánh giá ứng dụng", "为此应用评分", "為此應用程式評分", "Beoordeel deze app"],
    "rating dialog title")
T["rate_text_start"] = (st(16, DARK, 300, weight="normal"), [
    "If you like this app, Please rate it 5 stars!", "إذا أعجبك هذا التطبيق، قيّمه بخمس نجوم!",
    "Kan du lide appen, så giv den 5 stjerner!", "Si vous aimez cette appli, donnez-lui 5 étoiles !",
    "Gefällt dir die App, bewerte sie mit 5 Sternen!", "Αν σου αρέσει, βαθμολόγησέ την με 5 αστέρια!",
    "Se l'app ti piace, dalle 5 stelle!", "気に入ったら星5つで評価してください！", "마음에 드시면 별 5개로 평가해 주세요!",
    "Jika anda suka aplikasi ini, beri 5 bintang!", "Jeśli lubisz tę aplikację, daj jej 5 gwiazdek!",
    "Se gosta desta app, dê-lhe 5 estrelas!", "Если вам нравится, поставьте 5 звёзд!",
    "Si te gusta esta app, ¡dale 5 estrellas!", "Gillar du appen, ge den 5 stjärnor!",
    "Beğendiysen 5 yıldız ver!", "Nếu bạn thích, hãy đánh giá 5 sao!", "如果喜欢，请给5星好评！",
    "如果喜歡，請給5星好評！", "Vind je de app leuk? Geef hem 5 sterren!"],
    "rating prompt text as created at start-up")
T["rate_text"] = (st(16, DARK, 300, weight="normal"), [
    "Please rate this if you like it!", "قيّمه من فضلك إذا أعجبك!", "Bedøm den, hvis du kan lide den!",
    "Notez-la si elle vous plaît !", "Bitte bewerte sie, wenn sie dir gefällt!", "Βαθμολόγησέ την αν σου αρέσει!",
    "Valutala se ti piace!", "気に入ったら評価してください！", "마음에 드시면 평가해 주세요!",
    "Sila nilai jika anda suka!", "Oceń, jeśli ci się podoba!", "Avalie se gostar!", "Оцените, если нравится!",
    "¡Valórala si te gusta!", "Betygsätt om du gillar den!", "Beğendiysen değerlendir!",
    "Hãy đánh giá nếu bạn thích!", "喜欢的话请评分！", "喜歡的話請評分！", "Beoordeel hem als je hem leuk vindt!"],
    "rating prompt text as shown after a game")
T["rate_now"] = (st(16, LIGHT, 120), [
    "Rate", "قيّم", "Bedøm", "Noter", "Bewerten", "Αξιολόγηση", "Valuta", "評価する", "평가", "Nilai", "Oceń",
    "Avaliar", "Оценить", "Valorar", "Betygsätt", "Puanla", "Đánh giá", "评分", "評分", "Beoordelen"],
    "rating dialog: rate button")
T["rate_later"] = (st(17, LIGHT, 120), [
    "Later", "لاحقًا", "Senere", "Plus tard", "Später", "Αργότερα", "Più tardi", "あとで", "나중에", "Nanti",
    "Później", "Mais tarde", "Позже", "Más tarde", "Senare", "Sonra", "Để sau", "以后", "以後", "Later"],
    "rating dialog: later button")
T["share_title"] = (st(20, LIGHT, 208), ["Mirevault"] * 20, "share dialog title (the system's own)")
T["share_text"] = (st(17, DARK, 280, weight="normal"), [
    "I Like this Game", "أحب هذه اللعبة", "Jeg kan lide dette spil", "J'aime ce jeu", "Ich mag dieses Spiel",
    "Μου αρέσει αυτό το παιχνίδι", "Mi piace questo gioco", "このゲームが好き", "이 게임이 좋아요", "Saya suka permainan ini",
    "Lubię tę grę", "Gosto deste jogo", "Мне нравится эта игра", "Me gusta este juego", "Jag gillar det här spelet",
    "Bu oyunu seviyorum", "Tôi thích trò chơi này", "我喜欢这个游戏", "我喜歡這個遊戲", "Ik vind dit spel leuk"],
    "share dialog text (the system's own)")
T["share_finish"] = (st(15, LIGHT, 114), [
    "Share", "مشاركة", "Del", "Partager", "Teilen", "Κοινοποίηση", "Condividi", "シェア", "공유", "Kongsi",
    "Udostępnij", "Partilhar", "Поделиться", "Compartir", "Dela", "Paylaş", "Chia sẻ",
    "分享", "分享", "Delen"],
    "share dialog: finish button")
T["share_cancel"] = (st(17, LIGHT, 110), [
    "Cancel", "إلغاء", "Annullér", "Annuler", "Abbrechen", "Άκυρο", "Annulla", "キャンセル", "취소", "Batal",
    "Anuluj", "Cancelar", "Отмена", "Cancelar", "Avbryt", "İptal", "Hủy", "取消", "取消", "Annuleren"],
    "share dialog: cancel button")
T["share_fail"] = (st(17, LIGHT, 110), [
    "Fail", "فشل", "Fejl", "Échec", "Fehler", "Αποτυχία", "Errore", "失敗", "실패", "Gagal", "Błąd", "Falha",
    "Сбой", "Fallo", "Fel", "Hata", "Lỗi", "失败", "失敗", "Mislukt"],
    "share dialog: fail button (stand-in)")
T["ad_label"] = (st(15, LIGHT, 420), [
    "Advertisement", "إعلان", "Reklame", "Publicité", "Werbung", "Διαφήμιση", "Pubblicità", "広告", "광고",
    "Iklan", "Reklama", "Publicidade", "Реклама", "Publicidad", "Annons", "Reklam", "Quảng cáo", "广告", "廣告",
    "Advertentie"],
    "full-screen ad stand-in header")
T["video_label"] = (st(15, LIGHT, 420), [
    "Watch to the end: +10 coins", "شاهد حتى النهاية: +10 عملات", "Se til enden: +10 mønter",
    "Regardez jusqu'au bout : +10 pièces", "Bis zum Ende: +10 Münzen", "Δες ως το τέλος: +10",
    "Guarda fino alla fine: +10 monete", "最後まで見て+10コイン", "끝까지 보면 코인 +10", "Tonton hingga habis: +10 syiling",
    "Obejrzyj do końca: +10 monet", "Veja até ao fim: +10 moedas", "До конца: +10 монет",
    "Mira hasta el final: +10 monedas", "Se till slutet: +10 mynt", "Sonuna kadar izle: +10 jeton",
    "Xem hết: +10 xu", "看完可得10金币", "看完可得10金幣", "Kijk tot het eind: +10 munten"],
    "rewarded video stand-in header")
T["close"] = (st(17, LIGHT, 110), [
    "Close", "إغلاق", "Luk", "Fermer", "Schließen", "Κλείσιμο", "Chiudi", "閉じる", "닫기", "Tutup", "Zamknij",
    "Fechar", "Закрыть", "Cerrar", "Stäng", "Kapat", "Đóng", "关闭", "關閉", "Sluiten"],
    "label of a wide close button (ad stand-ins)")
T["push_text"] = (st(16, LIGHT, 300, weight="normal", align="left"), [
    "News of new rooms will reach you.", "ستصلك أخبار الغرف الجديدة.", "Du får besked om nye rum.",
    "Vous serez averti des nouvelles salles.", "Du erfährst von neuen Räumen.", "Θα μαθαίνεις για νέα δωμάτια.",
    "Riceverai notizie sulle nuove stanze.", "新しい部屋のお知らせが届きます。", "새 방 소식을 알려 드릴게요.",
    "Berita bilik baharu akan sampai kepada anda.", "Powiadomimy cię o nowych pokojach.",
    "Receberá notícias de novas salas.", "Мы сообщим о новых комнатах.", "Te avisaremos de nuevas salas.",
    "Du får nyheter om nya rum.", "Yeni odalardan haberdar olacaksın.", "Bạn sẽ nhận tin về phòng mới.",
    "新房间的消息会通知你。", "新房間的消息會通知你。", "Je hoort het als er nieuwe kamers zijn."],
    "push registration notice")


# The notice saveNotice: the save files cannot be written; the folder follows in a text field.
T["save_failed_title"] = (st(17, RED_INK, 250), [
    "Progress cannot be saved", "لا يمكن حفظ التقدم", "Fremskridt kan ikke gemmes",
    "Impossible d'enregistrer la progression", "Fortschritt kann nicht gespeichert werden",
    "Η πρόοδος δεν αποθηκεύεται", "Impossibile salvare i progressi", "進行状況を保存できません",
    "진행 상황을 저장할 수 없습니다", "Kemajuan tidak dapat disimpan", "Nie można zapisać postępów",
    "Não é possível guardar o progresso", "Не удаётся сохранить прогресс", "No se puede guardar el progreso",
    "Framstegen kan inte sparas", "İlerleme kaydedilemiyor", "Không thể lưu tiến trình", "无法保存进度",
    "無法儲存進度", "Voortgang kan niet worden opgeslagen"],
    "txt of saveNotice")
T["save_failed_text"] = (st(14, DARK, 250, weight="normal"), [
    "Coins and progress will be lost when you quit. This folder cannot be written:",
    "ستضيع العملات والتقدم عند الخروج. لا يمكن الكتابة في هذا المجلد:",
    "Mønter og fremskridt går tabt, når du afslutter. Der kan ikke skrives i denne mappe:",
    "Pièces et progression seront perdues en quittant. Impossible d'écrire dans ce dossier :",
    "Münzen und Fortschritt gehen beim Beenden verloren. Dieser Ordner ist nicht beschreibbar:",
    "Νομίσματα και πρόοδος θα χαθούν στην έξοδο. Δεν γίνεται εγγραφή σε αυτόν τον φάκελο:",
    "Monete e progressi andranno persi all'uscita. Impossibile scrivere in questa cartella:",
    "終了するとコインと進行状況は失われます。このフォルダーに書き込めません：",
    "종료하면 코인과 진행 상황이 사라집니다. 이 폴더에 쓸 수 없습니다:",
    "Syiling dan kemajuan akan hilang apabila anda keluar. Folder ini tidak boleh ditulis:",
    "Monety i postępy przepadną po wyjściu. Nie można zapisywać w tym folderze:",
    "As moedas e o progresso perdem-se ao sair. Não é possível escrever nesta pasta:",
    "Монеты и прогресс пропадут при выходе. В эту папку нельзя записать:",
    "Las monedas y el progreso se perderán al salir. No se puede escribir en esta carpeta:",
    "Mynt och framsteg går förlorade när du avslutar. Det går inte att skriva i den här mappen:",
    "Çıkınca jetonlar ve ilerleme kaybolur. Bu klasöre yazılamıyor:",
    "Xu và tiến trình sẽ mất khi bạn thoát. Không thể ghi vào thư mục này:",
    "退出后金币和进度将会丢失。无法写入此文件夹：",
    "退出後金幣和進度將會遺失。無法寫入此資料夾：",
    "Munten en voortgang gaan verloren als je stopt. In deze map kan niet worden geschreven:"],
    "dtxt of saveNotice, above the folder's text field")

# Labels of buttons, tabs and ribbons: one line in every language, smaller where a language needs
# more room (the baker fits each text to its box).
ONE_LINE = {"title_tap", "continue", "lang_title", "lang_current", "levelselect_title", "pause_title",
            "pause_quit", "pause_continue", "please_wait", "earn_title", "coin_tab", "offer_gift", "offer_share",
            "offer_taken", "offer_video", "offer_promo", "offline_title", "reconnect", "hint_title", "skip_title",
            "walk_title", "pay_yes", "pay_earn", "version_title", "version_update", "more_games", "rate_title",
            "rate_now", "rate_later", "share_title", "share_finish", "share_cancel", "share_fail", "close"}
ONE_LINE |= {"section_name_%d" % k for k in range(1, 5)} | {"section_%d" % k for k in range(1, 5)}


def lang_label_style(name, own):
    s = st(17, DARK, 124)
    if name in ("Chinesesimplified", "Chinesetraditional", "japanese", "korean"):
        s["font"] = {"Chinesesimplified": "Noto Sans CJK SC", "Chinesetraditional": "Noto Sans CJK TC",
                     "japanese": "Noto Sans CJK JP", "korean": "Noto Sans CJK KR"}[name]
    elif name == "arabic":
        s["font"] = "Noto Sans Arabic"
    if len(own) > 11:
        s["size"] = 14
        s["width"] = 128
    return s


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.normpath(os.path.join(HERE, "..", "..", "assets", "hub", "texts.json")))
    a = ap.parse_args()
    entries = {key: texts.entry(dict(style, lines=1) if key in ONE_LINE else style, words, comment)
               for key, (style, words, comment) in T.items()}
    for k, (name, own) in enumerate(zip(texts.LANGUAGES, OWN_NAMES), 1):
        entries["lang_label_" + name] = texts.entry(
            lang_label_style(name, own), [own] * len(texts.LANGUAGES),
            "label of language button l%d (the same in every language)" % k)
    texts.write_texts(a.out, entries, comment="Generated by hub/tools/make_hub_texts.py; edit that file, not this one.",
                      default_style=st(18, DARK))


if __name__ == "__main__":
    main()
