#include "bank/QuestionBank.h"
#include "crossing/CrossingAnswerSets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

// The built program folder: the bank files beside the picture folder "kep".
const QString ProgramDir = QString::fromUtf8(ZANMOR_PROGRAM_DIR);

struct Bank {
    const char* Name;
    BankFormat Format;
    int AtLeast;  // questions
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
                         ::testing::Values(Bank{"1", BankFormat::GeneralRules, 80}, Bank{"2", BankFormat::Plain, 40},
                                           Bank{"5", BankFormat::Plain, 40}),
                         [](const auto& test) { return std::string("Bank") + test.param.Name; });

}  // namespace
}  // namespace zanmor
