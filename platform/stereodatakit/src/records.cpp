/*
 * Saves and loads line and plane records as three text lines: one of comma-separated numbers, then
 * two texts. Both Load methods go through LoadRecord, and the order of fields must match the
 * corresponding Save.
 */
#include "stereodatakit/records.h"

#include <cstring>

#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"

namespace {
constexpr int kLine = 290;

int SaveTexts(FILE* fp, const SXian3D& r) {
  return fprintf_stored(fp, ":%s\n", r.strText1.c_str()) >= 0 && fprintf_stored(fp, ":%s\n", r.strText2.c_str()) >= 0;
}

// A text line begins with ':' so that an empty text still has its line.
bool ReadText(FILE* fp, std::string& text) {
  char buf[kLine];
  if (!fgets_skip_comment(buf, kLine, fp) || buf[0] != ':') return false;
  // The loop strips line ends but stops at the colon, so an empty text yields length 0.
  size_t n = std::strlen(buf);
  while (n > 1 && (buf[n - 1] == '\n' || buf[n - 1] == '\r')) --n;
  text.assign(buf + 1, n - 1);
  return true;
}

template <class Record, class Fields>
int LoadRecord(FILE* fp, Record& r, const char* fmt, int need, Fields fields) {
  if (!fp) return 0;
  char buf[kLine];
  // Reading goes into a copy that is assigned only after all three lines succeed, so a failed load
  // leaves the record unchanged, though the file position has moved.
  Record read(r);
  if (!fgets_skip_comment(buf, kLine, fp) || fields(buf, fmt, read) < need) return 0;
  if (!ReadText(fp, read.strText1) || !ReadText(fp, read.strText2)) return 0;
  r = read;
  return 1;
}
}  // namespace

int SXian3D::Save(FILE* fp) const {
  if (!fp) return 0;
  if (fprintf_exact(fp, "%d,%f,%f\n", nFlag, fDip, fDipDir) < 0) return 0;
  return SaveTexts(fp, *this) ? 1 : 0;
}

int SXian3D::Load(FILE* fp) {
  return LoadRecord(fp, *this, "%d,%f,%f", 3, [](const char* buf, const char* fmt, SXian3D& r) {
    return vsscanf(buf, fmt, &r.nFlag, &r.fDip, &r.fDipDir);
  });
}

int SMian3D::Save(FILE* fp) const {
  if (!fp) return 0;
  // The numbers go out before the texts; if a later write fails, part of the record is already in
  // the file.
  if (fprintf_exact(fp, "%d,%f,%f,%f,%f\n", nFlag, fDip, fDipDir, fC, fPhi) < 0) return 0;
  return SaveTexts(fp, *this) ? 1 : 0;
}

int SMian3D::Load(FILE* fp) {
  return LoadRecord(fp, *this, "%d,%f,%f,%f,%f", 5, [](const char* buf, const char* fmt, SMian3D& r) {
    return vsscanf(buf, fmt, &r.nFlag, &r.fDip, &r.fDipDir, &r.fC, &r.fPhi);
  });
}
