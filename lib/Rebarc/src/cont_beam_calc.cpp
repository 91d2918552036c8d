// The continuous-beam calculation: analysis, reactions, section design,
// report and sketch.
#include <algorithm>
#include <cmath>
#include <memory>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "rebarc/BeamGX.h"
#include "rebarc/ContBeam.h"

// Gives 1 when the beam may be calculated and 0 for a null model or one that is too long; a length
// of exactly kLxlMaxLength still passes. The message spells out 160 m itself, so its text has to
// change together with the constant.
int Check_LXL_Length(const Box_LXL_STRUCT* model) {
  if (!model) return 0;
  if (model->TotalLength() > kLxlMaxLength) {
    AfxMessageBox("梁全长不能超过 160米 !", MB_OK);
    return 0;
  }
  return 1;
}

void Out_LXL_Input(const Box_LXL_STRUCT* model, const LXL_FEM* fem, const LXL_PJ_RESULT* results, FILE* report) {
  if (JS_ERROR_CODE != 0 || !report || !model) return;
  static const char* const kLeft[] = {"        左支座自由", "        左支座简支", "        左支座固接"};
  static const char* const kRight[] = {"           右支座自由\n", "           右支座简支\n", "           右支座固接\n"};
  fprintf_stored(report, "    [ 基本信息 ]\n");
  // A support code outside 0 to 2 prints nothing instead of reading past the table. The left text
  // has no line end, so both supports share one line that the right text closes.
  if (model->nLeftSupport >= 0 && model->nLeftSupport < 3) fprintf_stored(report, "%s", kLeft[model->nLeftSupport]);
  if (model->nRightSupport >= 0 && model->nRightSupport < 3) fprintf_stored(report, "%s", kRight[model->nRightSupport]);
  fprintf_stored(report, "        跨号     跨长(m)  截面宽度(mm)       截面高度(mm)\n");
  for (int k = 0; k < std::clamp(model->nSpanNum, 0, kLxlMaxSpans); ++k) {
    const LXL_SPAN& s = model->Span[k];
    fprintf_stored(report, "         %d      %.3f          %d               %d\n", k + 1, s.fLength, s.nWidth, s.nHeight);
  }
}

namespace {

// The three sections of a span: left end, span, right end.
enum { kLeft = 0, kMid = 1, kRight = 2 };

void Messages(PJ_BEAM_GX& beam, FILE* report) {
  if (report && beam.if_CJCX()) beam.Out_CJCX(report);
}

// Face design of one section: tension bars on the face side, compression bars
// on the back side, stirrups per stirrup spacing. The design moment is
// 10^6 x factor x M (N*mm), in that order, so a factored moment rounds alike
// wherever it is designed.
void DesignFace(PJ_BEAM_GX& beam, const Box_LXL_STRUCT& m, float b, float h, float factor, float M, float V,
                int inSpan, LXL_PJ_RESULT& r, int at, FILE* report) {
  // The shear goes from kN to N and the moment from kN*m to N*mm, so M = 120 with factor 1 is
  // designed as 1.2e8.
  beam.set_value(1e6f * factor * M, V * 1e3f, 0, b, h, inSpan, 2.0f, m.nSeismicAdjust);
  beam.Bent_SJ();
  Messages(beam, report);
  beam.Sheer();
  // These are plain assignments, so the face design of a section has to run before its back
  // design, which can only raise the values.
  r.back[at] = beam.m_fAs1;
  r.face[at] = beam.m_fAs;
  r.stirrup[at] = m.nStirrupSpacing * beam.m_fAv;
  Messages(beam, report);
}

// Back design: the moment puts the back side in tension.
void DesignBack(PJ_BEAM_GX& beam, const Box_LXL_STRUCT& m, float b, float h, float factor, float M, float V,
                int inSpan, LXL_PJ_RESULT& r, int at, FILE* report) {
  beam.set_value(1e6f * factor * M, V * 1e3f, 0, b, h, inSpan, 2.0f, m.nSeismicAdjust);
  beam.Bent_SJ();
  // Each side keeps the larger area of the two designs: with 800 from the face design and 650 from
  // this one, 800 stays. The stirrups remain as DesignFace set them.
  r.back[at] = std::max(r.back[at], beam.m_fAs);
  r.face[at] = std::max(r.face[at], beam.m_fAs1);
  Messages(beam, report);
}

}  // namespace

int Out_LXL_Result(const Box_LXL_STRUCT* model, const LXL_FEM* fem, LXL_PJ_RESULT* results, FILE* report) {
  if (!model || !fem || !results) return 1;
  const Box_LXL_STRUCT& m = *model;
  PJ_BEAM_GX beam;
  beam.Ini(m.nConcrete, m.nBarGrade, m.nStirrupGrade, m.nSeismicGrade, m.nAs, m.nAs, BEAM_ORDINARY);
  if (report) fprintf_stored(report, "    [ 计算结果 ]\n");
  for (int k = 0; k < fem->m_nSpans; ++k) {
    const LXL_SECTION& s = fem->m_Section[k];
    const float b = static_cast<float>(m.Span[k].nWidth), h = static_cast<float>(m.Span[k].nHeight);
    if (report) {
      fprintf_stored(report, "\n    跨号:   %d\n", k + 1);
      fprintf_stored(report, "                                左             中             右\n");
      fprintf_stored(report, "    背侧弯矩(kN-m):%15.2f%15.2f%15.2f\n", std::fabs(s.M1back), std::fabs(s.Mback),
                   std::fabs(s.M2back));
      fprintf_stored(report, "    面侧弯矩(kN-m):%15.2f%15.2f%15.2f\n", std::fabs(s.M1face), std::fabs(s.Mface),
                   std::fabs(s.M2face));
      fprintf_stored(report, "    剪    力(kN  ):%15.2f%15.2f%15.2f\n", s.V1, s.V, s.V2);
      fprintf_stored(report, "\n");
    }
    LXL_PJ_RESULT& r = results[k];
    DesignFace(beam, m, b, h, 1.0f, s.M1face, s.V1, 0, r, kLeft, report);
    DesignBack(beam, m, b, h, m.fBackFactor, s.M1back, s.V1, 0, r, kLeft, report);
    DesignFace(beam, m, b, h, 1.0f, s.M2face, s.V2, 0, r, kRight, report);
    DesignBack(beam, m, b, h, m.fBackFactor, s.M2back, s.V2, 0, r, kRight, report);
    // The middle section is designed with inSpan 1 and its own face factor; the two end sections
    // use inSpan 0 and a face factor of 1. The back moments of the three sections share
    // fBackFactor.
    DesignFace(beam, m, b, h, m.fMidFaceFactor, s.Mface, s.V, 1, r, kMid, report);
    DesignBack(beam, m, b, h, m.fBackFactor, s.Mback, s.V, 1, r, kMid, report);
    if (report) {
      fprintf_stored(report, "    背侧纵筋(mm2):%15.0f%15.0f%15.0f\n", r.back[0], r.back[1], r.back[2]);
      fprintf_stored(report, "    面侧纵筋(mm2):%15.0f%15.0f%15.0f\n", r.face[0], r.face[1], r.face[2]);
      fprintf_stored(report, "    抗剪箍筋(mm2):%15.0f%15.0f%15.0f\n", r.stirrup[0], r.stirrup[1], r.stirrup[2]);
    }
  }
  return 1;
}

// Clears the error code, checks the length and runs the analysis before it fills the reactions,
// designs and draws. reactions, report and canvas may each be null; otherwise reactions needs room
// for spans + 1 values. A result of 0 can also come from an error raised during the design, when
// the reactions have already been written.
int BOX_JS_LXL(Box_LXL_STRUCT* model, float* reactions, FILE* report, CBase_SGT* canvas) {
  JS_ERROR_CODE = 0;
  if (!model) return 0;
  LXL_PJ_RESULT results[kLxlMaxSpans];
  if (!Check_LXL_Length(model)) return 0;
  auto fem = std::make_unique<LXL_FEM>(model);
  if (JS_ERROR_CODE != 0 || !fem->Run(model)) return 0;
  if (reactions) {
    const int n = fem->m_nSpans;
    std::fill(reactions, reactions + n + 1, 0.0f);
    for (int k = 0; k < n; ++k) {
      // A node between two spans takes -V2 from the span on its left and V1 from the one on its
      // right. The entry k + 1 is therefore assigned first and added to in the next pass: V2 = -12
      // followed by V1 = 15 gives 27.
      reactions[k] += fem->m_Section[k].V1;
      reactions[k + 1] = -fem->m_Section[k].V2;
    }
    // Forces right on a support reach it without passing through a span.
    for (int k = 0; k <= n; ++k) reactions[k] += fem->m_NodeLoad[k];
  }
  // The design always runs, so the sketch shows real bars without a report.
  Out_LXL_Input(model, fem.get(), results, report);
  Out_LXL_Result(model, fem.get(), results, report);
  if (canvas) Draw_LXL_JiSuanJianTu(model, fem.get(), results, canvas);
  return JS_ERROR_CODE == 0 ? 1 : 0;
}
