// The page "Справочные данные": the program's reference tables (IC packages,
// connectors, control elements, printed boards, housings) as HTML tables.
#pragma once

#include <QString>

QString CataloguePage();
