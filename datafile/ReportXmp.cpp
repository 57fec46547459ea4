/*
 * Writes a report's metadata as an XMP packet and reads such a packet back into the same
 * structure. The writer puts the Dublin Core fields through WriteDcList as lists of one entry and
 * the program's own fields as plain elements. The reader walks the start elements in document
 * order and relies on the nesting the writer makes: a list entry belongs to the last Dublin Core
 * element seen. Element and namespace names must stay the same on both sides.
 */
#include "ReportXmp.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kRdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString kDc = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString kOwn = QString::fromLatin1(kReportXmpNamespace);

// dc:title and dc:description are language alternatives, dc:creator an ordered list.
void WriteDcList(QXmlStreamWriter& xml, const QString& name, const QString& container, const QString& text)
{
    xml.writeStartElement(kDc, name);
    xml.writeStartElement(kRdf, container);
    xml.writeStartElement(kRdf, QStringLiteral("li"));
    // x-default marks the entry to use when no language matches; a Seq entry carries no language.
    if (container == QLatin1String("Alt"))
        xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
    xml.writeCharacters(text);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

QByteArray WriteReportXmp(const TReportXmp& xmp)
{
    QByteArray packet;
    QXmlStreamWriter xml(&packet);
    xml.setAutoFormatting(true);
    xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                   QStringLiteral("begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    // Namespaces declared before the first start element are attached to it, so the prefixes hold
    // for the whole tree.
    xml.writeNamespace(kRdf, QStringLiteral("rdf"));
    xml.writeNamespace(kDc, QStringLiteral("dc"));
    xml.writeNamespace(kOwn, QStringLiteral("lr1"));
    xml.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    xml.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    xml.writeStartElement(kRdf, QStringLiteral("RDF"));
    xml.writeStartElement(kRdf, QStringLiteral("Description"));
    xml.writeAttribute(kRdf, QStringLiteral("about"), QString());
    WriteDcList(xml, QStringLiteral("title"), QStringLiteral("Alt"), xmp.title);
    // An empty author or subject is left out and reads back as an empty string; the title is
    // written even when empty.
    if (!xmp.author.isEmpty())
        WriteDcList(xml, QStringLiteral("creator"), QStringLiteral("Seq"), xmp.author);
    if (!xmp.subject.isEmpty())
        WriteDcList(xml, QStringLiteral("description"), QStringLiteral("Alt"), xmp.subject);
    xml.writeTextElement(kOwn, QStringLiteral("bestVariant"), xmp.bestVariant);
    xml.writeTextElement(kOwn, QStringLiteral("qualityIndex"), xmp.quality);
    xml.writeTextElement(kOwn, QStringLiteral("dataFile"), QString::fromUtf8(xmp.dataFile));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"r\""));
    return packet;
}

std::optional<TReportXmp> ReadReportXmp(const QByteArray& packet)
{
    TReportXmp xmp;
    bool hasData = false;
    QString dcName;
    QXmlStreamReader xml(packet);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.namespaceUri() == kDc) {
            dcName = xml.name().toString();
        } else if (xml.namespaceUri() == kRdf && xml.name() == QLatin1String("li")) {
            // readElementText moves on to the end of the element and raises an error if it meets a
            // child element, which ends the loop.
            const QString text = xml.readElementText();
            if (dcName == QLatin1String("title"))
                xmp.title = text;
            else if (dcName == QLatin1String("creator"))
                xmp.author = text;
            else if (dcName == QLatin1String("description"))
                xmp.subject = text;
        } else if (xml.namespaceUri() == kOwn) {
            const QString name = xml.name().toString();
            const QString text = xml.readElementText();
            if (name == QLatin1String("bestVariant"))
                xmp.bestVariant = text;
            else if (name == QLatin1String("qualityIndex"))
                xmp.quality = text;
            else if (name == QLatin1String("dataFile")) {
                xmp.dataFile = text.toUtf8();
                hasData = true;
            }
        }
    }
    // A missing bestVariant or qualityIndex leaves its field empty, but a missing dataFile element
    // rejects the packet; an empty one counts as present.
    if (xml.hasError() || !hasData)
        return std::nullopt;
    return xmp;
}
