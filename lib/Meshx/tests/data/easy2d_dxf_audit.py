# Audits a drawing with ezdxf and prints the number of errors and of
# entities of each type.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT %d" % len(auditor.errors))
counts = {}
for e in doc.modelspace():
    counts[e.dxftype()] = counts.get(e.dxftype(), 0) + 1
for key in sorted(counts):
    print("COUNT %s %d" % (key, counts[key]))
