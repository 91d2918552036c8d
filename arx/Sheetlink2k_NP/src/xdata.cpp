#include "sheetlink/xdata.h"

#include <strings.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sheetlink/vracdb.h"

namespace VrShareArxFun {

namespace {
constexpr std::size_t kNameLimit = 31;
constexpr int kNullId = 16, kNoXData = 51, kRegAppFailed = 3;

std::string NameOf(const char* name) {
  std::string s = name && *name ? name : "Sheetlink";
  if (s.size() > kNameLimit) s.resize(kNameLimit);
  return s;
}

// The range [begin, end) of the application's chain inside an object's xdata.
std::pair<std::size_t, std::size_t> AppRange(const arx::ResBufChain& all, const std::string& app) {
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto* name = std::get_if<std::string>(&all[i].value);
    if (all[i].code == 1001 && name && strcasecmp(name->c_str(), app.c_str()) == 0) {
      std::size_t end = i + 1;
      while (end < all.size() && all[end].code != 1001) ++end;
      return {i, end};
    }
  }
  return {all.size(), all.size()};
}
}  // namespace

CVrAcXData::CVrAcXData(const char* appName) : m_appName(NameOf(appName)) { InitXDataList(); }

void CVrAcXData::InitXDataList() { m_chain = {{1001, m_appName}}; }

void CVrAcXData::SetAppName(const char* name) {
  if (!name || !*name) return;
  m_appName = NameOf(name);
  m_chain[0] = {1001, m_appName};
}

void CVrAcXData::Clear() { InitXDataList(); }

std::size_t CVrAcXData::Find(std::int32_t tag) const {
  for (std::size_t i = 1; i < m_chain.size(); i += 2) {
    const auto* v = std::get_if<std::int64_t>(&m_chain[i].value);
    if (m_chain[i].code == 1071 && v && *v == tag) return i;
  }
  return npos;
}

bool CVrAcXData::Remove(std::int32_t tag) {
  const std::size_t i = Find(tag);
  if (i == npos) return false;
  const auto last = std::min(i + 2, m_chain.size());
  m_chain.erase(m_chain.begin() + static_cast<std::ptrdiff_t>(i), m_chain.begin() + static_cast<std::ptrdiff_t>(last));
  return true;
}

const arx::ResBuf* CVrAcXData::GetTag(std::int32_t tag) const {
  const std::size_t i = Find(tag);
  return i == npos ? nullptr : &m_chain[i];
}

bool CVrAcXData::SetTag(std::int32_t tag) {
  if (Find(tag) != npos) return false;
  m_chain.push_back({1071, std::int64_t{tag}});
  return true;
}

bool CVrAcXData::SetGeneric(std::int32_t tag, arx::ResBuf value) {
  const std::size_t i = Find(tag);
  if (i == npos) {
    SetTag(tag);
    m_chain.push_back(std::move(value));
  } else if (i + 1 < m_chain.size()) {
    m_chain[i + 1] = std::move(value);
  } else {
    m_chain.push_back(std::move(value));
  }
  return true;
}

const arx::ResBuf* CVrAcXData::Value(std::int32_t tag, int code) const {
  const std::size_t i = Find(tag);
  if (i == npos || i + 1 >= m_chain.size() || m_chain[i + 1].code != code) return nullptr;
  return &m_chain[i + 1];
}

bool CVrAcXData::SetInteger(std::int32_t tag, int v) {
  // The drawing keeps 16 bits under this code; the callers' stored values rely on
  // the low bits being what is kept.
  return SetGeneric(tag, {1070, std::int64_t{static_cast<std::int16_t>(static_cast<std::uint16_t>(v))}});
}

bool CVrAcXData::GetInteger(std::int32_t tag, int& v) const {
  const arx::ResBuf* rb = Value(tag, 1070);
  if (!rb) return false;
  v = static_cast<std::int16_t>(std::get<std::int64_t>(rb->value));
  return true;
}

bool CVrAcXData::SetLong(std::int32_t tag, std::int32_t v) { return SetGeneric(tag, {1071, std::int64_t{v}}); }

bool CVrAcXData::GetLong(std::int32_t tag, std::int32_t& v) const {
  const arx::ResBuf* rb = Value(tag, 1071);
  if (!rb) return false;
  v = static_cast<std::int32_t>(std::get<std::int64_t>(rb->value));
  return true;
}

bool CVrAcXData::GetGenericReal(std::int32_t tag, double& v, int code) const {
  const arx::ResBuf* rb = Value(tag, code);
  if (!rb || !std::holds_alternative<double>(rb->value)) return false;
  v = std::get<double>(rb->value);
  return true;
}

bool CVrAcXData::GetGenericString(std::int32_t tag, std::string& s, int code) const {
  const arx::ResBuf* rb = Value(tag, code);
  if (!rb || !std::holds_alternative<std::string>(rb->value)) return false;
  s = std::get<std::string>(rb->value);
  return true;
}

bool CVrAcXData::GetGenericPoint(std::int32_t tag, arx::Point3& p, int code) const {
  const arx::ResBuf* rb = Value(tag, code);
  if (!rb || !std::holds_alternative<arx::Point3>(rb->value)) return false;
  p = std::get<arx::Point3>(rb->value);
  return true;
}

bool CVrAcXData::GetGenericPoint2d(std::int32_t tag, arx::Point2& p, int code) const {
  arx::Point3 q;
  if (!GetGenericPoint(tag, q, code)) return false;
  p = {q.x, q.y};
  return true;
}

bool CVrAcXData::SetString(std::int32_t tag, const char* s) {
  // No text, no value node: a tag left without a value would shift every
  // later pair, so the tag goes with it (one never set stays unset).
  if (!s) {
    Remove(tag);
    return false;
  }
  return SetGeneric(tag, {1000, std::string(s)});
}

bool CVrAcXData::GetString(std::int32_t tag, char* buf, std::size_t size) const {
  std::string s;
  if (!buf || !GetGenericString(tag, s, 1000) || s.size() + 1 > size) return false;
  std::memcpy(buf, s.c_str(), s.size() + 1);
  return true;
}

bool CVrAcXData::GetLayer(std::int32_t tag, char* buf, std::size_t size) const {
  std::string s;
  if (!buf || !GetGenericString(tag, s, 1003) || s.size() + 1 > size) return false;
  std::memcpy(buf, s.c_str(), s.size() + 1);
  return true;
}

bool CVrAcXData::SetLayer(std::int32_t tag, const char* layer) {
  if (!layer || !CVrAcDb().IsHasSymbolTabRec("LAYER", layer)) return false;
  return SetGeneric(tag, {1003, std::string(layer)});
}

bool CVrAcXData::SetHandle(std::int32_t tag, std::uint64_t handle) {
  char hex[32];
  std::snprintf(hex, sizeof hex, "%" PRIX64, handle);
  return SetGeneric(tag, {1005, std::string(hex)});
}

bool CVrAcXData::GetHandle(std::int32_t tag, std::uint64_t& handle) const {
  std::string s;
  if (!GetGenericString(tag, s, 1005)) return false;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(s.c_str(), &end, 16);
  if (s.empty() || *end) return false;  // not a handle's text
  handle = v;
  return true;
}

int CVrAcXData::GetXData(arx::ObjectId id) {
  InitXDataList();
  if (id == 0) return kNullId;
  const arx::Entity* e = arx::Host::Get().Current().Db().Open(id);
  if (!e) return static_cast<int>(arx::ErrorStatus::eWasErased);
  const auto [b, end] = AppRange(e->xdata, m_appName);
  if (b == end) return kNoXData;
  m_chain.assign(e->xdata.begin() + static_cast<std::ptrdiff_t>(b), e->xdata.begin() + static_cast<std::ptrdiff_t>(end));
  return 0;
}

int CVrAcXData::SetXData(arx::ObjectId id) {
  auto& db = arx::Host::Get().Current().Db();
  if (!db.FindRecord("APPID", m_appName) && !db.AddRecord("APPID", {m_appName, {}})) return kRegAppFailed;
  if (id == 0) return kNullId;
  arx::Entity* e = db.Open(id);
  if (!e) return static_cast<int>(arx::ErrorStatus::eWasErased);
  const auto [b, end] = AppRange(e->xdata, m_appName);
  e->xdata.erase(e->xdata.begin() + static_cast<std::ptrdiff_t>(b), e->xdata.begin() + static_cast<std::ptrdiff_t>(end));
  e->xdata.insert(e->xdata.begin() + static_cast<std::ptrdiff_t>(b), m_chain.begin(), m_chain.end());
  return 0;
}

}  // namespace VrShareArxFun
