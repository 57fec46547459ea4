// The pages hold together: every link leads to a page and a section that
// exist, every picture is in the resources and loads, and every topic the
// program asks for has its page and section.
#include <QFile>
#include <QImageReader>
#include <QTextBlock>
#include <QTextImageFormat>
#include <gtest/gtest.h>

#include <map>

#include "help/HelpPages.h"
#include "help/HelpTopics.h"
#include "HelpTestSupport.h"

namespace {

struct TReference {
    QString page;
    QUrl target;
};

// Links and pictures of every page, resolved against the page.
struct TPageReferences {
    std::vector<TReference> links;
    std::vector<TReference> pictures;
};

TPageReferences ReferencesOfAllPages()
{
    TPageReferences found;
    for (const QString& page : HelpPageNames()) {
        const std::unique_ptr<QTextDocument> document = ReadPage(page);
        const QUrl base = HelpPageUrl(page);
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (format.isAnchor() && !format.anchorHref().isEmpty())
                    found.links.push_back({page, base.resolved(QUrl(format.anchorHref()))});
                if (format.isImageFormat())
                    found.pictures.push_back({page, base.resolved(QUrl(format.toImageFormat().name()))});
            }
        }
    }
    return found;
}

QString ResourceFile(const QUrl& url)
{
    return QLatin1Char(':') + url.path();
}

std::map<QString, QStringList> AnchorsByPage()
{
    std::map<QString, QStringList> anchors;
    for (const QString& page : HelpPageNames())
        anchors[page] = AnchorNames(*ReadPage(page));
    return anchors;
}

TEST(HelpPages, TheContentsAndTheFormulasAreThere)
{
    const QStringList pages = HelpPageNames();
    EXPECT_TRUE(pages.contains(ContentsUrl().fileName()));
    EXPECT_GE(pages.size(), 5);
    for (const QString& page : pages)
        EXPECT_FALSE(HelpPageHtml(page).isEmpty()) << page.toStdString();
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/help.css")));
}

TEST(HelpPages, EveryLinkLeadsToAPageAndSectionThatExist)
{
    const std::map<QString, QStringList> anchors = AnchorsByPage();
    const TPageReferences references = ReferencesOfAllPages();
    ASSERT_FALSE(references.links.empty());
    for (const TReference& link : references.links) {
        const std::string where = link.page.toStdString() + " links to " + link.target.toString().toStdString();
        ASSERT_EQ(link.target.scheme(), "qrc") << where;
        const auto page = anchors.find(link.target.fileName());
        ASSERT_TRUE(page != anchors.end()) << where;
        if (link.target.hasFragment()) {
            EXPECT_TRUE(page->second.contains(link.target.fragment())) << where << ": no such section";
        }
    }
}

TEST(HelpPages, EveryPictureIsInTheResourcesAndLoads)
{
    const TPageReferences references = ReferencesOfAllPages();
    ASSERT_FALSE(references.pictures.empty());
    for (const TReference& picture : references.pictures) {
        const std::string where = picture.page.toStdString() + " shows " + picture.target.toString().toStdString();
        ASSERT_EQ(picture.target.scheme(), "qrc") << where;
        QImageReader reader(ResourceFile(picture.target));
        EXPECT_FALSE(reader.read().isNull()) << where << ": " << reader.errorString().toStdString();
    }
}

TEST(HelpPages, EveryTopicHasItsPageAndSection)
{
    const std::map<QString, QStringList> anchors = AnchorsByPage();
    for (const THelpTopic& topic : HelpTopics()) {
        const QUrl url = TopicUrl(QString::fromLatin1(topic.contextString));
        const auto page = anchors.find(url.fileName());
        ASSERT_TRUE(page != anchors.end()) << topic.contextString;
        EXPECT_TRUE(page->second.contains(url.fragment())) << topic.contextString << " opens at " << topic.anchor;
    }
}

TEST(HelpPages, AnUnknownTopicOpensTheContents)
{
    EXPECT_EQ(TopicUrl(QStringLiteral("IDH_NOWHERE")), ContentsUrl());
}

} // namespace
