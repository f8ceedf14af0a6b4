"""Draws every scene picture of game 1 into ../../assets/art (places go to props.PLACES for VIEWS.md)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


def main():
    # The modules are imported as their turn comes: some take the picture being drawn as their
    # context when they load (room2's gradients), so the order is the drawing order.
    import room1
    room1.draw()
    import close1
    from props import dial_digit
    for d in range(10):
        dial_digit(d)
    for f in [close1.z_shelf, close1.z_barrel, close1.z_cave, close1.z_sand, close1.z_pier, close1.z_wall, close1.z_boat,
              close1.z_crates, close1.z_door, close1.z_kite, close1.z_chest, close1.z_cairn, close1.z_launch]:
        f()
    import inner
    inner.iner_cup()
    inner.locks_inner()
    import close2
    close2.all2()
    import room3
    room3.main3()
    room3.closeups3()
    import extra
    extra.iner_anchor()
    extra.iner_paper()
    extra.transition()
    extra.screens()
    extra.title_board()
    extra.hint_arrow()
    import fix
    fix.run()


if __name__ == "__main__":
    main()
