// The document information of a PDF that Qt's writer cannot set: Qt 6.4
// writes the title and creator only, but file managers, viewers and pdfinfo
// show the author and subject from there too. Added as an incremental update
// at the file's end (the PDF's own way to amend a document), which keeps every
// byte Qt wrote.
#pragma once

#include <QByteArray>
#include <QString>

// The PDF with its information dictionary amended by the author and subject
// given (empty ones left out); the PDF unchanged when its trailer is not the
// plain one Qt writes.
QByteArray WithAuthorAndSubject(const QByteArray& pdf, const QString& author, const QString& subject);
