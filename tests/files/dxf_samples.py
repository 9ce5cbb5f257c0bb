"""Writes the DXF files the import tests read, with ezdxf: one per case, into the
folder given as the only argument. Each file names only the units its case gives: ezdxf
would otherwise name metres ($INSUNITS 6) in every file from R2000 on. Beside each file
of the unit cases, "<name>.ref": ezdxf's own reading of it, the millimetres of one unit
of the file as ezdxf takes it (0 when the file names none) on the first line, then one
entity a line ("LINE x1 y1 x2 y2", "CIRCLE x y r")."""
import math
import re
import sys

import ezdxf
from ezdxf import recover, units


def entities(msp, modern):
    msp.add_line((0, 0), (100, 50))
    msp.add_point((10, 20))
    msp.add_circle((50, 50), 25)
    msp.add_arc((0, 0), 10, 0, 90)
    msp.add_arc((0, 0), 10, 350, 10)
    pl = msp.add_polyline2d([(0, 0), (10, 0), (10, 10)])
    if modern:
        msp.add_lwpolyline([(0, 0), (20, 0), (20, 20), (0, 20)], close=False)
        msp.add_lwpolyline([(30, 0), (50, 0), (50, 20), (30, 20)], close=True)
        msp.add_ellipse((100, 100), major_axis=(40, 0), ratio=0.5)
        msp.add_ellipse((200, 100), major_axis=(0, 30), ratio=0.5, start_param=0, end_param=math.pi / 2)
        # An ordinary cubic spline of six control points: its knot vector has ten values.
        msp.add_open_spline([(0, 0), (10, 10), (20, 0), (30, 10), (40, 0), (50, 10)])
        # A spline given by fit points only.
        msp.add_spline(fit_points=[(0, 100), (10, 110), (20, 100)])
    msp.add_line((5, 5), (6, 6))


def save(version, name, measurement, extents=None, insunits=None, draw=None):
    doc = ezdxf.new(version)
    (draw or entities)(doc.modelspace(), version != "R12")
    if insunits is None:
        if "$INSUNITS" in doc.header:
            del doc.header["$INSUNITS"]
    else:
        doc.header["$INSUNITS"] = insunits
    if measurement is None:
        if "$MEASUREMENT" in doc.header:
            del doc.header["$MEASUREMENT"]
    else:
        doc.header["$MEASUREMENT"] = measurement
    path = sys.argv[1] + "/" + name
    doc.saveas(path)
    if extents:
        # The writer leaves the extents unknown; give the header the ones of the case.
        with open(path) as f:
            text = f.read()
        for var, (x, y, z) in zip(("$EXTMIN", "$EXTMAX"), extents):
            text = re.sub(re.escape(var) + r"\n 10\n[^\n]*\n 20\n[^\n]*\n 30\n[^\n]*\n",
                          "%s\n 10\n%r\n 20\n%r\n 30\n%r\n" % (var, x, y, z), text, count=1)
        with open(path, "w") as f:
            f.write(text)
    return path


def part(msp, modern):
    """A part of 12 x 4 units with a hole, away from the origin."""
    corners = [(1, 2), (13, 2), (13, 6), (1, 6)]
    for a, b in zip(corners, corners[1:] + corners[:1]):
        msp.add_line(a, b)
    msp.add_circle((4, 4), 1.5)


def small(msp, modern):
    """A rectangle of 10 x 5 whose extents are (2, 2) and (12, 7)."""
    corners = [(2, 2), (12, 2), (12, 7), (2, 7)]
    for a, b in zip(corners, corners[1:] + corners[:1]):
        msp.add_line(a, b)


def reference(path):
    """ezdxf's reading of the file: the millimetres of its unit, then its entities."""
    doc, _ = recover.readfile(path)
    lines = ["%.12g" % (units.conversion_factor(doc.units, units.MM) if doc.units else 0)]
    for e in doc.modelspace():
        if e.dxftype() == "LINE":
            lines.append("LINE %.9g %.9g %.9g %.9g" % (tuple(e.dxf.start)[:2] + tuple(e.dxf.end)[:2]))
        elif e.dxftype() == "CIRCLE":
            lines.append("CIRCLE %.9g %.9g %.9g" % (tuple(e.dxf.center)[:2] + (e.dxf.radius,)))
    with open(path[:-4] + ".ref", "w") as f:
        f.write("\n".join(lines) + "\n")


save("R12", "r12_mm.dxf", 1)
save("R2000", "r2000_mm.dxf", 1)
save("R2000", "r2000_inch.dxf", 0)
save("R2000", "r2000_small_extents.dxf", None, ((0, 0, 0), (12, 8, 0)))
save("R2000", "r2000_large_extents.dxf", None, ((0, 0, 0), (18, 8, 0)))

# The units a file names: $INSUNITS 1, 4, 5 and 6 (inches, millimetres, centimetres,
# metres) alone and with a $MEASUREMENT that says otherwise; feet, which the import does
# not take, with $MEASUREMENT 0; the small R12 drawing that names none.
for insunits in (1, 4, 5, 6):
    reference(save("R2000", "units_%d.dxf" % insunits, None, insunits=insunits, draw=part))
    reference(save("R2000", "units_%d_measurement.dxf" % insunits, 1 if insunits == 1 else 0, insunits=insunits,
                   draw=part))
reference(save("R2000", "units_2_measurement.dxf", 0, insunits=2, draw=part))
reference(save("R12", "units_small_r12.dxf", None, ((2, 2, 0), (12, 7, 0)), draw=small))
