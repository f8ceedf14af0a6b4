#!/usr/bin/env python3
"""Writes assets/hub/clips/*.json: the hub's symbols composed from assets/hub/art and texts.json.

Usage: make_hub_clips.py HUB_PACK [OUT_DIR]
HUB_PACK is a baked hub.pack; its manifest gives the size of every baked text picture, so texts
can be centred on the places assets/hub/art/PICTURES.md gives. Run it again after the art or the
texts change, then rebuild.
"""
import json
import os
import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")))
from mvkit.pack import read_manifest  # noqa: E402
from mvkit.texts import LANGUAGES as LANGS  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hub_placements import MANIFEST, pic, r, sym, text_at, text_size  # noqa: E402,F401

# Sections: first game, last game, extra buttons in the page clip.
SECTIONS = [(1, 20, [101, 102, 103, 104]), (21, 37, [111, 112, 113, 114]),
            (38, 70, [106, 107, 108, 109]), (71, 100, [109, 110])]


def text_pic_at(key, lang, cx, cy, **kw):
    """One language's picture of a text, centred on cx, cy."""
    w, h = text_size(key)
    return pic("text.%s.%s" % (key, lang), cx - w / 2, cy - h / 2, **kw)


def symbol(name, placements=None, layers=None, **kw):
    d = {"name": name}
    d.update(kw)
    if layers is not None:
        d["layers"] = layers
    else:
        d["placements"] = placements or []
    return d


def per_language(name, base, key, cx, cy, comment):
    """20 frames, frame k (labelled with language k) shows `base` and language k's text."""
    return symbol(name, comment=comment, frames=20,
                  labels={str(i + 1): l for i, l in enumerate(LANGS)},
                  stops=list(range(1, 21)),
                  layers=[{"name": "art", "placements": [pic(base, frames=[1, 20])]},
                          {"name": "text", "placements": [
                              text_pic_at(key, l, cx, cy, frames=i + 1, mouseEnabled=False)
                              for i, l in enumerate(LANGS)]}])


def widgets():
    out = []
    out.append(symbol("TitleGlow", comment="decoration: a glow breathing around the play button; takes no taps",
                      **{"class": "PassThroughPlaying"}, frames=40,
                      placements=[pic("title-glow", alpha=0.4, keys=[{"frame": 20, "alpha": 1, "scale": 1.08},
                                                                      {"frame": 40, "alpha": 0.4, "scale": 1}])]))
    out.append(symbol("TitleLogo", comment="decoration: the logo; takes no taps", **{"class": "PassThroughStill"},
                      placements=[pic("title-logo")]))
    out.append(symbol("PlayButton", comment="Titlecontinue34: pulses gently", frames=30,
                      placements=[pic("button-play", keys=[{"frame": 15, "scale": 1.06}, {"frame": 30, "scale": 1}])]))
    out.append(per_language("LangDisplay", "language-display", "lang_current", 140, 21,
                            "lang_btn: frame k (labelled) shows language k's own name"))
    out.append(per_language("ContinueButton", "button-continue", "continue", 96, 26,
                            "Titlecontinue and Titlecontinue5: frame k in language k"))
    for i, l in enumerate(LANGS):
        out.append(symbol("LangButton%d" % (i + 1), comment="l%d: frame 1 normal, frame 2 selected" % (i + 1),
                          frames=2, stops=[1, 2], layers=[
                              {"name": "face", "placements": [pic("language-button", frames=1),
                                                              pic("language-button-selected", frames=2)]},
                              {"name": "label", "placements": [
                                  text_pic_at("lang_label_" + l, "english", 64, 22, frames=[1, 2], mouseEnabled=False)]}]))
    out.append(symbol("CloseButton", placements=[pic("button-close")]))
    out.append(symbol("MuteButton", comment="btnMute: 1 effects on, 2 effects off", frames=2, stops=[1, 2],
                      layers=[{"name": "face", "placements": [pic("button-sound-on", frames=1),
                                                              pic("button-sound-off", frames=2)]}]))
    for k in range(1, 5):
        out.append(symbol("SectionButton%d" % k, placements=[
            pic("section-button-%d" % k), text_at("section_name_%d" % k, 88, 232)]))
    out.append(symbol("BackTap", placements=[pic("button-back")]))
    out.append(symbol("BackButton", comment="the section screens' back button; its child takes the tap",
                      placements=[sym("BackTap", "MainMeneumc", buttonMode=True)]))
    out.append(symbol("PrevButton", placements=[pic("button-prev")]))
    out.append(symbol("NextButton", placements=[pic("button-next")]))
    out.append(symbol("CompletedMark", comment="Mc of a game button: 2 = finished", frames=2, stops=[1, 2],
                      placements=[pic("completed-mark", frames=2)]))
    out.append(symbol("GameButton", comment="L<n>: frame n shows game n; Txt the caption, Mc the mark",
                      frames=100, stops=list(range(1, 101)), layers=[
                          {"name": "art", "placements": [pic("game-button-%03d" % n, frames=n) for n in range(1, 101)]},
                          {"name": "caption", "placements": [
                              {"name": "Txt", "text": {"text": "", "font": "sans", "size": 20, "bold": True,
                                                       "color": "#3a2a20", "align": "center",
                                                       "width": 56, "height": 24},
                               "x": 47, "y": 116, "frames": [1, 100]}]},
                          {"name": "mark", "placements": [sym("CompletedMark", "Mc", 104, 2, frames=[1, 100])]}]))
    out.append(symbol("BoardRivet", comment="an extra button of a page clip: a brass rivet on the board",
                      placements=[pic("board-rivet")]))
    for k, (first, last, extras) in enumerate(SECTIONS, start=1):
        games = list(range(first, last + 1))
        pages = [games[i:i + 8] for i in range(0, len(games), 8)]
        layers = []
        for s in range(8):
            placements = []
            for p, page in enumerate(pages, start=1):
                if s < len(page):
                    c, row = s % 4, s // 4
                    placements.append(sym("GameButton", "L%d" % page[s], 67 + 172 * c, 96 + 170 * row,
                                          frames=p, buttonMode=True))
            layers.append({"name": "slot%d" % s, "placements": placements})
        # Rivets on the board's rim, in the gaps between the button columns.
        spots = [(228, 86), (572, 86), (228, 430), (572, 430)]
        for e, n in enumerate(extras):
            cx, cy = spots[e]
            layers.append({"name": "extra%d" % e, "placements": [
                sym("BoardRivet", "L%d" % n, cx - 13.5, cy - 13.5, scale=0.75, frames=[1, len(pages)])]})
        out.append(symbol("TotalLevel%d" % k, comment="section g%d: one frame per page" % k,
                          frames=len(pages), stops=list(range(1, len(pages) + 1)), layers=layers))
    out.append(symbol("EarnButton", placements=[pic("button-earn-coins")]))
    out.append(symbol("HowToButton", placements=[pic("button-how-to-play")]))
    out.append(symbol("SkipButton", placements=[pic("button-skip")]))
    px, py = 200, 90
    out.append(symbol("HowToPlay", comment="playpanel: 1 resting (empty), 2..90 the animation", frames=90,
                      stops=[1], placements=[
                          pic("overlay-dim", frames=[2, 90]),
                          pic("howto-panel", px, py, frames=[2, 90], name="panel"),
                          text_at("how_to_play", 400, 338, "caption", frames=[2, 90]),
                          pic("howto-key", px + 238, py + 100, frames=[2, 90], mouseEnabled=False,
                              keys=[{"frame": 38}, {"frame": 54, "x": px + 356, "y": py + 49, "scale": 0.8},
                                    {"frame": 90}]),
                          pic("howto-tap-ring", px + 238, py + 106, frames=[26, 38], scale=0.3, mouseEnabled=False,
                              keys=[{"frame": 38, "scale": 1.4, "alpha": 0}]),
                          pic("howto-slot-glow", px + 356, py + 49, frames=[54, 66], alpha=0, mouseEnabled=False,
                              keys=[{"frame": 58, "alpha": 1}, {"frame": 66, "alpha": 0}]),
                          # the hand rests on the scene, right of the key, and never reaches the caption
                          pic("howto-hand", px + 300, py + 104, frames=[2, 90], mouseEnabled=False, name="hand",
                              scale=0.75,
                              keys=[{"frame": 22, "x": px + 238, "y": py + 106}, {"frame": 26, "scale": 0.68},
                                    {"frame": 30, "scale": 0.75}, {"frame": 40},
                                    {"frame": 60, "x": px + 300, "y": py + 104}]),
                      ]))
    out.append(symbol("SpinnerDots", frames=24, placements=[
        pic("spinner-dots", tween=False, keys=[{"frame": f, "rotation": 15 * (f - 1), "tween": False}
                                                for f in range(3, 25, 2)])]))
    out.append(symbol("Spinner", comment="LoaderAnim", placements=[
        pic("spinner-panel", 290, 168), sym("SpinnerDots", "Mc", 400, 216, mouseEnabled=False),
        text_at("please_wait", 400, 264, "txt")]))
    out.append(symbol("SaveNotice", comment="saveNotice: the save files cannot be written", placements=[
        pic("notice-save-failed"), text_at("save_failed_title", 232, 44, "txt"),
        text_at("save_failed_text", 232, 120, "dtxt"),
        {"name": "folderTxt", "text": {"text": "", "font": "mono", "size": 12, "color": "#3a2a20",
                                       "align": "center", "multiline": True, "width": 336, "height": 32},
         "x": 32, "y": 185, "mouseEnabled": False},
        sym("CloseButton", "btnClose", 394, 8, buttonMode=True)]))
    out.append(symbol("QuitButton", placements=[pic("button-quit"), text_at("pause_quit", 96, 26)]))
    out.append(symbol("ResumeButton", placements=[pic("button-resume"), text_at("pause_continue", 96, 26)]))
    out.append(symbol("PausePopup", comment="popupMc", placements=[
        pic("overlay-dim"), pic("pause-panel", 210, 110), text_at("pause_title", 400, 142),
        text_at("pause_text", 400, 218, "lanMc"),
        sym("QuitButton", "quit", 224, 278, buttonMode=True),
        sym("ResumeButton", "continu", 420, 278, buttonMode=True)]))

    def panel(name, in_game):
        placements = []
        if in_game:
            placements.append(pic("overlay-dim", -30, -66))
        placements.append(pic("language-panel"))
        placements.append(text_at("lang_title", 370, 32))
        for i in range(20):
            c, row = i % 5, i // 5
            placements.append(sym("LangButton%d" % (i + 1), "l%d" % (i + 1), 16 + 144 * c, 62 + 60 * row,
                                  buttonMode=True))
        placements.append(sym("CloseButton", "mcClose", 734, 6, buttonMode=True))
        if in_game:
            placements.append(sym("LangDisplay", "lang_btn", 240, -54))
        return symbol(name, placements=placements)

    out.append(panel("LanguagePanel", False))
    out.append(panel("GameLanguagePanel", True))

    out.append(symbol("LoaderBar1", comment="animated bar: the load starts at 110, the bar hides at 130",
                      frames=130, stops=[1, 130], placements=[
                          pic("loaderbar1-frame"),
                          pic("loaderbar1-fill", 10, 9, scaleX=0, frames=[1, 130],
                              keys=[{"frame": 2, "scaleX": 0}, {"frame": 110, "scaleX": 1}])]))
    out.append(symbol("LoaderBar", comment="progress bar: frame k stands for k per cent", frames=100,
                      stops=list(range(1, 101)), placements=[
                          pic("loaderbar-frame"),
                          pic("loaderbar-fill", 9, 8, scaleX=0.01, keys=[{"frame": 100, "scaleX": 1}]),
                          {"name": "pctTxt", "text": {"text": "", "font": "sans", "size": 15, "bold": True,
                                                      "color": "#3a2a20", "align": "center",
                                                      "width": 50, "height": 20}, "x": 259, "y": 7}]))
    out.append(symbol("LoadError", placements=[pic("error-panel"), text_at("load_error", 196, 35)]))
    out.append(symbol("RetryButton", placements=[pic("button-retry")]))
    out.append(symbol("ModuleContainer", comment="MC: holds the loaded module's root", placements=[]))

    def link(row, picture, scale=1.0, **kw):
        return symbol("Link" + row, comment="link button " + row, **{"class": "LinkButton"},
                      placements=[pic(picture, scale=scale, **kw)])

    out.append(link("O1", "button-store-page"))
    out.append(link("O2", "button-store-page"))
    for a in range(1, 17):
        out.append(link("A%d" % a, "app-icon-%02d" % a))
    out.append(link("S1", "button-social-bird"))
    out.append(link("S2", "button-social-gplus"))
    out.append(link("S3", "button-social-f"))
    out.append(symbol("SocialPopup", comment="socialPopUps: frame 1 hides it, frame 2 returns to 1",
                      **{"class": "SocialPopUpMc"}, frames=2, stops=[1], placements=[
                          pic("overlay-dim", frames=[1, 2]),
                          pic("social-panel", 190, 50, frames=[1, 2]),
                          text_at("social_text", 400, 115, "txt", frames=[1, 2]),
                          sym("LinkS1", "twitter_btn", 295, 210, frames=[1, 2]),
                          sym("LinkS2", "google_btn", 400, 210, frames=[1, 2]),
                          sym("LinkS3", "facebook_btn", 505, 210, frames=[1, 2]),
                          sym("CloseButton", "mcClose", 598, 62, frames=[1, 2], buttonMode=True)]))
    more = [pic("more-games-panel"), text_at("more_games", 355, 30)]
    for a in range(6):
        more.append(sym("LinkA%d" % (a + 1), "A%d" % (a + 1), 25 + 98 * a, 58, scale=0.8))
    more.append(sym("LinkO2", "O2", 25 + 98 * 6, 58, scale=0.8))
    out.append(symbol("MoreGames", comment="more-games panel, placed into a finished game", placements=more))
    return out


def social_offset_check():
    w = MANIFEST["pictures"]["button-social-bird"]
    return w["x"], w["y"]


def hub_root():
    p = []
    section_frames = [5, 6, 7, 8]
    p.append(pic("title-background", frames=1))
    p.append(pic("language-background", frames=2))
    p.append(pic("levelselect-background", frames=4))
    for k, f in enumerate(section_frames, start=1):
        p.append(pic("section-page-background-%d" % k, frames=f))
    p.append(pic("gamepage-background", frames=10))
    # title
    p.append(sym("TitleLogo", "titleLogo", 24, 30, frames=1))
    p.append(sym("PlayButton", "Titlecontinue34", 214, 300, frames=1, buttonMode=True))
    p.append(sym("TitleGlow", "titleGlow", 214, 300, frames=1))
    p.append(text_at("title_tap", 214, 372, frames=1))
    # lang
    p.append(sym("LangDisplay", "lang_btn", 270, 12, frames=2))
    p.append(sym("LanguagePanel", "langPanel", 30, 66, frames=2))
    p.append(sym("ContinueButton", "Titlecontinue", 290, 408, frames=2))
    # levelselect
    p.append(text_at("levelselect_title", 359, 34, frames=4))
    for k, x in enumerate([24, 216, 408, 600], start=1):
        p.append(sym("SectionButton%d" % k, "b%d" % k, x, 108, frames=4, buttonMode=True))
    for a in range(7, 17):
        p.append(sym("LinkA%d" % a, "A%d" % a, 96 + 58 * (a - 7), 424, scale=0.5, frames=4))
    p.append(sym("LinkO1", "O1", 738, 418, scale=0.6, frames=4))
    # section pages
    for k, f in enumerate(section_frames, start=1):
        p.append(text_at("section_%d" % k, 370, 38, frames=f))
        p.append(sym("TotalLevel%d" % k, "TotalLevel", 0, 0, frames=f))
        p.append(sym("BackButton", "backBtn", 10, 6, frames=f))
        p.append(sym("PrevButton", "prevBtn", 4, 214, frames=f, buttonMode=True))
        p.append(sym("NextButton", "nextBtn", 752, 214, frames=f, buttonMode=True))
    # level-screen controls
    lv = [4, 8]
    p.append(pic("coin-counter", 520, 8, frames=lv))
    p.append({"name": "coinTxt", "text": {"text": "0", "font": "sans", "size": 20, "bold": True,
                                          "color": "#f7efdc", "align": "center", "width": 98, "height": 28},
              "x": 564, "y": 18, "frames": lv})
    p.append(sym("EarnButton", "earnbtn", 676, 4, frames=lv, buttonMode=True))
    p.append(sym("MuteButton", "btnMute", 738, 4, frames=lv))
    p.append(sym("HowToButton", "playbtn1", 10, 418, frames=lv))
    p.append(sym("HowToPlay", "playpanel", 0, 0, frames=lv))
    p.append(sym("SkipButton", "skipbtn", 594, 96, frames=lv))
    # game page
    p.append(text_at("loading", 400, 246, "loadTxt", frames=10))
    p.append(sym("LoaderBar1", "LoaderBar1", 240, 262, frames=10))
    p.append(sym("LoaderBar", "LoaderBar", 240, 262, frames=10))
    p.append(sym("LoadError", "txtInfo1", 220, 222, frames=10))
    p.append(sym("RetryButton", "refresBtn", 400, 322, frames=10))
    # the way back from a failed load, shown with the error
    p.append(sym("BackButton", "backBtn", 10, 6, frames=10))
    p.append(sym("ModuleContainer", "MC", 0, 0, frames=10))
    p.append(sym("SocialPopup", "socialPopUps", 0, 0, frames=10))
    p.append(sym("GameLanguagePanel", "languagePanel", 30, 66, frames=10))
    p.append(sym("ContinueButton", "Titlecontinue5", 290, 408, frames=10))
    # every screen
    p.append(sym("Spinner", "LoaderAnim", 0, 0, frames=[1, 10]))
    p.append(sym("PausePopup", "popupMc", 0, 0, frames=[1, 10]))
    p.append(sym("SaveNotice", "saveNotice", 200, 115, frames=[1, 10], visible=False))
    return symbol("HubRoot", comment="the hub: one frame per screen", **{"class": "HubRoot"}, frames=10,
                  labels={"1": "title", "2": "lang", "4": "levelselect", "5": "g1", "6": "g2", "7": "g3",
                          "8": "g4", "10": "gamepage"},
                  stops=list(range(1, 11)), placements=p)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    MANIFEST.update(read_manifest(sys.argv[1]))
    out_dir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "hub", "clips")
    os.makedirs(out_dir, exist_ok=True)
    files = {"hub_root.json": [hub_root()], "hub_widgets.json": widgets()}
    for name, symbols in files.items():
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as fh:
            json.dump({"symbols": symbols}, fh, ensure_ascii=False, indent=1)
            fh.write("\n")


if __name__ == "__main__":
    main()
