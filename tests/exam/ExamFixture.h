#pragma once

#include "app/Form1.h"
#include "exam/ExamRules.h"
#include "practice/PracticeFixture.h"
#include "support/FakePlatform.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace zanmor::exam_tests {

using namespace Qt::StringLiterals;
using practice_tests::LargestBelowOne;
using practice_tests::PlainRecord;

// Question number n of a bank: "n. <kind> kérdés" with three options, b the right one.
inline QStringList Bank(int count, const QString& kind)
{
    QStringList lines;
    for (int number = 1; number <= count; ++number)
        lines += PlainRecord(u"%1. %2 kérdés"_s.arg(number).arg(kind),
                             {u"a) első"_s, u"b) második"_s, u"c) harmadik"_s}, u'b');
    return lines;
}

// The text of the question at an exam bank index, with the banks the fixture writes.
inline QString TextAt(int index)
{
    return index < 1120 ? u"%1. általános kérdés"_s.arg(index + 1) : u"%1. elméleti kérdés"_s.arg(index - 1119);
}

// The main window over a program folder holding full banks: 1120 general-rules questions and
// 189 driving-theory ones, as the exam's fixed numbers expect.
class ExamFixture : public ::testing::Test {
protected:
    ExamFixture()
    {
        Sys.Folder = Folder.Path();
        Form.Form_Load();
    }

    void WriteBanks(int general = 1120, int theory = 189)
    {
        Folder.WriteBank(u"1.dat"_s, Bank(general, u"általános"_s));
        Folder.WriteBank(u"2.dat"_s, Bank(theory, u"elméleti"_s));
    }

    // The random value that draws the entry at a position of a working pool of count entries.
    static float DrawOf(int position, int count)
    {
        return (static_cast<float>(position) - 0.5f) / static_cast<float>(count - 1);
    }

    // The next presenter call draws this entry of the working pool as it stands now; the option
    // dealing then takes 0 for each draw, which keeps the options in their order (b in slot 2).
    void NextDraws(const QString& entry)
    {
        const int position = static_cast<int>(Form.List2.Items.indexOf(entry));
        ASSERT_GT(position, 0) << entry.toStdString();
        Sys.Draws = {DrawOf(position, static_cast<int>(Form.List2.Items.size()))};
    }

    void StartExam() { Form.Command11_Click(); }

    // An exam started and its questions answered rightly at once until the given one is on screen.
    void ReachQuestion(int question)
    {
        StartExam();
        while (Form.ExamNumber < question) {
            AnswerRight();
            Next();
        }
    }

    // The question on screen answered, and the next one made a crossing-order question with
    // this right order.
    void NextIsCrossing(const QString& order)
    {
        AnswerRight();
        const QString entry = Form.List2.Items.at(1);
        Form.QuestionBank[entry.toInt() - 1] =
            practice_tests::CrossingQuestion(u"7.   Az áthaladás sorrendje:"_s, order);
        NextDraws(entry);
        Next();
    }
    void Next() { Form.Command2_Click(); }
    void AnswerRight() { Form.Label3_Click(Form.Label4.Caption.toInt() - 1); }
    void AnswerWrong() { Form.Label3_Click(Form.Label4.Caption.toInt() % 3); }
    // Time passes on the clock and the timer ticks once.
    void Tick(float seconds)
    {
        Sys.Pass(seconds);
        Form.Timer1_Timer();
    }

    testing::FakePlatform Sys;
    testing::TestFolder Folder;
    Form1 Form{Sys};
};

}  // namespace zanmor::exam_tests
