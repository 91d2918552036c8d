# Reads a back-analysis drawing with ezdxf and prints what the drawing tests
# check: the audit result, every text with its style, and the number of
# entities of each type and colour.
import sys

import ezdxf

sys.stdout.reconfigure(encoding="utf-8")
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT %d" % len(auditor.errors))
counts = {}
for e in doc.modelspace():
    key = "%s/%d" % (e.dxftype(), e.dxf.color)
    counts[key] = counts.get(key, 0) + 1
    if e.dxftype() == "TEXT":
        print("TEXT %s|%s" % (e.dxf.style, e.dxf.text))
for key in sorted(counts):
    print("COUNT %s %d" % (key, counts[key]))
