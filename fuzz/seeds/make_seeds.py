#!/usr/bin/python3
"""Writes the seed inputs of every reader's corpus into fuzz/corpus/<reader>/ (the folder
given as the only argument holds the corpus folders): small valid and broken files of
each kind, taken from the cases the test suite reads. The project files' checksums need
not agree: the project entry also runs each input with its checksum made right.
The DXF seeds come from tests/files/dxf_samples.py (ezdxf) when it is installed."""
import os
import struct
import subprocess
import sys
import tempfile

root = sys.argv[1]
here = os.path.dirname(os.path.abspath(__file__))
source = os.path.dirname(os.path.dirname(here))


def put(reader, name, data):
    os.makedirs(os.path.join(root, reader), exist_ok=True)
    if isinstance(data, str):
        data = data.encode("latin-1")
    with open(os.path.join(root, reader, name), "wb") as f:
        f.write(data)


# ---- project files
header = "6 0.635000 1 58.700000 38.400000 0 11746 -1\r\n"
objects = [
    "3 144000 144000 288000 216000 0.317500 0.400000 0\r\n",
    "6 50000 60000 0.317500 0.400000 3\r\n",
    "4 100000 100000 114400 100000 100000 85600 14400 0 900000 0.317500 0.400000\r\n",
    "2 0 0 14400 14400 28800 0 -0.00006944444444444444 2.00000000000000000000 0.00000000000000000000 0.317500 0.400000\r\n",
    "5 0 0 14400 14400 28800 0 450000 1000 2000 -0.00006944444444444444 2.00000000000000000000 0.00000000000000000000 0.317500 0.400000\r\n",
]
routs = [objects[0], objects[2]]
links = "0 \r\n-1 \r\n1 \r\n-1 \r\n-1 \r\n"
full = header + "1111111 \r\n" + "".join(objects) + "7777777 \r\n" + "".join(routs) + "8888888 \r\n" + links + "9999999 \r\n0"
put("project", "full.cad", full)
put("project", "empty_drawing.cad", header + "1111111 \r\n7777777 \r\n8888888 \r\n9999999 \r\n0")
put("project", "no_markers.cad", header + objects[0] + "9999999 \r\n0")
put("project", "bad_link.cad", header + "1111111 \r\n" + objects[0] + "7777777 \r\n8888888 \r\n5 \r\n9999999 \r\n0")
put("project", "bad_tap.cad", header + "1111111 \r\n6 1 2 0.3 0.4 19\r\n7777777 \r\n8888888 \r\n-1 \r\n9999999 \r\n0")
put("project", "nan_field.cad", header + "1111111 \r\n3 1 2 3 4 nan 0.4 0\r\n7777777 \r\n8888888 \r\n-1 \r\n9999999 \r\n0")
put("project", "long_line.cad", header + "1111111 \r\n3 " + "1" * 300 + " 2 3 4 0.3 0.4 0\r\n7777777 \r\n8888888 \r\n9999999 \r\n0")
put("project", "keepout.cad", header + "1111111 \r\n3 1 2 3 4 0.3 -1000000.000000 0\r\n7777777 \r\n8888888 \r\n-1 \r\n9999999 \r\n0")

# ---- DXF
def dxf(entities, headervars=""):
    text = "0\nSECTION\n2\nHEADER\n" + headervars + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities
    return text + "0\nENDSEC\n0\nEOF\n"

line = "0\nLINE\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n11\n100.0\n21\n50.0\n31\n0.0\n"
point = "0\nPOINT\n8\n0\n10\n10.0\n20\n20.0\n30\n0.0\n"
circle = "0\nCIRCLE\n8\n0\n10\n50.0\n20\n50.0\n30\n0.0\n40\n25.0\n"
arc = "0\nARC\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n40\n10.0\n50\n350.0\n51\n10.0\n"
lwpoly = "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0.0\n20\n0.0\n10\n20.0\n20\n0.0\n42\n0.5\n10\n20.0\n20\n20.0\n10\n0.0\n20\n20.0\n"
poly = "0\nPOLYLINE\n8\n0\n66\n1\n70\n0\n0\nVERTEX\n8\n0\n10\n0.0\n20\n0.0\n0\nVERTEX\n8\n0\n10\n10.0\n20\n0.0\n42\n1.0\n0\nVERTEX\n8\n0\n10\n10.0\n20\n10.0\n0\nSEQEND\n"
ellipse = "0\nELLIPSE\n8\n0\n10\n100.0\n20\n100.0\n30\n0.0\n11\n40.0\n21\n0.0\n31\n0.0\n40\n0.5\n41\n0.0\n42\n6.283185307179586\n"
spline = ("0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n8\n73\n4\n74\n0\n" + "".join("40\n%d\n" % k for k in (0, 0, 0, 0, 1, 1, 1, 1))
          + "".join("10\n%d.0\n20\n%d.0\n30\n0.0\n" % p for p in ((0, 0), (10, 10), (20, 0), (30, 10))))
fitspline = "0\nSPLINE\n8\n0\n70\n8\n71\n3\n74\n3\n11\n0.0\n21\n100.0\n31\n0.0\n11\n10.0\n21\n110.0\n31\n0.0\n11\n20.0\n21\n100.0\n31\n0.0\n"
mm = "9\n$MEASUREMENT\n70\n1\n"
inch = "9\n$INSUNITS\n70\n1\n9\n$MEASUREMENT\n70\n0\n"
put("dxf", "every_entity.dxf", dxf(line + point + circle + arc + lwpoly + poly + ellipse + spline + fitspline, mm))
put("dxf", "inches.dxf", dxf(line + arc, inch))
put("dxf", "truncated.dxf", dxf(line)[: len(dxf(line)) // 2])
put("dxf", "nothing.dxf", dxf(""))
put("dxf", "huge_numbers.dxf", dxf(line.replace("100.0", "1e300") + circle.replace("25.0", "-1")))
put("dxf", "extents.dxf", dxf(line, "9\n$EXTMIN\n10\n0\n20\n0\n30\n0\n9\n$EXTMAX\n10\n18\n20\n8\n30\n0\n"))
# Bulges, widths and ids between vertices, closed classic polylines, a mesh, a rational
# spline, an unclamped one, and entities the drawing cannot hold.
slot = ("0\nLWPOLYLINE\n8\n0\n90\n4\n70\n129\n43\n0.0\n10\n0.0\n20\n0.0\n40\n0.5\n41\n1.5\n91\n1\n10\n60.0\n20\n0.0\n"
        "42\n1.0\n91\n2\n10\n60.0\n20\n20.0\n42\n-0.25\n10\n0.0\n20\n20.0\n42\n1.0\n")
closedpoly = ("0\nPOLYLINE\n8\n0\n66\n1\n10\n0.0\n20\n0.0\n70\n1\n0\nVERTEX\n8\n0\n10\n0.0\n20\n0.0\n42\n-1.0\n"
              "0\nVERTEX\n8\n0\n10\n10.0\n20\n0.0\n0\nVERTEX\n8\n0\n10\n5.0\n20\n8.0\n42\n0.3\n0\nSEQEND\n")
mesh = ("0\nPOLYLINE\n8\n0\n66\n1\n70\n64\n71\n3\n72\n1\n0\nVERTEX\n10\n0\n20\n0\n30\n0\n70\n192\n"
        "0\nVERTEX\n10\n1\n20\n0\n30\n1\n70\n192\n0\nVERTEX\n10\n0\n20\n0\n30\n0\n70\n128\n71\n1\n72\n2\n0\nSEQEND\n")
rational = ("0\nSPLINE\n8\n0\n70\n12\n71\n2\n72\n6\n73\n3\n" + "".join("40\n%d\n" % k for k in (0, 0, 0, 1, 1, 1))
            + "41\n1.0\n41\n0.7071067811865476\n41\n1.0\n"
            + "".join("10\n%d.0\n20\n%d.0\n30\n0.0\n" % p for p in ((50, 0), (50, 50), (0, 50))))
unclamped = ("0\nSPLINE\n8\n0\n70\n11\n71\n3\n72\n11\n73\n7\n" + "".join("40\n%d\n" % k for k in range(11))
             + "".join("10\n%d.0\n20\n%d.0\n30\n0.0\n" % p for p in ((0, 0), (40, 0), (60, 30), (20, 50), (0, 0), (40, 0), (60, 30))))
others = ("0\nTEXT\n8\n0\n10\n0.0\n20\n0.0\n40\n2.5\n1\nZentova\n0\nINSERT\n8\n0\n2\nPART\n10\n1.0\n20\n1.0\n"
          "0\nMLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n0\n3DFACE\n8\n0\n10\n0\n20\n0\n")
put("dxf", "curves.dxf", dxf(slot + closedpoly + mesh + rational + unclamped + line, mm))
put("dxf", "passed_over.dxf", dxf(others + line, mm))
with tempfile.TemporaryDirectory() as t:
    try:
        subprocess.run(["/usr/bin/python3", os.path.join(source, "tests/files/dxf_samples.py"), t], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for name in sorted(os.listdir(t))[:4]:
            with open(os.path.join(t, name), "rb") as f:
                put("dxf", "ezdxf_" + name, f.read())
    except Exception:
        print("ezdxf missing: the DXF corpus has the hand-written seeds only")

# ---- pictures: BMPs of several depths, a JPEG, broken headers
def bmp(w, h, bpp, palette=b"", compression=0):
    rowbytes = ((w * bpp + 31) // 32) * 4
    pixels = bytes((x * 37 + y * 11) & 0xFF for y in range(h) for x in range(rowbytes))
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bpp, compression, len(pixels), 2835, 2835, len(palette) // 4, 0)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + palette + pixels

put("picture", "rgb24.bmp", bmp(7, 5, 24))
put("picture", "rgb32.bmp", bmp(4, 3, 32))
put("picture", "palette8.bmp", bmp(5, 4, 8, bytes(range(256)) * 4))
put("picture", "mono.bmp", bmp(9, 2, 1, b"\0\0\0\0\xff\xff\xff\0"))
put("picture", "huge_header.bmp", bmp(2, 2, 24)[:18] + struct.pack("<ii", 30000, 30000) + bmp(2, 2, 24)[26:])
try:
    from PIL import Image  # noqa
except Exception:
    Image = None
jpeg = None
try:
    out = subprocess.run(["convert", "-size", "6x4", "gradient:red-blue", "jpg:-"], capture_output=True, check=True)
    jpeg = out.stdout
except Exception:
    pass
if jpeg:
    put("picture", "gradient.jpg", jpeg)
    put("picture", "truncated.jpg", jpeg[: len(jpeg) // 2])
    try:
        grey = subprocess.run(["convert", "-size", "5x3", "gradient:", "-colorspace", "Gray", "jpg:-"],
                              capture_output=True, check=True).stdout
        put("picture", "grey.jpg", grey)
    except Exception:
        pass

# ---- G-code
put("gcode", "mill.nc", "%\nG90 G21\nG00 X0 Y0 Z0.5\nG01 Z-0.2 F100\nG01 X10 Y5\nG02 X20 Y5 I5 J0\n"
    "G03 X10 Y5 I-5 J0\nG91 G01 X1 Y1\nG90\nG20 G01 X1 Y1\nG00 Z1\nM30\n%\n")
put("gcode", "words.nc", "N10 G02 X10 Y0 I5 J0 F200\r\nG20 G3 X+1 Y-.5 I.25 J0. K9\r\nG01 X1 (Y5) Y2\r\n"
    "G01 X1 ; Y5\r\nG1 X1e309\r\nG1 Xnan\r\nG01 X\r\nN1 N2 G1 X1\r\nG4 P1.5\r\n")
put("gcode", "lathe.nc", "G18 G90 G21\nG00 X10 Z0\nG01 X8 Z-5\nG02 X6 Z-7 K-1 I0\nG33 Z-20 K1.5\nM30\n")
put("gcode", "modal.nc", "G21 G90 G17\nG0X10Y10\nZ2\nG1Z-1F200\nX20\nY20\nG2 X20 Y30 J5\nX20 Y40 I0 J5\n"
    "G81 X5 Y5 Z-2 R1\nX6\nG80\nX7\nG92 X0\nG18\nG2 X1 Z1 I1\nG17\nG38.2 Z-5\n#1=2\nG1 X[#1]\n"
    "o100 if [1]\nG91 X0.01\nX0.000000000000000000000000000000000000000000000001\nM30\n")
put("gcode", "duplicates.nc", "G90 G21\nG1 X0 Y0 Z-1\nG1 X5 Y0\nG1 X0 Y0\nG1 X5 Y0\nG2 X10 Y0 I2.5 J0\nG2 X10 Y0 I2.5 J0\n")

# ---- rout scripts
put("routscript", "mill.rs", "12000 -3400 m\n500 x\n500 y\n-7 9 r 0 2268 0\n5 6 r 0 0 1000021600\n"
    "100 200 p 0 0 1 1 2 2 0 0 0 0\n100 200 q 0 0 1 1 2 2 450000 0 0 0 0\n300 300 c 1000 0 3600 0 0 0\n")
put("routscript", "lathe.rs", "0 0 m\n100 0 r 0\n0 100 r 1000001800\n50 50 c 100 0 900000 0\n12 x\n-12 y\n")
put("routscript", "crlf.rs", "1 2 m\r\n3 4 r 0 2268 0\r\n\r\n 1 2 m\r\nm 1 2\r\n1 2 z 3\r\n12\r\n")

# ---- config.txt and cost.txt: the program's own, and broken lines
with open(os.path.join(source, "programfolder/config.txt"), "rb") as f:
    config = f.read()
put("config", "programfolder.txt", config)
lines = config.split(b"\n")
put("config", "inches.txt", b"\n".join(lines[:1] + [b"1         //units"] + lines[2:]))
put("config", "broken_numbers.txt", b"\n".join(l.replace(b"0.", b"1e999") if i % 3 == 0 else l
                                               for i, l in enumerate(lines)))
put("config", "short.txt", b"\n".join(lines[:7]))
put("config", "long_line.txt", b"9" * 600 + b"\n" + b"\n".join(lines[1:]))
with open(os.path.join(source, "programfolder/cost.txt"), "rb") as f:
    cost = f.read()
put("cost", "programfolder.txt", cost)
put("cost", "short.txt", b"-1 0.5 0.25\n")
put("cost", "long.txt", b"-1 " + b"1.5 " * 100 + b"\n")
put("cost", "words.txt", b"abc def 1e999 nan -inf 0x10 7\r\n")

# ---- profile.txt
put("profile", "full.txt", "Smith\nAnna\n(null)\n12 Main Street\nCanada\nQuebec\nMontreal\n(null)\na@b.c\nH2X 1Y4\n")
put("profile", "crlf_short.txt", "Smith\r\nAnna\r\nShop\r\n")
put("profile", "long_field.txt", "x" * 400 + "\n" + "\xe9t\xe9\n" * 12)

# ---- order server replies: n then n bytes; 0xF0 close, 0xF1 time-out, 0xF2 reset, 0xF3 refused
def reply(text):
    return bytes([len(text)]) + text

done = reply(b"Done")
put("order", "accepted.bin", reply(b"Start") + done * 60 + reply(b"ORDER-1234"))
put("order", "refused.bin", reply(b"Start") + done * 60 + reply(b"Error"))
put("order", "split_words.bin", reply(b"St") + reply(b"art") + (reply(b"Do") + reply(b"ne")) * 60 + reply(b"A1") + reply(b"B2"))
put("order", "timeout.bin", reply(b"Start") + done * 3 + b"\xf1")
put("order", "reset.bin", reply(b"Start") + done * 30 + b"\xf2")
put("order", "no_connect.bin", b"\xf3")
put("order", "wrong_word.bin", reply(b"Start") + reply(b"Nope"))
put("order", "unreadable_id.bin", reply(b"Start") + done * 60 + reply(b"ID\x01\xff"))
