#include "PdfDocumentInfo.h"

#include <QRegularExpression>

namespace {

// A text string as the PDF takes any Unicode: UTF-16 big-endian with its byte
// order mark, written in hexadecimal.
QByteArray TextString(const QString& text)
{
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
    // The trailer Qt writes: the size, the information and the catalogue, then where its table starts.
    static const QRegularExpression trailer(QStringLiteral(
        "trailer\\s*<<\\s*/Size (\\d+)\\s*/Info (\\d+) 0 R\\s*/Root (\\d+) 0 R\\s*>>\\s*startxref\\s*(\\d+)\\s*%%EOF\\s*$"));
    const QString tail = QString::fromLatin1(pdf.right(512));
    const QRegularExpressionMatch end = trailer.match(tail);
    if (!end.hasMatch())
        return pdf;
    const QByteArray info = end.captured(2).toLatin1();
    const qsizetype object = pdf.lastIndexOf("\n" + info + " 0 obj\n<<");
    const qsizetype open = pdf.indexOf("<<", object);
    const qsizetype close = pdf.indexOf(">>\nendobj", open);
    if (object < 0 || open < 0 || close < 0)
        return pdf;
    QByteArray entries = pdf.mid(open + 2, close - open - 2);
    if (!author.isEmpty())
        entries += "/Author " + TextString(author) + '\n';
    if (!subject.isEmpty())
        entries += "/Subject " + TextString(subject) + '\n';

    QByteArray amended = pdf;
    if (!amended.endsWith('\n'))
        amended += '\n';
    const qsizetype offset = amended.size();
    amended += info + " 0 obj\n<<" + entries + ">>\nendobj\n";
    const qsizetype table = amended.size();
    amended += "xref\n0 1\n0000000000 65535 f \n" + info + " 1\n" +
               QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    amended += "trailer\n<<\n/Size " + end.captured(1).toLatin1() + "\n/Info " + info + " 0 R\n/Root " +
               end.captured(3).toLatin1() + " 0 R\n/Prev " + end.captured(4).toLatin1() + "\n>>\nstartxref\n" +
               QByteArray::number(table) + "\n%%EOF\n";
    return amended;
}
