// What this laboratory program hands on to the next one: the clipboard text, the
// executable that "Далее" starts and the help file both programs share.
#pragma once

#include <QString>
#include <QStringList>

// The executable of the next laboratory program, started by its bare file name.
inline const QString NextProgramFileName = QStringLiteral("Orvelt.exe");

// The field texts exactly as typed (a decimal comma stays a comma), each followed
// by one underscore, with no line end: the next program splits on "_".
QString HandOffText(const QStringList& fieldTexts);

// The application's help file setting: the file in the program's own directory,
// then ">" and the viewer window in which topics open. The directory may come
// with or without a trailing slash or backslash; exactly one separator ends up
// before the file name.
QString HelpFileSetting(const QString& applicationDir);
