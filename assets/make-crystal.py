#!/usr/bin/env python3
"""Writes the crystal ball pictures and the program icon next to this script.

The three board pictures share one ball and stand and differ only in the bolt.
Only SVG Tiny features are used (no clip paths, filters or masks), so every
shape inside the ball is computed to stay within its circle.
"""

import math
from pathlib import Path

HERE = Path(__file__).resolve().parent


def num(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def svg(width, height, defs, body):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        f"<defs>\n{defs}</defs>\n{body}</svg>\n"
    )


def stops(*pairs):
    out = []
    for offset, colour, *opacity in pairs:
        extra = f' stop-opacity="{opacity[0]}"' if opacity else ""
        out.append(f'  <stop offset="{offset}" stop-color="{colour}"{extra}/>\n')
    return "".join(out)


def radial(gid, cx, cy, r, stop_list):
    return (
        f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
        f'cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}">\n{stop_list}</radialGradient>\n'
    )


def linear(gid, x1, y1, x2, y2, stop_list):
    return (
        f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">\n'
        f"{stop_list}</linearGradient>\n"
    )


class Ball:
    """A glass ball with a storm cloud in its top; every shape scales with its centre and radius."""

    def __init__(self, cx, cy, r, rim):
        self.cx, self.cy, self.r, self.rim = cx, cy, r, rim

    def defs(self):
        cx, cy, r = self.cx, self.cy, self.r
        return (
            radial("ballInside", cx + 0.05 * r, cy + 0.2 * r, r,
                   stops(("0", "#5a3596"), ("0.45", "#2a1c6e"), ("0.8", "#10103e"), ("1", "#070722")))
            + radial("ballEdge", cx, cy, r,
                     stops(("0.7", "#a8bedc", "0"), ("0.93", "#a8bedc", "0.22"), ("1", "#c8d8ec", "0.55")))
            + self._cloud_shade("cloudTop", -0.95, -0.3, "#ffffff", "#e9edf5")
            + self._cloud_shade("cloudBottom", -0.55, -0.1, "#f7f9fd", "#c3cadb")
            + radial("highlight", 0, 0, 1,
                     stops(("0", "#ffffff", "0.6"), ("0.45", "#ffffff", "0.25"), ("1", "#ffffff", "0")))
            + linear("rim", 0, 0, 1, 1, stops(("0", "#e4ecf4"), ("0.5", "#b4c2d2"), ("1", "#7f90a6")))
        )

    def _cloud_shade(self, gid, top, bottom, light, dark):
        y1, y2 = self.cy + top * self.r, self.cy + bottom * self.r
        return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{num(y1)}" '
                f'x2="0" y2="{num(y2)}">\n{stops(("0", light), ("1", dark))}</linearGradient>\n')

    # Cloud puffs as (dx, dy, radius), in fractions of the ball's radius from its centre.
    BACK_PUFFS = [(-0.52, -0.5, 0.22), (-0.24, -0.62, 0.27), (0.08, -0.66, 0.27), (0.37, -0.57, 0.25),
                  (0.62, -0.42, 0.19)]
    FRONT_PUFFS = [(-0.7, -0.28, 0.14), (-0.48, -0.31, 0.19), (-0.2, -0.37, 0.2), (0.08, -0.33, 0.22),
                   (0.38, -0.36, 0.19), (0.62, -0.3, 0.17)]

    def _puffs(self, puffs, fill, drop=0.0, grow=0.0):
        """Circles of one cloud layer, each shrunk if needed to stay inside the rim."""
        inner = self.r - self.rim
        out = []
        for dx, dy, rad in puffs:
            x, y = self.cx + dx * self.r, self.cy + (dy + drop) * self.r
            rad = min((rad + grow) * self.r, inner - math.hypot(x - self.cx, y - self.cy))
            out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(rad)}" fill="{fill}"/>\n')
        return "".join(out)

    def sky(self):
        cx, cy, r = self.cx, self.cy, self.r
        return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="url(#ballInside)"/>\n'

    def cloud(self):
        every = self.BACK_PUFFS + self.FRONT_PUFFS
        return (self._puffs(every, "#7d88aa", drop=0.05, grow=0.01)
                + self._puffs(self.BACK_PUFFS, "url(#cloudTop)")
                + self._puffs(self.FRONT_PUFFS, "url(#cloudBottom)"))

    def _crescent(self, first, last, outer, thickness):
        """A band just inside the rim between two angles (degrees), thickest in the middle."""
        cx, cy = self.cx, self.cy
        a0, a1 = math.radians(first), math.radians(last)
        p0 = (cx + outer * math.cos(a0), cy + outer * math.sin(a0))
        p1 = (cx + outer * math.cos(a1), cy + outer * math.sin(a1))
        half_chord = outer * math.sin((a1 - a0) / 2)
        sagitta = outer * (1 - math.cos((a1 - a0) / 2)) - thickness
        inner = (half_chord ** 2 + sagitta ** 2) / (2 * sagitta)
        return (f"M{pts([p0])} A{num(outer)},{num(outer)} 0 0 1 {pts([p1])} "
                f"A{num(inner)},{num(inner)} 0 0 0 {pts([p0])} Z")

    def glass(self):
        cx, cy, r = self.cx, self.cy, self.r
        hx, hy = cx - 0.56 * r, cy + 0.1 * r
        return (
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="url(#ballEdge)"/>\n'
            f'<path fill="#ffffff" fill-opacity="0.16" d="{self._crescent(130, 240, 0.92 * r, 0.16 * r)}"/>\n'
            f'<path fill="#c8d8ff" fill-opacity="0.28" d="{self._crescent(15, 80, 0.9 * r, 0.07 * r)}"/>\n'
            f'<g transform="translate({num(hx)},{num(hy)}) rotate(18) scale({num(0.11 * r)},{num(0.24 * r)})">'
            f'<circle r="1" fill="url(#highlight)"/></g>\n'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="none" '
            f'stroke="url(#rim)" stroke-width="{num(self.rim)}"/>\n'
        )


def tier(cx, top, bottom, half_top, half_bottom, bulge, ry, fill, top_fill=None):
    """One turned ring of a stand: curved front edges, sides swelling by bulge."""
    mid = (top + bottom) / 2
    d = (f"M{pts([(cx - half_top, top)])} A{num(half_top)},{num(ry)} 0 0 0 {pts([(cx + half_top, top)])}"
         f" Q{pts([(cx + max(half_top, half_bottom) + bulge, mid)])} {pts([(cx + half_bottom, bottom)])}"
         f" A{num(half_bottom)},{num(ry)} 0 0 1 {pts([(cx - half_bottom, bottom)])}"
         f" Q{pts([(cx - max(half_top, half_bottom) - bulge, mid)])} {pts([(cx - half_top, top)])} Z")
    face = ""
    if top_fill:
        face = (f'<ellipse cx="{num(cx)}" cy="{num(top)}" rx="{num(half_top)}" ry="{num(ry)}" '
                f'fill="{top_fill}"/>\n')
    # A lighter turned bead just below the top edge.
    bead_y, bead_half = top + 0.25 * (bottom - top), half_top - 0.04 * half_top
    bead = (f'<path fill="none" stroke="#f0c890" stroke-opacity="0.4" '
            f'stroke-width="{num(0.06 * (bottom - top))}" d="M{pts([(cx - bead_half, bead_y)])} '
            f'A{num(bead_half)},{num(ry)} 0 0 0 {pts([(cx + bead_half, bead_y)])}"/>\n')
    return face + f'<path fill="{fill}" stroke="#2a1206" stroke-width="5" d="{d}"/>\n' + bead


def bolt_glow(points, width, opacity):
    return (f'<polygon points="{pts(points)}" fill="#fff3a0" fill-opacity="{opacity}" stroke="#ffe860" '
            f'stroke-opacity="{opacity}" stroke-width="{num(width)}" stroke-linejoin="round"/>\n')


def bolt(points, edge):
    return (f'<polygon points="{pts(points)}" fill="#ffe23a" stroke="#f0a000" stroke-width="{num(edge)}" '
            f'stroke-linejoin="round"/>\n')


def jagged_bolt(centre, widths):
    """A bolt polygon around a zig-zag centre line, tapering to a point."""
    left = [(x - w / 2, y) for (x, y), w in zip(centre, widths)]
    right = [(x + w / 2, y) for (x, y), w in zip(centre, widths)]
    return left[:-1] + [centre[-1]] + right[-2::-1]


# The board picture: 768 x 1018, stretched onto a 64 x 89 control.
BOARD_W, BOARD_H = 768, 1018
board_ball = Ball(384, 372, 350, 16)

WOOD = linear("wood", 0, 0, 1, 0, stops(("0", "#3a1c0a"), ("0.22", "#8a5328"), ("0.42", "#c78b4c"),
                                         ("0.6", "#93592a"), ("0.85", "#5a3015"), ("1", "#2e1506")))
WOOD_TOP = linear("woodTop", 0, 0, 1, 0, stops(("0", "#6a3c1a"), ("0.4", "#d9a36a"), ("1", "#6a3c1a")))
# The large bolt's glow, kept inside the ball.
GLOW_X, GLOW_Y, GLOW_R = 384, 450, 260
GLOW = radial("boltGlow", GLOW_X, GLOW_Y, GLOW_R,
              stops(("0", "#ffe87a", "0.38"), ("0.5", "#ffd84a", "0.12"), ("1", "#ffd84a", "0")))

board_stand = (
    tier(384, 864, 986, 300, 350, 14, 26, "url(#wood)", "url(#woodTop)")
    + tier(384, 752, 866, 210, 250, 36, 22, "url(#wood)", "url(#woodTop)")
    + tier(384, 640, 756, 205, 165, 10, 24, "url(#wood)")
)

SMALL_BOLT = [(378, 306), (450, 306), (420, 370), (458, 370), (368, 488), (392, 398), (354, 398)]
LARGE_CENTRE = [(424, 290), (372, 396), (432, 410), (352, 520), (406, 532), (330, 650)]
LARGE_BOLT = jagged_bolt(LARGE_CENTRE, [64, 50, 50, 38, 34, 0])


def board(bolt_layer, extra_defs=""):
    return svg(BOARD_W, BOARD_H, board_ball.defs() + WOOD + WOOD_TOP + extra_defs,
               board_ball.sky() + bolt_layer + board_ball.cloud() + board_ball.glass() + board_stand)


# The icon: bolder shapes and a dark red stand, readable from 32 x 32 up.
icon_ball = Ball(128, 104, 94, 9)
ICON_DEFS = linear("stand", 0, 0, 1, 0, stops(("0", "#3a0404"), ("0.4", "#b02020"), ("0.6", "#8a1414"),
                                             ("1", "#2e0303")))
icon_stand = (tier(128, 206, 248, 94, 110, 4, 10, "url(#stand)", "#c23a30")
              + tier(128, 170, 210, 72, 58, 3, 10, "url(#stand)"))
ICON_BOLT = [(116, 74), (162, 74), (142, 112), (168, 112), (100, 180), (118, 126), (94, 126)]

outputs = {
    "crystal-calm.svg": board(""),
    "crystal-small-bolt.svg": board(bolt_glow(SMALL_BOLT, 18, 0.25) + bolt(SMALL_BOLT, 6)),
    "crystal-large-bolt.svg": board(
        f'<circle cx="{GLOW_X}" cy="{GLOW_Y}" r="{GLOW_R}" fill="url(#boltGlow)"/>\n'
        + bolt_glow(LARGE_BOLT, 56, 0.12) + bolt_glow(LARGE_BOLT, 26, 0.25) + bolt(LARGE_BOLT, 6),
        GLOW),
    "ambrosette.svg": svg(
        256, 256, icon_ball.defs() + ICON_DEFS,
        icon_ball.sky() + bolt(ICON_BOLT, 5) + icon_ball.cloud() + icon_ball.glass() + icon_stand),
}

for name, text in outputs.items():
    (HERE / name).write_text(text, encoding="utf-8")
