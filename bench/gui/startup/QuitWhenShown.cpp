// Linked into a program whose start is to be timed: ends it as soon as its
// main window has been shown and drawn once, without touching the program's
// own code. Qt runs this registration while QApplication is being built.
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {

class TQuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The main window is drawn first in its backing store's pass, its
        // children right after in the same pass; the queued quit runs once the
        // pass is over, so the whole window has been drawn.
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched) != nullptr) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};

void InstallQuitOnFirstPaint()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new TQuitOnFirstPaint(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQuitOnFirstPaint)
