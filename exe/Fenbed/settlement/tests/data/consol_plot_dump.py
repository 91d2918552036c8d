# Reads a consolidation-plot drawing with ezdxf and prints what the plot
# tests check: the audit result, every open polyline (colour and vertex
# count) and every text (style, colour, text).
import sys

import ezdxf

sys.stdout.reconfigure(encoding="utf-8")
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT %d" % len(auditor.errors))
for e in doc.modelspace():
    if e.dxftype() == "POLYLINE" and not e.is_closed:
        print("OPEN %d %d" % (e.dxf.color, len(e.vertices)))
    elif e.dxftype() == "LWPOLYLINE" and not e.closed:
        print("OPEN %d %d" % (e.dxf.color, len(e)))
    elif e.dxftype() == "TEXT":
        print("TEXT %s|%d|%s" % (e.dxf.style, e.dxf.color, e.dxf.text))
