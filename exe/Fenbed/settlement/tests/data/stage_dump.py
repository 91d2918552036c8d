# Reads the drawings named on the command line with ezdxf and prints, for
# each, the audit result, the number of LINE entities and every text, so the
# stage-settlement tests can check what each drawing holds.
import sys

import ezdxf

sys.stdout.reconfigure(encoding="utf-8")
for path in sys.argv[1:]:
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    lines = sum(1 for e in doc.modelspace() if e.dxftype() == "LINE")
    print("FILE %s" % path)
    print("AUDIT %d" % len(auditor.errors))
    print("LINES %d" % lines)
    for e in doc.modelspace():
        if e.dxftype() == "TEXT":
            print("TEXT %d|%s" % (e.dxf.color, e.dxf.text))
