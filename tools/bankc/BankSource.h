#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// The readable source of a demo bank, and its translation into a bank file.
//
// A source file is UTF-8 text. Lines beginning with "#" are comments. Questions are blocks
// separated by blank lines. Every block begins with its topic and the rule it rests on, which the
// bank file does not carry:
//
//   topic: fekezes                 (one word; the bank's topic table counts questions by it)
//   rule: 28. § (2) b)             (what the right answer rests on: a section of the road-traffic
//                                   decree 1/1975. (II. 5.) KPM-BM as here, another law by its
//                                   name, or a well-known fact: "fizika: a fékút a sebesség
//                                   négyzetével nő")
//
// and then a block of a plain bank reads:
//
//   The question text?
//   a) first option
//   b) second option
//   c) third option                (optional)
//   = b                            (the letter of the right option)
//   picture: braking-distance.jpg  (optional; the file kep/<bank>_braking-distance.jpg)
//   scene: ...                     (the picture's description, for the picture painter; the
//                                   bank file does not carry it; see docs/scenes.md)
//
// A general-rules bank takes two more kinds of line. After its tag lines a block may have
// category lines, which become the marker lines of special questions:
//
//   category: Motor                (motorcyclists only)
//   category: Auto                 (category "B" and up; "category: Auto unaccented" writes the
//                                   marker's other accepted spelling)
//
// and a crossing-order question is a block of its own:
//
//   crossing: A, B, C, Ön          (the right order of passing)
//   picture: crossing-1.jpg        (the picture of the crossing; required)
//   scene: ...                     (the crossing's description, as above)
//
// The compiler numbers the questions in the sources' order; a general-rules bank of the full 1120
// questions it lays out as the exam draws from it (tools/bankc/Layout.h): the traffic situations
// (topics elsobbseg, keresztezodes, savok, korforgalom, elozes, villamos, gyalogos, vasut) at the
// numbers of the exam's questions 21 to 30, the tractor questions (topic mgv) in the Mgv records,
// every other question at the numbers left, each group in the sources' order, except that the
// crossing-order questions take numbers below 1000. It writes the answer and picture lines with
// the prefixes the trainer cuts off, and ends each record with an empty line; the output is
// Windows-1250 text with CR LF line ends. A question is numbered "32. ", a crossing-order question
// with its number, dot and blanks in exactly five characters ("7.   ", "532. "), as the trainer
// finds its text after five; one that would be number 1000 or more is an error.
enum class SourceKind { Plain, GeneralRules };

struct Source {
    QString Name;  // as errors name it
    QString Text;
};

struct TopicCount {
    int Questions = 0;
    int WithPicture = 0;
};

struct CompileResult {
    QByteArray Bank;
    QStringList Pictures;                  // picture names, as the records carry them
    QStringList Errors;                    // "source:line: what is wrong"
    std::map<QString, TopicCount> Topics;  // by topic, in the sources' spelling
};

// Compiles the sources one after the other into one bank.
CompileResult CompileBank(const std::vector<Source>& sources, SourceKind kind);

// The topic table of a compiled bank, as Markdown: topic, questions, questions with a picture.
QString TopicTable(const CompileResult& result);
