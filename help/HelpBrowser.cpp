#include "HelpBrowser.h"

#include <QImage>
#include <QImageReader>
#include <QTextDocument>

#include "HelpPages.h"
#include "HelpTopics.h"

namespace {

// How far the text grows or shrinks: from about half to about twice its size.
constexpr int kZoomPoints = 2;
constexpr int kLeastZoomSteps = -2;
constexpr int kMostZoomSteps = 6;

} // namespace

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(true);
    setOpenExternalLinks(false);
    // A caret the arrow keys move, so that a screen reader reads the page line
    // by line; Tab goes from link to link.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
}

void THelpBrowser::Larger()
{
    if (zoomSteps_ >= kMostZoomSteps)
        return;
    ++zoomSteps_;
    zoomIn(kZoomPoints);
}

void THelpBrowser::Smaller()
{
    if (zoomSteps_ <= kLeastZoomSteps)
        return;
    --zoomSteps_;
    zoomOut(kZoomPoints);
}

void THelpBrowser::NormalSize()
{
    zoomIn(-zoomSteps_ * kZoomPoints);
    zoomSteps_ = 0;
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (type == QTextDocument::HtmlResource && url.adjusted(QUrl::RemoveFilename | QUrl::RemoveFragment) == HelpPageUrl({})) {
        // The help's own pages as the help holds them: the catalogue is made afresh.
        const QString page = HelpPageHtml(url.fileName());
        if (!page.isEmpty())
            return page;
    }
    if (type == QTextDocument::ImageResource)
        return RenderedPicture(url);
    return QTextBrowser::loadResource(type, name);
}

// The drawings are SVG: rendered at the screen's pixel density they stay sharp
// at a device pixel ratio of 2, where a bitmap of their nominal size would blur.
QImage THelpBrowser::RenderedPicture(const QUrl& url) const
{
    QImageReader reader(url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile());
    const qreal ratio = devicePixelRatioF();
    const QSize nominal = reader.size();
    if (nominal.isValid())
        reader.setScaledSize(nominal * ratio);
    QImage image = reader.read();
    image.setDevicePixelRatio(ratio);
    return image;
}
