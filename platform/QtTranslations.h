// Qt's own texts in Russian: the file choosers, the print dialog and preview,
// the context menus of fields. The program's own texts are Russian already.
#pragma once

// Installs Debian's translation of Qt (package qt6-translations-l10n) when it
// is there; without it Qt's own texts stay in English and nothing else changes.
// The start window shows none of Qt's texts, so the translation is installed
// by the first window that may: a box, a file chooser, the help, the wizard,
// the report's dialogs. Once per run; later calls do nothing.
void InstallQtTranslations();
