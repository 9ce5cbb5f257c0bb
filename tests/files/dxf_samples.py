"""Writes the DXF files the import tests read, with ezdxf: one per case, into the
folder given as the only argument."""
import math
import re
import sys

import ezdxf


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


def save(version, name, measurement, extents=None):
    doc = ezdxf.new(version)
    entities(doc.modelspace(), version != "R12")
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


save("R12", "r12_mm.dxf", 1)
save("R2000", "r2000_mm.dxf", 1)
save("R2000", "r2000_inch.dxf", 0)
save("R2000", "r2000_small_extents.dxf", None, ((0, 0, 0), (12, 8, 0)))
save("R2000", "r2000_large_extents.dxf", None, ((0, 0, 0), (18, 8, 0)))
