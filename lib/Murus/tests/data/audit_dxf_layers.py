# Audits DXF files with ezdxf: per file "FILE <path>", "AUDIT <errors>", then
# "<entity kind> <count>" per kind and "LAYER <name> <count>" per layer of the model space.
import collections
import sys

from ezdxf import recover

for path in sys.argv[1:]:
    doc, auditor = recover.readfile(path)
    auditor = doc.audit()
    print("FILE", path)
    print("AUDIT", len(auditor.errors))
    msp = list(doc.modelspace())
    for kind, n in sorted(collections.Counter(e.dxftype() for e in msp).items()):
        print(kind, n)
    for layer, n in sorted(collections.Counter(e.dxf.layer for e in msp).items()):
        print("LAYER", layer, n)
