#include "app/Conversions.h"
#include "app/Form1.h"
#include "exam/ExamRules.h"
#include "practice/Marks.h"

using namespace Qt::StringLiterals;

namespace zanmor {

namespace {

constexpr int SecondsPerQuestion = 60;

}  // namespace

void Form1::Timer1_Timer()
{
    // The clock runs only on the exam screen, where the countdown is shown, and only while a
    // question is open: from the moment it is up until it is answered or runs out.
    if (!Label14.Visible || AnswerGiven)
        return;
    Sys.DoEvents();
    // Input let in just now may have answered the question or left the exam.
    if (!Label14.Visible || AnswerGiven)
        return;

    const double now = Sys.SteadySeconds();
    const int remaining = SecondsPerQuestion - WholeSecondsBetween(ReadTime(QuestionStartTime), now);
    Label14.Caption = CountdownCaption(remaining);

    // A late tick may find more than a minute gone: every whole minute counts, and the seconds
    // go on from what is left over.
    int seconds = WholeSecondsBetween(ReadTime(MinuteStartTime), now);
    if (seconds >= 60) {
        const int minutes = static_cast<int>(ReadTime(ElapsedMinutes)) + seconds / 60;
        seconds %= 60;
        MinuteStartTime = TimeText(now - seconds);
        ElapsedMinutes = QString::number(minutes);
    }
    ElapsedMinutes = TwoDigits(static_cast<int>(ReadTime(ElapsedMinutes)));
    Label15.Caption = ElapsedCaption(ElapsedMinutes, TwoDigits(seconds));

    // Reaching or passing 0: a tick that comes late must not let the question run on.
    if (remaining <= 0)
        TimeOut();
}

void Form1::StartExamQuestionClock()
{
    const double now = Sys.SteadySeconds();
    // The elapsed time stood still from the last answer until now: its reference moves on by the
    // pause. Before the first answer it starts here, with the first question.
    MinuteStartTime = AnswerTime == u"0"
                          ? TimeText(now)
                          : TimeText(ReadTime(MinuteStartTime) + SecondsBetween(ReadTime(AnswerTime), now));
    QuestionStartTime = TimeText(now);
    AnswerGiven = false;
}

void Form1::TimeOut()
{
    const QuestionRecord record =
        zanmor::QuestionBank::Holds(CurrentIndex) ? QuestionBank[CurrentIndex] : QuestionRecord{};
    const bool crossing = IsCrossingQuestion(record.Text);
    const auto rightSlot = MarkedSlot(Label4.Caption);
    if (rightSlot)
        PlaceRightCross(Line3, Line4, *rightSlot);
    Label14.Caption = TimeOutCaption;
    Label14.ForeColor = ParseColourText(exam_colours::Red).value_or(colours::Red);
    AnswerGiven = true;
    AnswerTime = TimeText(Sys.SteadySeconds());
    BadCount = AddSaturated(BadCount, 1);
    if (crossing) {
        // No option row to point at: the right order stands in the result line, and the list
        // takes no late answer.
        Label10.Caption = u"A jó válasz: "_s + record.Answer;
        Label10.Visible = true;
        Combo1.Enabled = false;
        Command7.Enabled = false;
    } else if (rightSlot) {
        Line3.Visible = true;
        Line4.Visible = true;
    }
    ErrorPoints = AddSaturated(ErrorPoints, PointWeight);
    ShowStatistics(true);
    FinishAnswer();
}

void Form1::MarkExamAnswered()
{
    if (ModeKey != ExamModeKey)
        return;
    AnswerGiven = true;
    AnswerTime = TimeText(Sys.SteadySeconds());
}

}  // namespace zanmor
