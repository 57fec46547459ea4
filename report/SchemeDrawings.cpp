#include "SchemeDrawings.h"

#include <QPainter>
#include <QRect>

#include "printing/PrintSystem.h"

void TSchemeDrawings::Draw(QPainter& painter, QPoint topLeft, int32_t scheme) const
{
    const QRect place(topLeft, TSchemePictures::PictureSize);
    // The picture replaces what lies beneath, as the screen's bitmap does.
    painter.fillRect(place, Qt::white);
    QString whyNot;
    if (IPrintSystem* printing = PrintSystem(whyNot))
        printing->DrawSvg(painter, artwork::SchemePicture(scheme), place);
}
