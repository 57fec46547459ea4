/*
 * Amends a finished PDF held in memory, touching none of its bytes but only appending. The last
 * trailer gives the number of the information object; that object's dictionary is copied, extended
 * and written again under the same number, followed by a short cross-reference table and a new
 * trailer. Wherever a search along this path finds nothing, the input is returned as it came.
 */
#include "PdfDocumentInfo.h"

#include <QRegularExpression>

namespace {

// A text string as the PDF takes any Unicode: UTF-16 big-endian with its byte
// order mark, written in hexadecimal.
QByteArray TextString(const QString& text)
{
    // "Я" (U+042F) comes out as <FEFF042F>. A character beyond U+FFFF already lies in the QString
    // as two surrogates, which UTF-16 takes as they are.
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16 += static_cast<char>(c.unicode() >> 8);
        utf16 += static_cast<char>(c.unicode() & 0xFF);
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

} // namespace

QByteArray WithAuthorAndSubject(const QByteArray& pdf, const QString& author, const QString& subject)
{
    if (author.isEmpty() && subject.isEmpty())
        return pdf;
    // The last trailer: where its table starts, and the entries the update keeps.
    const QString tail = QString::fromLatin1(pdf.right(1024));
    static const QRegularExpression trailer(
        QStringLiteral("trailer\\s*<<(.*)>>\\s*startxref\\s*(\\d+)\\s*%%EOF\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch end = trailer.match(tail);
    if (!end.hasMatch())
        return pdf;
    const QString entries = end.captured(1);
    const auto entry = [&entries](const QString& pattern) {
        return QRegularExpression(pattern).match(entries).captured(1).toLatin1();
    };
    const QByteArray size = entry(QStringLiteral("/Size\\s+(\\d+)"));
    const QByteArray info = entry(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R"));
    const QByteArray root = entry(QStringLiteral("/Root\\s+(\\d+)\\s+0\\s+R"));
    const QByteArray id = entry(QStringLiteral("(/ID\\s*\\[[^\\]]*\\])"));
    if (size.isEmpty() || info.isEmpty() || root.isEmpty())
        return pdf;
    // The leading newline keeps object 1 from matching inside "11 0 obj"; searching from the end
    // finds the latest version of the object.
    const qsizetype object = pdf.lastIndexOf("\n" + info + " 0 obj\n<<");
    const qsizetype open = pdf.indexOf("<<", object);
    const qsizetype close = pdf.indexOf(">>\nendobj", open);
    // A failed search hands -1 to the next one, so all three are tested before any serves as a
    // position.
    if (object < 0 || open < 0 || close < 0)
        return pdf;
    QByteArray amendedInfo = pdf.mid(open + 2, close - open - 2);
    if (!author.isEmpty())
        amendedInfo += "/Author " + TextString(author) + '\n';
    if (!subject.isEmpty())
        amendedInfo += "/Subject " + TextString(subject) + '\n';

    QByteArray amended = pdf;
    if (!amended.endsWith('\n'))
        amended += '\n';
    // Taken before the object is appended: the table must hold the byte position where "N 0 obj"
    // begins.
    const qsizetype offset = amended.size();
    amended += info + " 0 obj\n<<" + amendedInfo + ">>\nendobj\n";
    const qsizetype table = amended.size();
    // Table entries have a fixed width of 20 bytes, so the blank before each line end must stay:
    // offset 48213 becomes "0000048213 00000 n " and a newline.
    amended += "xref\n0 1\n0000000000 65535 f \n" + info + " 1\n" +
               QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // /Size stays as it was because no new object number is used; /Prev leads readers to the older
    // table for every other object.
    amended += "trailer\n<<\n/Size " + size + "\n/Info " + info + " 0 R\n/Root " + root + " 0 R\n" +
               (id.isEmpty() ? QByteArray() : id + '\n') + "/Prev " + end.captured(2).toLatin1() +
               "\n>>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    return amended;
}
