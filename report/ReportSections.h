// The report's flow of blocks, section by section, measured for the painter's
// device: the title, the inputs, the results table, the best variant with its
// sketch and derivations, the chart and the reference table.
#pragma once

#include <QString>

#include <vector>

#include "ReportLayout.h"

// The program's name, as the task bar shows it.
extern const QString ReportProgramName;
// The work's title, as the main window's caption shows it.
extern const QString ReportWorkTitle;

std::vector<TReportBlock> ReportBlocks(const TReportContent& report, QPainter& painter);

// The page's header (the program and the student) and footer ("Стр. N из M"),
// around a body that starts at the painter's origin.
void PaintPageFrame(QPainter& painter, const TReportContent& report, int page, int pageCount);
