"""The fixed game screen every module shares: where the framework's furniture and buttons stand.

Each function returns placements (mvkit.clips) of the framework's symbols, at the same places in every
game; a game's controller timeline adds them over its own views.
"""
from mvkit.clips import pic, sym, text

LIGHT, DARK = "#f7efdc", "#2b1d14"


def furniture(frames):
    """The layers kept across the game views (frames = [first, last]): HUD, clock, coins, item name,
    pause and sound, the hub's buttons, the inventory, its scrollbar and the pause panel (top)."""
    return [("hud", [sym("FwHud", frames=frames)]),
            ("timeText", [text("timeText", 114, 9, 67, 22, 16, LIGHT, frames=frames)]),
            ("txtCoins", [text("txtCoins", 218, 9, 67, 22, 16, LIGHT, frames=frames)]),
            ("txtObject", [text("txtObject", 314, 9, 262, 22, 15, DARK, frames=frames)]),
            # the inventory under the buttons, which stay on top of its column
            ("mcContent", [sym("FwInventory", 679, 70, name="mcContent", frames=frames)]),
            ("mcScrollbar", [sym("ScrollbarMc", 787, 76, name="mcScrollbar", frames=frames)]),
            ("pausebut", [sym("FwPauseButton", 4, 2, name="pausebut", frames=frames)]),
            ("btnMute", [sym("FwMuteButton", 44, 2, name="btnMute", frames=frames)]),
            ("lang", [sym("LangButtonMc", 604, 2, name="langbtn", frames=frames)]),
            ("walk", [sym("WalkthroughButtonMc", 643, 2, name="walkbtn", frames=frames)]),
            ("rate", [sym("RatingButtonMc", 682, 2, name="ratebtn", frames=frames)]),
            ("share", [sym("ShareButtonMc", 721, 2, name="sharebtn", frames=frames)]),
            ("menu", [sym("MainMenuButtonMc", 760, 2, name="menubtn", frames=frames)]),
            ("pauseMc", [sym("PausePanelMc", name="pauseMc", frames=frames)])]


def start_buttons():
    """"start": Play, Continue and the popup."""
    return [sym("FwPlayButton", 270, 232, name="playbtn"), sym("FwContinueStart", 180, 326, name="continuebtn"),
            sym("StartPopupMc", 180, 100, name="sharedPopup")]


def instructions_panel():
    return pic("instructions-panel", 40, 40)


def instructions_button():
    """"inst": the button on to the game."""
    return sym("FwGoButton", 724, 424, name="backbtn")


def score_panel():
    """The score panel with its ribbon word ("Well done!")."""
    return sym("FwScorePanel", 235, 92)


def end_buttons():
    """"cong": play again and back to the hub's menu."""
    return [sym("FwPlayAgainButton", 340, 300, name="playagnbtn"), sym("FwMenuBigButton", 460, 300, name="MainMeneumc")]


def score_text():
    return text("score", 335, 156, 206, 52, 40, LIGHT)


def back_arrow():
    """Every close-up's way back (bottom centre)."""
    return sym("FwBackArrow", 313, 436, name="downbtn")


def close_button():
    """Every inner view's close button (top right)."""
    return sym("FwCloseButton", 682, 68, name="closeBtn")


def hint_button(n):
    """The hint button hint<n> of a view."""
    return sym("HintButtonMc", 630, 70, name=f"hint{n}")
