/*
 * Tests the sign, plate and light catalogues and the sign view. CheckSign, CheckPlate and
 * CheckLight each take one scene line's words, as split by SplitWords. Each returns an empty text
 * when it accepts the words and a message otherwise. The listed names are checked to pass with
 * sample values, and whole sources are read through ReadPicture to check the view's limits on
 * order, count and size, each problem reported as "line: what".
 */
#include "scene/Signs.h"
#include "SceneRows.h"
#include "scene/Lights.h"
#include "support/GuiApplication.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scene {
namespace {

// Problem is matched as part of the message, so a case pins down only the words that matter.
struct Case {
    QString Words;
    QString Problem;  // words the message holds; empty when the words are accepted
};

// SplitWords fills words and returns an empty text on success. A text it cannot split fails the
// test here, before any checker sees it, and whatever words it produced are still returned.
QStringList Split(const QString& text)
{
    QStringList words;
    EXPECT_EQ(SplitWords(text, words), QString()) << text.toStdString();
    return words;
}

// check is one of the catalogue checkers. An accepted case must give exactly an empty text. A
// refused case passes when the message contains its words, and the printed message shows what came
// back when it does not.
void ExpectChecked(const std::vector<Case>& cases, QString (*check)(const QStringList&))
{
    for (const Case& c : cases) {
        const QString problem = check(Split(c.Words));
        if (c.Problem.isEmpty())
            EXPECT_EQ(problem, QString()) << c.Words.toStdString();
        else
            EXPECT_TRUE(problem.contains(c.Problem)) << c.Words.toStdString() << " gave: " << problem.toStdString();
    }
}

// speed-limit accepts whole numbers from 5 to 130 in steps of 5. 43 fails the step and 0 and 135
// fail the range; 040, with its leading zero, and a second value are refused with the range
// message too. Tonnes and metres take at most one decimal with a point, not a comma. A town name
// must be quoted and have at most 16 letters.
TEST(SignCatalogue, ChecksNamesAndValues)
{
    ExpectChecked({{u"stop"_s, {}},
                   {u"speed-limit 40"_s, {}},
                   {u"speed-limit 5"_s, {}},
                   {u"speed-limit 130"_s, {}},
                   {u"end-of-speed-limit 60"_s, {}},
                   {u"minimum-speed 30"_s, {}},
                   {u"weight-limit 7.5"_s, {}},
                   {u"weight-limit 12"_s, {}},
                   {u"height-limit 3.8"_s, {}},
                   {u"steep-descent 12"_s, {}},
                   {u"railway-distance 3"_s, {}},
                   {u"built-up-area \"Szeged\""_s, {}},
                   {u"end-of-built-up-area \"Hódmezővásárhely\""_s, {}},
                   {u"lane-ends left"_s, {}},
                   {u"no-enty"_s, u"unknown sign \"no-enty\""_s},
                   {u"stop 40"_s, u"stop takes no value"_s},
                   {u"speed-limit"_s, u"speed-limit needs a whole number from 5 to 130"_s},
                   {u"speed-limit 0"_s, u"from 5 to 130"_s},
                   {u"speed-limit 135"_s, u"from 5 to 130"_s},
                   {u"speed-limit 43"_s, u"in steps of 5"_s},
                   {u"speed-limit 040"_s, u"from 5 to 130"_s},
                   {u"speed-limit 40 50"_s, u"from 5 to 130"_s},
                   {u"weight-limit 7.25"_s, u"one decimal at most"_s},
                   {u"weight-limit 7,5"_s, u"e.g. 7.5"_s},
                   {u"weight-limit 0"_s, u"weight-limit needs tonnes"_s},
                   {u"height-limit 12"_s, u"height-limit needs metres"_s},
                   {u"width-limit -2"_s, u"width-limit needs metres"_s},
                   {u"steep-descent 45"_s, u"percentage from 1 to 30"_s},
                   {u"railway-distance 4"_s, u"1, 2 or 3"_s},
                   {u"built-up-area szeged"_s, u"a town name"_s},
                   {u"built-up-area \"Szentgotthárdújfalu\""_s, u"at most 16 letters"_s},
                   {u"lane-ends"_s, u"left or right"_s}},
                  CheckSign);
}

TEST(SignCatalogue, EveryListedNameIsAccepted)
{
    // The names' list is the bank authors' documentation: each name with a sample value must pass.
    const QStringList names = SignNames();
    ASSERT_FALSE(names.isEmpty());
    // name is a copy because its placeholders are written over. A name listed with N is checked
    // with 10, so every number-valued sign must accept 10. " 1|2|3" becomes " 2" and " left|right"
    // becomes " right".
    for (QString name : names) {
        name.replace(u" N"_s, u" 10"_s)
            .replace(u" TONNES"_s, u" 7.5"_s)
            .replace(u" METRES"_s, u" 3.5"_s)
            .replace(u" 1|2|3"_s, u" 2"_s)
            .replace(u" left|right"_s, u" right"_s);
        EXPECT_EQ(CheckSign(Split(name)), QString()) << name.toStdString();
    }
    // These names must appear exactly as listed, value forms included, so railway-distance is
    // looked for as "railway-distance 1|2|3", not as the bare name.
    for (const QString& required : {u"priority-road"_s, u"no-overtaking"_s, u"roundabout"_s, u"children"_s,
                                    u"st-andrews-cross-double"_s, u"motorway"_s, u"railway-distance 1|2|3"_s})
        EXPECT_TRUE(names.contains(required)) << required.toStdString();
}

// A time plate gives hours, with or without minutes, and its start must come before its end, so
// 18-8 is refused. A course lists three or four different arms from the four compass words, so a
// repeated arm, "up" or a fifth arm is refused.
TEST(SignCatalogue, ChecksPlates)
{
    ExpectChecked({{u"distance 150"_s, {}},
                   {u"length 800"_s, {}},
                   {u"time 8-18"_s, {}},
                   {u"time 6:30-20"_s, {}},
                   {u"vehicle tractor"_s, {}},
                   {u"course south north east"_s, {}},
                   {u"course east west north south"_s, {}},
                   {u"direction left"_s, {}},
                   {u"except-bicycles"_s, {}},
                   {u"text \"Hétfő-Péntek\""_s, {}},
                   {u"distances 150"_s, u"unknown plate \"distances\""_s},
                   {u"distance 0"_s, u"whole metres"_s},
                   {u"distance 1.5"_s, u"whole metres"_s},
                   {u"time 18-8"_s, u"hours of the day"_s},
                   {u"time 8-25"_s, u"hours of the day"_s},
                   {u"time 8:75-18"_s, u"hours of the day"_s},
                   {u"vehicle tank"_s, u"vehicle needs one of"_s},
                   {u"course south north"_s, u"three or four different arms"_s},
                   {u"course south north south"_s, u"three or four different arms"_s},
                   {u"course south north up"_s, u"three or four different arms"_s},
                   {u"course south north east west south"_s, u"three or four different arms"_s},
                   {u"direction up"_s, u"left or right"_s},
                   {u"except-bicycles now"_s, u"takes no value"_s},
                   {u"text \"Hétfőtől péntekig reggel\""_s, u"at most 16 letters"_s}},
                  CheckPlate);
}

// One light state may join two states with '+', as in red+green-right, but a line holds only one
// state.
TEST(SignCatalogue, ChecksLights)
{
    ExpectChecked({{u"red"_s, {}},
                   {u"red-yellow"_s, {}},
                   {u"flashing-yellow"_s, {}},
                   {u"off"_s, {}},
                   {u"green-left"_s, {}},
                   {u"green-straight"_s, {}},
                   {u"red+green-right"_s, {}},
                   {u"pedestrian-green"_s, {}},
                   {u"blue"_s, u"unknown light \"blue\""_s},
                   {u"green-up"_s, u"unknown light \"green-up\""_s},
                   {u"red now"_s, u"one state"_s}},
                  CheckLight);
    // Each listed light name is passed as a one-word list, without going through SplitWords.
    for (const QString& name : LightNames())
        EXPECT_EQ(CheckLight({name}), QString()) << name.toStdString();
}

class SignView : public ::testing::Test {
protected:
    // SetUpTestSuite runs once before the suite's first test, so every SignView test reads with
    // the GUI application in place.
    static void SetUpTestSuite() { EnsureGuiApplication(); }
};

// The problems a description of signs gives, as "line: what".
QStringList Problems(const QString& source)
{
    // ReadPicture also fails the test unless the source holds exactly one picture and the problems
    // are empty exactly when the picture is drawn.
    return Texts(ReadPicture(source).Found);
}

TEST_F(SignView, ReadsSignsPlatesAndLights)
{
    EXPECT_EQ(Problems(u"picture: a.jpg\n"
                       "scene: sign no-parking\n"
                       "scene: plate distance 150\n"
                       "scene: plate vehicle lorry\n"
                       "scene: light red+green-right\n"
                       "scene: sign stop\n"
                       "scene: post\n"_s),
              QStringList());
}

TEST_F(SignView, RefusesWithTheLine)
{
    struct Refusal {
        QString Source;
        QString Problem;
    };
    const std::vector<Refusal> cases = {
        {u"picture: a.jpg\nscene: light red\nscene: plate distance 150\n"_s,
         u"3: a plate goes under a sign: its \"sign\" line comes first"_s},
        {u"picture: a.jpg\nscene: sign stop\nscene: plate distance 150\nscene: plate time 8-18\n"
         "scene: plate vehicle lorry\n"_s,
         u"5: a sign takes at most 2 plates"_s},
        {u"picture: a.jpg\nscene: sign stop\nscene: pole\n"_s,
         u"3: unknown scene word \"pole\" (sign, plate, light, post)"_s},
        {u"picture: a.jpg\nscene: sign stop\nscene: sign no-enty\n"_s, u"3: unknown sign \"no-enty\""_s},
        {u"picture: a.jpg\nscene: sign stop\nscene: plate distance many\n"_s,
         u"3: distance needs whole metres from 1 to 9999"_s},
        {u"picture: a.jpg\nscene: sign stop\nscene: light purple\n"_s, u"3: unknown light \"purple\""_s},
        {u"picture: a.jpg\nscene: sign stop\nscene: post\nscene: post\n"_s, u"4: a second \"post\" line"_s},
        {u"picture: a.jpg\nscene: sign stop\nscene: sign stop\nscene: light red\nscene: light red\n"
         "scene: sign stop\nscene: sign give-way\n"_s,
         u"7: at most 5 signs and lights in one picture: more would be too small to read"_s},
    };
    for (const Refusal& c : cases)
        EXPECT_EQ(Problems(c.Source), QStringList{c.Problem}) << c.Source.toStdString();
}

TEST_F(SignView, RefusesWhatWouldBeTooSmall)
{
    // Five wide crosses leave a plate under one of them, or a narrow countdown post, too small.
    const QString crosses = u"picture: a.jpg\nscene: sign st-andrews-cross\nscene: sign st-andrews-cross\n"
                            "scene: sign st-andrews-cross\nscene: sign st-andrews-cross\n"_s;
    EXPECT_EQ(Problems(crosses + u"scene: sign st-andrews-cross\nscene: plate distance 80\n"_s),
              QStringList{u"2: the plates would be drawn too small to read: show fewer signs or plates"_s});
    EXPECT_EQ(Problems(crosses + u"scene: sign railway-distance 3\n"_s),
              QStringList{u"2: the signs would be drawn too small to read: show fewer"_s});
    // Three railway-distance signs and a post read without problems, where five wide crosses with
    // one more sign or a plate do not.
    EXPECT_EQ(Problems(u"picture: a.jpg\nscene: sign railway-distance 3\nscene: sign railway-distance 2\n"
                       "scene: sign railway-distance 1\nscene: post\n"_s),
              QStringList());
}

}  // namespace
}  // namespace scene
