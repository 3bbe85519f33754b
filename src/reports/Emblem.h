#pragma once

#include <QRectF>

class QPainter;

// The program's emblem on its reports: a gold euro sign ringed with small
// stars on a blue rounded square, 33 × 33 pixels at its natural size.
namespace Emblem {
void paint(QPainter &painter, const QRectF &box);
constexpr int NaturalPixels = 33;
} // namespace Emblem
