# Reads a sketch drawing with ezdxf and prints what the sketch tests check:
# the audit result, the layers, every text with its style and colour, and the
# number of entities of each type.
import sys

import ezdxf

sys.stdout.reconfigure(encoding="utf-8")
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT %d" % len(auditor.errors))
for layer in doc.layers:
    print("LAYER %s" % layer.dxf.name)
counts = {}
for e in doc.modelspace():
    counts[e.dxftype()] = counts.get(e.dxftype(), 0) + 1
    if e.dxftype() == "TEXT":
        print("TEXT %s|%d|%s" % (e.dxf.style, e.dxf.color, e.dxf.text))
for name in sorted(counts):
    print("COUNT %s %d" % (name, counts[name]))
