// How the exam uses "1.dat" and "2.dat": the numbers it draws, how it shows a question, and what it
// makes of the two banks together.
#include "LoadedBank.h"
#include "exam/ExamPools.h"
#include "exam/ExamRules.h"
#include "practice/QuestionRanges.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zanmor::check {

namespace {

// Every number the exam draws from: counted from 1 over "1.dat", and on over "2.dat" from
// ExamSecondBankStart + 1.
const QSet<int>& ExamNumbers()
{
    static const QSet<int> numbers = [] {
        QSet<int> all;
        for (const auto pool : {pools::List5, pools::List3, pools::List4, pools::List6,
                                std::span<const NumberRange>(&pools::FromQuestion31, 1)}) {
            for (const NumberRange& range : pool) {
                for (int number = range.First; number <= range.Last; ++number)
                    all.insert(number);
            }
        }
        return all;
    }();
    return numbers;
}

}  // namespace

bool ExamDraws(BankRole role, int question)
{
    if (role == BankRole::GeneralRules)
        return question <= ExamSecondBankStart && ExamNumbers().contains(question);
    if (role == BankRole::DrivingTheory)
        return ExamNumbers().contains(ExamSecondBankStart + question);
    return false;
}

void CheckExamCaption(const LoadedBank& bank, int index, Reporter& report)
{
    if (bank.Role != BankRole::GeneralRules && bank.Role != BankRole::DrivingTheory)
        return;
    const QString& text = bank[index].Text;
    const int line = bank.At(index).Text;
    const bool crossing = IsCrossingQuestion(text);
    const qsizetype dot = text.left(5).indexOf(u'.');
    if (dot < 0) {
        if (!crossing)
            report.Warning(line, u"no dot among the first five characters: the exam shows this question without its "
                                 u"place (\"50/...\")"_s);
        return;
    }
    if (dot + 1 >= text.size() || text[dot + 1].isSpace() || !ExamDraws(bank.Role, index + 1))
        return;
    // The exam puts "50/" and the question's place where the number and its dot stand.
    const QString shown = Excerpt(ExamCaption(text, 21), 30);
    if (crossing && dot == 4)
        report.Warning(line, u"the exam shows this question as \"%1\", with no blank after its place: a crossing-order "
                             u"question's number and dot take its first five characters, so give it a number below "
                             u"1000"_s.arg(shown));
    else
        report.Warning(line, u"the exam shows this question as \"%1\", with no blank after its place: write a blank "
                             u"after the dot"_s.arg(shown));
}

void CheckExam(const LoadedBank& general, const LoadedBank& theory, std::vector<Finding>& out)
{
    constexpr int ExamQuestions = ExamSecondBankStart;  // of "1.dat"
    const auto holds = [](int count) {
        return count == 1 ? u"holds 1 question"_s : u"holds %1 questions"_s.arg(count);
    };
    // Said where the missing questions would follow, or at the first the exam does not ask.
    if (general.Questions < ExamQuestions)
        out.push_back({general.File, general.EndOfQuestions(), Severity::Warning,
                       holds(general.Questions) + u"; the exam counts on %1, and passes over the numbers that address "
                                                  u"none"_s.arg(ExamQuestions)});
    else if (general.Questions > ExamQuestions)
        out.push_back({general.File, general.At(ExamQuestions).First, Severity::Warning,
                       holds(general.Questions) + u"; the exam asks only the first %1"_s.arg(ExamQuestions)});
    const int theoryRoom = QuestionBank::Capacity - ExamSecondBankStart;
    if (theory.Questions > theoryRoom)
        out.push_back({theory.File, theory.At(theoryRoom).First, Severity::Warning,
                       holds(theory.Questions) + u"; the exam has room for the first %1"_s.arg(theoryRoom)});

    // Every number of every pool should address a question of its bank.
    struct Missing {
        int Count = 0;
        int First = 0;
    } missingGeneral, missingTheory;
    for (const int number : ExamNumbers()) {
        const bool inGeneral = number <= ExamQuestions;
        const int question = inGeneral ? number : number - ExamQuestions;  // within its bank
        Missing& missing = inGeneral ? missingGeneral : missingTheory;
        if (question > (inGeneral ? general.Questions : theory.Questions)) {
            missing.First = missing.Count == 0 ? question : std::min(missing.First, question);
            ++missing.Count;
        }
    }
    for (const auto& [bank, missing] : {std::pair{&general, missingGeneral}, std::pair{&theory, missingTheory}}) {
        // All lie past the bank's last question: said where they would follow.
        if (missing.Count == 1)
            out.push_back({bank->File, bank->EndOfQuestions(), Severity::Warning,
                           u"the exam draws question %1, which this bank does not reach: the exam passes it "
                           u"over"_s.arg(missing.First)});
        else if (missing.Count > 1)
            out.push_back({bank->File, bank->EndOfQuestions(), Severity::Warning,
                           u"%1 of the question numbers the exam draws address no question here, the first %2: the "
                           u"exam passes them over"_s.arg(missing.Count)
                               .arg(missing.First)});
    }

    // The Mgv questions are told by their place; a marker there narrows them further.
    for (int index = ranges::MgvFirst; index <= ranges::MgvLast && index < general.Questions; ++index) {
        if (!general[index].Category.isEmpty())
            out.push_back({general.File, general.At(index).First, Severity::Warning,
                           u"question %1 is one of the Mgv questions (%2 to %3) and carries a marker too: it is shown "
                           u"only when both categories are ticked"_s.arg(index + 1)
                               .arg(ranges::MgvFirst + 1)
                               .arg(ranges::MgvLast + 1)});
    }
}

}  // namespace zanmor::check
