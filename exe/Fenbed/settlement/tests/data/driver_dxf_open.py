# Opens each DXF file named on the command line with ezdxf and prints one line
# per file: "OK <entities> <path>" or "ERR <path> <reason>".
import sys

import ezdxf

for path in sys.argv[1:]:
    try:
        doc = ezdxf.readfile(path)
        print("OK %d %s" % (len(doc.modelspace()), path))
    except Exception as e:  # any failure to read is the finding
        print("ERR %s %s" % (path, str(e).replace("\n", " ")))
