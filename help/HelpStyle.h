// The help's style sheet on the palette the desktop gives: its colours were
// chosen for a light page, and a dark one would lose some of its texts.
#pragma once

#include <QColor>
#include <QString>

// The style sheet with every rule that sets a colour or a background given a
// text colour that reads well on that background: the rule's own background,
// or the page's where it has none; the rule's own text colour, or the page's
// text colour where it has none; and links a colour of the palette's link
// colour that reads well on the page. Colours that read well already stay.
QString StyleSheetOnPalette(const QString& styleSheet, const QColor& page, const QColor& text, const QColor& link);
