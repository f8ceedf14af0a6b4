#!/usr/bin/env python3
"""Writes assets/hub/clips/economy.json and services.json: the earn-coins panel, the gift box, the
payment panels, the version popup and the desktop stand-ins of the outside services.

Usage: make_economy_clips.py HUB_PACK [OUT_DIR]
HUB_PACK is a baked hub.pack; its manifest gives the size of every text picture, so texts can be
centred on the places assets/hub/art/PICTURES.md gives.
"""
import json
import os
import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")))
from mvkit.pack import read_manifest  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hub_placements import MANIFEST, pic, r, sym, text_at  # noqa: E402


def field(name, x, y, w, h, size=20, color="#f7efdc", align="center"):
    return {"name": name, "text": {"text": "0", "font": "sans", "size": size, "color": color,
                                   "align": align, "width": w, "height": h},
            "x": x, "y": y, "mouseEnabled": False}


def dim(x, y, **kw):
    return pic("overlay-dim", x, y, **kw)


def button(name, picture, label, lx, ly):
    return {"name": name, "placements": [pic(picture), text_at(label, lx, ly)]}


def economy():
    s = []
    # Earn-coins panel and its parts (panel units; the panel sits at 100, 40).
    s.append({"name": "CoinTab", "placements": [
        {"name": "green", "picture": "tab-coins-green"},
        {"name": "yellow", "picture": "tab-coins-yellow", "visible": False},
        text_at("coin_tab", 79, 22)]})
    s.append({"name": "GiftAmount", "frames": 7, "stops": list(range(1, 8)), "layers": [
        {"name": "amount", "placements": [
            pic("gift-amount-%d" % v, frames=k + 1)
            for k, v in enumerate([100, 110, 120, 130, 140, 145, 150])]}]})
    # The opening: 153 frames; the amount shows from frame 72, the script of frame 153 stops it.
    s.append({"name": "GiftOpening", "frames": 153, "stops": [153], "layers": [
        {"name": "burst", "placements": [pic("gift-burst", 0, -60, frames=[20, 153], scale=0.2,
                                             keys=[{"frame": 60, "scale": 1, "rotation": 40},
                                                   {"frame": 153, "rotation": 90}])]},
        {"name": "base", "placements": [pic("gift-box-base", 0, 0)]},
        {"name": "coins", "placements": [pic("gift-coins", 0, -20, frames=[30, 153],
                                             keys=[{"frame": 70, "y": -110}])]},
        {"name": "lid", "placements": [pic("gift-box-lid", 0, -95, keys=[
            {"frame": 5, "rotation": -4}, {"frame": 10, "rotation": 4}, {"frame": 15, "rotation": -4},
            {"frame": 20, "rotation": 0}, {"frame": 45, "y": -170, "rotation": 25, "alpha": 0}])]},
        {"name": "amount", "placements": [sym("GiftAmount", "coinNo", 0, -150, alpha=0, tween=False,
                                              keys=[{"frame": 72, "alpha": 1}])]},
    ]})
    s.append({"name": "GiftBox", "frames": 3, "stops": [1, 2, 3], "layers": [
        {"name": "box", "placements": [
            pic("gift-box-closed", frames=1),
            pic("gift-box-waiting", frames=2),
            sym("GiftOpening", "mcGiftBox", frames=3)]}]})
    for offer, label in (("f", "FB"), ("bird", "Twitter"), ("gplus", "Google")):
        s.append(button("OfferButton" + label, "offer-share-" + offer, "offer_share", 99, 30))
        s.append({"name": "ShareOffer" + label, "frames": 2, "stops": [1, 2], "layers": [
            {"name": "face", "placements": [
                sym("OfferButton" + label, "btn%sShare" % label, frames=1),
                pic("offer-share-%s-taken" % offer, frames=2)]},
            {"name": "caption", "placements": [text_at("offer_taken", 100, 30, frames=2)]}]})
    s.append(button("VideoOffer", "offer-video", "offer_video", 99, 30))
    s.append(button("PromoOffer", "offer-promo", "offer_promo", 99, 30))
    s.append(button("ReconnectButton", "button-reconnect", "reconnect", 104, 24))
    s.append({"name": "ServerNotConnect", "placements": [
        pic("notice-offline"), text_at("offline_title", 200, 48, "txt"),
        text_at("offline_text", 222, 104, "dtxt1"),
        sym("ReconnectButton", "reconnectBtn", 126, 150, buttonMode=True),
        sym("CloseButton", "btnClose", 394, 8, buttonMode=True)]})
    s.append({"name": "GiftNotFound", "placements": [
        pic("notice-not-due"), text_at("gift_not_due", 222, 100, "txt"),
        sym("CloseButton", "btnClose", 394, 8, buttonMode=True)]})
    s.append({"name": "EarnCoinsPanel", "placements": [
        dim(-100, -40), pic("earn-panel"), text_at("earn_title", 300, 34, "dtxt"),
        sym("CoinTab", "coin_btn", 24, 14),
        pic("coin-counter", 426, 52), field("txtCoins", 470, 62, 98, 28),
        sym("GiftBox", "mcGiftBox", 142, 300),
        text_at("offer_gift", 142, 344),
        sym("ShareOfferFB", "mcFBShare", 276, 116),
        sym("ShareOfferTwitter", "mcTwitterShare", 436, 116),
        sym("ShareOfferGoogle", "mcGoogleShare", 276, 196),
        sym("VideoOffer", "mcWatchVideo", 436, 196, buttonMode=True),
        sym("PromoOffer", "btnGetPromoCode", 276, 276, buttonMode=True),
        sym("CloseButton", "btnClose", 588, 12, buttonMode=True),
        sym("ServerNotConnect", "mcSeverNotConnect", 100, 90, visible=False),
        sym("GiftNotFound", "mcGiftNotFound", 100, 90, visible=False)]})

    # Payment panels (panel units; a panel sits at 180, 95).
    s.append({"name": "CheckBox", "frames": 2, "stops": [1, 2], "layers": [
        {"name": "box", "placements": [pic("checkbox-box")]},
        {"name": "tick", "placements": [pic("checkbox-tick", frames=2)]}]})
    s.append(button("ConfirmButton", "button-confirm", "pay_yes", 99, 24))
    s.append(button("EarnPayButton", "button-earn", "pay_earn", 99, 24))
    for kind, icon, price, frames in (("Hint", "hint", 5, 2), ("Skip", "skip", 25, 2),
                                      ("Walkthrough", "walkthrough", 25, 3)):
        key = {"Hint": "hint", "Skip": "skip", "Walkthrough": "walk"}[kind]
        pages = [1, 2]
        stops = list(range(1, frames + 1))
        s.append({"name": kind + "Panel", "frames": frames, "stops": stops, "layers": [
            {"name": "dim", "placements": [dim(-180, -95, frames=pages)]},
            {"name": "panel", "placements": [pic("pay-panel", frames=pages)]},
            {"name": "title", "placements": [text_at(key + "_title", 220, 33, frames=pages)]},
            {"name": "icon", "placements": [pic("pay-icon-" + icon, 38, 86, frames=pages),
                                            ]},
            {"name": "price", "placements": [pic("pay-price-%d" % price, 86, 150, frames=pages)]},
            {"name": "message", "placements": [text_at(key + "_enough", 277, 127, frames=1),
                                               text_at(key + "_short", 277, 127, frames=2)]},
            {"name": "confirm", "placements": [
                sym("ConfirmButton", "btnConfirm", 266, 216, frames=1, buttonMode=True),
                sym("EarnPayButton", "btnConfirm", 266, 216, frames=2, buttonMode=True)]},
            {"name": "coins", "placements": [dict(field("txtCoins", 68, 202, 104, 28, color="#2b1d14"),
                                                  frames=pages)]},
            # The box spans every frame, so it keeps its tick across pages.
            {"name": "box", "placements": [sym("CheckBox", "chk_box", 28, 246, buttonMode=True)]},
            {"name": "dontask", "placements": [text_at("dont_ask", 182, 270, frames=pages)]},
            {"name": "close", "placements": [sym("CloseButton", "btnClose", 428, 12, frames=pages,
                                                 buttonMode=True)]}]})
    for kind in ("Hint", "Skip"):
        s.append({"name": kind + "PanelContainer", "frames": 2, "stops": [1, 2], "layers": [
            {"name": "panel", "placements": [sym(kind + "Panel", "mc%sPuzzle" % kind, 180, 95,
                                                 frames=1)]}]})

    s.append(button("StoreButton", "button-store", "version_update", 114, 24))
    s.append({"name": "VersionPopup", "placements": [
        pic("version-panel"), text_at("version_title", 200, 33, "txt1"),
        text_at("version_text", 249, 118, "txt2"),
        sym("StoreButton", "goStoreBtn", 105, 178, buttonMode=True),
        sym("CloseButton", "closeBtn", 388, 12, buttonMode=True)]})
    return {"comment": "Written by hub/tools/make_economy_clips.py.", "symbols": s}


def services():
    s = []
    s.append({"name": "AdOverlay", "placements": [
        pic("ad-frame"), text_at("ad_label", 400, 62),
        sym("CloseButton", "btnClose", 684, 60, buttonMode=True)]})
    s.append({"name": "VideoOverlay", "placements": [
        pic("video-frame"), text_at("video_label", 400, 60),
        pic("loaderbar-fill", 114, 400, name="progress", scaleX=0),
        sym("CloseButton", "btnClose", 704, 56, buttonMode=True)]})
    for name, picture, label in (("RateNowButton", "button-wide-green", "rate_now"),
                                 ("RateLaterButton", "button-wide-blue", "rate_later"),
                                 ("ShareFinishButton", "button-wide-green", "share_finish"),
                                 ("ShareCancelButton", "button-wide-blue", "share_cancel"),
                                 ("ShareFailButton", "button-wide-red", "share_fail")):
        s.append(button(name, picture, label, 70, 24))
    s.append({"name": "RatingDialog", "frames": 2, "stops": [1, 2], "layers": [
        {"name": "dim", "placements": [dim(-190, -105)]},
        {"name": "back", "placements": [pic("rating-dialog")]},
        {"name": "title", "placements": [text_at("rate_title", 210, 33)]},
        {"name": "text", "placements": [text_at("rate_text_start", 210, 99, frames=1),
                                        text_at("rate_text", 210, 99, frames=2)]},
        {"name": "rate", "placements": [sym("RateNowButton", "btnRate", 50, 206, buttonMode=True)]},
        {"name": "later", "placements": [sym("RateLaterButton", "btnLater", 220, 206, buttonMode=True)]}]})
    s.append({"name": "ShareDialog", "placements": [
        dim(-170, -95), pic("share-dialog"), text_at("share_title", 230, 33),
        text_at("share_text", 298, 132),
        sym("ShareFinishButton", "btnShare", 20, 218, buttonMode=True),
        sym("ShareCancelButton", "btnCancel", 160, 218, buttonMode=True),
        sym("ShareFailButton", "btnFail", 300, 218, buttonMode=True)]})
    p = MANIFEST["pictures"]["text.push_text.english"]
    s.append({"name": "PushNotice", "frames": 75, "stops": [75], "placements": [
        {"picture": "push-notice", "y": -64, "keys": [{"frame": 10, "y": 0}, {"frame": 60},
                                                       {"frame": 75, "y": -64}]},
        {"symbol": "text.push_text", "x": 64, "y": r(-64 + 30 - p["height"] / 2), "mouseEnabled": False,
         "keys": [{"frame": 10, "y": r(30 - p["height"] / 2)}, {"frame": 60},
                  {"frame": 75, "y": r(-64 + 30 - p["height"] / 2)}]}]})
    return {"comment": "Written by hub/tools/make_economy_clips.py.", "symbols": s}


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    MANIFEST.update(read_manifest(sys.argv[1]))
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "hub", "clips")
    for name, content in (("economy.json", economy()), ("services.json", services())):
        with open(os.path.join(out, name), "w") as f:
            json.dump(content, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
