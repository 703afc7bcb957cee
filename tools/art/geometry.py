"""Polygons as lists of points, and the clipping that the renderer cannot do for us."""

import math


def polar(x, y, radius, degrees):
    """The point at that distance from (x, y); 0 degrees is straight up, and angles run clockwise."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def disc(x, y, radius, corners=96):
    return [polar(x, y, radius, 360 * i / corners) for i in range(corners)]


def star(x, y, radius, tips=5, waist=0.48):
    return [polar(x, y, radius * (waist if i % 2 else 1), 180 * i / tips) for i in range(2 * tips)]


def box(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


def band(start, end, width):
    length = math.dist(start, end)
    dx, dy = (end[1] - start[1]) * width / 2 / length, (start[0] - end[0]) * width / 2 / length
    return [(start[0] + dx, start[1] + dy), (end[0] + dx, end[1] + dy),
            (end[0] - dx, end[1] - dy), (start[0] - dx, start[1] - dy)]


def _edges(points):
    return zip(points, points[1:] + points[:1])


def _side(a, b, point):
    return (b[0] - a[0]) * (point[1] - a[1]) - (b[1] - a[1]) * (point[0] - a[0])


def clipped(subject, window):
    """The part of any polygon that lies inside a convex, clockwise one (Sutherland-Hodgman)."""
    for a, b in _edges(window):
        kept = []
        for p, q in _edges(subject):
            side_p, side_q = _side(a, b, p), _side(a, b, q)
            if side_p >= 0:
                kept.append(p)
            if side_p * side_q < 0:
                share = side_p / (side_p - side_q)
                kept.append((p[0] + share * (q[0] - p[0]), p[1] + share * (q[1] - p[1])))
        subject = kept
    return subject
