// The pages hold together: every link leads to a page and a section that
// exist, every picture is in the resources and loads, and every topic the
// program asks for has its page and section.
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextImageFormat>
#include <gtest/gtest.h>

#include <map>

#include "design/Maindef.h"
#include "design/WizardSteps.h"
#include "help/HelpPages.h"
#include "help/HelpTopics.h"
#include "HelpTestSupport.h"

namespace {

// `page` is where the reference stands and serves only the failure messages. `target` is already
// absolute, so its scheme, file name and fragment can be checked directly.
struct TReference {
    QString page;
    QUrl target;
};

// Links and pictures of every page, resolved against the page.
struct TPageReferences {
    std::vector<TReference> links;
    std::vector<TReference> pictures;
};

// Walks the parsed documents fragment by fragment, so it lists what Qt's reader made of the HTML,
// not the raw tags. A link whose text changes format midway spans several fragments and is listed
// once for each; that does no harm, as the tests only ask whether targets exist.
TPageReferences ReferencesOfAllPages()
{
    TPageReferences found;
    for (const QString& page : HelpPageNames()) {
        const std::unique_ptr<QTextDocument> document = ReadPage(page);
        // Relative addresses need their page: from guide.html, a bare "#page6" resolves to
        // guide.html#page6 and so has a file name to look up.
        const QUrl base = HelpPageUrl(page);
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                // A section's name also makes its fragment an anchor, but one without an href; the
                // second condition keeps those out of the links.
                if (format.isAnchor() && !format.anchorHref().isEmpty())
                    found.links.push_back({page, base.resolved(QUrl(format.anchorHref()))});
                if (format.isImageFormat())
                    found.pictures.push_back({page, base.resolved(QUrl(format.toImageFormat().name()))});
            }
        }
    }
    return found;
}

// Turns a qrc address into the path form that QFile and QImageReader open: "qrc:/help/help.css"
// has the path "/help/help.css" and becomes ":/help/help.css".
QString ResourceFile(const QUrl& url)
{
    return QLatin1Char(':') + url.path();
}

std::map<QString, QStringList> AnchorsByPage()
{
    // A page without sections still gets its entry, so a failed lookup means that the page itself
    // does not exist.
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
    // With no links found the loop below would pass without checking a thing.
    ASSERT_FALSE(references.links.empty());
    for (const TReference& link : references.links) {
        const std::string where = link.page.toStdString() + " links to " + link.target.toString().toStdString();
        // Pages may link only within the resources; a web address fails here.
        ASSERT_EQ(link.target.scheme(), "qrc") << where;
        const auto page = anchors.find(link.target.fileName());
        // Must be fatal, as `page` is dereferenced below.
        ASSERT_TRUE(page != anchors.end()) << where;
        // A link without a fragment opens its page at the top, so the page alone has to exist.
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
        // read() decodes the whole picture, so a file that is there but damaged or in an
        // unsupported format fails too, and errorString() tells the reason.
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

// Find in page finds a symbol only when it is written one way: the heights
// take the Latin H, as the results table's headings do.
TEST(HelpPages, EveryHeightSymbolIsWrittenWithTheLatinH)
{
    // The pattern starts with the Cyrillic letter that looks like H, followed by one of the
    // indices. The lookahead rejects a further small Cyrillic letter, so "Нпп" matches but a word
    // such as "Няня" does not.
    static const QRegularExpression cyrillicH(QStringLiteral("Н(пп|пз|кп|вн|п|с|м|я)(?![а-яё])"));
    for (const QString& page : HelpPageNames()) {
        const QRegularExpressionMatch match = cyrillicH.match(HelpPageHtml(page));
        EXPECT_FALSE(match.hasMatch()) << page.toStdString() << ": " << match.captured().toStdString();
    }
}

TEST(HelpPages, EveryContentsEntryReadsAsTheTitleOfItsSection)
{
    // Captures the file, the anchor and the link text. The lazy `(.*?)` ends at the first closing
    // tag, which keeps neighbouring entries apart; since `.` stops at a line break, an entry is
    // picked up only when its text stands on one line.
    static const QRegularExpression entry(QStringLiteral("<li><a href=\"([a-z]+\\.html)#([a-z0-9]+)\">(.*?)</a>"));
    int entries = 0;
    for (const QRegularExpressionMatch& link : entry.globalMatch(HelpPageHtml(ContentsUrl().fileName()))) {
        // The title has to agree to the letter, inner markup included, and the closing `</h` makes
        // sure that it is the whole end of a heading and not a part of it.
        const QString heading = QStringLiteral("<a name=\"%1\">%2</a></h").arg(link.captured(2), link.captured(3));
        EXPECT_TRUE(HelpPageHtml(link.captured(1)).contains(heading)) << link.captured(0).toStdString();
        ++entries;
    }
    // Fails if the markup of the contents changes so that the pattern matches nothing.
    EXPECT_GT(entries, 0);
}

// The calculation window shows the spacing as it is held for the computation.
TEST(HelpPages, TheHeldSpacingTheHelpExplainsIsTheOneTheWindowShows)
{
    const TReal40 held = ParseDecimal("7,3");
    // The expected digits are computed, not written out, so the page has to follow if the
    // conversion ever gives others.
    EXPECT_TRUE(HelpPageHtml(QStringLiteral("window.html"))
                    .contains(QStringLiteral("7,3 показано как %1").arg(QString::fromStdString(PlainText(held)))));
}

} // namespace

namespace {

// The guide's sections on the wizard's pages carry the step indicator's words.
TEST(HelpPages, TheGuideNamesEveryStepAsTheWizardDoes)
{
    const QString guide = HelpPageHtml(QStringLiteral("guide.html"));
    for (int page = 0; page < WizardStepCount; ++page) {
        // Anchors count from 0 like the steps: step 6 is looked for at "page6". Each arg() fills
        // the lowest marker left, so the number goes in before the title.
        const QString heading = QStringLiteral("<a name=\"page%1\">%2</a>")
                                    .arg(page)
                                    .arg(QString::fromStdString(WizardStepTitle(page)));
        EXPECT_TRUE(guide.contains(heading)) << heading.toStdString();
    }
    // Step markup must not reach the reader on any page, not just in the guide.
    for (const QString& page : HelpPageNames())
        EXPECT_FALSE(HelpPageHtml(page).contains(QStringLiteral("<step"))) << page.toStdString();
}

} // namespace
