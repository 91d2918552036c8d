// One application's extended data of a drawing object as a list of tagged
// values: 1001 name, then (1071 tag, value) pairs in the order their tags
// were first set.
#pragma once

#include <cstdint>
#include <string>

#include "objectarx/host.h"

namespace VrShareArxFun {

class CVrAcXData {
 public:
  // An empty name stands for "Sheetlink". Names longer than 31 characters are cut.
  explicit CVrAcXData(const char* appName = "");
  CVrAcXData(const CVrAcXData&) = delete;
  CVrAcXData& operator=(const CVrAcXData&) = delete;
  virtual ~CVrAcXData() = default;

  std::string GetAppName() const { return m_appName; }
  void SetAppName(const char* name);

  // Statuses: 0, 16 for a null id, 51 when the object has no data of the
  // application, the opening status when the object cannot be opened.
  int GetXData(arx::ObjectId id);
  int SetXData(arx::ObjectId id);

  bool IsExistTag(std::int32_t tag) const { return Find(tag) != npos; }
  bool Remove(std::int32_t tag);
  void Clear();
  const arx::ResBufChain& Chain() const { return m_chain; }

  // Stores the low 16 bits; read back sign-extended.
  bool SetInteger(std::int32_t tag, int v);
  bool GetInteger(std::int32_t tag, int& v) const;
  bool SetLong(std::int32_t tag, std::int32_t v);
  bool GetLong(std::int32_t tag, std::int32_t& v) const;
  bool SetReal(std::int32_t tag, double v) { return SetGeneric(tag, {1040, v}); }
  bool GetReal(std::int32_t tag, double& v) const { return GetGenericReal(tag, v, 1040); }
  bool SetDistance(std::int32_t tag, double v) { return SetGeneric(tag, {1041, v}); }
  bool GetDistance(std::int32_t tag, double& v) const { return GetGenericReal(tag, v, 1041); }
  bool SetScale(std::int32_t tag, double v) { return SetGeneric(tag, {1042, v}); }
  bool GetScale(std::int32_t tag, double& v) const { return GetGenericReal(tag, v, 1042); }
  // A null text is no value: false, and a tag that held one loses it.
  bool SetString(std::int32_t tag, const char* s);
  // Sized: false (buffer untouched) when the text and its terminator do not fit.
  bool GetString(std::int32_t tag, char* buf, std::size_t size) const;
  bool GetString(std::int32_t tag, std::string& s) const { return GetGenericString(tag, s, 1000); }
  // Only a layer the working drawing has.
  bool SetLayer(std::int32_t tag, const char* layer);
  bool GetLayer(std::int32_t tag, char* buf, std::size_t size) const;
  bool GetLayer(std::int32_t tag, std::string& s) const { return GetGenericString(tag, s, 1003); }
  bool SetHandle(std::int32_t tag, std::uint64_t handle);
  bool GetHandle(std::int32_t tag, std::uint64_t& handle) const;
  bool SetPoint3d(std::int32_t tag, const arx::Point3& p) { return SetGeneric(tag, {1010, p}); }
  bool GetPoint3d(std::int32_t tag, arx::Point3& p) const { return GetGenericPoint(tag, p, 1010); }
  bool SetPoint2d(std::int32_t tag, double x, double y) { return SetGeneric(tag, {1010, arx::Point3{x, y, 0}}); }
  // A 2-D value is kept as a 3-D one with z 0, so the 2-D and 3-D accessors
  // of a kind read each other's values.
  bool SetPoint2d(std::int32_t tag, const arx::Point2& p) { return SetGeneric2d(tag, p, 1010); }
  bool GetPoint2d(std::int32_t tag, arx::Point2& p) const { return GetGenericPoint2d(tag, p, 1010); }
  bool SetPosition2d(std::int32_t tag, const arx::Point2& p) { return SetGeneric2d(tag, p, 1011); }
  bool GetPosition2d(std::int32_t tag, arx::Point2& p) const { return GetGenericPoint2d(tag, p, 1011); }
  bool SetDisplacement2d(std::int32_t tag, const arx::Point2& p) { return SetGeneric2d(tag, p, 1012); }
  bool GetDisplacement2d(std::int32_t tag, arx::Point2& p) const { return GetGenericPoint2d(tag, p, 1012); }
  bool SetDirection2d(std::int32_t tag, const arx::Point2& v) { return SetGeneric2d(tag, v, 1013); }
  bool GetDirection2d(std::int32_t tag, arx::Point2& v) const { return GetGenericPoint2d(tag, v, 1013); }
  bool SetPosition3d(std::int32_t tag, const arx::Point3& p) { return SetGeneric(tag, {1011, p}); }
  bool GetPosition3d(std::int32_t tag, arx::Point3& p) const { return GetGenericPoint(tag, p, 1011); }
  bool SetDisplacement3d(std::int32_t tag, const arx::Point3& p) { return SetGeneric(tag, {1012, p}); }
  bool GetDisplacement3d(std::int32_t tag, arx::Point3& p) const { return GetGenericPoint(tag, p, 1012); }
  bool SetDirection3d(std::int32_t tag, const arx::Point3& v) { return SetGeneric(tag, {1013, v}); }
  bool GetDirection3d(std::int32_t tag, arx::Point3& v) const { return GetGenericPoint(tag, v, 1013); }

 protected:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  std::size_t Find(std::int32_t tag) const;  // position of the tag node
  // The tag node (its value is the node after it), or null.
  const arx::ResBuf* GetTag(std::int32_t tag) const;
  // Appends the tag node at the end of the chain; false when the tag exists.
  bool SetTag(std::int32_t tag);
  bool SetGeneric2d(std::int32_t tag, const arx::Point2& p, int code) {
    return SetGeneric(tag, {code, arx::Point3{p.x, p.y, 0}});
  }
  bool GetGenericPoint2d(std::int32_t tag, arx::Point2& p, int code) const;
  bool SetGeneric(std::int32_t tag, arx::ResBuf value);
  const arx::ResBuf* Value(std::int32_t tag, int code) const;
  bool GetGenericReal(std::int32_t tag, double& v, int code) const;
  bool GetGenericString(std::int32_t tag, std::string& s, int code) const;
  bool GetGenericPoint(std::int32_t tag, arx::Point3& p, int code) const;

 private:
  void InitXDataList();
  std::string m_appName;
  arx::ResBufChain m_chain;
};

}  // namespace VrShareArxFun
