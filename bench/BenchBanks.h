#pragma once

#include <QStringList>

namespace zanmor::bench {

// A bank as the bank compiler writes it: count numbered questions of about 120 characters made of
// Hungarian words, options of about 60 (every tenth question has two), the answer line, and, when
// pictures is given, a picture line for every fifth question, whose name is added to pictures.
QStringList BankLines(int count, QStringList* pictures = nullptr);

// A program folder with full banks as the exam expects them, 1120 general-rules questions and 189
// driving-theory ones, without pictures; made at the first call, removed at exit.
QString ExamFolder();

}  // namespace zanmor::bench
