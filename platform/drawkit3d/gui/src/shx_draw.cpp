#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "drawkit3d/shx.h"
#include "mfc/gui/dc.h"

int CShx::DrawTxtShx(CDC* dc, const char* text, float x, float y, float height, float angle,
                     float widthFactor) const {
  QPainter* p = dc ? dc->GetPainter() : nullptr;
  if (!p || !text || !*text || !(height > 0) || !std::isfinite(height)) return 0;
  const CPen* pen = dc->GetCurrentPen();
  if (pen && pen->m_style == PS_NULL) return 1;  // written with no ink
  const COLORREF c = pen ? pen->m_color : 0;
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC"),
                    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("SimSun")});
  // A shape font's height is its capitals' height; a system font is sized by its em.
  font.setPixelSize(100);
  double capRatio = QFontMetricsF(font).capHeight() / 100.0;
  if (!(capRatio > 0.3)) capRatio = 0.72;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(height, 20000.0f) / capRatio))));
  const double wf = widthFactor > 0 ? widthFactor : 1.0;
  p->save();
  p->translate(x, y);
  p->rotate(-angle);
  p->scale(wf, 1.0);
  p->setFont(font);
  p->setPen(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
  p->drawText(QPointF(0, 0), QString::fromUtf8(text));
  p->restore();
  return 1;
}
