// The sketch of one layout variant: three lines that describe it above the
// picture of its layout scheme. Drawn from the design store alone.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

class QPainter;
class ISchemeArt;

// Each line holds at most this many characters; the rest is cut off.
constexpr int SketchLineLength = 80;

// Board and connector side; package of cells and housing; scheme and construction.
std::array<QString, 3> SketchLines(int32_t variant);

// Draws the variant over the whole area, except its last row and column, which
// keep what lies beneath.
void PaintSketch(QPainter& painter, QSize area, const QFont& font, const ISchemeArt& pictures, int32_t variant);
// The sketch of the variant SketchVariant, as the page of variants shows it.
void VarPicturePaint(QPainter& painter, QSize area, const QFont& font, const ISchemeArt& pictures);
