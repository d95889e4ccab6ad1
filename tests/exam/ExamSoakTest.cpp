#include "ExamFixture.h"

#include "app/Conversions.h"
#include "crossing/CrossingAnswerSets.h"
#include "exam/ExamPools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace zanmor::exam_tests {
namespace {

// Whole exams taken by a random learner: right and wrong answers, crossing orders picked from the
// list, questions left to run out of time, pictures that are missing, and exams left half-way,
// some of them while a pool is being copied. After every answer the counters must agree with what
// the learner did, and after the 50th question the verdict with them; no question may come twice
// in an exam.
//
// ZANMOR_SOAK_EXAMS sets how many exams are finished (a few dozen by default, so the ordinary run
// stays quick); ZANMOR_SOAK_SEED picks another run of the dice.
int EnvNumber(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

bool InPool(std::span<const NumberRange> pool, int number)
{
    for (const NumberRange& range : pool) {
        if (number >= range.First && number <= range.Last)
            return true;
    }
    return false;
}

// A general-rules bank of 1120 numbered questions: crossing-order questions among the situation
// block's numbers, questions with two options, with a picture or with one that is missing, and a
// few for motorcyclists or category B only, which an exam without those categories passes over.
QStringList SoakGeneralBank()
{
    const auto& sets = CrossingAnswerSets();
    QStringList lines;
    for (int number = 1; number <= 1120; ++number) {
        const QString text = u"%1. általános kérdés"_s.arg(number, 3, 10, QChar(u'0'));
        if (number % 7 == 0 && InPool(pools::List4, number)) {
            const QStringList& offered = sets[static_cast<std::size_t>(number) % sets.size()].Offered;
            lines += practice_tests::CrossingRecord(text.left(5) + u"Az áthaladás sorrendje:"_s,
                                                    offered.at(number % offered.size()), u"kereszt.jpg"_s);
            continue;
        }
        if (number % 50 == 3)
            lines << u"Speciális kérdés csak motorosoknak"_s;
        if (number % 50 == 8)
            lines << u"Speciális kérdés csak a \"B\" és az arra épülő kategóriákhoz kell"_s;
        QStringList options{u"a) első"_s, u"b) második"_s};
        if (number % 4 != 1)
            options << u"c) harmadik"_s;
        const QChar right(static_cast<char16_t>(u'a' + number % options.size()));
        const QString picture = number % 61 == 0 ? u"nincs.jpg"_s : number % 5 == 0 ? u"kep.jpg"_s : QString();
        lines += PlainRecord(text, options, right, picture);
    }
    return lines;
}

QStringList SoakTheoryBank()
{
    QStringList lines;
    for (int number = 1; number <= 189; ++number) {
        const QString picture = number % 37 == 0 ? u"nincs.jpg"_s : number % 3 == 0 ? u"kep.jpg"_s : QString();
        const QStringList options{u"a) első"_s, u"b) második"_s, u"c) harmadik"_s};
        lines += PlainRecord(u"%1. elméleti kérdés"_s.arg(number), options, QChar(u'a' + number % 3), picture);
    }
    return lines;
}

// Error points a fault costs at each exam question, as the exam's rules give them.
int WeightOf(int examNumber)
{
    return examNumber >= 21 && examNumber <= 30 ? 3 : 1;
}

class ExamSoak : public ExamFixture {
protected:
    ExamSoak()
    {
        Folder.WriteBank(u"1.dat"_s, SoakGeneralBank());
        Folder.WriteBank(u"2.dat"_s, SoakTheoryBank());
        for (const QString& picture : {u"1_kereszt.jpg"_s, u"1_kep.jpg"_s, u"2_kep.jpg"_s})
            Folder.WritePicture(picture);
        Sys.OnDoEvents = [this] {
            if (std::exchange(LeaveAtNextYield, false))
                Form.Command3_Click();
        };
    }

    float Uniform() { return Dice01(Dice); }
    bool Chance(double p) { return Uniform() < p; }

    // The platform's random generator draws from the soak's dice, never running dry.
    void TopUpDraws()
    {
        while (Sys.Draws.size() < 200)
            Sys.Draws.push_back(Uniform());
    }

    // Time passes, past midnight too, and the timer ticks.
    void Pass(float seconds)
    {
        Sys.Pass(seconds);
        Form.Timer1_Timer();
    }

    // What the learner did in the exam under way.
    struct Tally {
        int Good = 0;
        int Bad = 0;
        int ErrorPoints = 0;
        std::set<int> Asked;  // bank indices shown in this exam
    };

    void ExpectCounters(const Tally& tally)
    {
        ASSERT_EQ(Form.GoodCount, tally.Good);
        ASSERT_EQ(Form.BadCount, tally.Bad);
        ASSERT_EQ(Form.ErrorPoints, tally.ErrorPoints);
        ASSERT_EQ(Form.Label5.Caption, u"A Jó válaszok száma: %1"_s.arg(tally.Good));
        ASSERT_EQ(Form.Label6.Caption, u"A Rossz válaszok száma: %1"_s.arg(tally.Bad));
        ASSERT_EQ(Form.Label13.Caption, u"Hibapontok száma: %1"_s.arg(tally.ErrorPoints));
    }

    // Answers the question on screen; returns whether it was answered rightly. The learner of
    // this exam is right with probability skill; now and then the time runs out.
    bool Answer(double skill)
    {
        ++Answered;
        const QuestionRecord& record = Form.QuestionBank[Form.CurrentIndex];
        Pass(Uniform() * 40.0f);
        if (Chance(0.05)) {
            Pass(30.0f);
            Pass(31.0f);
            EXPECT_EQ(Form.Label14.Caption, TimeOutCaption);
            ++TimeOuts;
            return false;
        }
        const bool right = Chance(skill);
        if (IsCrossingQuestion(record.Text)) {
            ++Crossings;
            const QStringList& items = Form.Combo1.Items;
            const qsizetype rightEntry = items.indexOf(record.Answer);
            EXPECT_GE(rightEntry, 0) << record.Answer.toStdString();
            qsizetype pick = rightEntry;
            if (!right)
                pick = (rightEntry + 1 + static_cast<qsizetype>(Uniform() * (items.size() - 1))) % items.size();
            // A first pick changed before "Kész!" counts for nothing.
            Form.Combo1.ListIndex = static_cast<int>((pick + 1) % items.size());
            Form.Combo1.Text = items.at((pick + 1) % items.size());
            Form.Combo1_Click();
            Form.Combo1.ListIndex = static_cast<int>(pick);
            Form.Combo1.Text = items.at(pick);
            Form.Combo1_Click();
            Form.Command7_Click();
        } else {
            const int shown = Form.Label3(2).Visible ? 3 : 2;
            const int rightSlot = Form.Label4.Caption.toInt();
            const int slot = right ? rightSlot : (rightSlot + (Chance(0.5) || shown == 2 ? 0 : 1)) % shown + 1;
            Form.Label3_Click(slot - 1);
        }
        return right;
    }

    bool LeaveAtNextYield = false;  // "Újrakezdés" is pressed while the exam yields
    int Answered = 0;
    int TimeOuts = 0;
    int Crossings = 0;
    std::mt19937 Dice{static_cast<unsigned>(EnvNumber("ZANMOR_SOAK_SEED", 1307))};
    std::uniform_real_distribution<float> Dice01{0.0f, 1.0f};
};

TEST_F(ExamSoak, CountsAndVerdictAgreeWithTheAnswersOfManyExams)
{
    const int exams = EnvNumber("ZANMOR_SOAK_EXAMS", 40);
    int finished = 0;
    int leftHalfWay = 0;
    int missingPictures = 0;
    std::set<bool> verdicts;  // passed, failed: both must come up
    while (finished < exams) {
        SCOPED_TRACE(::testing::Message() << "exam " << finished + 1);
        const double skill = 0.55 + 0.45 * Uniform();
        Tally tally;
        bool left = false;
        TopUpDraws();
        std::size_t messages = Sys.Messages.size();
        Form.Command11_Click();
        for (;;) {
            ASSERT_GE(Form.ExamNumber, 1);
            const int question = Form.ExamNumber;
            ASSERT_TRUE(tally.Asked.insert(Form.CurrentIndex).second)
                << "question " << question << " repeats index " << Form.CurrentIndex;
            ASSERT_EQ(Form.PointWeight, WeightOf(question));

            bool judged = false;
            if (Sys.Messages.size() > messages) {
                // The picture could not be shown: the learner reads the message and passes over the
                // question, which neither runs out of time nor costs a fault.
                ASSERT_FALSE(Form.QuestionBank[Form.CurrentIndex].Picture.isEmpty());
                ++missingPictures;
                Pass(61.0f);
                ASSERT_NE(Form.Label14.Caption, TimeOutCaption);
                ASSERT_NO_FATAL_FAILURE(ExpectCounters(tally));
            } else if (Chance(0.002)) {
                Form.Command3_Click();
                left = true;
                break;
            } else {
                const bool right = Answer(skill);
                (right ? tally.Good : tally.Bad) += 1;
                if (!right)
                    tally.ErrorPoints += WeightOf(question);
                judged = true;
            }
            if (judged) {
                ASSERT_NO_FATAL_FAILURE(ExpectCounters(tally));
                if (question == 50)
                    break;
            }
            ASSERT_TRUE(Form.Command2.Enabled);
            TopUpDraws();
            // Now and then the learner leaves while the next block's pool is being copied.
            const bool leaveInRefill = (question == 10 || question == 20 || question == 30) && Chance(0.02);
            LeaveAtNextYield = leaveInRefill;
            messages = Sys.Messages.size();
            Form.Command2_Click();
            if (leaveInRefill) {
                ASSERT_TRUE(Form.Image1.Visible);
                left = true;
                break;
            }
        }
        if (left) {
            ++leftHalfWay;
            ASSERT_TRUE(Form.Command11.Visible);
            continue;
        }
        const ExamVerdict verdict = VerdictFor(tally.ErrorPoints, tally.Good, tally.Bad);
        ASSERT_TRUE(Form.Label16.Visible);
        ASSERT_EQ(Form.Label16.Caption, verdict.Text);
        ASSERT_EQ(Form.Label16.ForeColor, ParseColourText(verdict.Colour));
        ASSERT_EQ(verdict.Colour == exam_colours::VerdictGreen, tally.ErrorPoints <= 10);
        ASSERT_FALSE(Form.Command2.Enabled);
        verdicts.insert(tally.ErrorPoints <= 10);
        ++finished;
        Form.Command3_Click();
    }
    EXPECT_EQ(verdicts.size(), 2u);
    EXPECT_GT(missingPictures, 0);
    EXPECT_GT(leftHalfWay, 0);
    EXPECT_GT(TimeOuts, 0);
    EXPECT_GT(Crossings, 0);
    std::printf("%d exams finished, %d left half-way; %d questions answered, %d of them crossing orders, "
                "%d run out of time; %d missing pictures met\n",
                finished, leftHalfWay, Answered, Crossings, TimeOuts, missingPictures);
}

}  // namespace
}  // namespace zanmor::exam_tests
