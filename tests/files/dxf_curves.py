"""Writes, with ezdxf, one DXF file per case of bulged polylines and splines into the
folder given as the only argument, and beside each "<case>.ref": ezdxf's own reading of
the curve, in the file's units, one item a line:
  LINE x1 y1 x2 y2                     a straight segment
  ARC cx cy r x1 y1 x2 y2 sweep        a bulged segment (from bulge_to_arc), from its
                                       first vertex to its second, sweep in degrees
                                       (positive counter-clockwise)
  CURVE x y x y ...                    a spline flattened by ezdxf within 1e-4 (one
                                       given by fit points only: the curve ezdxf
                                       interpolates through them)
Two more files hold lines, a block reference and a text, and the last two alone.
"""
import math
import re
import sys

import ezdxf
from ezdxf.math import BSpline, Vec2, bulge_to_arc, closed_uniform_bspline

folder = sys.argv[1]


def save(doc, name, items, post=None):
    doc.header["$MEASUREMENT"] = 1
    doc.header["$INSUNITS"] = 4
    path = "%s/%s.dxf" % (folder, name)
    doc.saveas(path)
    if post:
        with open(path) as f:
            text = f.read()
        with open(path, "w") as f:
            f.write(post(text))
    with open("%s/%s.ref" % (folder, name), "w") as f:
        for item in items:
            f.write(" ".join(item[:1] + ["%.12g" % v for v in item[1:]]) + "\n")


def polyline_items(points, closed):
    """The segments of (x, y, bulge) vertices as ezdxf reads them."""
    items = []
    count = len(points)
    for i in range(count if closed else count - 1):
        (x1, y1, b), (x2, y2, _) = points[i], points[(i + 1) % count]
        if b == 0:
            items.append(["LINE", x1, y1, x2, y2])
        else:
            c, a0, a1, r = bulge_to_arc((x1, y1), (x2, y2), b)
            sweep = math.degrees(4 * math.atan(abs(b))) * (1 if b > 0 else -1)
            items.append(["ARC", c.x, c.y, r, x1, y1, x2, y2, sweep])
    return items


def curve_items(spline):
    tool = spline.construction_tool()
    return [["CURVE"] + [c for p in tool.flattening(1e-4) for c in (p.x, p.y)]]


# A slot: two straight sides joined by two half circles, closed.
slot = [(0, 0, 0), (60, 0, 1), (60, 20, 0), (0, 20, 1)]
# Open, bulges of both signs and sizes, widths between the vertices.
wave = [(0, 0, 0.4), (30, 0, -0.4), (60, 0, 2.5), (70, 10, -0.15), (100, 10, 0)]
# Closed, the closing segment bulged outwards (clockwise), tiny bulge that stays a line.
tab = [(0, 0, 0), (40, 0, 1e-9), (40, 30, 0), (0, 30, -0.6)]

for version, tag in (("R2000", "lw"), ("R12", "r12")):
    for name, points, closed in (("slot", slot, True), ("wave", wave, False), ("tab", tab, True)):
        doc = ezdxf.new(version)
        msp = doc.modelspace()
        if version == "R12":
            msp.add_polyline2d([(x, y, 0, 0, b) for x, y, b in points], format="xyseb", close=closed)
        else:
            msp.add_lwpolyline([(x, y, 0.5, 1.5, b) for x, y, b in points], format="xyseb", close=closed)
        items = polyline_items(points, closed)
        if name == "tab":
            items[1] = ["LINE", 40, 0, 40, 30]

        def with_ids(text):
            # A vertex identifier (91) after every vertex's bulge.
            head, rest = text.split("AcDbPolyline\n", 1)
            polyline, tail = rest.split("ENDSEC\n", 1)
            counter = iter(range(1, 1000))
            polyline = re.sub(r"( 42\n[^\n]*\n)", lambda m: m.group(1) + " 91\n%d\n" % next(counter), polyline)
            return head + "AcDbPolyline\n" + polyline + "ENDSEC\n" + tail

        save(doc, "%s_%s" % (tag, name), items, with_ids if version == "R2000" else None)

# Splines: quadratic and cubic through control points, a rational quadratic (a quarter
# circle, exactly), a closed periodic cubic, and one given by fit points only.
cases = {
    "spline_degree2": lambda msp: msp.add_open_spline([(0, 0), (20, 40), (40, -10), (60, 30), (80, 0)], degree=2),
    "spline_degree3": lambda msp: msp.add_open_spline(
        [(0, 0), (10, 30), (30, 40), (50, -20), (70, 10), (90, 60), (100, 0)], degree=3),
    "spline_rational": lambda msp: msp.add_rational_spline(
        [(50, 0), (50, 50), (0, 50)], [1, math.sqrt(0.5), 1], degree=2),
    "spline_closed": lambda msp: msp.add_spline().apply_construction_tool(
        closed_uniform_bspline([Vec2(0, 0), Vec2(40, 0), Vec2(60, 30), Vec2(20, 50), Vec2(-10, 20)], order=4)),
}
for name, make in cases.items():
    doc = ezdxf.new("R2000")
    spline = make(doc.modelspace())
    save(doc, name, curve_items(spline))

# Lines with what the drawing cannot hold: a block reference and a text; then the
# block reference and the text alone.
for name, lines in (("passed_over", True), ("nothing_drawable", False)):
    doc = ezdxf.new("R2000")
    block = doc.blocks.new("PART")
    block.add_line((0, 0), (5, 5))
    msp = doc.modelspace()
    if lines:
        msp.add_line((0, 0), (10, 0))
        msp.add_line((10, 0), (10, 10))
    msp.add_blockref("PART", (20, 20))
    msp.add_text("Zentova", dxfattribs={"insert": (0, 30)})
    save(doc, name, [])

# Splines given by fit points only, without and with end tangents: ezdxf's curve
# through them.
doc = ezdxf.new("R2000")
fit = [(0, 0), (15, 25), (40, 30), (60, 5)]
save(doc, "spline_fit", curve_items(doc.modelspace().add_spline(fit_points=fit)))
doc = ezdxf.new("R2000")
spline = doc.modelspace().add_spline(fit_points=[(0, 0), (30, 40), (60, 20), (80, 60), (120, 0)])
spline.dxf.start_tangent = (0, 1, 0)
spline.dxf.end_tangent = (1, -2, 0)
save(doc, "spline_fit_tangents", curve_items(spline))
