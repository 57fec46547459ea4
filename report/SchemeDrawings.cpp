#include "SchemeDrawings.h"

#include <QPainter>
#include <QRect>
#include <QSvgRenderer>

void TSchemeDrawings::Draw(QPainter& painter, QPoint topLeft, int32_t scheme) const
{
    const QRect place(topLeft, TSchemePictures::PictureSize);
    // The picture replaces what lies beneath, as the screen's bitmap does.
    painter.fillRect(place, Qt::white);
    QSvgRenderer drawing(artwork::SchemePicture(scheme));
    if (drawing.isValid())
        drawing.render(&painter, place);
}
