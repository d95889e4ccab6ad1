// Signs and traffic lights alone, side by side: "sign NAME [VALUE...]" lines, each followed by the
// "plate KIND [VALUE...]" lines under it, "light STATE" lines, and a "post" line that stands each
// on a grey post. They are drawn as large as the canvas allows: a picture of signs is there to be
// read at the trainer's small size.
#include "Lights.h"
#include "Scene.h"
#include "Signs.h"

#include <QLineF>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using scene::Line;

constexpr std::size_t MostItems = 5;
constexpr std::size_t MostPlates = 2;
// In sign heights: a plate, a layout plate, the gap above a plate, the least post.
constexpr double PlateHeight = 0.4;
constexpr double CoursePlateHeight = 0.7;
constexpr double PlateGap = 0.06;
constexpr double LeastPost = 0.22;
// In drawn pixels: the canvas's margin, and the least sizes that stay readable at the shown size
// (a plate's text is two thirds of its height; a light or a countdown post is narrow).
constexpr double Margin = 6;
constexpr double LeastPlate = 24;
constexpr double LeastNarrowWidth = 24;

struct Item {
    bool Light = false;
    QStringList Words;
    std::vector<QStringList> Plates;

    double Aspect() const { return Light ? scene::LightAspect(Words) : scene::SignAspect(Words); }
};

struct Board {
    std::vector<Item> Items;
    bool Posts = false;
};

double PlateFraction(const QStringList& plate)
{
    return plate.value(0) == u"course"_s ? CoursePlateHeight : PlateHeight;
}

// An item's width and height in sign heights.
QSizeF Extent(const Item& item)
{
    double width = item.Aspect();
    double height = 1;
    for (const QStringList& plate : item.Plates) {
        width = std::max(width, PlateFraction(plate) * scene::PlateAspect(plate));
        height += PlateGap + PlateFraction(plate);
    }
    return {width, height};
}

struct Layout {
    double Unit = 0;  // the sign height, in drawn pixels
    double Gap = 0;
    double Left = 0;
    double Top = 0;
};

Layout Arrange(const Board& board)
{
    const QSizeF canvas = scene::DrawnSize;
    double widths = 0;
    double tallest = 0;
    for (const Item& item : board.Items) {
        const QSizeF extent = Extent(item);
        widths += extent.width();
        tallest = std::max(tallest, extent.height() + (board.Posts ? LeastPost : 0));
    }
    const auto count = static_cast<double>(board.Items.size());
    const double leastGap = 12;
    Layout layout;
    layout.Unit = std::min({(canvas.height() - 2 * Margin) / tallest,
                            (canvas.width() - 2 * Margin - leastGap * (count - 1)) / widths, 150.0});
    // The room left spreads the items evenly, but not so far apart that they stop being a row.
    layout.Gap = std::clamp((canvas.width() - widths * layout.Unit) / (count + 1), leastGap, layout.Unit * 0.5);
    layout.Left = (canvas.width() - widths * layout.Unit - layout.Gap * (count - 1)) / 2;
    const double height = (tallest - (board.Posts ? LeastPost : 0)) * layout.Unit;
    layout.Top = board.Posts ? Margin : (canvas.height() - height) / 2;
    return layout;
}

// Why the board would be too small to read; empty when it is not.
QString TooSmall(const Board& board, const Layout& layout)
{
    const QString fewer = u"the signs would be drawn too small to read: show fewer"_s;
    for (const Item& item : board.Items) {
        const double aspect = item.Aspect();
        const bool narrow = aspect < 0.5;
        const double width = layout.Unit * aspect;
        if (layout.Unit < scene::SignPixels || width < (narrow ? LeastNarrowWidth : scene::SignPixels))
            return fewer;
        for (const QStringList& plate : item.Plates) {
            if (PlateFraction(plate) * layout.Unit < LeastPlate)
                return u"the plates would be drawn too small to read: show fewer signs or plates"_s;
        }
    }
    return {};
}

void Draw(QPainter& painter, const Board& board, const Layout& layout)
{
    const double unit = layout.Unit;
    double x = layout.Left;
    for (const Item& item : board.Items) {
        const double width = Extent(item).width() * unit;
        const double centre = x + width / 2;
        if (board.Posts) {
            const double post = std::max(5.0, unit * 0.07);
            painter.fillRect(QRectF(centre - post / 2, layout.Top + unit / 2, post, scene::DrawnSize.height()),
                             QColor(150, 150, 150));
        }
        const double signWidth = item.Aspect() * unit;
        const QRectF box(centre - signWidth / 2, layout.Top, signWidth, unit);
        if (item.Light)
            scene::DrawLight(painter, box, item.Words);
        else
            scene::DrawSign(painter, box, item.Words);
        double y = layout.Top + unit;
        for (const QStringList& plate : item.Plates) {
            y += PlateGap * unit;
            const double height = PlateFraction(plate) * unit;
            const double plateWidth = height * scene::PlateAspect(plate);
            scene::DrawPlate(painter, QRectF(centre - plateWidth / 2, y, plateWidth, height), plate);
            y += height;
        }
        x += width + layout.Gap;
    }
}

}  // namespace

namespace scene {

std::optional<Painting> ReadSigns(const std::vector<Line>& lines, Problems& problems)
{
    Board board;
    bool failed = false;
    auto fail = [&](int line, const QString& what) {
        problems.Add(line, what);
        failed = true;
    };
    bool lastFailed = false;  // the item a plate would go under was refused already
    for (const Line& line : lines) {
        const QString& what = line.Words.front();
        const QStringList rest = line.Words.sliced(1);
        if (what == u"sign"_s || what == u"light"_s) {
            const QString error = what == u"sign"_s ? CheckSign(rest) : CheckLight(rest);
            lastFailed = !error.isEmpty();
            if (lastFailed)
                fail(line.Number, error);
            if (board.Items.size() == MostItems)
                fail(line.Number,
                     u"at most %1 signs and lights in one picture: more would be too small to read"_s.arg(MostItems));
            board.Items.push_back(Item{what == u"light"_s, rest, {}});
        } else if (what == u"plate"_s) {
            if (board.Items.empty() || board.Items.back().Light) {
                fail(line.Number, u"a plate goes under a sign: its \"sign\" line comes first"_s);
                continue;
            }
            if (const QString error = CheckPlate(rest); !error.isEmpty())
                fail(line.Number, error);
            else if (board.Items.back().Plates.size() == MostPlates)
                fail(line.Number, u"a sign takes at most %1 plates"_s.arg(MostPlates));
            else if (!lastFailed)
                board.Items.back().Plates.push_back(rest);
        } else if (what == u"post"_s) {
            if (line.Words.size() != 1)
                fail(line.Number, u"the line reads \"scene: post\""_s);
            else if (board.Posts)
                fail(line.Number, u"a second \"post\" line"_s);
            board.Posts = true;
        } else {
            fail(line.Number, u"unknown scene word \"%1\" (sign, plate, light, post)"_s.arg(what));
        }
    }
    if (failed)
        return std::nullopt;
    const Layout layout = Arrange(board);
    if (const QString error = TooSmall(board, layout); !error.isEmpty()) {
        problems.Add(lines.front().Number, error);
        return std::nullopt;
    }
    return [board, layout](QPainter& painter) { Draw(painter, board, layout); };
}

}  // namespace scene
