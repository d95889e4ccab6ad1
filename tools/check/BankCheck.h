#pragma once

#include "bank/Banks.h"
#include "bank/QuestionBank.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The checks of zanmor-check: what a bank author should hear of a bank file or a program folder
// before a learner meets it.
namespace zanmor::check {

enum class Severity {
    Error,    // the trainer shows something wrong, or cannot show the question at all
    Warning,  // the trainer works, but not as the author probably meant
    Note,     // something the checker could not judge, and why
};

struct Finding {
    QString File;  // as named on the command line, or the file's name in the folder
    int Line = 0;  // counted from 1; 0 for the file as a whole
    Severity Level = Severity::Error;
    QString Text;
};

// "file:line: error: text", or "file: warning: text" for the whole file. Control characters of the
// file's name and of the bank text quoted are shown escaped ("\x1b"), so a bank cannot drive the
// terminal it is checked in.
QString Describe(const Finding& finding);

// The role a file name gives: that of the trainer's bank of that name (bank/Banks.h), or Other.
BankRole RoleOfFileName(const QString& fileName);

// One bank file's content on its own: encoding and line ends, the shape of every record, the
// capacity, duplicate questions, and what the trainer would read differently from what the author
// meant.
std::vector<Finding> CheckBankFile(const QString& file, const QByteArray& content, BankFormat format, BankRole role);

// A bank file named on the command line: read as the trainer reads a bank (a regular file, within
// its size bound), checked, and its pictures looked for in the folder "kep" beside it.
std::vector<Finding> CheckSingleFile(const QString& path, BankFormat format, BankRole role);

// A program folder as the trainer reads it: the three bank files, the picture folder "kep", and
// how the exam uses "1.dat" and "2.dat" together.
std::vector<Finding> CheckProgramFolder(const QString& folder);

}  // namespace zanmor::check
