// What this laboratory program hands on to the next one: the clipboard text, the
// executable that "Далее" starts and the help file both programs share.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/Platform.h"

// The executable of the next laboratory program, started by its bare file name.
inline const QString NextProgramFileName = QStringLiteral("Orvelt.exe");

// The field texts exactly as typed (a decimal comma stays a comma), each followed
// by one underscore, with no line end: the next program splits on "_".
QString HandOffText(const QStringList& fieldTexts);

// What "Далее" tells the student when the next program did not start: what was
// looked for where, what was found and why it did not start, and that the
// hand-off text waits on the clipboard while the results stay.
QString NextProgramNotStartedText(const QString& fileName, const TProgramStart& start);

// The application's help file setting: the file in the program's own directory,
// then ">" and the viewer window in which topics open. The directory may come
// with or without a trailing slash or backslash; exactly one separator ends up
// before the file name.
QString HelpFileSetting(const QString& applicationDir);
