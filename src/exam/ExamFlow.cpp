#include "app/Conversions.h"
#include "app/Form1.h"
#include "exam/ExamPools.h"
#include "exam/ExamRules.h"

#include <QScopeGuard>

#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace zanmor {

// A block of exam questions: from its first question on, draws come from its pool and a fault
// costs its weight in error points.
struct Form1::ExamBlock {
    int FirstQuestion;
    Control Form1::*Pool;
    NumberRange Added;  // numbers put behind the pool's entries; empty when First > Last
    std::int16_t Weight;
};

namespace {

constexpr NumberRange Nothing{1, 0};
constexpr int LastQuestion = 50;

}  // namespace

void Form1::LayExamPools()
{
    List5.Items = PoolEntries(pools::List5);
    List3.Items = PoolEntries(pools::List3);
    List4.Items = PoolEntries(pools::List4);
    List6.Items = PoolEntries(pools::List6);
}

void Form1::TesztK()
{
    // "Ok." stays enabled while a pool is copied with its yields; a second press must not put up
    // another question inside this one.
    if (PresentingRun == ExamRun)
        return;
    const int run = ExamRun;
    const auto done = qScopeGuard([this, outer = std::exchange(PresentingRun, run)] { PresentingRun = outer; });

    // clang-format off
    //  first question  pool           added behind it          weight
    static const ExamBlock blocks[] = {
        { 1,            &Form1::List5, Nothing,                 1},
        {11,            &Form1::List3, Nothing,                 1},
        {21,            &Form1::List4, Nothing,                 3},
        {31,            &Form1::List6, pools::FromQuestion31,   1},
    };
    // clang-format on

    // A question whose picture could not be shown leaves "Ok." enabled: at the last question it
    // draws that question anew instead of counting past the end of the exam.
    ExamNumber = std::min<std::int16_t>(AddSaturated(ExamNumber, 1), LastQuestion);
    const ExamBlock* block = &blocks[0];
    for (const ExamBlock& candidate : blocks) {
        if (candidate.FirstQuestion <= ExamNumber)
            block = &candidate;
    }
    const bool blockStart = block->FirstQuestion == ExamNumber;

    bool refilledAfterRunningDown = false;
    // Passing over a draw removes only an entry that cannot be asked, so once the pool is known to
    // hold one that can, it goes on holding it until the pool is filled anew.
    bool usableKnown = false;
    // The question before stays answered, and its clock stopped, until the next one is up: input
    // let in while a pool is copied finds nothing open to answer or to run out of time.
    for (;;) {
        Sys.Randomize();
        // A draw passed over at a block's first question starts from the whole pool again.
        if (blockStart) {
            if (!FillExamPool(*block, run))
                return;
            usableKnown = false;
        }
        if (!usableKnown && !HasUsableExamEntry()) {
            // Every question of the pool that can still be asked has been drawn, or passed over:
            // the block goes on from its whole pool once more, never from one question again and again.
            if (blockStart || refilledAfterRunningDown) {
                ShowExamOutOfQuestions();
                return;
            }
            if (!RefillExamPool(*block, run, {}))
                return;
            refilledAfterRunningDown = true;
            continue;
        }
        usableKnown = true;

        const auto position = ExamDrawPosition(static_cast<int>(List2.Items.size()), Sys.Rnd());
        if (!position)
            continue;
        const auto number = ParseNumber(List2.Items.at(*position));
        List2.Items.removeAt(*position);
        const auto index = number ? RoundToInt16(*number - 1) : std::nullopt;
        // Beyond the loaded questions the draw is passed over like a question of another category.
        if (index && IsUsableExamIndex(*index)) {
            CurrentIndex = *index;
            break;
        }
    }
    ExamAsked.insert(CurrentIndex);

    // Nothing of the question before carries into this one.
    Label14.Caption = CountdownCaption(60);
    Label14.ForeColor = ParseColourText(exam_colours::Black).value_or(colours::Black);
    Label10.Caption.clear();
    HideMarks();
    Combo1.Enabled = true;
    if (ShowGeneralRulesQuestion(ExamCaption(QuestionBank[CurrentIndex].Text, ExamNumber),
                                 ExamPicturePrefix(CurrentIndex))) {
        StartExamQuestionClock();
        return;
    }
    // Its picture could not be shown: the question cannot be answered, so it neither runs out of
    // time nor costs a fault, and "Ok." passes over it.
    SetClickBoxesEnabled(false);
    Combo1.Enabled = false;
    Command7.Enabled = false;
    Command2.Enabled = true;
    SetDefault(Command2, true);
}

bool Form1::FillExamPool(const ExamBlock& block, int run)
{
    // A question asked earlier in this exam (the first block's pool and the last one's share
    // numbers) is left out, as long as the block keeps a question to ask.
    if (!RefillExamPool(block, run, ExamAsked))
        return false;
    return HasUsableExamEntry() || RefillExamPool(block, run, {});
}

bool Form1::RefillExamPool(const ExamBlock& block, int run, const std::set<int>& leaveOut)
{
    List2.Items.clear();
    PointWeight = block.Weight;
    QStringList entries = (this->*block.Pool).Items;
    for (int number = block.Added.First; number <= block.Added.Last; ++number)
        entries.append(QString::number(number));
    for (const QString& entry : entries) {
        Sys.DoEvents();
        if (ExamLeft(run))
            return false;
        // Position 0 is never drawn, so whatever stands there stays as the pool has it.
        const auto number = ParseNumber(entry);
        const auto index = number ? RoundToInt16(*number - 1) : std::nullopt;
        if (!List2.Items.isEmpty() && index && leaveOut.contains(*index))
            continue;
        List2.Items.append(entry);
    }
    return true;
}

bool Form1::ExamLeft(int run) const
{
    return run != ExamRun || !Label14.Visible || Unloaded;
}

bool Form1::IsUsableExamIndex(int index) const
{
    return zanmor::QuestionBank::Holds(index) && !QuestionBank[index].Text.isEmpty() && PassesCategoryFilter(index);
}

bool Form1::HasUsableExamEntry() const
{
    // Position 0 is never drawn.
    for (qsizetype position = 1; position < List2.Items.size(); ++position) {
        const auto number = ParseNumber(List2.Items.at(position));
        const auto index = number ? RoundToInt16(*number - 1) : std::nullopt;
        if (index && IsUsableExamIndex(*index))
            return true;
    }
    return false;
}

void Form1::ShowExamOutOfQuestions()
{
    ShowNoQuestion(u"Ehhez a vizsgához nincs elég kérdés a kérdésbankban, amely megfelel a választott "
                   u"kategóriáknak. Az Újrakezdés gombbal visszatérhetsz a kezdőképernyőre."_s);
    // No question is open, so none can run out of time.
    AnswerGiven = true;
    SetDefault(Command3, true);
}

}  // namespace zanmor
