// ezdxf's audit of a written drawing, for the tests of every component that
// writes DXF files. Skipped (Skipped() true) where ezdxf is not installed.
#pragma once

#include <stdio.h>

#include <sstream>
#include <string>

namespace suite_test {

struct DxfAudit {
  int errors = -1;    // audit errors; -1 when the file could not be read at all
  int entities = 0;   // model-space entities
  bool skipped = false;
  std::string output;  // what the audit printed
  bool Clean() const { return errors == 0; }
};

inline DxfAudit AuditDxf(const std::string& path) {
  DxfAudit a;
  const std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_SUPPORT + "dxf_audit.py '" + path + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return a;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) a.output += buf;
  pclose(p);
  if (a.output.find("No module named") != std::string::npos) {
    a.skipped = true;
    return a;
  }
  std::istringstream in(a.output);
  std::string tag, file;
  if (in >> tag >> file && tag == "AUDIT") in >> a.errors >> a.entities;
  return a;
}

}  // namespace suite_test
