"""Writes DXF files into the folder given as the only argument and beside each
"<name>.ref": ezdxf's own reading of it (recover mode), one entity a line:
  PATH kind x y x y ...   a drawable entity (a polyline: each of its segments) flattened
                          by ezdxf within 1e-4, a spline or ellipse within 1e-3 (world
                          frame)
  POINT x y               a point
  OTHER kind              an entity of a kind the importer does not take
  TILTED kind             an entity whose extrusion is neither +z nor -z
The files: small hand-written fixtures, one per case (entity names in values, group
codes in other orders, the extrusion -z on each entity kind, tilted extrusions, a point
given twice, two ENTITIES sections), three LINEs written by ezdxf, and
files written by ezdxf of every entity kind it writes, in every version from R12 to
R2018, with the codes as written and with the codes of each subclass reversed. ezdxf
reads the fields of a point only in the order x, y, z and an extrusion only where its
subclass puts it, so a file with its codes in another order is given the reading of the
same entities with their codes in ezdxf's order.
"""
import math
import os
import random
import sys

import ezdxf
import ezdxf.path
from ezdxf import recover
from ezdxf.math import closed_uniform_bspline

folder = sys.argv[1]
OTHER_KINDS = {"TEXT", "SOLID", "MTEXT", "INSERT", "HATCH", "3DFACE"}


def flattened(e):
    """The entity's points in the world frame; a polyline's segments one list each."""
    t = e.dxftype()
    if t == "LINE":
        return [[e.dxf.start, e.dxf.end]]
    if t in ("LWPOLYLINE", "POLYLINE"):
        out = []
        for v in e.virtual_entities():
            out.extend(flattened(v))
        return out
    if t in ("ELLIPSE", "SPLINE"):
        # Within 1e-3, sixteen pieces or more a knot span at the least: with fewer, the
        # test at each piece's middle misses where a tight spline turns.
        return [list(e.flattening(1e-3, segments=16))]
    # Arcs and circles within 1e-4 (a tenth of a machine unit).
    return [list(e.flattening(1e-4))]


def reference(path):
    doc, _ = recover.readfile(path)
    lines = []
    for e in doc.modelspace():
        t = e.dxftype()
        if t == "POINT":
            lines.append("POINT %.9g %.9g" % tuple(e.dxf.location)[:2])
            continue
        if t not in ("LINE", "CIRCLE", "ARC", "ELLIPSE", "LWPOLYLINE", "POLYLINE", "SPLINE"):
            lines.append("OTHER " + t)
            continue
        extrusion = e.dxf.get("extrusion", (0, 0, 1))
        if t != "LINE" and (abs(extrusion[0]) > 1e-9 or abs(extrusion[1]) > 1e-9):
            lines.append("TILTED " + t)
            continue
        for points in flattened(e):
            lines.append("PATH %s " % t + " ".join("%.9g %.9g" % (p.x, p.y) for p in points))
    return lines


def write(name, text=None, doc=None, ordered=None):
    """Writes the file and its reading, or the reading of the file ordered (the same
    entities with their codes in ezdxf's order) when given."""
    path = os.path.join(folder, name + ".dxf")
    if doc is not None:
        doc.saveas(path)
    else:
        with open(path, "w") as f:
            f.write(text)
    read = path
    if ordered is not None:
        read = os.path.join(folder, name + ".ordered.dxf")
        with open(read, "w") as f:
            f.write(ordered)
    with open(os.path.join(folder, name + ".ref"), "w") as f:
        f.write("\n".join(reference(read)) + "\n")


def entities(body):
    """A file of R2000 (so that ezdxf takes every entity kind's fields) with one
    ENTITIES section; body lists (code, value) pairs."""
    pairs = [(0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1015"), (0, "ENDSEC"),
             (0, "SECTION"), (2, "ENTITIES")] + body + [(0, "ENDSEC"), (0, "EOF")]
    return "".join("%d\n%s\n" % p for p in pairs)


def in_order(body):
    """The fields of each entity in ezdxf's order: a point's x, y, z together, then by
    code (every fixture entity but the polyline gives each code once)."""
    out, entity = [], []

    def key(pair):
        code = pair[0]
        return (code % 10 + 10, code // 10) if 10 <= code < 40 else (code, 0)

    for pair in body + [(0, None)]:
        if pair[0] == 0:
            if entity:
                out += entity[:1] + (entity[1:] if entity[0][1] == "LWPOLYLINE" else sorted(entity[1:], key=key))
            entity = [pair]
        else:
            entity.append(pair)
    return out


# Small fixtures, one per case.
long_value = "x" * 254 + "LINE"
cases = {
    "names_in_values": [
        (0, "SOLID"), (8, "2LINE"), (10, 0), (20, 0), (11, 1), (21, 0), (12, 0), (22, 1), (13, 1), (23, 1),
        (0, "TEXT"), (8, "ARC"), (10, 5), (20, 5), (40, 1), (1, "CIRCLE"),
        (0, "TEXT"), (8, "0"), (10, 0), (20, 0), (40, 1), (1, long_value),
        (0, "TEXT"), (8, "0"), (10, 0), (20, 0), (40, 1), (1, "LINE"),
        (0, "LINE"), (8, "LINE"), (10, 1), (20, 2), (11, 30), (21, 40)],
    "line_10_11_20_21": [(0, "LINE"), (8, "0"), (10, 1), (11, 30), (20, 2), (21, 40)],
    "line_reversed": [(0, "LINE"), (21, 40), (11, 30), (20, 2), (10, 1), (8, "0")],
    "arc_angles_first": [(0, "ARC"), (50, 30), (51, 300), (40, 12), (20, 5), (10, 7), (8, "0")],
    "circle_radius_first": [(0, "CIRCLE"), (40, 12), (20, 5), (10, 7)],
    "point_y_first": [(0, "POINT"), (20, 5), (10, 7)],
    "ellipse_shuffled": [(0, "ELLIPSE"), (42, 4), (40, 0.5), (21, 10), (11, 20), (41, 1), (20, 5), (10, 7)],
    "text_shuffled": [(0, "TEXT"), (1, "ARC"), (40, 2), (20, 5), (10, 7), (0, "LINE"), (10, 0), (20, 0),
                      (11, 5), (21, 5)],
    "arc_minus_z": [(0, "ARC"), (10, 50), (20, 10), (40, 10), (50, 20), (51, 120), (210, 0), (220, 0), (230, -1)],
    "circle_minus_z": [(0, "CIRCLE"), (10, 50), (20, 10), (40, 10), (210, 0), (220, 0), (230, -1)],
    "ellipse_minus_z": [(0, "ELLIPSE"), (10, 50), (20, 10), (11, 20), (21, 10), (40, 0.4), (41, 0.5), (42, 3.5),
                        (210, 0), (220, 0), (230, -1)],
    "lwpolyline_minus_z": [(0, "LWPOLYLINE"), (100, "AcDbEntity"), (100, "AcDbPolyline"), (90, 4), (70, 1), (10, 10), (20, 0), (42, 0.5), (10, 40), (20, 0),
                           (10, 40), (20, 20), (42, -1), (10, 10), (20, 20), (210, 0), (220, 0), (230, -1)],
    "tilted": [(0, "CIRCLE"), (10, 5), (20, 5), (40, 2), (210, 0), (220, 1), (230, 0),
               (0, "ARC"), (10, 5), (20, 5), (40, 2), (50, 0), (51, 90), (210, 0.6), (220, 0), (230, 0.8),
               (0, "LINE"), (10, 0), (20, 0), (11, 5), (21, 5), (210, 1), (220, 0), (230, 0)],
}
for name, body in cases.items():
    write(name, entities(body), ordered=entities(in_order(body)))


def add_all(msp, modern):
    """Every entity kind the version takes, apart from each other."""
    msp.add_line((0, 0), (100, 50))
    msp.add_point((10, 20))
    msp.add_circle((150, 50), 25)
    msp.add_arc((0, 100), 10, 0, 90)
    msp.add_arc((40, 100), 10, 350, 10)
    msp.add_arc((80, 100), 10, 20, 160, dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_circle((120, 100), 8, dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_polyline2d([(200, 0, 0, 0, 0.5), (240, 0, 0, 0, 0), (240, 30, 0, 0, -0.3), (200, 30, 0, 0, 0)],
                       format="xyseb", close=True)
    msp.add_text("LINE", dxfattribs={"layer": "2LINE", "insert": (0, -20), "height": 2})
    msp.add_solid([(0, -40), (10, -40), (0, -30), (10, -30)], dxfattribs={"layer": "ARC"})
    if not modern:
        return
    msp.add_lwpolyline([(300, 0, 0.4), (340, 0, 0), (340, 30, -1), (300, 30, 0)], format="xyb", close=True)
    msp.add_lwpolyline([(-10, 10, 0.4), (-40, 10, 0), (-40, 40, 0)], format="xyb",
                       dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_ellipse((400, 100), major_axis=(40, 10), ratio=0.5)
    msp.add_ellipse((500, 100), major_axis=(0, 30), ratio=0.3, start_param=1, end_param=5)
    msp.add_ellipse((600, 100), major_axis=(30, 0), ratio=0.6, start_param=0.5, end_param=2.5,
                    dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_open_spline([(0, 200), (10, 230), (30, 190), (50, 240), (70, 200), (90, 220)])
    msp.add_rational_spline([(100, 200), (150, 250), (200, 200)], [1, 0.7071, 1], degree=2)
    msp.add_spline().apply_construction_tool(
        closed_uniform_bspline([(300, 200), (340, 220), (330, 260), (290, 250), (280, 220)]))
    msp.add_spline(fit_points=[(400, 200), (420, 230), (450, 210), (470, 250), (500, 220)])
    fitted = msp.add_spline(fit_points=[(0, 300), (30, 320), (60, 290), (90, 330)])
    fitted.dxf.start_tangent = (1, 1, 0)
    fitted.dxf.end_tangent = (1, -1, 0)
    msp.add_mtext("ARC", dxfattribs={"insert": (0, -60)})


def reversed_subclasses(text):
    """The fields of each simple entity's subclasses in reverse order, a point (its x,
    y and z codes) counting as one field."""
    lines = text.split("\n")
    pairs = [(lines[i], lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    out, i = [], 0
    simple = {"LINE", "POINT", "CIRCLE", "ARC", "ELLIPSE", "TEXT", "SOLID", "VERTEX"}

    def fields(group):
        units = []
        for pair in group:
            code = int(pair[0])
            if units and 20 <= code < 40 and int(units[-1][-1][0]) == code - 10:
                units[-1].append(pair)
            else:
                units.append([pair])
        return [pair for unit in reversed(units) for pair in unit]

    while i < len(pairs):
        code, value = pairs[i]
        out.append(pairs[i])
        i += 1
        if code.strip() != "0" or value.strip() not in simple:
            continue
        body = []
        while i < len(pairs) and pairs[i][0].strip() != "0":
            body.append(pairs[i])
            i += 1
        # Groups between subclass markers, each reversed in place.
        group = []
        for pair in body:
            if pair[0].strip() == "100":
                out.extend(fields(group))
                group = []
                out.append(pair)
            else:
                group.append(pair)
        out.extend(fields(group))
    return "\n".join("%s\n%s" % p for p in out) + "\n"


for version in ("R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018"):
    doc = ezdxf.new(version)
    doc.header["$MEASUREMENT"] = 1
    doc.header["$INSUNITS"] = 4
    add_all(doc.modelspace(), version != "R12")
    write("all_%s" % version, doc=doc)
    with open(os.path.join(folder, "all_%s.dxf" % version)) as f:
        text = f.read()
    write("all_%s_reversed" % version, reversed_subclasses(text), ordered=text)

# A LINE that gives its start twice: ezdxf takes the last.
write("line_start_twice", entities([(0, "LINE"), (8, "0"), (10, 1), (20, 2), (30, 0), (11, 30), (21, 40), (31, 0),
                                    (10, 5), (20, 6), (30, 0)]))

# Two ENTITIES sections, as a damaged file may hold them: 63 TEXTs, a stray ENDSEC
# after two header variables outside any section, then 1,441 LINEs, and no EOF.
random.seed(60)
pairs = [(0, "SECTION"), (2, "ENTITIES")]
for k in range(63):
    pairs += [(0, "TEXT"), (8, "0"), (10, k), (20, 0), (30, 0), (40, 2.5), (1, "T%d" % k)]
pairs += [(0, "ENDSEC"), (9, "$ACADVER"), (1, "AC1009"), (9, "$INSBASE"), (10, 0), (20, 0), (30, 0), (0, "ENDSEC"),
          (0, "SECTION"), (2, "ENTITIES")]
for k in range(1441):
    pairs += [(0, "LINE"), (8, "0"), (10, round(random.uniform(0, 500), 4)), (20, round(random.uniform(0, 300), 4)),
              (30, 0), (11, round(random.uniform(0, 500), 4)), (21, round(random.uniform(0, 300), 4)), (31, 0)]
pairs += [(0, "ENDSEC")]
write("two_entities_sections", "".join("%d\n%s\n" % p for p in pairs))

# Three LINEs as ezdxf writes them, the last from (0, 0) to (120, 50).
doc = ezdxf.new("R2000")
doc.header["$MEASUREMENT"] = 1
doc.header["$INSUNITS"] = 4
msp = doc.modelspace()
msp.add_line((0, 0), (10, 0))
msp.add_line((10, 0), (10, 10))
msp.add_line((0, 0), (120, 50))
write("three_lines", doc=doc)

# A thousand cubic splines of eight control points each.
random.seed(48)
doc = ezdxf.new("R2000")
doc.header["$MEASUREMENT"] = 1
doc.header["$INSUNITS"] = 4
msp = doc.modelspace()
for k in range(1000):
    x0, y0 = (k % 40) * 60.0, (k // 40) * 60.0
    msp.add_open_spline([(x0 + 7 * j, y0 + random.uniform(0, 50)) for j in range(8)])
write("splines_1000", doc=doc)
