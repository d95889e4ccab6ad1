#include "BankSource.h"
#include "Layout.h"
#include "bank/QuestionBank.h"
#include "exam/ExamPools.h"
#include "exam/ExamRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

// A source of numbered questions of one topic; each question's text names its source and place.
QString Questions(const QString& topic, int count, const QString& tag)
{
    QString text;
    for (int i = 1; i <= count; ++i) {
        text += u"topic: %1\nrule: 1. §\n%2-%3?\na) igen\nb) nem\n= a\n\n"_s.arg(topic, tag).arg(i);
    }
    return text;
}

// A source of crossing-order questions; each one's picture names its source and place.
QString Crossings(int count, const QString& tag)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += u"topic: keresztezodes\nrule: 28. §\ncrossing: A, B\npicture: %1-%2.jpg\n\n"_s.arg(tag).arg(i);
    return text;
}

std::unique_ptr<QuestionBank> Read(const QByteArray& bytes)
{
    auto bank = std::make_unique<QuestionBank>();
    ReadBank(bytes, BankFormat::GeneralRules, *bank, 0);
    return bank;
}

TEST(BankSource, BlocksBecomeRecordsNumberedInTheSourcesOrder)
{
    const CompileResult result = CompileBank(
        {{u"a.txt"_s, u"# comment\ntopic: tablak\nrule: 11. §\nElső?\na) x\nb) y\nc) z\n= c\npicture: p.jpg\n"
                      u"scene: sign stop\n"_s},
         {u"b.txt"_s, u"topic: keresztezodes\nrule: 28. §\ncrossing: A, B\npicture: k.jpg\nscene: roads\n\n"
                      u"topic: motoros\nrule: 48. §\ncategory: Motor\nHarmadik?\na) x\nb) y\n= a\n"_s}},
        SourceKind::GeneralRules);
    ASSERT_TRUE(result.Errors.isEmpty()) << result.Errors.join(u'\n').toStdString();
    const auto bank = Read(result.Bank);
    EXPECT_EQ((*bank)[0].Text, u"1. Első?"_s);
    EXPECT_EQ((*bank)[0].OptionC, u"c) z"_s);
    EXPECT_EQ((*bank)[0].Answer.back(), u'c');
    EXPECT_EQ((*bank)[0].Picture, u"p.jpg"_s);
    EXPECT_EQ((*bank)[1].Text, u"2.   Az áthaladás sorrendje:"_s);
    EXPECT_EQ((*bank)[1].Answer, u"A, B"_s);
    EXPECT_EQ((*bank)[2].Text, u"3. Harmadik?"_s);
    EXPECT_EQ((*bank)[2].Category, u"Motor"_s);
    EXPECT_EQ(result.Topics.at(u"tablak"_s).WithPicture, 1);
}

// The exam's caption cuts at the number's dot, so a blank must follow it; a crossing-order question
// keeps its text five characters in, where the trainer looks for it, and so cannot be numbered from
// 1000 on. The question stands at its number in the sources' order, behind number - 1 others.
TEST(BankSource, NumbersEndInADotAndABlankAndCrossingOrdersFillFiveCharacters)
{
    struct Case {
        int Number;
        QString Ordinary;
        QString Crossing;  // empty: the number is refused
    };
    const Case cases[] = {
        {7, u"7. Kérdés?"_s, u"7.   Az áthaladás sorrendje:"_s},
        {32, u"32. Kérdés?"_s, u"32.  Az áthaladás sorrendje:"_s},
        {532, u"532. Kérdés?"_s, u"532. Az áthaladás sorrendje:"_s},
        {1072, u"1072. Kérdés?"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Number);
        const QString before = Questions(u"tablak"_s, c.Number - 1, u"T"_s);
        for (SourceKind kind : {SourceKind::Plain, SourceKind::GeneralRules}) {
            const CompileResult result = CompileBank(
                {{u"a.txt"_s, before}, {u"q.txt"_s, u"topic: tablak\nrule: 1. §\nKérdés?\na) x\nb) y\n= a\n"_s}}, kind);
            ASSERT_TRUE(result.Errors.isEmpty()) << result.Errors.join(u'\n').toStdString();
            const QString text = Read(result.Bank)->operator[](c.Number - 1).Text;
            EXPECT_EQ(text, c.Ordinary);
            EXPECT_TRUE(ExamCaption(text, 21).startsWith(u"50/21 "_s)) << ExamCaption(text, 21).toStdString();
        }

        const CompileResult result =
            CompileBank({{u"a.txt"_s, before}, {u"q.txt"_s, Crossings(1, u"K"_s)}}, SourceKind::GeneralRules);
        if (c.Crossing.isEmpty()) {
            EXPECT_EQ(result.Errors,
                      QStringList{u"q.txt:1: the crossing-order question would be number %1; it needs a number below "
                                  u"1000, as the trainer looks for its text five characters in"_s.arg(c.Number)});
            continue;
        }
        ASSERT_TRUE(result.Errors.isEmpty()) << result.Errors.join(u'\n').toStdString();
        const QString text = Read(result.Bank)->operator[](c.Number - 1).Text;
        EXPECT_EQ(text, c.Crossing);
        EXPECT_TRUE(IsCrossingQuestion(text));
        EXPECT_TRUE(ExamCaption(text, 21).startsWith(u"50/21 "_s)) << ExamCaption(text, 21).toStdString();
    }
}

TEST(BankSource, FaultyBlocksAreNamedByFileAndLine)
{
    struct Case {
        const char* Source;
        const char* Error;
    };
    const Case cases[] = {
        {"rule: x\nKérdés?\na) x\nb) y\n= a\n", "s.txt:1: needs a \"topic:\" line first"},
        {"topic: a b\nrule: x\nKérdés?\na) x\nb) y\n= a\n", "s.txt:1: the topic is one word"},
        {"topic: a\nrule: x\nKérdés?\na) x\n= a\n", "s.txt:1: needs the options \"a) \" and \"b) \""},
        {"\n\ntopic: a\nrule: x\nKérdés?\na) x\nb) y\n= c\n", "s.txt:3: the answer names no option"},
        {"topic: a\nrule: x\ncrossing: A, B\n", "s.txt:1: a crossing-order question needs its picture"},
    };
    for (const Case& c : cases) {
        const CompileResult result = CompileBank({{u"s.txt"_s, QString::fromUtf8(c.Source)}}, SourceKind::GeneralRules);
        EXPECT_EQ(result.Errors, QStringList{QString::fromUtf8(c.Error)}) << c.Source;
    }
}

// The full bank is laid out as the exam draws from it: situations at the numbers of questions 21
// to 30, tractor questions in the Mgv records, the rest elsewhere, each group in the sources' order.
TEST(BankSource, AFullGeneralRulesBankIsLaidOutByTheExamsRoles)
{
    int situations = 0;
    int mgv = 0;
    for (Role role : GeneralRulesLayout()) {
        situations += role == Role::Situation;
        mgv += role == Role::Mgv;
    }
    ASSERT_EQ(mgv, 18);
    const int others = static_cast<int>(GeneralRulesLayout().size()) - situations - mgv;
    const CompileResult result =
        CompileBank({{u"a.txt"_s, Questions(u"tablak"_s, others - 1, u"T"_s) + Questions(u"mgv"_s, 18, u"M"_s)},
                     {u"b.txt"_s, Questions(u"savok"_s, situations - 5, u"S"_s) + Questions(u"alkohol"_s, 1, u"A"_s) +
                                      Questions(u"vasut"_s, 5, u"V"_s)}},
                    SourceKind::GeneralRules);
    ASSERT_TRUE(result.Errors.isEmpty()) << result.Errors.join(u'\n').toStdString();
    const auto bank = Read(result.Bank);

    EXPECT_EQ((*bank)[0].Text, u"1. T-1?"_s);
    // Record 1095 is both in the situation pool and the first Mgv record: the Mgv range wins.
    EXPECT_TRUE((*bank)[1093].Text.contains(u"V-"_s)) << (*bank)[1093].Text.toStdString();
    EXPECT_EQ((*bank)[1094].Text, u"1095. M-1?"_s);
    EXPECT_EQ((*bank)[1111].Text, u"1112. M-18?"_s);
    for (const NumberRange& range : pools::List4) {
        for (int number = range.First; number <= range.Last; ++number) {
            const QString& text = (*bank)[number - 1].Text;
            if (number < 1095 || number > 1112) {
                EXPECT_TRUE(text.contains(u"S-"_s) || text.contains(u"V-"_s)) << number << ' ' << text.toStdString();
            }
        }
    }
    EXPECT_EQ((*bank)[18].Text, u"19. S-1?"_s) << "the situation block begins at number 19";
    EXPECT_EQ((*bank)[1119].Text, u"1120. A-1?"_s) << "the last other number takes the last other question";
}

// The record numbers of the situation block, ascending.
std::vector<int> SituationNumbers()
{
    std::vector<int> numbers;
    for (std::size_t i = 0; i < GeneralRulesLayout().size(); ++i) {
        if (GeneralRulesLayout()[i] == Role::Situation)
            numbers.push_back(static_cast<int>(i + 1));
    }
    return numbers;
}

// Situation questions, the given number of them crossing orders at the end, after every other
// question of a full bank.
std::vector<Source> FullBankEndingInCrossings(int crossings)
{
    const int full = static_cast<int>(GeneralRulesLayout().size());
    const int situations = static_cast<int>(SituationNumbers().size());
    return {{u"a.txt"_s, Questions(u"tablak"_s, full - situations - 18, u"T"_s) + Questions(u"mgv"_s, 18, u"M"_s)},
            {u"b.txt"_s, Questions(u"savok"_s, situations - crossings, u"S"_s) + Crossings(crossings, u"K"_s)}};
}

// Crossing-order questions that the sources put last still get numbers below 1000: the block's
// numbers from 1000 on go to its last ordinary questions. Each kind keeps the sources' order.
TEST(BankSource, AFullBankGivesCrossingOrderQuestionsNumbersBelow1000)
{
    const CompileResult result = CompileBank(FullBankEndingInCrossings(30), SourceKind::GeneralRules);
    ASSERT_TRUE(result.Errors.isEmpty()) << result.Errors.join(u'\n').toStdString();
    const auto bank = Read(result.Bank);
    int ordinary = 0;
    int crossings = 0;
    for (int number : SituationNumbers()) {
        const QuestionRecord& record = (*bank)[number - 1];
        if (IsCrossingQuestion(record.Text)) {
            EXPECT_LT(number, 1000);
            EXPECT_EQ(record.Picture, u"K-%1.jpg"_s.arg(++crossings)) << number;
        } else {
            EXPECT_EQ(record.Text, u"%1. S-%2?"_s.arg(number).arg(++ordinary));
        }
    }
    EXPECT_EQ(crossings, 30);
}

// When the block has too few numbers below 1000 for its crossing-order questions, the compiler
// names each one left over.
TEST(BankSource, CrossingOrderQuestionsBeyondTheNumbersBelow1000AreRefused)
{
    const std::vector<int> numbers = SituationNumbers();
    const auto below = std::count_if(numbers.begin(), numbers.end(), [](int number) { return number < 1000; });
    const int situations = static_cast<int>(numbers.size());
    const CompileResult result = CompileBank(FullBankEndingInCrossings(situations), SourceKind::GeneralRules);
    ASSERT_EQ(result.Errors.size(), situations - below);
    // Each crossing-order block is four lines and a blank one.
    EXPECT_TRUE(result.Errors.front().startsWith(
        u"b.txt:%1: the crossing-order question would be number %2;"_s.arg(5 * below + 1)
            .arg(numbers[static_cast<std::size_t>(below)])))
        << result.Errors.front().toStdString();
}

TEST(BankSource, AFullBankWhoseRolesDoNotFitSaysWhichAndKeepsTheSourcesOrder)
{
    const int full = static_cast<int>(GeneralRulesLayout().size());
    const CompileResult result =
        CompileBank({{u"a.txt"_s, Questions(u"tablak"_s, full - 20, u"T"_s) + Questions(u"mgv"_s, 20, u"M"_s)}},
                    SourceKind::GeneralRules);
    ASSERT_EQ(result.Errors.size(), 3);
    EXPECT_TRUE(result.Errors[1].startsWith(
        u"the full general-rules bank has 18 places for mgv questions, the sources hold 20"_s))
        << result.Errors[1].toStdString();
    EXPECT_EQ(Read(result.Bank)->operator[](full - 1).Text, u"%1. M-20?"_s.arg(full));
}

}  // namespace
}  // namespace zanmor
