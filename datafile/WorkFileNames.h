// Names of the files of a student's work, made so that every file system a
// student may carry them on takes them: the teacher receives a group's files
// in one folder and must tell them apart.
#pragma once

#include <QString>

// None of / \ : * ? " < > | or a control character (each becomes "_"), runs
// of blanks as one, no blank at either end and no dot at the end, where it
// would stand before the suffix; Cyrillic stays.
QString SafeFileStem(const QString& text);

// "ЛР1 Иванов 31-07": the program's short name, the student's surname and the
// group with the assignment's number in two digits, each only when known;
// empty when none is.
QString WorkFileStem(const QString& student, const QString& group, int number);
