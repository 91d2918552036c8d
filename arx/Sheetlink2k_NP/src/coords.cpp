/*
 * Converts between 2-D and 3-D points, screen pixels and drawing units, and wraps the host's
 * system variables in typed getters and setters that answer 0 or a status. It also estimates text
 * lengths, formats handles and finds the document and file name of a database. The pixel
 * conversions read the current view at each call, so their results hold only until the view is
 * zoomed or panned.
 */
#include "sheetlink/coords.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "sheetlink/messages.h"

namespace VrShareArxFun {

namespace {
constexpr int kVarRefused = 3;
constexpr int kNoDocument = 330;
constexpr int kNoDatabase = 124;

// Null outputs are skipped; the others are emptied before filling, so old contents never remain.
// With T float the coordinates lose precision.
template <class T>
void Split(const std::vector<arx::Point3>& in, std::vector<T>* x, std::vector<T>* y, std::vector<T>* z) {
  for (auto* v : {x, y, z})
    if (v) v->clear();
  for (const arx::Point3& p : in) {
    if (x) x->push_back(static_cast<T>(p.x));
    if (y) y->push_back(static_cast<T>(p.y));
    if (z) z->push_back(static_cast<T>(p.z));
  }
}

std::vector<arx::Point3> Lift(const std::vector<arx::Point2>& in) {
  std::vector<arx::Point3> out;
  TransPtData(in, out);
  return out;
}

int SetVar(const char* name, const arx::Host::VarValue& v) {
  if (!name) return kVarRefused;
  return arx::Host::Get().SetVar(name, v) == arx::RTNORM ? 0 : kVarRefused;
}

// The variable must hold exactly the type asked for: reading an integer variable as a double is
// refused, not converted. On refusal out is untouched.
template <class T>
int GetVar(const char* name, T& out) {
  arx::Host::VarValue v;
  if (!name || arx::Host::Get().GetVar(name, v) != arx::RTNORM || !std::holds_alternative<T>(v)) return kVarRefused;
  out = std::get<T>(v);
  return 0;
}
}  // namespace

void TransPtData(const arx::Point3& in, arx::Point2& out) { out = {in.x, in.y}; }
void TransPtData(const arx::Point2& in, arx::Point3& out) { out = {in.x, in.y, 0}; }
void TransPtData(double x, double y, double z, arx::Point3& out) { out = {x, y, z}; }
void TransPtData(const std::vector<arx::Point3>& in, std::vector<arx::Point2>& out) {
  out.resize(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) TransPtData(in[i], out[i]);
}
void TransPtData(const std::vector<arx::Point2>& in, std::vector<arx::Point3>& out) {
  out.resize(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) TransPtData(in[i], out[i]);
}
void TransPtData(const std::vector<arx::Point3>& in, std::vector<double>* x, std::vector<double>* y,
                 std::vector<double>* z) {
  Split(in, x, y, z);
}
void TransPtData(const std::vector<arx::Point2>& in, std::vector<double>* x, std::vector<double>* y) {
  // The type is spelled out because it cannot be deduced from the nullptr passed for z.
  Split<double>(Lift(in), x, y, nullptr);
}
void TransPtData(const std::vector<arx::Point3>& in, std::vector<float>* x, std::vector<float>* y,
                 std::vector<float>* z) {
  Split(in, x, y, z);
}
void TransPtData(const std::vector<arx::Point2>& in, std::vector<float>* x, std::vector<float>* y) {
  Split<float>(Lift(in), x, y, nullptr);
}
arx::Point3 TransPtData(const arx::Point2& in) { return {in.x, in.y, 0}; }
arx::Point2 TransPtData(const arx::Point3& in) { return {in.x, in.y}; }
void CopyPt(double out[3], const double* in) {
  for (int i = 0; i < 3; ++i) out[i] = in[i];
}

// Pixel (0, 0) is the view's upper left corner and pixel y grows downwards, hence the minus. With
// centre (100, 50), width 40, height 20 and 0.1 units per pixel, pixel (10, 10) gives (81, 59). A
// view without a positive width is treated as square.
arx::Point3 TransPtPixelToWorld(int px, int py) {
  const auto& view = arx::Host::Get().CurrentView();
  const double upp = arx::Host::Get().Ed().UnitsPerPixel();
  const double width = view.width > 0 ? view.width : view.height;
  return {view.centre.x - width / 2 + px * upp, view.centre.y + view.height / 2 - py * upp, 0};
}

double TransLengthPixelToWorld(int pixels) {
  // The view's centre cancels out in the difference, leaving the pixel count times the units per
  // pixel: 10 pixels at 0.1 give 1.
  return std::fabs(TransPtPixelToWorld(pixels, 0).x - TransPtPixelToWorld(0, 0).x);
}

float GetIep() {
  // Stays 0 when the variable cannot be read, which makes the result 0. Otherwise it is half the
  // pickbox in drawing units: 10 pixels at 0.1 give 0.5.
  int pickbox = 0;
  GetCadSysVar("PICKBOX", pickbox);
  return static_cast<float>(TransLengthPixelToWorld(pickbox) / 2);
}

int SetCadSysVar(const char* name, int value) {
  // The host takes integer variables as 16-bit values.
  return SetVar(name, static_cast<int>(static_cast<std::int16_t>(value)));
}
int SetCadSysVar(const char* name, double value) { return SetVar(name, value); }
int SetCadSysVar(const char* name, const char* value) {
  // Checked here because a std::string must not be built from a null pointer.
  return value ? SetVar(name, std::string(value)) : kVarRefused;
}
int SetCadSysVar(const char* name, const arx::Point3& value) { return SetVar(name, value); }
int SetCadSysVar(const char* name, const arx::Point2& value) { return SetVar(name, value); }
int GetCadSysVar(const char* name, int& value) { return GetVar(name, value); }
int GetCadSysVar(const char* name, double& value) { return GetVar(name, value); }
int GetCadSysVar(const char* name, std::string& value) { return GetVar(name, value); }
int GetCadSysVar(const char* name, arx::Point3& value) { return GetVar(name, value); }
int GetCadSysVar(const char* name, arx::Point2& value) { return GetVar(name, value); }

// An estimate that counts every character as height times widthFactor wide; no font is consulted.
// Three characters at height 2.5 and factor 0.8 give 6. The style id only has to name a text style
// of the current document; for a null or foreign id length is left untouched.
int GetTextsLength(const char* text, arx::ObjectId styleId, double height, double widthFactor, double& length) {
  arx::Database& db = arx::Host::Get().Current().Db();
  bool isStyle = false;
  if (const auto* styles = db.FindTable("STYLE"))
    for (const auto& r : *styles)
      if (styleId && db.RecordId("STYLE", r.name) == styleId) isStyle = true;
  if (!isStyle) return static_cast<int>(arx::ErrorStatus::eNotThatKindOfClass);
  std::size_t chars = 0;
  // UTF-8 continuation bytes have 10 as their top bits and are not counted, so a two-byte letter
  // adds one.
  for (const char* p = text ? text : ""; *p; ++p)
    if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++chars;  // code points, not bytes
  length = static_cast<double>(chars) * height * widthFactor;
  return 0;
}

// Upper-case hexadecimal without prefix or padding: 255 gives "FF". A 64-bit value needs at most
// 16 digits, so the buffer suffices.
std::string Str_GetAcDbHandle(std::uint64_t handle) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(handle));
  return buf;
}

// Compares addresses, not file names. On 330 doc is null, which GetAcDbFileName relies on.
int GetAcDbDoc(const arx::Database* db, arx::Document*& doc) {
  doc = nullptr;
  for (arx::Document* d : arx::Host::Get().Documents())
    if (&d->Db() == db) {
      doc = d;
      return 0;
    }
  return kNoDocument;
}

int GetAcDbFileName(const arx::Database* db, std::string* folder, std::string* name, std::string* ext) {
  if (!db) return kNoDatabase;
  // The document that shows the drawing names the file it is now saved
  // under; a drawing only read from a file, shown by none, names that file.
  arx::Document* doc = nullptr;
  const int s = GetAcDbDoc(db, doc);
  // No document is a failure only when the database has no file name of its own either; otherwise
  // the call goes on and answers 0.
  if (s && db->FileName().empty()) {
    MessageError(s, 1, 0, "Error: ");
    return s;
  }
  // "/work/plan.dxf" splits into "/work/", "plan" and ".dxf"; a bare "plan.dxf" leaves the folder
  // empty, without a slash.
  const std::filesystem::path p(doc ? doc->FileName() : db->FileName());
  std::string dir = p.parent_path().string();
  if (!dir.empty() && dir.back() != '/') dir += '/';
  if (folder) *folder = dir;
  if (name) *name = p.stem().string();
  if (ext) *ext = p.extension().string();
  return 0;
}

}  // namespace VrShareArxFun
