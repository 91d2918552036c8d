# Audits a DXF file with ezdxf: "AUDIT <errors>" and one "ARC <r>" line per arc.
import sys
import ezdxf
from ezdxf import recover

doc, auditor = recover.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT", len(auditor.errors))
for e in doc.modelspace().query("ARC"):
    print("ARC %.4f" % e.dxf.radius)
