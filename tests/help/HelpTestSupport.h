// What the tests of the help look at: which page and anchor the help window
// shows, whether the anchor is in view, and the pages as the help holds them.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>

#include <memory>

class THelpWindow;

// The page file and anchor the window shows, as "page.html#anchor".
QString Shown(const THelpWindow& window);
// Whether the section named `anchor` starts within the visible part of the page.
bool AnchorInView(THelpWindow& window, const QString& anchor);
// The names of the sections of a document.
QStringList AnchorNames(const QTextDocument& document);
// One of the help's pages read as the help window reads it.
std::unique_ptr<QTextDocument> ReadPage(const QString& page);
// Presses a key in the active window, as the keyboard would, after bringing
// `window` to the front.
void PressIn(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
