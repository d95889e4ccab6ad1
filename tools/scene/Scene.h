#pragma once

// The scene language. Every question picture is described beside its question in the bank
// source, by "scene:" lines after its "picture:" line, and one renderer draws it: a new picture
// adds data, not code. The first line names the kind of picture (the view), the others what is in
// it; each view reads its own words and refuses unknown words and impossible scenes with the line.

#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace scene {

// The size the trainer shows a question picture at, and the size it is drawn at: twice that, so
// it stays sharp at 200 % display scaling. Every view draws on a canvas of the drawn size.
constexpr QSize ShownSize(185, 81);
constexpr QSize DrawnSize(370, 162);
// The least sizes that stay readable at the shown size, in drawn pixels: a mark's letters and a
// sign (twice 11 and 20 shown pixels).
constexpr double MarkPixels = 22;
constexpr double SignPixels = 40;

// One "scene:" line: where it stands in its source and its words. Words are split at blanks; a
// text in double quotes is one word, without its quotes.
struct Line {
    int Number = 0;
    QStringList Words;
};

// Splits the text after "scene: " into words; an unclosed quote or a doubled blank is an error
// (returned as text, empty when there is none).
QString SplitWords(const QString& text, QStringList& words);

// What is wrong with descriptions, each at its line. The reader of a source prefixes the file.
class Problems {
public:
    void Add(int line, const QString& what) { Found.emplace_back(line, what); }
    bool Empty() const { return Found.empty(); }
    const std::vector<std::pair<int, QString>>& All() const { return Found; }

private:
    std::vector<std::pair<int, QString>> Found;
};

// A description read soundly: it draws the picture on a white canvas of DrawnSize.
using Painting = std::function<void(QPainter& painter)>;

// A picture as a bank source describes it.
struct Description {
    QString Picture;  // the file name after "picture: "
    int PictureLine = 0;
    std::vector<Line> Lines;
    // For a crossing-order question: its "crossing:" line, the stated order as the one word.
    std::optional<Line> Order;
};

// The views. Each reads the lines of one picture (the first names the view) and returns its
// painting, or adds what is wrong to problems and returns nothing.
//   sign, light    signs and traffic lights alone, side by side, with
//                  the plates under the signs                            (SignView.cpp)
//   roads ...      a crossing or T junction from above, with its users    (CrossingView.cpp)
//   road ...       a stretch of road from above: lanes, markings, users   (RoadView.cpp)
//   roundabout ... a roundabout from above                                (RoadView.cpp)
//   side ...       a side view or diagram of building blocks              (SideView.cpp)
std::optional<Painting> ReadSigns(const std::vector<Line>& lines, Problems& problems);
std::optional<Painting> ReadCrossing(const std::vector<Line>& lines, const std::optional<Line>& order,
                                     Problems& problems);
std::optional<Painting> ReadRoad(const std::vector<Line>& lines, Problems& problems);
std::optional<Painting> ReadSide(const std::vector<Line>& lines, Problems& problems);

// Reads a description with the view its first line names.
std::optional<Painting> Read(const Description& description, Problems& problems);

// The picture descriptions of a bank source, its blocks read as the bank compiler reads them
// (banksource/SourceBlocks.h): every block with a "picture:" line. A picture without scene lines is
// a problem of the source.
std::vector<Description> Descriptions(const QString& source, Problems& problems);

// Draws a painting on a white canvas of DrawnSize.
QImage Render(const Painting& painting);

}  // namespace scene
