/*
 * Builds the application icon from bitmaps held in memory and delays setting it until a window has
 * had its first paint event. An event filter on that window waits for the event, queues the change
 * and then deletes itself.
 */
#include "AppIcon.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "resources/artwork/Artwork.h"

namespace {

class TIconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once, so a second paint cannot queue the icon again.
            watched->removeEventFilter(this);
            // Queued: the paint, and the backing store's flush after it, go first.
            QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(AppIcon()); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

QIcon AppIcon()
{
    QIcon icon;
    for (const artwork::TIconBitmap& bitmap : artwork::AppIconBitmaps())
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(bitmap.pixels), bitmap.side,
                                                 bitmap.side, QImage::Format_ARGB32_Premultiplied)));
    return icon;
}

void SetAppIconOnceDrawn(QWidget& window)
{
    // The window owns the filter, which therefore goes with it even if it is never painted.
    window.installEventFilter(new TIconAfterFirstPaint(&window));
}
