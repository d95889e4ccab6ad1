#pragma once

#include <QStringList>

namespace zanmor::bench {

// A bank as the bank compiler writes it: count numbered questions of about 120 characters made of
// Hungarian words, options of about 60 (every tenth question has two), the answer line, and, when
// pictures is given, a picture line for every fifth question, whose name is added to pictures.
QStringList BankLines(int count, QStringList* pictures = nullptr);

}  // namespace zanmor::bench
