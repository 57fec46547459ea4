// The page area of the help window: Qt's rich-text browser over the pages in the
// program's resources, with the program's drawings rendered for the screen.
#pragma once

#include <QImage>
#include <QTextBrowser>

class THelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit THelpBrowser(QWidget* parent = nullptr);

    // The text's size against the size it opened with, in steps of Larger/Smaller.
    int ZoomSteps() const { return zoomSteps_; }
    void Larger();
    void Smaller();
    void NormalSize();

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QImage RenderedPicture(const QUrl& url) const;

    int zoomSteps_ = 0;
};
