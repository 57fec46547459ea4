// The report's flow of blocks, section by section, measured for the painter's
// device: the title, the inputs, the results table, the best variant with its
// sketch and derivations, the chart, the reference table, the student's
// conclusions and the teacher's mark.
#pragma once

#include <QString>

#include <vector>

#include "ReportLayout.h"

// The program's name, as the task bar shows it.
extern const QString ReportProgramName;
// The work's title, as the main window's caption shows it.
extern const QString ReportWorkTitle;

// The blocks and runs of the report; the pages are left to the layout.
TReportLayout ReportFlow(const TReportContent& report, QPainter& painter);

// The columns of a table too wide for the room, in bands that each begin with
// column 0 and fit the room: as few bands as the room allows, the columns
// shared out between them as evenly as they go, so that no band is left with
// one column beside column 0 while another is full.
std::vector<std::vector<int>> TableBands(const std::vector<qreal>& widths, qreal room);

// The page's header (the program and the student) and footer ("Стр. N из M"),
// around a body that starts at the painter's origin.
void PaintPageFrame(QPainter& painter, const TReportContent& report, int page, int pageCount);
