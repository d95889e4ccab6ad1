#include "BankSource.h"

#include "Layout.h"
#include "bank/BankFormat.h"
#include "banksource/SourceBlocks.h"

#include <QStringEncoder>

#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The lines of a record as the trainer reads them (bank/BankFormat.h): the answer line's letter at
// its end, the crossing order and the picture name from the column after their lead-ins.
const QString AnswerLine = zanmor::format::AnswerLeadIn + u' ';
const QString CrossingAnswerLine = zanmor::format::OrderLeadIn.leftJustified(zanmor::format::CrossingAnswerPrefix);
const QString PictureLine = zanmor::format::PictureLeadIn.leftJustified(zanmor::format::PicturePrefix);
using zanmor::format::AutoMarker;
using zanmor::format::AutoMarkerUnaccented;
using zanmor::format::CrossingQuestion;
using zanmor::format::MotorMarker;

// The number in front of a question: "32. ", so the exam's caption, which cuts at the dot, keeps a
// blank after its "50/21". A crossing-order question's fills five characters ("7.   ", "532. "),
// after which the trainer looks for its text.
QString Numbered(int number, bool crossing)
{
    const QString numbered = QString::number(number) + u". "_s;
    return crossing ? numbered.leftJustified(zanmor::format::CrossingNumberWidth) : numbered;
}

// One question translated into the lines of its record, before it has its number.
struct Compiled {
    QStringList Record;
    qsizetype QuestionLine = 0;  // the line the number goes in front of
    QString Topic;
    bool Crossing = false;
    QString Source;  // where its block begins, as errors name it
    int FirstLine = 0;
};

// Translates one block; returns nothing (with an error) when it cannot.
class BlockCompiler {
public:
    BlockCompiler(const banksource::Block& block, const QString& source, SourceKind kind, CompileResult& result)
        : Lines(block.Lines), Kind(kind), Result(result), Source(source), FirstLine(block.FirstLine())
    {
    }

    std::optional<Compiled> Compile()
    {
        Compiled question;
        question.Source = Source;
        question.FirstLine = FirstLine;
        question.Topic = Tag(u"topic: "_s);
        if (!question.Topic.isEmpty() && question.Topic.contains(u' '))
            Fail(u"the topic is one word"_s);
        Tag(u"rule: "_s);
        if (Kind == SourceKind::GeneralRules)
            Markers(question.Record);
        question.QuestionLine = question.Record.size();
        question.Crossing = Next().startsWith(banksource::CrossingTag);
        const bool ok = question.Crossing ? Crossing(question.Record) : Ordinary(question.Record);
        if (!ok)
            return std::nullopt;
        if (At != Lines.size())
            Fail(u"unexpected line: "_s + Lines[At]);
        question.Record.append(QString());
        TopicCount& count = Result.Topics[question.Topic];
        ++count.Questions;
        if (HasPicture)
            ++count.WithPicture;
        return question;
    }

private:
    QString Next() const { return Lines.value(At); }

    void Fail(const QString& what) { Result.Errors.append(u"%1:%2: %3"_s.arg(Source).arg(FirstLine).arg(what)); }

    // A tag line the block must begin with; its text, empty (with an error) when it is missing.
    QString Tag(const QString& tag)
    {
        if (!Next().startsWith(tag) || Next().size() == tag.size()) {
            Fail(u"needs a \"%1\" line first"_s.arg(tag.trimmed()));
            return {};
        }
        return Lines[At++].sliced(tag.size());
    }

    void Markers(QStringList& record)
    {
        if (Next() == u"category: Motor"_s) {
            record.append(MotorMarker);
            ++At;
        }
        if (Next() == u"category: Auto"_s || Next() == u"category: Auto unaccented"_s) {
            record.append(Next().endsWith(u"unaccented"_s) ? AutoMarkerUnaccented : AutoMarker);
            ++At;
        }
        if (Next().startsWith(u"category:"_s))
            Fail(u"the category is Motor, then Auto"_s);
    }

    bool Picture(QString& name)
    {
        if (!Next().startsWith(banksource::PictureTag))
            return false;
        name = Lines[At++].sliced(banksource::PictureTag.size());
        if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\'))
            Fail(u"the picture needs a plain file name"_s);
        Result.Pictures.append(name);
        HasPicture = true;
        // The picture's description is the painter's; the bank file does not carry it.
        while (Next().startsWith(banksource::SceneTag))
            ++At;
        return true;
    }

    bool Ordinary(QStringList& record)
    {
        const QString text = Lines.value(At++);
        QStringList options;
        for (const QString& letter : {u"a) "_s, u"b) "_s, u"c) "_s}) {
            if (Next().startsWith(letter))
                options.append(Lines[At++]);
        }
        if (options.size() < 2) {
            Fail(u"needs the options \"a) \" and \"b) \""_s);
            return false;
        }
        if (!Next().startsWith(u"= "_s) || Next().size() != 3) {
            Fail(u"needs an answer line \"= letter\" after the options"_s);
            return false;
        }
        const QChar letter = Lines[At++].back();
        if (letter < u'a' || letter.unicode() >= u'a' + options.size())
            Fail(u"the answer names no option"_s);
        record.append(text);
        record.append(options);
        record.append(AnswerLine + letter);
        if (QString picture; Picture(picture))
            record.append(PictureLine + picture);
        return true;
    }

    bool Crossing(QStringList& record)
    {
        if (Kind != SourceKind::GeneralRules) {
            Fail(u"crossing-order questions belong to the general-rules bank"_s);
            return false;
        }
        const QString order = Lines[At++].sliced(banksource::CrossingTag.size());
        QString picture;
        if (!Picture(picture)) {
            Fail(u"a crossing-order question needs its picture"_s);
            return false;
        }
        record.append(CrossingQuestion);
        record.append(CrossingAnswerLine + order);
        record.append(PictureLine + picture);
        return true;
    }

    const QStringList& Lines;
    SourceKind Kind;
    CompileResult& Result;
    QString Source;
    int FirstLine;
    qsizetype At = 0;
    bool HasPicture = false;
};

}  // namespace

CompileResult CompileBank(const std::vector<Source>& sources, SourceKind kind)
{
    CompileResult result;
    std::vector<Compiled> questions;
    for (const Source& source : sources) {
        std::vector<banksource::Problem> problems;
        const std::vector<banksource::Block> blocks = banksource::SplitBlocks(source.Text, problems);
        for (const banksource::Problem& problem : problems)
            result.Errors.append(u"%1:%2: %3"_s.arg(source.Name).arg(problem.Line).arg(problem.What));
        for (const banksource::Block& block : blocks) {
            if (std::optional<Compiled> question = BlockCompiler(block, source.Name, kind, result).Compile())
                questions.push_back(std::move(*question));
        }
    }

    // Each question's record number: the sources' order, or the exam's layout for a full
    // general-rules bank.
    std::vector<int> numbers(questions.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    if (kind == SourceKind::GeneralRules && questions.size() == GeneralRulesLayout().size()) {
        std::vector<LaidOutQuestion> laidOut;
        for (const Compiled& question : questions)
            laidOut.push_back({question.Topic, question.Crossing});
        numbers = LayOutGeneralRules(laidOut, result.Errors);
    }
    std::vector<const Compiled*> byNumber(questions.size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        byNumber[static_cast<std::size_t>(numbers[i] - 1)] = &questions[i];
        if (questions[i].Crossing && numbers[i] >= CrossingNumbersBelow) {
            result.Errors.append(u"%1:%2: the crossing-order question would be number %3; it needs a number below %4, "
                                 u"as the trainer looks for its text five characters in"_s.arg(questions[i].Source)
                                     .arg(questions[i].FirstLine)
                                     .arg(numbers[i])
                                     .arg(CrossingNumbersBelow));
        }
    }

    QStringList out;
    for (std::size_t i = 0; i < byNumber.size(); ++i) {
        QStringList record = byNumber[i]->Record;
        record[byNumber[i]->QuestionLine].prepend(Numbered(static_cast<int>(i + 1), byNumber[i]->Crossing));
        out.append(record);
    }
    QStringEncoder encoder("windows-1250");
    const QString text = out.isEmpty() ? QString() : out.join(u"\r\n"_s) + u"\r\n"_s;
    result.Bank = encoder.encode(text);
    if (encoder.hasError())
        result.Errors.append(u"the text has characters that Windows-1250 cannot hold"_s);
    return result;
}

QString TopicTable(const CompileResult& result)
{
    QString table = u"| topic | questions | with a picture |\n|---|---:|---:|\n"_s;
    TopicCount total;
    for (const auto& [topic, count] : result.Topics) {
        table += u"| %1 | %2 | %3 |\n"_s.arg(topic).arg(count.Questions).arg(count.WithPicture);
        total.Questions += count.Questions;
        total.WithPicture += count.WithPicture;
    }
    return table + u"| all | %1 | %2 |\n"_s.arg(total.Questions).arg(total.WithPicture);
}
