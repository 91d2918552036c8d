# Audits every DXF file named on the command line with ezdxf: one line per
# file with the number of audit errors and of model-space entities.
import sys

import ezdxf

sys.stdout.reconfigure(encoding="utf-8")
for path in sys.argv[1:]:
    try:
        doc = ezdxf.readfile(path)
    except Exception as e:  # a file ezdxf cannot read at all
        print("UNREADABLE %s %s" % (path, e))
        continue
    auditor = doc.audit()
    print("AUDIT %s %d %d" % (path, len(auditor.errors), len(doc.modelspace())))
