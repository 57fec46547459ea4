// handout.pdf: one card per student to cut out and hand over, several to an
// A4 page with cut lines between them: the group, number, student and seed,
// and the task's values under the wizard's labels and units. The fonts are
// embedded, so it prints the same anywhere.
#pragma once

#include <QByteArray>

#include <vector>

#include "IssuedAssignment.h"

QByteArray HandoutPdf(const std::vector<TIssuedAssignment>& set);
