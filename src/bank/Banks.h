#pragma once

#include "bank/BankFormat.h"
#include "bank/QuestionBank.h"

#include <QStringView>

// The trainer's three banks, as practice, the exam, zanmor-check and the tests know them.
namespace zanmor {

// What a bank file is for, which tells its format and how the trainer uses it.
enum class BankRole {
    GeneralRules,   // practice, and the exam's question numbers up to 1120
    DrivingTheory,  // practice, and the exam's question numbers from 1121 on
    WorkSafety,     // practice only
    Other,          // a file of another name, as zanmor-check may be given: no bank of the trainer's
};

struct BankInfo {
    BankRole Role;
    QStringView FileName;       // in the program's folder
    BankFormat Format;          // how its records are read
    QStringView PicturePrefix;  // its pictures are kep/<prefix><name as the record gives it>
    QStringView ModeKey;        // its practice mode's key
    int StartLimit;             // a typed start number whose index lies above this starts at question 1
    int RandomRange;            // random practice draws indices 1 to this
};

// clang-format off
inline constexpr BankInfo Banks[] = {
    //   role                     file      format                    pictures  mode key     start limit  random range
        {BankRole::GeneralRules,  u"1.dat", BankFormat::GeneralRules, u"1_",    u"Alt",      1119,        1119},
        {BankRole::DrivingTheory, u"2.dat", BankFormat::Plain,        u"2_",    u"Jarmuel",  239,         188},
        {BankRole::WorkSafety,    u"5.dat", BankFormat::Plain,        u"5_",    u"Munka",    239,         239},
};
// clang-format on

// The row of a bank of the trainer's; none for BankRole::Other.
constexpr const BankInfo* FindBank(BankRole role)
{
    for (const BankInfo& bank : Banks) {
        if (bank.Role == role)
            return &bank;
    }
    return nullptr;
}

// The row of one of the three banks.
constexpr const BankInfo& BankOf(BankRole role)
{
    return *FindBank(role);
}

// A random draw is shown without asking whether the store holds its index.
static_assert([] {
    for (const BankInfo& bank : Banks) {
        if (!QuestionBank::Holds(bank.RandomRange))
            return false;
    }
    return true;
}());

}  // namespace zanmor
