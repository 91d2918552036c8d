// Point conversions between the plane and space, the drawing view's pixels,
// typed system variables, text widths, handles, and a drawing's document and
// file. Statuses are 0 for success.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "objectarx/host.h"

namespace VrShareArxFun {

void TransPtData(const arx::Point3& in, arx::Point2& out);
void TransPtData(const arx::Point2& in, arx::Point3& out);
void TransPtData(double x, double y, double z, arx::Point3& out);
void TransPtData(const std::vector<arx::Point3>& in, std::vector<arx::Point2>& out);
void TransPtData(const std::vector<arx::Point2>& in, std::vector<arx::Point3>& out);
// Each list given is emptied and takes that coordinate of every point.
void TransPtData(const std::vector<arx::Point3>& in, std::vector<double>* x, std::vector<double>* y,
                 std::vector<double>* z);
void TransPtData(const std::vector<arx::Point2>& in, std::vector<double>* x, std::vector<double>* y);
void TransPtData(const std::vector<arx::Point3>& in, std::vector<float>* x, std::vector<float>* y,
                 std::vector<float>* z);
void TransPtData(const std::vector<arx::Point2>& in, std::vector<float>* x, std::vector<float>* y);
arx::Point3 TransPtData(const arx::Point2& in);
arx::Point2 TransPtData(const arx::Point3& in);
void CopyPt(double out[3], const double* in);

// Pixel (0, 0) is the drawing view's top-left corner; y grows downwards.
arx::Point3 TransPtPixelToWorld(int px, int py);
double TransLengthPixelToWorld(int pixels);
// Half the drawing length of "PICKBOX" pixels.
float GetIep();

// 0, or 3 when the host refuses or the variable has another type (the
// output is then untouched).
int SetCadSysVar(const char* name, int value);
int SetCadSysVar(const char* name, double value);
int SetCadSysVar(const char* name, const char* value);
int SetCadSysVar(const char* name, const arx::Point3& value);
int SetCadSysVar(const char* name, const arx::Point2& value);
int GetCadSysVar(const char* name, int& value);
int GetCadSysVar(const char* name, double& value);
int GetCadSysVar(const char* name, std::string& value);
int GetCadSysVar(const char* name, arx::Point3& value);
int GetCadSysVar(const char* name, arx::Point2& value);

// The drawn width of a one-line text in the style. The host's fonts are not
// here: every character is one cell of height times width factor.
// eNotThatKindOfClass for an id that is not a text style (length untouched).
int GetTextsLength(const char* text, arx::ObjectId styleId, double height, double widthFactor, double& length);

// Upper-case hexadecimal without leading zeros.
std::string Str_GetAcDbHandle(std::uint64_t handle);

// The open document showing the database; 330 when there is none.
int GetAcDbDoc(const arx::Database* db, arx::Document*& doc);
// Its file split into folder (with its closing '/'), title and extension
// (with its dot); 124 without a database, 330 when no document shows it.
int GetAcDbFileName(const arx::Database* db, std::string* folder, std::string* name, std::string* ext);

}  // namespace VrShareArxFun
