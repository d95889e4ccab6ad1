#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The readable source of a demo bank, and its translation into a bank file.
//
// A source file is UTF-8 text. Lines beginning with "#" are comments. Questions are blocks
// separated by blank lines; a block of a plain bank reads:
//
//   The question text?
//   a) first option
//   b) second option
//   c) third option                (optional)
//   = b                            (the letter of the right option)
//   picture: braking-distance.jpg  (optional; the file kep/<bank>_braking-distance.jpg)
//
// The compiler numbers the questions ("1. ", "2. ", ...), writes the answer and picture lines
// with the prefixes the trainer cuts off, and ends each record with an empty line; the output
// is Windows-1250 text with CR LF line ends.
struct CompileResult {
    QByteArray Bank;
    QStringList Pictures;  // picture names, as the records carry them
    QStringList Errors;    // "line N: what is wrong"
};

CompileResult CompilePlainBank(const QString& source);
