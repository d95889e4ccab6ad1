#include "app/Form1.h"
#include "bank/QuestionBank.h"
#include "crossing/CrossingAnswerSets.h"
#include "exam/ExamPools.h"
#include "exam/ExamRules.h"
#include "practice/QuestionRanges.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

// The built program folder: the bank files beside the picture folder "kep".
const QString ProgramDir = QString::fromUtf8(ZANMOR_PROGRAM_DIR);

struct Bank {
    const char* Name;
    BankFormat Format;
    int AtLeast;   // questions
    int Complete;  // the full bank's size; 0 while it is still being written
};

class DemoBank : public ::testing::TestWithParam<Bank> {};

TEST_P(DemoBank, EveryQuestionIsWellFormedAndHasItsPicture)
{
    const QString bankName = QString::fromLatin1(GetParam().Name);
    QFile file(QDir(ProgramDir).filePath(bankName + u".dat"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    auto bank = std::make_unique<QuestionBank>();
    ReadBank(file.readAll(), GetParam().Format, *bank, 0);

    int questions = 0;
    int crossings = 0;
    for (; questions < QuestionBank::Capacity && !(*bank)[questions].Text.isEmpty(); ++questions) {
        const QuestionRecord& record = (*bank)[questions];
        SCOPED_TRACE(::testing::Message() << bankName.toStdString() << ".dat question " << questions + 1 << ": "
                                          << record.Text.toStdString());
        const QString picture = QDir(ProgramDir).filePath(u"kep/"_s + bankName + u'_' + record.Picture);
        if (IsCrossingQuestion(record.Text)) {
            // The stated order is one the learner can pick from the list.
            const CrossingAnswerSet* set = FindCrossingSet(record.Answer);
            ASSERT_NE(set, nullptr) << record.Answer.toStdString();
            EXPECT_TRUE(set->Offered.contains(record.Answer)) << record.Answer.toStdString();
            EXPECT_TRUE(QFileInfo(picture).isFile()) << picture.toStdString();
            ++crossings;
            continue;
        }
        EXPECT_TRUE(record.OptionA.startsWith(u"a)"_s)) << record.OptionA.toStdString();
        EXPECT_TRUE(record.OptionB.startsWith(u"b)"_s)) << record.OptionB.toStdString();
        EXPECT_TRUE(record.OptionC.isEmpty() || record.OptionC.startsWith(u"c)"_s)) << record.OptionC.toStdString();
        ASSERT_FALSE(record.Answer.isEmpty());
        const QChar right = record.Answer.back();
        int matching = 0;
        for (const QString& option : {record.OptionA, record.OptionB, record.OptionC})
            matching += !option.isEmpty() && option.front() == right;
        EXPECT_EQ(matching, 1) << "answer line: " << record.Answer.toStdString();
        if (!record.Picture.isEmpty()) {
            EXPECT_TRUE(QFileInfo(picture).isFile()) << picture.toStdString();
        }
    }
    EXPECT_GE(questions, GetParam().AtLeast);
    if (GetParam().Complete) {
        EXPECT_EQ(questions, GetParam().Complete);
    }
    if (GetParam().Format == BankFormat::GeneralRules) {
        // Every answer set has questions of its own.
        std::set<const CrossingAnswerSet*> setsAsked;
        for (int i = 0; i < questions; ++i) {
            if (IsCrossingQuestion((*bank)[i].Text))
                setsAsked.insert(FindCrossingSet((*bank)[i].Answer));
        }
        EXPECT_EQ(setsAsked.size(), CrossingAnswerSets().size());
    } else {
        EXPECT_EQ(crossings, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Built, DemoBank,
                         ::testing::Values(Bank{"1", BankFormat::GeneralRules, 1120, 1120},
                                           Bank{"2", BankFormat::Plain, 189, 189},
                                           Bank{"5", BankFormat::Plain, 241, 241}),
                         [](const auto& test) { return std::string("Bank") + test.param.Name; });

// The exam reads "2.dat" from number 1121 on: every such number of its pools is a question there.
TEST(DemoExamPools, EveryNumberOfTheDrivingTheoryBankAddressesAQuestion)
{
    QFile file(QDir(ProgramDir).filePath(u"2.dat"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto bank = std::make_unique<QuestionBank>();
    const int after = ReadBank(file.readAll(), BankFormat::Plain, *bank, ExamSecondBankStart);
    for (const auto pool : {pools::List5, pools::List3, pools::List4, pools::List6,
                            std::span<const NumberRange>(&pools::FromQuestion31, 1)}) {
        for (const NumberRange& range : pool) {
            for (int number = std::max(range.First, ExamSecondBankStart + 1); number <= range.Last; ++number) {
                EXPECT_LT(number - 1, after) << number;
                EXPECT_FALSE((*bank)[number - 1].Text.isEmpty()) << number;
            }
        }
    }
}

std::unique_ptr<QuestionBank> GeneralRulesBank()
{
    QFile file(QDir(ProgramDir).filePath(u"1.dat"_s));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    auto bank = std::make_unique<QuestionBank>();
    ReadBank(file.readAll(), BankFormat::GeneralRules, *bank, 0);
    return bank;
}

bool InPool(std::span<const NumberRange> pool, int number)
{
    return std::any_of(pool.begin(), pool.end(),
                       [&](const NumberRange& r) { return number >= r.First && number <= r.Last; });
}

// The exam's numbers up to 1120 address "1.dat": each one a question, the situation block's among
// them every crossing-order question.
TEST(DemoExamPools, EveryNumberOfTheGeneralRulesBankAddressesAQuestion)
{
    const auto bank = GeneralRulesBank();
    for (const auto pool : {pools::List5, pools::List3, pools::List4, pools::List6}) {
        for (const NumberRange& range : pool) {
            for (int number = range.First; number <= std::min(range.Last, ExamSecondBankStart); ++number)
                EXPECT_FALSE((*bank)[number - 1].Text.isEmpty()) << number;
        }
    }
    for (int index = 0; index < ExamSecondBankStart; ++index) {
        if (IsCrossingQuestion((*bank)[index].Text)) {
            EXPECT_TRUE(InPool(pools::List4, index + 1)) << "crossing-order question " << index + 1;
        }
    }
}

// The exam's caption puts the question's place where its number was, up to the number's dot: every
// question the exam can draw shows a blank between the two, "50/21 Ön a…".
TEST(DemoExamPools, EveryQuestionTheExamDrawsShowsABlankAfterItsPlace)
{
    auto bank = GeneralRulesBank();
    QFile file(QDir(ProgramDir).filePath(u"2.dat"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ReadBank(file.readAll(), BankFormat::Plain, *bank, ExamSecondBankStart);
    const struct {
        std::span<const NumberRange> Pool;
        int Place;  // the first question drawn from it
    } blocks[] = {{pools::List5, 1},
                  {pools::List3, 11},
                  {pools::List4, 21},
                  {pools::List6, 31},
                  {std::span<const NumberRange>(&pools::FromQuestion31, 1), 31}};
    for (const auto& block : blocks) {
        for (const NumberRange& range : block.Pool) {
            for (int number = range.First; number <= range.Last; ++number) {
                const QString& text = (*bank)[number - 1].Text;
                if (!text.isEmpty()) {
                    const QString caption = ExamCaption(text, block.Place);
                    EXPECT_TRUE(caption.startsWith(u"50/%1 "_s.arg(block.Place)))
                        << number << ": " << caption.toStdString();
                }
            }
        }
    }
}

// The trainer knows a crossing-order question by its text five characters in, whatever its number.
TEST(DemoExamPools, EveryCrossingOrderQuestionIsKnownAsOne)
{
    const auto bank = GeneralRulesBank();
    int crossings = 0;
    for (int index = 0; index < ExamSecondBankStart; ++index) {
        const QString& text = (*bank)[index].Text;
        if (text.contains(u"Az áthaladás sorrendje:"_s)) {
            EXPECT_TRUE(IsCrossingQuestion(text)) << text.toStdString();
            ++crossings;
        }
    }
    EXPECT_GT(crossings, 0);
}

// The tractor questions fill the Mgv records and carry no marker; the motorcycle and category-B
// questions carry theirs, the latter in both spellings the trainer accepts.
TEST(DemoExamPools, TheSpecialQuestionsStandWhereTheTrainerLooksForThem)
{
    const auto bank = GeneralRulesBank();
    for (int index = ranges::MgvFirst; index <= ranges::MgvLast; ++index) {
        EXPECT_TRUE((*bank)[index].Category.isEmpty()) << index + 1;
        EXPECT_FALSE(IsCrossingQuestion((*bank)[index].Text)) << index + 1;
    }
    int motor = 0;
    int autoB = 0;
    for (int index = 0; index < ExamSecondBankStart; ++index) {
        motor += (*bank)[index].Category == u"Motor"_s;
        autoB += (*bank)[index].Category == u"Auto"_s;
    }
    EXPECT_GE(motor, 20);
    EXPECT_GE(autoB, 10);
    QFile file(QDir(ProgramDir).filePath(u"1.dat"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString(QStringDecoder("windows-1250").decode(file.readAll()));
    EXPECT_TRUE(text.contains(u"kategóriákhoz kell\r\n"_s));
    EXPECT_TRUE(text.contains(u"kategoriákhoz kell\r\n"_s));
}

// Exams over the demo banks: fifty real questions, none twice within a block. (The first and the last
// block draw from pools that share numbers, so a question of the first block may come again there.)
TEST(DemoExam, ShowsFiftyQuestionsNoneTwiceInABlock)
{
    testing::FakePlatform sys;
    sys.Folder = ProgramDir;
    Form1 form(sys);
    form.Form_Load();
    std::mt19937 dice(2026);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    for (int exam = 0; exam < 10; ++exam) {
        std::map<int, std::set<int>> asked;  // by block
        for (int question = 1; question <= 50; ++question) {
            while (sys.Draws.size() < 100)
                sys.Draws.push_back(uniform(dice));
            question == 1 ? form.Command11_Click() : form.Command2_Click();
            ASSERT_EQ(form.ExamNumber, question);
            const int block = question <= 10 ? 1 : question <= 20 ? 2 : question <= 30 ? 3 : 4;
            EXPECT_TRUE(asked[block].insert(form.CurrentIndex).second)
                << "exam " << exam << " repeats " << form.CurrentIndex;
            EXPECT_FALSE(form.QuestionBank[form.CurrentIndex].Text.isEmpty());
            ASSERT_TRUE(sys.Messages.empty()) << sys.Messages.front().Prompt.toStdString();
            if (IsCrossingQuestion(form.QuestionBank[form.CurrentIndex].Text)) {
                form.Combo1.ListIndex = 0;
                form.Combo1.Text = form.Combo1.Items.value(0);
                form.Combo1_Click();
                form.Command7_Click();
            } else {
                form.Label3_Click(form.Label4.Caption.toInt() - 1);
            }
        }
        EXPECT_TRUE(form.Label16.Visible);
        form.Command3_Click();
    }
}

}  // namespace
}  // namespace zanmor
