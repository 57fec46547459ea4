// The keyboard caret of the help's page: where a screen reader starts reading.
#pragma once

class QString;
class QTextEdit;

// The caret at the start of the line holding the named anchor (a section's
// heading), or at the page's start when the page has no such anchor.
void PutCaretAtAnchor(QTextEdit& page, const QString& anchor);
