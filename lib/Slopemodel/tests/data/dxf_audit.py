# Reads a sketch with ezdxf and prints the audit result, then one line per
# text (colour|text) and the count of each entity type.
import sys

import ezdxf

sys.stdout.reconfigure(encoding="utf-8")
doc = ezdxf.readfile(sys.argv[1])
print("AUDIT %d" % len(doc.audit().errors))
counts = {}
for e in doc.modelspace():
    counts[e.dxftype()] = counts.get(e.dxftype(), 0) + 1
    if e.dxftype() == "TEXT":
        print("TEXT %d|%s" % (e.dxf.color, e.dxf.text))
for name in sorted(counts):
    print("COUNT %s %d" % (name, counts[name]))
