#include "bank/Banks.h"
#include "exam/ExamPools.h"
#include "exam/ExamRules.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <iterator>

namespace zanmor {
namespace {

// A row copied from another and not wholly mended would read one bank's file, pictures or mode key
// for another's, and the handlers would find the wrong row by its role or key.
TEST(Banks, EveryBankHasARoleFilePicturesAndModeKeyOfItsOwn)
{
    for (auto a = std::begin(Banks); a != std::end(Banks); ++a) {
        SCOPED_TRACE(a->FileName.toString().toStdString());
        EXPECT_EQ(FindBank(a->Role), a);
        EXPECT_NE(a->ModeKey.toString(), ExamModeKey.toString());
        for (auto b = std::next(a); b != std::end(Banks); ++b) {
            EXPECT_NE(a->Role, b->Role);
            EXPECT_NE(a->FileName.toString(), b->FileName.toString());
            EXPECT_NE(a->PicturePrefix.toString(), b->PicturePrefix.toString());
            EXPECT_NE(a->ModeKey.toString(), b->ModeKey.toString());
        }
    }
    EXPECT_EQ(FindBank(BankRole::Other), nullptr);
}

// Random practice meets every question the exam draws from the general-rules and driving-theory
// banks, but a bank's first, which it asks only in order.
TEST(Banks, RandomPracticeReachesEveryQuestionTheExamDraws)
{
    for (const auto pool : {pools::List5, pools::List3, pools::List4, pools::List6,
                            std::span<const NumberRange>(&pools::FromQuestion31, 1)}) {
        for (const NumberRange& range : pool) {
            for (int number = range.First; number <= range.Last; ++number) {
                const int index = number - 1;
                const bool general = index < ExamSecondBankStart;
                const int inBank = general ? index : index - ExamSecondBankStart;
                const BankInfo& bank = BankOf(general ? BankRole::GeneralRules : BankRole::DrivingTheory);
                if (inBank == 0)
                    continue;
                EXPECT_LE(inBank, bank.RandomRange) << "exam number " << number;
            }
        }
    }
}

}  // namespace
}  // namespace zanmor
