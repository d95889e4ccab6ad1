/*
 * Tests how bank sources are read into picture descriptions. Descriptions splits a source into
 * pictures with numbered word lists, quoted words and optional crossing orders, and refuses
 * malformed lines at their line. ReadPicture then shows which descriptions a view refuses. The
 * authors' guide is checked too: all its examples must draw, and its text must name every sign,
 * plate and light.
 */
#include "SceneRows.h"
#include "scene/Lights.h"
#include "scene/Signs.h"
#include "support/GuiApplication.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scene {
namespace {

TEST(SceneSource, CollectsEachPicturesLinesWithTheirNumbersAndQuotedWords)
{
    const QString source = u"# a comment\n"
                           "Mit jelez a tábla?\na) x\nb) y\n= a\npicture: tabla.jpg\n"
                           "scene: sign built-up-area \"Kisváros\"\n"
                           "\r\n"
                           "crossing: A, B\npicture: kereszt.jpg\nscene: roads south north east\n"_s;
    Problems problems;
    const std::vector<Description> found = Descriptions(source, problems);
    EXPECT_TRUE(problems.Empty()) << Texts(problems).join(u'\n').toStdString();
    // ASSERT stops the test before found[1] could index past the end.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Picture, u"tabla.jpg"_s);
    EXPECT_EQ(found[0].PictureLine, 6);
    ASSERT_EQ(found[0].Lines.size(), 1u);
    EXPECT_EQ(found[0].Lines[0].Number, 7);
    // The quoted word comes back as one word without its quotes.
    EXPECT_EQ(found[0].Lines[0].Words, (QStringList{u"sign"_s, u"built-up-area"_s, u"Kisváros"_s}));
    EXPECT_FALSE(found[0].Order);
    ASSERT_TRUE(found[1].Order);
    EXPECT_EQ(found[1].Order->Number, 9);
    // The crossing line's text stays a single word, comma and blank included, unlike a scene line.
    EXPECT_EQ(found[1].Order->Words, QStringList{u"A, B"_s});
}

// A source and the one problem, or the first, that it gives.
struct Refusal {
    // Both are UTF-8 byte strings, turned into QString with fromUtf8 where they are used, so the
    // accented question texts keep their letters.
    const char* Source;
    const char* Problem;
};

TEST(SceneSource, RefusesMalformedLinesAtTheirLine)
{
    // Each case must give exactly one problem, since Texts is compared with a one-item list, so a
    // second problem fails the case too. A trailing blank counts as an extra blank, just like a
    // doubled one.
    const Refusal cases[] = {
        {"Kérdés?\nscene: sign stop\npicture: a.jpg\nscene: sign stop\n", "2: scene lines follow the picture line"},
        {"Kérdés?\npicture: a.jpg\nscene: sign built-up-area \"Kis\n", "3: a quote is not closed"},
        {"Kérdés?\npicture: a.jpg\nscene: sign  stop\n", "3: extra blanks in the scene line"},
        {"Kérdés?\npicture: a.jpg\nscene: sign stop \n", "3: extra blanks in the scene line"},
        {"Kérdés?\npicture: a.jpg\nscene: plate \"8-18\"h\n", "3: a quoted text runs into the next word"},
        {"Kérdés?\npicture: a.jpg\npicture: b.jpg\n", "3: a second picture line in one question"},
        // A blank in front hid a scene line, which the picture went without; one behind stayed in its name.
        {"Kérdés?\npicture: a.jpg\nscene: sign stop\n scene: sign give-way\n", "4: blanks at the start or end"},
        {"Kérdés?\npicture: a.jpg \nscene: sign stop\n", "2: blanks at the start or end"},
    };
    for (const Refusal& c : cases) {
        Problems problems;
        // Only Descriptions runs here, so these are problems with the line's form, found before
        // any view reads the scene.
        Descriptions(QString::fromUtf8(c.Source), problems);
        EXPECT_EQ(Texts(problems), QStringList{QString::fromUtf8(c.Problem)}) << c.Source;
    }
}

TEST(SceneSource, APictureNeedsAViewItsQuestionCanHave)
{
    const Refusal cases[] = {
        {"Kérdés?\npicture: a.jpg\n", "2: the picture a.jpg has no scene lines"},
        {"Kérdés?\npicture: a.jpg\nscene: photo of a bend\n",
         "3: a scene begins with its view: sign, light, roads, road, roundabout or side, not \"photo\""},
        {"crossing: A, B\npicture: a.jpg\nscene: sign stop\n",
         "3: a crossing-order question's scene begins with a \"roads\" line"},
        {"Kérdés?\npicture: a.jpg\nscene: roads south north east\nscene: sign south stop\n",
         "3: give-way and stop signs need a main road"},
    };
    for (const Refusal& c : cases) {
        // ReadPicture goes on to Read the one description, so these problems come from the views.
        // value(0) gives an empty text when nothing was found, so the comparison fails rather than
        // indexing an empty list.
        const Outcome outcome = ReadPicture(QString::fromUtf8(c.Source));
        EXPECT_FALSE(outcome.Drawn) << c.Source;
        EXPECT_EQ(Texts(outcome.Found).value(0), QString::fromUtf8(c.Problem)) << c.Source;
    }
}

// An ordinary question may show a crossing: its options name the users, so the marks need not
// form an answer list and no order is checked.
TEST(SceneSource, AnOrdinaryQuestionMayShowACrossing)
{
    const Outcome outcome =
        ReadPicture(QString::fromUtf8("Ki haladhat elsőként?\npicture: a.jpg\nscene: roads south north east\n"
                                      "scene: user Ön car from south right\nscene: user A car from north straight\n"));
    EXPECT_TRUE(outcome.Drawn);
    EXPECT_TRUE(outcome.Found.Empty()) << Texts(outcome.Found).join(u'\n').toStdString();
}

QString DocsFile(const char* name)
{
    // The guide files sit in docs beside the fixtures directory named by ZANMOR_FIXTURES. If the
    // file does not open, the expectation fails and the read gives an empty text.
    QFile file(QStringLiteral(ZANMOR_FIXTURES "/../docs/") + QLatin1StringView(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The bank authors' guide shows pictures drawn from its examples and lists the catalogues; both
// must keep up with the language.
TEST(SceneGuide, ItsExamplesAreDrawnAndItListsEveryNameOfTheCatalogues)
{
    // The GUI application is set up before any example is read, as the sign view tests do for
    // their suite.
    EnsureGuiApplication();
    Problems problems;
    const std::vector<Description> examples = Descriptions(DocsFile("scenes.txt"), problems);
    EXPECT_FALSE(examples.empty());
    // All examples report into one Problems, so the single check after the loop covers every
    // example.
    for (const Description& example : examples)
        EXPECT_TRUE(Read(example, problems)) << example.Picture.toStdString();
    EXPECT_TRUE(problems.Empty()) << Texts(problems).join(u'\n').toStdString();

    const QString guide = DocsFile("scenes.md");
    // A catalogue entry may carry its value's form after a blank, as in "railway-distance 1|2|3".
    // Only the text before the first blank is therefore looked for in the guide.
    for (const QStringList& names : {SignNames(), PlateNames(), LightNames()}) {
        for (const QString& name : names)
            EXPECT_TRUE(guide.contains(name.section(u' ', 0, 0))) << name.toStdString();
    }
}

}  // namespace
}  // namespace scene
