/*
 * Paints the current variant's sketch in the widget's own size and font, rendering the scheme
 * pictures again when the device pixel ratio changes.
 */
#include "VarPicture.h"

#include <QPainter>

#include "Sketch.h"

TVarPicture::TVarPicture(QWidget* parent) : QWidget(parent) {}

void TVarPicture::paintEvent(QPaintEvent*)
{
    if (!pictures_ || pictures_->DevicePixelRatio() != devicePixelRatioF())
        pictures_.emplace(devicePixelRatioF());
    QPainter painter(this);
    VarPicturePaint(painter, size(), font(), *pictures_);
}
