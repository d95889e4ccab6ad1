#include "bank/QuestionBank.h"
#include "support/QtPrinters.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <ostream>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

using testing::BankBytes;

const QString MotorMarker = u"Speciális kérdés csak motorosoknak"_s;
const QString AutoMarker = u"Speciális kérdés csak a \"B\" és az arra épülő kategóriákhoz kell"_s;
const QString AutoMarkerUnaccented = u"Speciális kérdés csak a \"B\" és az arra épülő kategoriákhoz kell"_s;

// A picture line: 33 characters of lead-in, then the picture name.
QString PictureLine(const QString& name)
{
    return u"A kérdéshez tartozó kép:"_s.leftJustified(33) + name;
}

// A crossing-order answer line: 17 characters of lead-in, then the order.
QString OrderLine(const QString& order)
{
    return u"Helyes sorrend:"_s.leftJustified(17) + order;
}

// Text, Category, OptionA, OptionB, OptionC, Answer, Picture.
QStringList Fields(const QuestionRecord& record)
{
    return {record.Text,    record.Category, record.OptionA, record.OptionB,
            record.OptionC, record.Answer,   record.Picture};
}

struct Loaded {
    std::unique_ptr<QuestionBank> Bank = std::make_unique<QuestionBank>();
    int Next = 0;
    const QuestionRecord& operator[](int index) const { return (*Bank)[index]; }
};

Loaded Read(const QByteArray& bytes, BankFormat format, int firstIndex = 0)
{
    Loaded loaded;
    loaded.Next = ReadBank(bytes, format, *loaded.Bank, firstIndex);
    return loaded;
}

Loaded Read(const QStringList& lines, BankFormat format, int firstIndex = 0)
{
    return Read(BankBytes(lines), format, firstIndex);
}

const QStringList NoFields{QString(), QString(), QString(), QString(), QString(), QString(), QString()};

TEST(PlainBank, ThreeOptionsWithPictureThenTwoOptionsWithoutThenTheEnd)
{
    const Loaded bank = Read({u"1. Mit jelent a tábla?"_s, u"a) Behajtani tilos."_s, u"b) Megállni tilos."_s,
                              u"c) Várakozni tilos."_s, u"Helyes válasz: c"_s, PictureLine(u"tabla.jpg"_s), QString(),
                              u"2. Szabad-e előzni?"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: b"_s, QString()},
                             BankFormat::Plain);

    EXPECT_EQ(bank.Next, 2);
    EXPECT_EQ(Fields(bank[0]),
              (QStringList{u"1. Mit jelent a tábla?"_s, QString(), u"a) Behajtani tilos."_s, u"b) Megállni tilos."_s,
                           u"c) Várakozni tilos."_s, u"Helyes válasz: c"_s, u"tabla.jpg"_s}));
    EXPECT_EQ(Fields(bank[1]), (QStringList{u"2. Szabad-e előzni?"_s, QString(), u"a) Igen."_s, u"b) Nem."_s, QString(),
                                            u"Helyes válasz: b"_s, QString()}));
    EXPECT_EQ(Fields(bank[2]), NoFields);
}

TEST(PlainBank, OptionAnswerAndPictureLinesAreToldApartByTheirFirstCharacters)
{
    struct Case {
        const char* Name;
        QStringList Lines;
        QString OptionC, Answer, Picture;
    };
    const Case cases[] = {
        {"capital C) is the answer line and the next line is tested as a picture",
         {u"K"_s, u"a) x"_s, u"b) y"_s, u"C) z"_s, PictureLine(u"p.jpg"_s), QString()},
         QString(),
         u"C) z"_s,
         u"p.jpg"_s},
        {"a line too short for the c) test is the answer",
         {u"K"_s, u"a) x"_s, u"b) y"_s, u"c"_s, QString()},
         QString(),
         u"c"_s,
         QString()},
        {"c) without a space is still the third option",
         {u"K"_s, u"a) x"_s, u"b) y"_s, u"c)z"_s, u"Helyes válasz: c"_s, QString()},
         u"c)z"_s,
         u"Helyes válasz: c"_s,
         QString()},
        {"a picture line of 34 characters gives a one-letter picture",
         {u"K"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: a"_s, PictureLine(u"q"_s), QString()},
         QString(),
         u"Helyes válasz: a"_s,
         u"q"_s},
        {"a picture line of exactly 33 characters gives no picture",
         {u"K"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: a"_s, PictureLine(QString()), QString()},
         QString(),
         u"Helyes válasz: a"_s,
         QString()},
        {"a short picture line gives no picture and the closing line is still skipped",
         {u"K"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: a"_s, u"A kép"_s, QString()},
         QString(),
         u"Helyes válasz: a"_s,
         QString()},
        {"a closing line that begins with a lower-case a is no picture line",
         {u"K"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: a"_s, u"a "_s.leftJustified(40, u'x')},
         QString(),
         u"Helyes válasz: a"_s,
         QString()},
        {"\"A\" without the space is no picture line",
         {u"K"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: a"_s, u"A"_s.leftJustified(40, u'x')},
         QString(),
         u"Helyes válasz: a"_s,
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Loaded bank = Read(c.Lines, BankFormat::Plain);
        EXPECT_EQ(bank.Next, 1);
        EXPECT_EQ(Fields(bank[0]),
                  (QStringList{u"K"_s, QString(), u"a) x"_s, u"b) y"_s, c.OptionC, c.Answer, c.Picture}));
    }
}

TEST(PlainBank, EmptyFileLoadsNothing)
{
    for (const int first : {0, 37}) {
        SCOPED_TRACE(first);
        const Loaded bank = Read(QByteArray(), BankFormat::Plain, first);
        EXPECT_EQ(bank.Next, first);
        EXPECT_EQ(Fields(bank[0]), NoFields);
        EXPECT_EQ(Fields(bank[first]), NoFields);
    }
}

TEST(PlainBank, BlankLinesAfterTheLastRecordStartOneEmptyRecord)
{
    const QStringList record{u"K"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: b"_s, QString()};
    for (const int blanks : {1, 2, 4}) {
        SCOPED_TRACE(blanks);
        QStringList lines = record;
        for (int i = 0; i < blanks; ++i)
            lines << QString();
        const Loaded bank = Read(lines, BankFormat::Plain);
        EXPECT_EQ(bank.Next, 2);
        EXPECT_EQ(bank[0].Answer, u"Helyes válasz: b"_s);
        EXPECT_TRUE(bank[1].Text.isEmpty());
    }
}

QStringList NumberedRecords(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << u"%1. kérdés"_s.arg(n) << u"a) igen"_s << u"b) nem"_s << u"Helyes válasz: a"_s << QString();
    return lines;
}

TEST(PlainBank, RecordsBeyondTheLastIndexAreReadAndDropped)
{
    const Loaded full = Read(NumberedRecords(1600), BankFormat::Plain);
    EXPECT_EQ(full.Next, 1600);
    EXPECT_EQ(full[0].Text, u"1. kérdés"_s);
    EXPECT_EQ(full[1500].Text, u"1501. kérdés"_s);
    EXPECT_EQ(full[1500].Answer, u"Helyes válasz: a"_s);

    // Loading behind other records: those that fit land at the end, the rest are dropped.
    const Loaded behind = Read(NumberedRecords(10), BankFormat::Plain, 1495);
    EXPECT_EQ(behind.Next, 1505);
    EXPECT_TRUE(behind[1494].Text.isEmpty());
    EXPECT_EQ(behind[1495].Text, u"1. kérdés"_s);
    EXPECT_EQ(behind[1500].Text, u"6. kérdés"_s);

    // Starting past the end stores nothing and still reads the file through.
    const Loaded past = Read(NumberedRecords(3), BankFormat::Plain, 1501);
    EXPECT_EQ(past.Next, 1504);
    EXPECT_TRUE(past[1500].Text.isEmpty());
}

TEST(PlainBank, FileEndingMidRecordKeepsEveryCompleteRecord)
{
    const QStringList lines{u"1. K"_s, u"a) x"_s, u"b) y"_s, u"c) z"_s, u"Helyes válasz: c"_s, PictureLine(u"p.jpg"_s),
                            QString(), u"2. K"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: a"_s, QString()};
    for (qsizetype cut = 0; cut <= lines.size(); ++cut) {
        SCOPED_TRACE(::testing::Message() << cut << " lines");
        const Loaded bank = Read(lines.first(cut), BankFormat::Plain);
        EXPECT_EQ(bank.Next, cut == 0 ? 0 : cut <= 7 ? 1 : 2);
        if (cut >= 6) {
            EXPECT_EQ(bank[0].Picture, u"p.jpg"_s);
        }
        if (cut >= 8) {
            EXPECT_EQ(bank[1].Text, u"2. K"_s);
        }
        EXPECT_TRUE(bank[2].Text.isEmpty());
    }
    // A last line without its line end is still read.
    QByteArray bytes = BankBytes(lines.first(5));
    bytes.chop(2);
    EXPECT_EQ(Read(bytes, BankFormat::Plain)[0].Answer, u"Helyes válasz: c"_s);
}

TEST(PlainBank, LoneCarriageReturnsAndLineFeedsEndLinesAsCrLfDoes)
{
    const QByteArray crlf =
        BankBytes({u"1. K"_s, u"a) x"_s, u"b) y"_s, u"c) z"_s, u"Helyes válasz: c"_s, PictureLine(u"p.jpg"_s),
                   QString(), u"2. K"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: a"_s, QString(), QString()});
    const Loaded expected = Read(crlf, BankFormat::Plain);
    ASSERT_EQ(expected.Next, 3);

    // In turn CR LF, a lone LF and a lone CR (a lone CR is never followed by a lone LF,
    // which together would be one CR LF).
    QByteArray mixed = crlf;
    for (qsizetype at = mixed.indexOf("\r\n"), n = 0; at >= 0; at = mixed.indexOf("\r\n", at + 1), ++n) {
        if (n % 3 != 0)
            mixed.remove(at + (n % 3 == 1 ? 0 : 1), 1);
    }
    const struct {
        const char* Name;
        QByteArray Bytes;
    } variants[] = {
        {"LF", QByteArray(crlf).replace("\r\n", "\n")},
        {"CR", QByteArray(crlf).replace("\r\n", "\r")},
        {"mixed", mixed},
    };
    for (const auto& variant : variants) {
        SCOPED_TRACE(variant.Name);
        const Loaded bank = Read(variant.Bytes, BankFormat::Plain);
        EXPECT_EQ(bank.Next, expected.Next);
        for (int i = 0; i <= 3; ++i)
            EXPECT_EQ(Fields(bank[i]), Fields(expected[i])) << "record " << i;
    }
}

TEST(PlainBank, TextIsReadAsWindows1250)
{
    // ő ű Ő Ű and Š ž: letters where Windows-1250 differs from Latin-1.
    const QByteArray bytes(
        "Mi a teend\xF5, ha \xFB \xD5 \xDB \x8A \x9E?\r\na) x\r\nb) y\r\nHelyes v\xE1lasz: a\r\n\r\n");
    EXPECT_EQ(Read(bytes, BankFormat::Plain)[0].Text, u"Mi a teendő, ha ű Ő Ű Š ž?"_s);
}

TEST(PlainBank, StrayBytesStayInTheirLineAndLoadingGoesOn)
{
    QByteArray bytes = BankBytes({u"1. K"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: a"_s, QString()});
    bytes.replace("1. K", QByteArray("1.\x00\x81\x98\x1A K", 8));
    bytes += BankBytes({u"2. K"_s, u"a) x"_s, u"b) y"_s, u"Helyes válasz: b"_s, QString()});

    const Loaded bank = Read(bytes, BankFormat::Plain);

    EXPECT_EQ(bank.Next, 2);
    EXPECT_EQ(bank[0].Text.size(), 8);
    EXPECT_TRUE(bank[0].Text.startsWith(u"1."_s) && bank[0].Text.endsWith(u" K"_s));
    EXPECT_EQ(bank[0].Answer, u"Helyes válasz: a"_s);
    EXPECT_EQ(Fields(bank[1]),
              (QStringList{u"2. K"_s, QString(), u"a) x"_s, u"b) y"_s, QString(), u"Helyes válasz: b"_s, QString()}));
}

TEST(GeneralRulesBank, UTF8FileByMistakeIsReadAsWindows1250WithoutMarkers)
{
    const QStringList lines{MotorMarker, u"12.  Az áthaladás sorrendje:"_s, OrderLine(u"A, B, C"_s),
                            PictureLine(u"k1.jpg"_s), QString()};
    const QByteArray utf8 = "\xEF\xBB\xBF" + lines.join(u"\r\n"_s).toUtf8() + "\r\n";

    const Loaded bank = Read(utf8, BankFormat::GeneralRules);

    // The marker is not recognised, so it is the question, and the rest is read as options.
    EXPECT_EQ(bank.Next, 1);
    EXPECT_EQ(bank[0].Text, u"ď»żSpeciĂˇlis kĂ©rdĂ©s csak motorosoknak"_s);
    EXPECT_TRUE(bank[0].Category.isEmpty());
    EXPECT_EQ(bank[0].OptionA, u"12.  Az ĂˇthaladĂˇs sorrendje:"_s);
}

TEST(GeneralRulesBank, CategoryMarkersPrecedeTheQuestionInTheirOrder)
{
    struct Case {
        const char* Name;
        QStringList Markers;
        QString Category;
        QString Text;  // the line read as the question
    };
    const QString question = u"Mekkora sebességgel szabad haladni?"_s;
    const QString typographic = u"Speciális kérdés csak a „B” és az arra épülő kategóriákhoz kell"_s;
    const Case cases[] = {
        {"no marker", {}, QString(), question},
        {"motorcycle", {MotorMarker}, u"Motor"_s, question},
        {"B category", {AutoMarker}, u"Auto"_s, question},
        {"B category without the accent", {AutoMarkerUnaccented}, u"Auto"_s, question},
        {"motorcycle then B category ends with Auto", {MotorMarker, AutoMarker}, u"Auto"_s, question},
        {"B category then motorcycle: the second marker is the question", {AutoMarker}, u"Auto"_s, MotorMarker},
        {"markers compare case-sensitively", {}, QString(), MotorMarker.toLower()},
        {"markers compare exactly", {}, QString(), MotorMarker + u' '},
        {"typographic quotes are no B marker", {}, QString(), typographic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QStringList lines =
            c.Markers + QStringList{c.Text, u"a) 50 km/h"_s, u"b) 90 km/h"_s, u"Helyes válasz: a"_s, QString()};
        const Loaded bank = Read(lines, BankFormat::GeneralRules);
        EXPECT_EQ(bank.Next, 1);
        EXPECT_EQ(Fields(bank[0]), (QStringList{c.Text, c.Category, u"a) 50 km/h"_s, u"b) 90 km/h"_s, QString(),
                                                u"Helyes válasz: a"_s, QString()}));
    }
}

TEST(GeneralRulesBank, CrossingQuestionTakesOrderAndPictureFromItsNextLines)
{
    const Loaded bank = Read({MotorMarker, u"0012.Az áthaladás sorrendje:"_s, OrderLine(u"A, (B-Ön)"_s),
                              u"X"_s.leftJustified(33, u'-') + u"k1.jpg"_s, u"zárósor"_s,
                              u"13.  Az áthaladás sorrendje:"_s, u"rövid"_s, u"kép"_s, QString(), u"Mi a teendő?"_s,
                              u"a) x"_s, u"b) y"_s, u"c) z"_s, u"Helyes válasz: b"_s, QString()},
                             BankFormat::GeneralRules);

    EXPECT_EQ(bank.Next, 3);
    // The picture line is taken as it is, whatever it begins with.
    EXPECT_EQ(Fields(bank[0]), (QStringList{u"0012.Az áthaladás sorrendje:"_s, u"Motor"_s, QString(), QString(),
                                            QString(), u"A, (B-Ön)"_s, u"k1.jpg"_s}));
    // Lines too short for their lead-in leave the fields empty but are still used up.
    EXPECT_EQ(Fields(bank[1]), (QStringList{u"13.  Az áthaladás sorrendje:"_s, QString(), QString(), QString(),
                                            QString(), QString(), QString()}));
    EXPECT_EQ(bank[2].Text, u"Mi a teendő?"_s);
    EXPECT_EQ(bank[2].OptionC, u"c) z"_s);
}

TEST(GeneralRulesBank, CrossingTextBehindAnyOtherPrefixIsAnOrdinaryQuestion)
{
    for (const QString& text : {u"Az áthaladás sorrendje:"_s, u"123 Az áthaladás sorrendje:"_s,
                                u"12345 Az áthaladás sorrendje:"_s, u"12.  Az áthaladás sorrendje: "_s}) {
        SCOPED_TRACE(text.toStdString());
        const Loaded bank =
            Read({text, u"a) A, B"_s, u"b) B, A"_s, u"Helyes válasz: a"_s, QString()}, BankFormat::GeneralRules);
        EXPECT_EQ(bank.Next, 1);
        EXPECT_EQ(Fields(bank[0]), (QStringList{text, QString(), u"a) A, B"_s, u"b) B, A"_s, QString(),
                                                u"Helyes válasz: a"_s, QString()}));
    }
}

TEST(GeneralRulesBank, CrossingQuestionIsTheExactTextAfterFiveCharacters)
{
    struct Row {
        QString Text;
        bool Crossing;
    };
    const Row rows[] = {
        {u"12.  Az áthaladás sorrendje:"_s, true},
        {u"ÁÉÍÓÚAz áthaladás sorrendje:"_s, true},
        {u"     Az áthaladás sorrendje:"_s, true},
        {u"1234Az áthaladás sorrendje:"_s, false},
        {u"123456Az áthaladás sorrendje:"_s, false},
        {u"Az áthaladás sorrendje:"_s, false},
        {u"12.  az áthaladás sorrendje:"_s, false},
        {u"12.  Az athaladas sorrendje:"_s, false},
        {u"12.  Az áthaladás sorrendje"_s, false},
        {u"12.  "_s, false},
        {u"12."_s, false},
        {QString(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Text.toStdString());
        EXPECT_EQ(IsCrossingQuestion(row.Text), row.Crossing);
    }
}

TEST(BankLines, EveryFieldIsFoundAtItsLineEvenPastTheCapacity)
{
    const QStringList lines{
        MotorMarker,
        AutoMarker,
        u"1. Kérdés"_s,
        u"a) Igen."_s,
        u"b) Nem."_s,
        u"c) Talán."_s,
        u"Helyes válasz: a"_s,
        PictureLine(u"kep.bmp"_s),
        QString(),  // lines 1 to 9
        u"2.   Az áthaladás sorrendje:"_s,
        OrderLine(u"A, B"_s),
        PictureLine(u"x.bmp"_s),
        QString(),  // 10 to 13
        u"3. Kérdés"_s,
        u"a) Igen."_s,
        u"b) Nem."_s,
        u"Helyes válasz: b"_s,
        u"vége"_s,       // 14 to 18
        u"4. Csonka"_s,  // 19
    };
    std::vector<RecordLines> at;
    auto bank = std::make_unique<QuestionBank>();
    // The last two records fall past the bank's capacity: they are dropped, their lines still told.
    ASSERT_EQ(ReadBank(BankBytes(lines), BankFormat::GeneralRules, *bank, QuestionBank::Capacity - 2, &at),
              QuestionBank::Capacity + 2);
    ASSERT_EQ(at.size(), 4u);
    const auto fields = [](const RecordLines& r) {
        return std::vector<int>{r.First,   r.Marker, r.Text,    r.OptionA, r.OptionB,
                                r.OptionC, r.Answer, r.Picture, r.Closing};
    };
    EXPECT_EQ(fields(at[0]), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(fields(at[1]), (std::vector<int>{10, 0, 10, 0, 0, 0, 11, 12, 13}));
    EXPECT_EQ(fields(at[2]), (std::vector<int>{14, 0, 14, 15, 16, 0, 17, 0, 18}));
    EXPECT_EQ(fields(at[3]), (std::vector<int>{19, 0, 19, 0, 0, 0, 0, 0, 0}));

    const QStringList read = BankFileLines(BankBytes(lines));
    EXPECT_EQ(read, lines);
}

TEST(QuestionBankStore, ClearBankEmptiesEveryFieldOfEveryRecord)
{
    auto bank = std::make_unique<QuestionBank>();
    for (const int index : {0, 750, 1500})
        (*bank)[index] = {u"K"_s, u"Motor"_s, u"a)"_s, u"b)"_s, u"c)"_s, u"a"_s, u"p.jpg"_s};

    ClearBank(*bank);

    for (int index = 0; index < QuestionBank::Capacity; ++index)
        ASSERT_EQ(Fields((*bank)[index]), NoFields) << "record " << index;
}

}  // namespace
}  // namespace zanmor
