#include "ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace {

constexpr QMargins kAssumedFrame(4, 30, 4, 4);

bool IsFitted(const QWidget& window)
{
    if (!window.isWindow() || window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    switch (window.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

// A window sets its size on its way to the screen (a message box in its own
// showEvent, after the Show event has passed here), so it is fitted again once
// it stands there.
class TScreenFitter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::ShowToParent) {
            if (watched->isWidgetType()) {
                auto* window = static_cast<QWidget*>(watched);
                if (IsFitted(*window))
                    FitOnScreen(*window);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

const QScreen* ScreenOf(const QWidget& window)
{
    if (const QWidget* parent = window.parentWidget())
        return parent->window()->screen();
    if (const QScreen* under = QGuiApplication::screenAt(window.geometry().center()))
        return under;
    return window.screen();
}

// Before the window manager has framed a window its frame is unknown, and some
// platforms report a thinner one than any desktop draws: at least a title bar
// and thin borders are counted.
QMargins FrameMarginsOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(std::max(client.left() - frame.left(), kAssumedFrame.left()),
                    std::max(client.top() - frame.top(), kAssumedFrame.top()),
                    std::max(frame.right() - client.right(), kAssumedFrame.right()),
                    std::max(frame.bottom() - client.bottom(), kAssumedFrame.bottom()));
}

QRect FitFrameInto(const QRect& frame, const QRect& available)
{
    QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()));
    if (fitted.right() > available.right())
        fitted.moveRight(available.right());
    if (fitted.bottom() > available.bottom())
        fitted.moveBottom(available.bottom());
    if (fitted.left() < available.left())
        fitted.moveLeft(available.left());
    if (fitted.top() < available.top())
        fitted.moveTop(available.top());
    return fitted;
}

void FitOnScreen(QWidget& window)
{
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr)
        return;
    const QMargins margins = FrameMarginsOf(window);
    const QRect frame = window.geometry().marginsAdded(margins);
    const QRect fitted = FitFrameInto(frame, screen->availableGeometry());
    if (fitted == frame)
        return;
    const QRect client = fitted.marginsRemoved(margins);
    // A layout's minimum larger than the screen would keep the window too large;
    // its contents squeeze or scroll instead.
    window.setMinimumSize(window.minimumSize().boundedTo(client.size()));
    window.setGeometry(client);
}

void InstallScreenFitting()
{
    qApp->installEventFilter(new TScreenFitter(qApp));
}

QString CutToLines(const QString& text, const QFontMetrics& metrics, int lineWidth, int maxLines)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto shownLines = [&](const QString& line) {
        return std::max(1, (metrics.horizontalAdvance(line) + lineWidth - 1) / std::max(1, lineWidth));
    };
    int used = 0;
    for (const QString& line : lines)
        used += shownLines(line);
    if (used <= maxLines)
        return text;
    QStringList kept;
    used = 0;
    // One line is kept for the count of those left out.
    for (const QString& line : lines) {
        if (used + shownLines(line) > maxLines - 1)
            break;
        used += shownLines(line);
        kept << line;
    }
    kept << QStringLiteral("… и ещё строк: %1").arg(lines.size() - kept.size());
    return kept.join(QLatin1Char('\n'));
}
