"""Shapes as SVG text; pictures are composed by adding them, back to front.

Qt draws SVG Tiny, which has no clipping, masks, filters, style sheets or dependable text, so none is offered here.
"""

SIZE = 100
"""Width and height of a picture, unless it says otherwise."""


def _text(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, (int, float)) else value


def element(tag, content="", **attributes):
    written = "".join(f' {name.replace("_", "-")}="{_text(value)}"' for name, value in attributes.items())
    return f"<{tag}{written}>\n{content}</{tag}>\n" if content else f"<{tag}{written}/>\n"


def document(content, width=SIZE, height=SIZE):
    return element("svg", content, xmlns="http://www.w3.org/2000/svg", version="1.2", baseProfile="tiny",
                   width=width, height=height, viewBox=f"0 0 {width} {height}")


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ring(x, y, radius, colour, width):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def rect(x, y, width, height, fill, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def line(outline, colour, width=2, fill="none", **style):
    return path(outline, fill, stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                **style)


def rounded(outline, fill, radius=1.5):
    """A filled outline with its corners softened, which grows it by the radius."""
    return line(outline, fill, 2 * radius, fill)


def outline_of(points):
    return "M" + " ".join(f"{_text(x)},{_text(y)}" for x, y in points) + "Z"


def polygon(points, fill):
    return path(outline_of(points), fill) if points else ""


def dots(centres, radius, fill):
    return "".join(circle(x, y, radius, fill) for x, y in centres)


def moved(content, x, y, scale=1):
    return element("g", content, transform=f"translate({_text(x)} {_text(y)}) scale({scale:g})")


def scaled(content, factor, x=50, y=50):
    return moved(content, x * (1 - factor), y * (1 - factor), factor)


def turned(content, degrees, x=50, y=50):
    return element("g", content, transform=f"rotate({_text(degrees)} {_text(x)} {_text(y)})")


def pair(left):
    """The shape together with its mirror image across the middle of the picture."""
    return left + element("g", left, transform=f"matrix(-1 0 0 1 {SIZE} 0)")
