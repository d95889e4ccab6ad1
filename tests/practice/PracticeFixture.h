#pragma once

#include "app/Form1.h"
#include "support/FakePlatform.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace zanmor::practice_tests {

using namespace Qt::StringLiterals;

// The largest single-precision value a random draw can take.
inline constexpr float LargestBelowOne = 0x1.fffffep-1f;

// A question as the bank holds it after loading: option lines keep their own letters.
inline QuestionRecord Question(const QString& text, const QStringList& options, QChar right,
                               const QString& picture = {})
{
    QuestionRecord record;
    record.Text = text;
    record.OptionA = options.value(0);
    record.OptionB = options.value(1);
    record.OptionC = options.value(2);
    record.Answer = u"Helyes válasz: "_s + right;
    record.Picture = picture;
    return record;
}

// The lines of one record of a driving-theory bank file, closing line included.
inline QStringList PlainRecord(const QString& text, const QStringList& options, QChar right,
                               const QString& picture = {})
{
    QStringList lines{text};
    lines += options;
    lines << u"Helyes válasz: "_s + right;
    if (!picture.isEmpty())
        lines << u"A kérdéshez tartozó kép:"_s.leftJustified(33) + picture;
    lines << QString();
    return lines;
}

// A crossing-order question as the general-rules bank holds it: the right order is the answer.
inline QuestionRecord CrossingQuestion(const QString& text, const QString& order, const QString& picture = {})
{
    QuestionRecord record;
    record.Text = text;
    record.Answer = order;
    record.Picture = picture;
    return record;
}

// The lines of one crossing-order record of a general-rules bank file: the order behind a
// 17-character lead-in, the picture behind a 33-character one, then the closing line.
inline QStringList CrossingRecord(const QString& text, const QString& order, const QString& picture)
{
    return {text, u"Helyes sorrend:"_s.leftJustified(17) + order,
            u"A kérdéshez tartozó kép:"_s.leftJustified(33) + picture, QString()};
}

// n numbered three-option questions whose right answer is always b.
inline QStringList NumberedBank(int n)
{
    QStringList lines;
    for (int number = 1; number <= n; ++number)
        lines += PlainRecord(u"%1. kérdés"_s.arg(number), {u"a) első"_s, u"b) második"_s, u"c) harmadik"_s}, u'b');
    return lines;
}

// A loaded main window over a throw-away program folder, with every random draw scripted.
class PracticeFixture : public ::testing::Test {
protected:
    PracticeFixture()
    {
        Sys.Folder = Folder.Path();
        Form.Form_Load();
    }

    // Random order off, as the learner unticks it on the choice of modes.
    void Sequential()
    {
        Form.Check1.Value = 0;
        Form.Check1_Click();
    }

    // The learner picks an entry of the crossing-order list, as the window reports it.
    void PickCrossingOrder(const QString& entry)
    {
        ASSERT_TRUE(Form.Combo1.Items.contains(entry)) << entry.toStdString();
        Form.Combo1.ListIndex = static_cast<int>(Form.Combo1.Items.indexOf(entry));
        Form.Combo1.Text = entry;
        Form.Combo1_Click();
    }

    QStringList Captions() const { return {Form.Label2(1).Caption, Form.Label2(2).Caption, Form.Label2(3).Caption}; }

    zanmor::testing::FakePlatform Sys;
    zanmor::testing::TestFolder Folder;
    Form1 Form{Sys};
};

}  // namespace zanmor::practice_tests
