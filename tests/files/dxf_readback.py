"""Reads a DXF file with ezdxf's recover mode and prints its entities, one a line
("TYPE values..."), then what ezdxf's audit reports ("AUDIT ..."), one a line."""
import sys

from ezdxf import recover

doc, auditor = recover.readfile(sys.argv[1])
for e in doc.modelspace():
    t = e.dxftype()
    if t == "POINT":
        v = list(e.dxf.location)[:2]
    elif t == "LINE":
        v = list(e.dxf.start)[:2] + list(e.dxf.end)[:2]
    elif t == "CIRCLE":
        v = list(e.dxf.center)[:2] + [e.dxf.radius]
    elif t == "ARC":
        v = list(e.dxf.center)[:2] + [e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle]
    elif t == "LWPOLYLINE":
        v = [c for p in e.get_points("xy") for c in p]
    else:
        v = []
    print(t, e.dxf.layer, e.dxf.handle, " ".join("%.6f" % x for x in v))
for m in auditor.errors + auditor.fixes:
    print("AUDIT", m.message)
print("UNITS", doc.header.get("$MEASUREMENT", "none"))
