# Audits every DXF file named on the command line with ezdxf: one line per
# file with the number of audit errors and of model-space entities, then the
# count of each entity kind by colour ("LINE/3:12").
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
    kinds = {}
    for e in doc.modelspace():
        key = "%s/%d" % (e.dxftype(), e.dxf.get("color", 256))
        kinds[key] = kinds.get(key, 0) + 1
    print("AUDIT %s %d %d %s" % (path, len(auditor.errors), len(doc.modelspace()),
                                 " ".join("%s:%d" % kv for kv in sorted(kinds.items()))))
