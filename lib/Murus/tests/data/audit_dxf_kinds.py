# Audits a DXF file with ezdxf: "AUDIT <errors>", then "<entity kind> <count>" per kind in the model space.
import collections
import sys

from ezdxf import recover

doc, auditor = recover.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT", len(auditor.errors))
kinds = collections.Counter(e.dxftype() for e in doc.modelspace())
for kind, n in sorted(kinds.items()):
    print(kind, n)
