"""The composition notes appended to PICTURES.md: how the pictures make up each screen."""

NOTES = """
## How the screens are composed

Bottom to top; "text.<key>" is the baked language text of `../texts.json` (a symbol with one frame per
language). A text's place is given by its centre: every language's picture of a key has one size (the key's
style width, or the widest text), so centre it once and all twenty languages sit right. Dynamic text fields
(coins, percentages) use the sans face.

### Title (HubRoot frame 1)
1. `title-background` at 0, 0.
2. `title-logo` at 24, 30.
3. `Titlecontinue34`: `button-play` (origin at its centre) at 214, 300; it may pulse (scale 1 -> 1.06 -> 1
   over 30 frames).
4. `text.title_tap` centred at 214, 372 (light; it reads on the dark sea).

### First-run language screen "lang" (frame 2) and the in-game language panel
1. `language-background` at 0, 0 (on "gamepage" the panel lies over the hidden game; put `overlay-dim` under it).
2. `lang_btn`: `language-display` at 270, 12 with `text.lang_current` centred at 410, 33 (frames in index
   order; the in-game panel's `lang_btn` is the same symbol, labelled by language name).
3. The panel: `language-panel` at 30, 66; `text.lang_title` centred at 400, 98.
4. `l1`..`l20`: language button symbol of two frames (frame 1 `language-button`, frame 2
   `language-button-selected`) plus its label `text.lang_label_<name>` centred at 64, 22 of the button; button
   `l(5r+c+1)` at x 46 + 144 c, y 128 + 60 r on the screen (c 0..4, r 0..3; the panel-relative place is
   16 + 144 c, 62 + 60 r).
5. `mcClose`: `button-close` at 764, 72 (origin at its centre).
6. `Titlecontinue` / `Titlecontinue5`: `button-continue` at 290, 408 with `text.continue` centred at 386, 434
   (twenty frames in index order).

### Section choice "levelselect" (frame 4)
1. `levelselect-background` at 0, 0; `text.levelselect_title` centred at 359, 34.
2. `b1`..`b4`: `section-button-1..4` at x 24, 216, 408, 600, y 108; each with `text.section_name_k` centred at
   88, 232 of its button (placed on the button's symbol, mouseEnabled false).
3. The level-screen controls (below) and, if wanted, link button O1 (`button-store-page`, scale 0.6) at 738, 418.

### Level-screen controls (levelselect and g1..g4)
- `coin-counter` at 520, 8 with `coinTxt` (light, 20, centred) over x 564..662, y 18..46.
- `earnbtn`: `button-earn-coins` at 676, 4.
- `btnMute`: frame 1 `button-sound-on`, frame 2 `button-sound-off`, at 738, 4.
- `playbtn1`: `button-how-to-play` at 10, 418.
- `playpanel`: frame 1 empty (resting); from frame 2: `overlay-dim`, `howto-panel` at 200, 90 with
  `text.how_to_play` centred at 400, 338, then the moving pieces (see howto-* rows). `skipbtn`:
  `button-skip` centred at 594, 96.
- `LoaderAnim` (spinner; every screen): `spinner-panel` at 290, 168, `Mc` = `spinner-dots` centred at 400, 216
  (turn it 30 degrees every 2 frames), `txt` = `text.please_wait` centred at 400, 264.
- `popupMc` (pause; every screen): `overlay-dim`, `pause-panel` at 210, 110, `text.pause_title` centred at
  400, 142, `lanMc` = `text.pause_text` centred at 400, 218, `quit` = `button-quit` at 224, 278 with
  `text.pause_quit` centred at 320, 304, `continu` = `button-resume` at 420, 278 with `text.pause_continue`
  centred at 516, 304.

### Section screens "g1".."g4" (frames 5-8)
1. `section-page-background-k` at 0, 0; `text.section_k` centred at 370, 38.
2. Back button at 10, 6: its child `MainMeneumc` = `button-back`.
3. `prevBtn` = `button-prev` at 4, 214; `nextBtn` = `button-next` at 752, 214.
4. `TotalLevel` at 0, 0 with one frame per page; on each page its game buttons at x 67 + 172 c, y 96 + 170 r
   (slot s = 0..7 of the page, c = s % 4, r = s // 4).
5. Game button `L<n>`: a clip of 100 frames, frame n = `game-button-nnn`; `Txt` = a text field (dark
   #3a2a20, 20, bold, centred) over x 47..103, y 118..138 of the button; `Mc` at 104, 2: frame 1 empty,
   frame 2 `completed-mark`.
6. The level-screen controls.

### Game page "gamepage" (frame 10)
1. `gamepage-background` at 0, 0.
2. `loadTxt` = `text.loading` centred at 400, 246.
3. `LoaderBar1`: `loaderbar1-frame` at 240, 262 and `loaderbar1-fill` at 250, 271 with scaleX 0 at frame 2
   tweened to 1 at frame 110 (frames 110-130 full).
4. `LoaderBar` (100 frames): `loaderbar-frame` at 240, 262, `loaderbar-fill` at 249, 270 with scaleX k/100 on
   frame k, and the percentage (dark, 15, centred) at 284, 17 of the bar.
5. `txtInfo1`: `error-panel` at 220, 222 with `text.load_error` centred at 416, 257 (196, 35 of the panel).
6. `refresBtn`: `button-retry` centred at 400, 322.
7. `MC` above these; then the hub's panels above `MC`.
8. `socialPopUps`: `social-panel` at 190, 50, `txt` = `text.social_text` centred at 400, 115, `twitter_btn` /
   `google_btn` / `facebook_btn` = `button-social-bird` / `-gplus` / `-f` centred at 295 / 400 / 505, 210,
   `mcClose` = `button-close` centred at 598, 62.
9. `MoreGames` (into `gameMc` at 45, 320): `more-games-panel`, `text.more_games` centred at 355, 8,
   `app-icon-01..06` (links A1..A6) at 20 + 114 k, 44 (scale 0.9 keeps a margin); the other ten app icons
   serve A7..A16 wherever the hub wants them.

### Earn-coins panel `mcEarnCoins` (at 100, 40; children in panel units)
- `overlay-dim` at -100, -40 behind it; `earn-panel` at 0, 0; `dtxt` = `text.earn_title` centred at 300, 34.
- `coin_btn` at 24, 14: `green` = `tab-coins-green`, `yellow` = `tab-coins-yellow`, caption `text.coin_tab`
  centred at 68, 22.
- `coin-counter` at 426, 52 and `txtCoins` in its well (light, 20).
- `mcGiftBox` (pivot = the box's bottom centre) at 142, 300: frame 1 `gift-box-closed`, frame 2
  `gift-box-waiting`, frame 3 the opening animation (153 frames): `gift-box-base` at 142, 300; `gift-box-lid`
  pivot at 142, 205 (shake frames 1-20, lift to y 130 with rotation 25 and fade by frame 45); `gift-burst` at
  142, 240 (scale 0.2 -> 1, slow turn, from frame 20); `gift-coins` rising 142, 280 -> 142, 190 (frames
  30-70); `coinNo` at 142, 150 with frames 1-7 = `gift-amount-100` ... `gift-amount-150` (pops at frame 72);
  `text.offer_gift` centred at 142, 344.
- Offers (150 x 64 buttons, label centred at 100, 30 of the button): `mcFBShare` at 276, 116 (frame 1
  `offer-share-f` + `text.offer_share`, frame 2 `offer-share-f-taken` + `text.offer_taken`); `mcTwitterShare`
  at 436, 116 (`offer-share-bird`, `-taken`); `mcGoogleShare` at 276, 196 (`offer-share-gplus`, `-taken`);
  `mcWatchVideo` at 436, 196 (`offer-video` + `text.offer_video`); `btnGetPromoCode` at 276, 276
  (`offer-promo` + `text.offer_promo`). If the Twitter and Google entries are left out, move the video and
  promotion buttons up into their places.
- `btnClose`: `button-close` centred at 588, 12.
- `mcSeverNotConnect` at 100, 90: `notice-offline`, `txt` = `text.offline_title` centred at 200, 48, `dtxt1` =
  `text.offline_text` centred at 222, 104, `reconnectBtn` = `button-reconnect` at 126, 150 with
  `text.reconnect` centred at 104, 24 of the button, `btnClose` centred at 394, 8.
- `mcGiftNotFound` at 100, 90: `notice-not-due`, `txt` = `text.gift_not_due` centred at 222, 100, `btnClose`
  centred at 394, 8.
- The panel's notice `twitterMc` (if kept) at 100, 90: `notice-thanks`, `txt` = `text.share_thanks` centred at
  222, 100, `btnClose` centred at 394, 8.

### Payment panels (`CoinPanelMc`: `mcHintPuzzle`, `mcSkipPuzzle`, `mcWalkthrough`, at 180, 95)
- `overlay-dim` behind; `pay-panel` at 0, 0; title `text.hint_title` / `text.skip_title` / `text.walk_title`
  centred at 220, 33.
- `pay-icon-hint` / `-skip` / `-walkthrough` at 38, 86 and the price tag `pay-price-5` (hint) or `pay-price-25`
  at 86, 150.
- Frame 1 (enough): message `text.hint_enough` / `skip_enough` / `walk_enough` centred at 277, 127;
  `btnConfirm` = `button-confirm` at 266, 216 with `text.pay_yes` centred at 365, 240.
- Frame 2 (not enough): message `text.hint_short` / `skip_short` / `walk_short`; `btnConfirm` = `button-earn`
  at 266, 216 with `text.pay_earn` centred at 365, 240.
- `txtCoins` (dark, 20) over x 68..172, y 202..230; `chk_box` at 28, 246: frame 1 `checkbox-box`, frame 2
  `checkbox-box` + `checkbox-tick`; `text.dont_ask` (left-aligned, 200 wide) with its box's left edge at 82,
  centred on y 270; `btnClose` centred at 428, 12.

### Version popup (at 200, 110; on "levelselect")
`version-panel`; `txt1` = `text.version_title` centred at 200, 33; `txt2` = `text.version_text` centred at
249, 118; `goStoreBtn` = `button-store` at 105, 178 with `text.version_update` centred at 114, 24 of it;
`closeBtn` = `button-close` centred at 388, 12.

### Service stand-ins (desktop)
- Full-screen ad: `ad-frame` at 0, 0, `text.ad_label` centred at 400, 62, close `button-close` centred at 684, 60.
- Rewarded video: `video-frame` at 0, 0, `text.video_label` centred at 400, 60, progress `loaderbar-fill` at
  114, 400 with scaleX (580 / 240) x watched share, close `button-close` centred at 704, 56.
- Rating dialog at 190, 105: `rating-dialog`, `text.rate_title` centred at 210, 33, `text.rate_text_start` or
  `text.rate_text` centred at 210, 99, Rate = `button-wide-green` at 50, 206 + `text.rate_now` centred at 120,
  230, Later = `button-wide-blue` at 220, 206 + `text.rate_later` centred at 290, 230.
- Share dialog at 170, 95: `share-dialog`, `text.share_title` centred at 230, 33, `text.share_text` centred at
  298, 132; Share (finish) = `button-wide-green` at 20, 218, Cancel = `button-wide-blue` at 160, 218, Fail =
  `button-wide-red` at 300, 218; labels `text.share_finish` / `share_cancel` / `share_fail` centred at 70, 24
  of each button.
- Push notice: `push-notice` at 210, 8 (slide in from y -64), `text.push_text` left edge at 274, centred on y 38.
"""
