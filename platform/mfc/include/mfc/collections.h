// Object base and the array containers of the class library, as the calculation
// code uses them. Elements live in a std::vector; indices are int.
#pragma once

#include <algorithm>
#include <cassert>
#include <vector>

#include "mfc/cstring.h"
#include "mfc/types.h"

class CArchive;

class CObject {
 public:
  virtual ~CObject() = default;
  virtual void Serialize(CArchive&) {}
};

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  CArray(const CArray&) = default;
  CArray& operator=(const CArray&) = default;
  ~CArray() override = default;

  int GetSize() const { return static_cast<int>(m_v.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return m_v.empty(); }
  void SetSize(int n, int growBy = -1) {
    if (growBy >= 0) m_grow = growBy;
    m_v.resize(static_cast<size_t>(std::max(n, 0)));
  }
  void FreeExtra() { m_v.shrink_to_fit(); }
  void RemoveAll() { m_v.clear(); }

  TYPE GetAt(int i) const { assert(valid(i)); return m_v[static_cast<size_t>(i)]; }
  void SetAt(int i, ARG_TYPE e) { assert(valid(i)); m_v[static_cast<size_t>(i)] = e; }
  TYPE& ElementAt(int i) { assert(valid(i)); return m_v[static_cast<size_t>(i)]; }
  const TYPE& ElementAt(int i) const { assert(valid(i)); return m_v[static_cast<size_t>(i)]; }
  TYPE& operator[](int i) { return ElementAt(i); }
  const TYPE& operator[](int i) const { return ElementAt(i); }
  TYPE* GetData() { return m_v.data(); }
  const TYPE* GetData() const { return m_v.data(); }

  void SetAtGrow(int i, ARG_TYPE e) {
    if (i >= GetSize()) m_v.resize(static_cast<size_t>(i) + 1);
    m_v[static_cast<size_t>(i)] = e;
  }
  int Add(ARG_TYPE e) {
    m_v.push_back(e);
    return GetSize() - 1;
  }
  int Append(const CArray& src) {
    int first = GetSize();
    m_v.insert(m_v.end(), src.m_v.begin(), src.m_v.end());
    return first;
  }
  void Copy(const CArray& src) { m_v = src.m_v; }
  void InsertAt(int i, ARG_TYPE e, int count = 1) {
    if (count <= 0) return;
    if (i >= GetSize()) m_v.resize(static_cast<size_t>(i));
    m_v.insert(m_v.begin() + i, static_cast<size_t>(count), e);
  }
  void RemoveAt(int i, int count = 1) {
    assert(i >= 0 && count >= 0 && i + count <= GetSize());
    m_v.erase(m_v.begin() + i, m_v.begin() + i + count);
  }

  typename std::vector<TYPE>::iterator begin() { return m_v.begin(); }
  typename std::vector<TYPE>::iterator end() { return m_v.end(); }
  typename std::vector<TYPE>::const_iterator begin() const { return m_v.begin(); }
  typename std::vector<TYPE>::const_iterator end() const { return m_v.end(); }

 private:
  bool valid(int i) const { return i >= 0 && i < GetSize(); }
  std::vector<TYPE> m_v;
  int m_grow = 0;
};

class CPtrArray : public CArray<void*, void*> {};
class CObArray : public CArray<CObject*, CObject*> {};
class CStringArray : public CArray<CString, const char*> {
 public:
  int Add(const char* s) { return CArray<CString, const char*>::Add(s); }
  int Add(const CString& s) { return CArray<CString, const char*>::Add(s.GetString()); }
};
class CUIntArray : public CArray<UINT, UINT> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CWordArray : public CArray<WORD, WORD> {};
class CByteArray : public CArray<BYTE, BYTE> {};
