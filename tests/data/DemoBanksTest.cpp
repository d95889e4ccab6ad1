#include "bank/QuestionBank.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

// The built program folder: the bank files beside the picture folder "kep".
const QString ProgramDir = QString::fromUtf8(ZANMOR_PROGRAM_DIR);

class DemoBank : public ::testing::TestWithParam<const char*> {};

TEST_P(DemoBank, EveryQuestionIsWellFormedAndHasItsPicture)
{
    const QString bankName = QString::fromLatin1(GetParam());
    QFile file(QDir(ProgramDir).filePath(bankName + u".dat"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    auto bank = std::make_unique<QuestionBank>();
    ReadBank(file.readAll(), BankFormat::Plain, *bank, 0);

    int questions = 0;
    for (; questions < QuestionBank::Capacity && !(*bank)[questions].Text.isEmpty(); ++questions) {
        const QuestionRecord& record = (*bank)[questions];
        SCOPED_TRACE(::testing::Message() << bankName.toStdString() << ".dat question " << questions + 1 << ": "
                                          << record.Text.toStdString());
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
            const QString picture = QDir(ProgramDir).filePath(u"kep/"_s + bankName + u'_' + record.Picture);
            EXPECT_TRUE(QFileInfo(picture).isFile()) << picture.toStdString();
        }
    }
    EXPECT_GE(questions, 40);
}

INSTANTIATE_TEST_SUITE_P(Built, DemoBank, ::testing::Values("2", "5"));

}  // namespace
}  // namespace zanmor
