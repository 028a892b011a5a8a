#!/usr/bin/python3
"""Draws the acquaintance lessons' fonts and pictures into fonts/ and images/ beside this file.

The results are kept in git, so a build needs nothing of this; drawing them again needs
python3-fonttools and python3-pil. Every shape is our own: key labels are drawn with straight
strokes on a small grid, and each family frames them in its own way.
"""

import math
import os
import re

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
EM, ASCENT, DESCENT = 1000, 800, -200
STROKE = 70

# Letters as strokes between points of a 5 x 5 grid (column, row; row 0 at the baseline).
STROKES = {
    "A": [(0, 0, 0, 3), (0, 3, 2, 4), (2, 4, 4, 3), (4, 3, 4, 0), (0, 2, 4, 2)],
    "B": [(0, 0, 0, 4), (0, 4, 3, 4), (3, 4, 3, 2), (0, 2, 4, 2), (4, 2, 4, 0), (4, 0, 0, 0)],
    "C": [(4, 4, 0, 4), (0, 4, 0, 0), (0, 0, 4, 0)],
    "D": [(0, 0, 0, 4), (0, 4, 3, 4), (3, 4, 4, 3), (4, 3, 4, 1), (4, 1, 3, 0), (3, 0, 0, 0)],
    "E": [(4, 4, 0, 4), (0, 4, 0, 0), (0, 0, 4, 0), (0, 2, 3, 2)],
    "F": [(4, 4, 0, 4), (0, 4, 0, 0), (0, 2, 3, 2)],
    "G": [(4, 4, 0, 4), (0, 4, 0, 0), (0, 0, 4, 0), (4, 0, 4, 2), (4, 2, 2, 2)],
    "H": [(0, 0, 0, 4), (4, 0, 4, 4), (0, 2, 4, 2)],
    "I": [(1, 4, 3, 4), (2, 4, 2, 0), (1, 0, 3, 0)],
    "J": [(1, 4, 4, 4), (4, 4, 4, 0), (4, 0, 0, 0), (0, 0, 0, 1)],
    "K": [(0, 0, 0, 4), (0, 2, 4, 4), (1, 2, 4, 0)],
    "L": [(0, 4, 0, 0), (0, 0, 4, 0)],
    "M": [(0, 0, 0, 4), (0, 4, 2, 2), (2, 2, 4, 4), (4, 4, 4, 0)],
    "N": [(0, 0, 0, 4), (0, 4, 4, 0), (4, 0, 4, 4)],
    "O": [(0, 0, 0, 4), (0, 4, 4, 4), (4, 4, 4, 0), (4, 0, 0, 0)],
    "P": [(0, 0, 0, 4), (0, 4, 4, 4), (4, 4, 4, 2), (4, 2, 0, 2)],
    "Q": [(0, 0, 0, 4), (0, 4, 4, 4), (4, 4, 4, 0), (4, 0, 0, 0), (2, 1, 4, -1)],
    "R": [(0, 0, 0, 4), (0, 4, 4, 4), (4, 4, 4, 2), (4, 2, 0, 2), (2, 2, 4, 0)],
    "S": [(4, 4, 0, 4), (0, 4, 0, 2), (0, 2, 4, 2), (4, 2, 4, 0), (4, 0, 0, 0)],
    "T": [(0, 4, 4, 4), (2, 4, 2, 0)],
    "U": [(0, 4, 0, 0), (0, 0, 4, 0), (4, 0, 4, 4)],
    "V": [(0, 4, 2, 0), (2, 0, 4, 4)],
    "W": [(0, 4, 1, 0), (1, 0, 2, 2), (2, 2, 3, 0), (3, 0, 4, 4)],
    "X": [(0, 0, 4, 4), (0, 4, 4, 0)],
    "Y": [(0, 4, 2, 2), (4, 4, 2, 2), (2, 2, 2, 0)],
    "Z": [(0, 4, 4, 4), (4, 4, 0, 0), (0, 0, 4, 0)],
    "0": [(0, 0, 0, 4), (0, 4, 4, 4), (4, 4, 4, 0), (4, 0, 0, 0), (0, 0, 4, 4)],
    "1": [(1, 3, 2, 4), (2, 4, 2, 0), (1, 0, 3, 0)],
    "2": [(0, 4, 4, 4), (4, 4, 4, 2), (4, 2, 0, 2), (0, 2, 0, 0), (0, 0, 4, 0)],
    "3": [(0, 4, 4, 4), (4, 4, 4, 0), (4, 0, 0, 0), (1, 2, 4, 2)],
    "4": [(0, 4, 0, 2), (0, 2, 4, 2), (3, 4, 3, 0)],
    "5": [(4, 4, 0, 4), (0, 4, 0, 2), (0, 2, 4, 2), (4, 2, 4, 0), (4, 0, 0, 0)],
    "6": [(4, 4, 0, 4), (0, 4, 0, 0), (0, 0, 4, 0), (4, 0, 4, 2), (4, 2, 0, 2)],
    "7": [(0, 4, 4, 4), (4, 4, 1, 0)],
    "8": [(0, 0, 0, 4), (0, 4, 4, 4), (4, 4, 4, 0), (4, 0, 0, 0), (0, 2, 4, 2)],
    "9": [(4, 2, 0, 2), (0, 2, 0, 4), (0, 4, 4, 4), (4, 4, 4, 0), (4, 0, 0, 0)],
    "-": [(1, 2, 3, 2)],
    "_": [(0, 0, 4, 0)],
    "=": [(1, 1, 3, 1), (1, 3, 3, 3)],
    "+": [(1, 2, 3, 2), (2, 1, 2, 3)],
    "/": [(0, 0, 4, 4)],
    "\\": [(0, 4, 4, 0)],
    "|": [(2, -1, 2, 5)],
    "[": [(3, 5, 1, 5), (1, 5, 1, -1), (1, -1, 3, -1)],
    "]": [(1, 5, 3, 5), (3, 5, 3, -1), (3, -1, 1, -1)],
    "(": [(3, 5, 1, 3), (1, 3, 1, 1), (1, 1, 3, -1)],
    ")": [(1, 5, 3, 3), (3, 3, 3, 1), (3, 1, 1, -1)],
    "{": [(3, 5, 2, 5), (2, 5, 2, -1), (2, -1, 3, -1), (1, 2, 2, 2)],
    "}": [(1, 5, 2, 5), (2, 5, 2, -1), (2, -1, 1, -1), (2, 2, 3, 2)],
    "<": [(4, 4, 0, 2), (0, 2, 4, 0)],
    ">": [(0, 4, 4, 2), (4, 2, 0, 0)],
    ".": [(2, 0, 2, 0)],
    ",": [(2, 0, 1, -1)],
    ":": [(2, 0, 2, 0), (2, 3, 2, 3)],
    ";": [(2, 3, 2, 3), (2, 0, 1, -1)],
    "'": [(2, 4, 2, 3)],
    '"': [(1, 4, 1, 3), (3, 4, 3, 3)],
    "`": [(1, 4, 2, 3)],
    "~": [(0, 2, 1, 3), (1, 3, 3, 1), (3, 1, 4, 2)],
    "!": [(2, 4, 2, 1.5), (2, 0, 2, 0)],
    "?": [(0, 4, 4, 4), (4, 4, 4, 2), (4, 2, 2, 2), (2, 2, 2, 1.3), (2, 0, 2, 0)],
    "@": [(4, 1, 4, 4), (4, 4, 0, 4), (0, 4, 0, 0), (0, 0, 4, 0), (2, 1, 2, 3), (2, 3, 4, 3), (2, 1, 4, 1)],
    "#": [(1, 0, 1, 4), (3, 0, 3, 4), (0, 1, 4, 1), (0, 3, 4, 3)],
    "$": [(4, 4, 0, 4), (0, 4, 0, 2), (0, 2, 4, 2), (4, 2, 4, 0), (4, 0, 0, 0), (2, -1, 2, 5)],
    "%": [(0, 0, 4, 4), (0, 4, 0, 4), (4, 0, 4, 0)],
    "^": [(0, 2, 2, 4), (2, 4, 4, 2)],
    "&": [(4, 0, 0, 4), (0, 4, 2, 4), (2, 4, 0, 1), (0, 1, 0, 0), (0, 0, 3, 0), (3, 0, 4, 1)],
    "*": [(0, 1, 4, 3), (0, 3, 4, 1), (2, 0.5, 2, 3.5)],
}
CELL = (100, 560, 0, 700)  # left, right, bottom, top of a label's strokes


def stroke_polygon(x1, y1, x2, y2, width):
    """A straight stroke with square ends, as four corners in clockwise order."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy)
    ux, uy = (dx / length, dy / length) if length else (1.0, 0.0)
    h = width / 2
    x1, y1, x2, y2 = x1 - ux * h, y1 - uy * h, x2 + ux * h, y2 + uy * h
    nx, ny = -uy * h, ux * h
    corners = [(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)]
    return clockwise(corners)


def clockwise(points):
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1]))
    return points if area < 0 else list(reversed(points))


def rectangle(left, bottom, right, top, outer=True):
    points = [(left, bottom), (left, top), (right, top), (right, bottom)]
    return points if outer else list(reversed(points))


def frame(left, bottom, right, top, width, cut=0):
    """A closed border: outer contour clockwise, hole counter-clockwise; cut chamfers corners."""
    def octagon(l, b, r, t, c):
        return [(l, b + c), (l, t - c), (l + c, t), (r - c, t), (r, t - c), (r, b + c), (r - c, b), (l + c, b)]
    outer = octagon(left, bottom, right, top, cut)
    inner = octagon(left + width, bottom + width, right - width, top - width, max(0, cut - width / 2))
    return [clockwise(outer), list(reversed(clockwise(inner)))]


def label_contours(text, box, width=STROKE):
    """The strokes of a label (upper-case shapes) fitted into box = (left, right, bottom, top)."""
    left, right, bottom, top = box
    characters = [c.upper() for c in text if c.upper() in STROKES or c == " "]
    if not characters:
        return []
    advance = (right - left) / len(characters)
    cell_width = min(advance * 0.8, (top - bottom) * 0.7)
    contours = []
    for i, character in enumerate(characters):
        if character == " ":
            continue
        x0 = left + i * advance + (advance - cell_width) / 2
        inset = width / 2
        for c1, r1, c2, r2 in STROKES[character]:
            px = lambda c: x0 + inset + c / 4 * (cell_width - 2 * inset)
            py = lambda r: bottom + inset + r / 4 * (top - bottom - 2 * inset)
            contours.append(stroke_polygon(px(c1), py(r1), px(c2), py(r2), width))
    return contours


def arrow(direction, cx, cy, size, width):
    """An arrow pointing up, down, left or right around (cx, cy)."""
    shaft = [(0, -size), (0, size * 0.2)]
    head = [(-size * 0.6, size * 0.2), (0, size), (size * 0.6, size * 0.2)]
    turn = {"up": 0, "right": -90, "down": 180, "left": 90}[direction]
    a = math.radians(turn)

    def at(p):
        return (cx + p[0] * math.cos(a) - p[1] * math.sin(a), cy + p[0] * math.sin(a) + p[1] * math.cos(a))

    return [stroke_polygon(*at(shaft[0]), *at(shaft[1]), width), clockwise([at(p) for p in head])]


def key_cap(label=None, draw_arrow=None, wide=1.0):
    """A key seen from above: a chamfered cap with its name or an arrow on it."""
    right = 100 + 800 * wide
    contours = frame(100, -120, right, 760, 60, cut=120)
    contours += frame(190, -30, right - 90, 670, 25, cut=60)
    if draw_arrow:
        contours += arrow(draw_arrow, (100 + right) / 2, 320, 220, 70)
    elif label:
        contours += label_contours(label, (260, right - 160, 220, 460), width=45)
    return contours, int(right + 100)


# The characters of KeyCodeMapping::keyGlyphByKeyCode and the key each one pictures.
SPECIAL_KEYS = {
    "£": "F1", "¤": "F2", "¥": "F3", "¦": "F4", "§": "F5", "©": "F6", "¬": "F7", "Ñ": "F8", "®": "F9",
    "°": "F10", "±": "F11", "µ": "F12", "¡": "CTRL", "¢": "ALT", "Ì": "SHIFT", "Ë": "SHIFT",
    "Á": "CAPS", "¿": "TAB", " ": "SPACE", "À": "BKSP", "Ê": "DEL", "¶": "WIN", "Â": "ENTER", "É": "ESC",
}
SPECIAL_ARROWS = {"Å": "up", "È": "down", "Ç": "left", "Æ": "right"}


def key_picture_glyphs():
    glyphs = {}
    for character, name in SPECIAL_KEYS.items():
        glyphs[character] = key_cap(name, wide=2.0 if character == " " else 1.0)
    for character, direction in SPECIAL_ARROWS.items():
        glyphs[character] = key_cap(draw_arrow=direction)
    return glyphs


def plain_label(character):
    return label_contours(character, CELL), 660


def clipart_label(style):
    """The label on a card; each course's card has its own border."""
    def draw(character):
        cut, double = {"english": (0, False), "marathi": (140, False), "hindi": (80, True)}[style]
        contours = frame(20, -160, 740, 780, 45, cut=cut)
        if double:
            contours += frame(80, -100, 680, 720, 20, cut=cut / 2)
        contours += label_contours(character, (170, 590, 40, 560))
        return contours, 760
    return draw


def hand_gesture_label(style):
    """The label under a raised hand: palm and fingers, the thumb on the course's side."""
    def draw(character):
        contours = [clockwise(rectangle(240, 470, 520, 620))]
        for i in range(4):
            x = 250 + i * 70
            contours.append(clockwise(rectangle(x, 600, x + 50, 780 - abs(i - 1.5) * 30)))
        thumb_x = 140 if style == "english" else 580
        contours.append(stroke_polygon(thumb_x + 30, 640, thumb_x + (80 if style == "english" else -20), 500, 50))
        contours += label_contours(character, (180, 580, -40, 400))
        return contours, 760
    return draw


def label_glyphs(draw):
    glyphs = {}
    for code in range(0x21, 0x7F):
        character = chr(code)
        if character.upper() in STROKES:
            glyphs[character] = draw(character)
    return glyphs


def build_font(family, glyphs, path):
    names = [".notdef", "space"]
    outlines = {}
    advances = {".notdef": 600, "space": 330}
    cmap = {32: "space"}
    pen = TTGlyphPen(None)
    outlines[".notdef"] = pen.glyph()
    outlines["space"] = TTGlyphPen(None).glyph()
    for character, (contours, advance) in glyphs.items():
        name = "space" if character == " " else "uni%04X" % ord(character)
        pen = TTGlyphPen(None)
        for contour in contours:
            pen.moveTo(tuple(round(v) for v in contour[0]))
            for point in contour[1:]:
                pen.lineTo(tuple(round(v) for v in point))
            pen.closePath()
        outlines[name] = pen.glyph()
        advances[name] = advance
        if name not in names:
            names.append(name)
        cmap[ord(character)] = name
    builder = FontBuilder(EM, isTTF=True)
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(outlines)
    glyf = builder.font["glyf"]
    builder.setupHorizontalMetrics({n: (advances[n], getattr(glyf[n], "xMin", 0)) for n in names})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=DESCENT)
    builder.setupNameTable({"familyName": family, "styleName": "Regular", "uniqueFontIdentifier": family,
                            "fullName": family, "psName": family.replace("_", "-"), "version": "Version 1.0"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=DESCENT, usWinAscent=ASCENT, usWinDescent=-DESCENT,
                     achVendID="TVRX")
    builder.setupPost()
    builder.save(path)


def draw_pictures():
    size = 400
    for name, colour, mark in [("right", (46, 160, 67), "check"), ("wrong", (207, 34, 46), "cross")]:
        image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        draw = ImageDraw.Draw(image)
        draw.ellipse((10, 10, size - 10, size - 10), fill=colour + (255,))
        white = (255, 255, 255, 255)
        if mark == "check":
            draw.line([(105, 210), (175, 285), (300, 130)], fill=white, width=42, joint="curve")
        else:
            draw.line([(125, 125), (275, 275)], fill=white, width=42)
            draw.line([(125, 275), (275, 125)], fill=white, width=42)
        image.save(os.path.join(HERE, "images", name + ".png"))
    # A keyboard's bottom row with the Space bar lit.
    image = Image.new("RGB", (900, 300), (245, 245, 245))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((20, 40, 880, 260), radius=24, fill=(60, 64, 72))
    for x in (40, 140, 240, 660, 760):
        draw.rounded_rectangle((x, 90, x + 90, 210), radius=12, fill=(110, 116, 128))
    draw.rounded_rectangle((340, 90, 650, 210), radius=14, fill=(255, 196, 0), outline=(255, 255, 255), width=6)
    image.save(os.path.join(HERE, "images", "space.jpg"), quality=90)


def font_file_name(family):
    """The font file's name: the family in snake case ("Clipart_English" -> "clipart_english.ttf"),
    except the key pictures, whose file says what they hold."""
    if family == "SpecialKey":
        return "key_pictures.ttf"
    return re.sub(r"(?<=[a-z])([A-Z])", r"_\1", family).lower() + ".ttf"


def main():
    fonts = {
        "SpecialKey": key_picture_glyphs(),
        "all": label_glyphs(plain_label),
        "Orientation": label_glyphs(plain_label),
        "Orientation_English": label_glyphs(plain_label),
        "Clipart_English": label_glyphs(clipart_label("english")),
        "Clipart_Marathi": label_glyphs(clipart_label("marathi")),
        "Clipart_Hindi": label_glyphs(clipart_label("hindi")),
        "Handgesture_English": label_glyphs(hand_gesture_label("english")),
        "Handgesture": label_glyphs(hand_gesture_label("devanagari")),
    }
    for family, glyphs in fonts.items():
        build_font(family, glyphs, os.path.join(HERE, "fonts", font_file_name(family)))
    draw_pictures()


if __name__ == "__main__":
    main()
