/*
 * Turns a bank source into picture descriptions and pictures. Descriptions splits the source into
 * blocks with banksource::SplitBlocks, ReadBlock collects each block's picture line, crossing line
 * and scene lines, and SplitWords breaks each scene line into words. Read hands a description's
 * lines to the view its first word names, which returns a Painting, and Render runs that painting
 * on a white DrawnSize canvas. Problems from the block layout and from reading the lines are
 * merged into the caller's Problems, sorted by line.
 */
#include "Scene.h"

#include "banksource/SourceBlocks.h"

#include <QImage>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scene {

// Walks the text one word at a time: a word that starts with a quote runs to the next quote, any
// other word to the next blank, and after each word exactly one blank must follow unless the text
// ends. Example: sign "no entry" left gives sign, no entry and left.
QString SplitWords(const QString& text, QStringList& words)
{
    words.clear();
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at] == u'"') {
            const qsizetype end = text.indexOf(u'"', at + 1);
            if (end < 0)
                return u"a quote is not closed"_s;
            words.append(text.sliced(at + 1, end - at - 1));
            at = end + 1;
        } else {
            qsizetype end = text.indexOf(u' ', at);
            if (end < 0)
                end = text.size();
            words.append(text.sliced(at, end - at));
            at = end;
        }
        if (at < text.size()) {
            if (text[at] != u' ')
                return u"a quoted text runs into the next word"_s;
            ++at;
            // A blank at the very end, or a second blank in a row, stops here, so a trailing blank
            // reads as extra blanks rather than as an empty word.
            if (at == text.size() || text[at] == u' ')
                return u"extra blanks in the scene line"_s;
        }
    }
    // A leading blank gets past the checks above as an empty first word, and "" quotes an empty
    // word; both are refused here.
    if (words.isEmpty() || words.contains(QString()))
        return words.isEmpty() ? u"an empty scene line"_s : u"an empty word"_s;
    return {};
}

std::optional<Painting> Read(const Description& description, Problems& problems)
{
    if (description.Lines.empty()) {
        problems.Add(description.PictureLine, u"the picture %1 has no scene lines"_s.arg(description.Picture));
        return std::nullopt;
    }
    const Line& first = description.Lines.front();
    // Lines from ReadBlock always have a first word, because SplitWords refuses an empty line and
    // only lines without an error are kept.
    const QString& view = first.Words.front();
    if (description.Order && view != u"roads"_s) {
        problems.Add(first.Number, u"a crossing-order question's scene begins with a \"roads\" line"_s);
        return std::nullopt;
    }
    if (view == u"sign"_s || view == u"light"_s)
        return ReadSigns(description.Lines, problems);
    if (view == u"roads"_s)
        return ReadCrossing(description.Lines, description.Order, problems);
    if (view == u"road"_s || view == u"roundabout"_s)
        return ReadRoad(description.Lines, problems);
    if (view == u"side"_s)
        return ReadSide(description.Lines, problems);
    problems.Add(first.Number,
                 u"a scene begins with its view: sign, light, roads, road, roundabout or side, not \"%1\""_s.arg(view));
    return std::nullopt;
}

namespace {

using banksource::CrossingTag;
using banksource::PictureTag;
using banksource::SceneTag;

// The picture one block describes, if it has a picture line; what is wrong with its lines goes to
// problems.
std::optional<Description> ReadBlock(const banksource::Block& block, Problems& problems)
{
    std::optional<Description> picture;  // once its picture line is read
    std::optional<Line> order;           // the block's crossing line
    bool inScene = false;                // the lines after the picture line are its scene
    for (qsizetype i = 0; i < block.Lines.size(); ++i) {
        const QString& text = block.Lines[i];
        // Numbers runs parallel to Lines and holds each line's number in the source.
        const int number = block.Numbers[static_cast<std::size_t>(i)];
        // This branch does not continue, so a crossing line also ends a scene in progress. Only a
        // crossing line read before the picture line is copied into the description, at the moment
        // the picture line is read.
        if (text.startsWith(CrossingTag)) {
            order = Line{number, {text.sliced(CrossingTag.size())}};
        } else if (text.startsWith(PictureTag)) {
            if (picture) {
                problems.Add(number, u"a second picture line in one question"_s);
                continue;
            }
            picture = Description{text.sliced(PictureTag.size()), number, {}, order};
            inScene = true;
            continue;
        } else if (text.startsWith(SceneTag)) {
            if (!inScene) {
                problems.Add(number, u"scene lines follow the picture line"_s);
                continue;
            }
            Line line{number, {}};
            const QString error = SplitWords(text.sliced(SceneTag.size()), line.Words);
            if (!error.isEmpty())
                problems.Add(number, error);
            else
                picture->Lines.push_back(line);
            continue;
        }
        // Any other line ends the scene, so scene lines after it are refused.
        inScene = false;
    }
    return picture;
}

}  // namespace

std::vector<Description> Descriptions(const QString& source, Problems& problems)
{
    std::vector<banksource::Problem> layout;
    const std::vector<banksource::Block> blocks = banksource::SplitBlocks(source, layout);
    std::vector<Description> found;
    // Reader problems go to a local list first, so they can be merged with the layout problems
    // before the caller sees any of them.
    Problems read;
    for (const banksource::Block& block : blocks) {
        if (std::optional<Description> description = ReadBlock(block, read))
            found.push_back(std::move(*description));
    }
    // One problem a line, in the lines' order: a line's own reader names it best, as a scene line's
    // blank at its end is "extra blanks in the scene line".
    std::vector<std::pair<int, QString>> all = read.All();
    for (const banksource::Problem& problem : layout) {
        const auto sameLine = [&problem](const auto& other) { return other.first == problem.Line; };
        // A layout problem is dropped when a reader problem names the same line; several layout
        // problems on a line that no reader touched are all kept.
        if (std::none_of(read.All().begin(), read.All().end(), sameLine))
            all.emplace_back(problem.Line, problem.What);
    }
    // The sort is stable, so problems on the same line keep the order they were added in.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [line, what] : all)
        problems.Add(line, what);
    return found;
}

QImage Render(const Painting& painting)
{
    QImage image(DrawnSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The painting draws in drawn pixels; ending the painter before the image is returned finishes
    // its drawing.
    painting(painter);
    painter.end();
    return image;
}

}  // namespace scene
