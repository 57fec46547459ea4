// The chart in words, for a screen reader: the pair of package types, the IC
// counts, and per series its points.
#pragma once

#include <QString>

class TPnGraph;

// «Типы корпусов: …; число ИС: 2 Х 3; <series>: 8 — 0.123, 14 — 0.2, …»;
// empty while nothing is drawn.
QString ChartSummary(const QString& pair, int nY, int nX, const TPnGraph& graph);
