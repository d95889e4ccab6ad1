// Paints the trainer's pictures: picturegen WINDOW_DIR PICTURE_DIR [PREFIX=SOURCE...]
// writes the window pictures into WINDOW_DIR, and into PICTURE_DIR every question picture that the
// bank sources describe, each named with its bank's prefix ("1_=data/banks/1.txt" draws the
// pictures of that source as "1_<name>").
// picturegen --sheet OUT.png SOURCE draws the pictures a source describes onto one sheet, two
// abreast, for the bank authors' documentation.
#include "Pictures.h"
#include "commandline/ToolCommandLine.h"
#include "scene/Scene.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QSet>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Writes the image to path, with the format taken from the file suffix by QImageWriter; reports a
// failure on stderr and returns false. The image is taken by value, so the icon conversion below
// leaves the caller's image untouched.
bool Save(QImage image, const QString& path)
{
    QImageWriter writer(path);
    if (path.endsWith(u".jpg"_s))
        writer.setQuality(92);
    // Threshold dithering maps each pixel to one palette colour and spreads no error to its
    // neighbours.
    if (path.endsWith(u"icon.png"_s)) {
        // The window icon keeps to the sixteen standard colours.
        const QList<QRgb> sixteen = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                                     0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                     0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
        image = image.convertToFormat(QImage::Format_Indexed8, sixteen, Qt::ThresholdDither);
    }
    if (!writer.write(image)) {
        QTextStream(stderr) << "picturegen: cannot write " << path << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

// Paints one window picture at its own size and saves it under its file name in folder.
// Transparent pictures start as premultiplied ARGB filled with transparency; the others start as
// opaque RGB on white.
bool Write(const Picture& picture, const QDir& folder)
{
    QImage image(picture.Size, picture.Transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(picture.Transparent ? Qt::transparent : Qt::white);
    {
        // The painter lives in its own block so that it is destroyed, and painting ends, before
        // Save reads the image.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        picture.Draw(painter, picture.Size);
    }
    return Save(image, folder.filePath(QString::fromUtf8(picture.FileName)));
}

// Draws every picture one source describes; reports its problems as "file:line: what".
bool DrawSource(const QString& prefix, const QString& path, const QDir& folder, QSet<QString>& drawn)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "picturegen: cannot read " << path << '\n';
        return false;
    }
    scene::Problems problems;
    bool ok = true;
    // The drawn set is shared by every source of the run, so a name drawn earlier, even from
    // another source with the same prefix, counts as described twice. The first description keeps
    // the name and the duplicate is reported at this source's line. The problem list is printed
    // only after every description has been tried.
    for (const scene::Description& description : scene::Descriptions(QString::fromUtf8(file.readAll()), problems)) {
        const QString name = prefix + description.Picture;
        if (drawn.contains(name)) {
            problems.Add(description.PictureLine, u"the picture %1 is described twice"_s.arg(description.Picture));
            continue;
        }
        drawn.insert(name);
        if (const std::optional<scene::Painting> painting = scene::Read(description, problems))
            ok = Save(scene::Render(*painting), folder.filePath(name)) && ok;
    }
    for (const auto& [line, what] : problems.All())
        QTextStream(stderr) << path << ':' << line << ": " << what << '\n';
    return ok && problems.Empty();
}

// The sheet of all pictures one source describes, at their drawn size.
int DrawSheet(const QString& out, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "picturegen: cannot read " << path << '\n';
        return 1;
    }
    scene::Problems problems;
    std::vector<QImage> images;
    for (const scene::Description& description : scene::Descriptions(QString::fromUtf8(file.readAll()), problems)) {
        if (const std::optional<scene::Painting> painting = scene::Read(description, problems))
            images.push_back(scene::Render(*painting));
    }
    for (const auto& [line, what] : problems.All())
        QTextStream(stderr) << path << ':' << line << ": " << what << '\n';
    // A sheet is written only when the source has no problems and yields at least one picture;
    // otherwise the status is 1.
    if (!problems.Empty() || images.empty())
        return 1;
    // Each picture takes a cell of DrawnSize plus the gap, drawn at the cell's top left, and the
    // sheet adds one more gap on the right and bottom. With five pictures, rows = (5 + 1) / 2 = 3,
    // and picture 3 lands at column 1, row 1, that is at (8 + cell width, 8 + cell height).
    constexpr int gap = 8;
    const QSize cell = scene::DrawnSize + QSize(gap, gap);
    const int rows = static_cast<int>((images.size() + 1) / 2);
    QImage sheet(2 * cell.width() + gap, rows * cell.height() + gap, QImage::Format_RGB32);
    sheet.fill(QColor(235, 235, 235));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int column = static_cast<int>(i % 2);
        const int row = static_cast<int>(i / 2);
        painter.drawImage(QPoint(gap + column * cell.width(), gap + row * cell.height()), images[i]);
    }
    // Painting must end before the sheet is saved.
    painter.end();
    return Save(sheet, out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Painting text needs the font database, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set before QGuiApplication is built, because the platform plugin is
    // chosen while the application is being constructed.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption sheetOption(u"sheet"_s,
                                         u"Draw the pictures one SOURCE describes onto one sheet, two abreast, for the "
                                         u"bank authors' documentation: picturegen --sheet OUT.png SOURCE"_s,
                                         u"OUT.png"_s);
    parser.addOption(sheetOption);
    const std::optional<int> status = commandline::Parse(
        parser,
        u"Paints Zanmor's pictures: the window's own into WINDOW_DIR, and into PICTURE_DIR every question picture "
        u"that the bank sources describe, each named with its bank's prefix (\"1_=data/banks/1.txt\" draws that "
        u"source's pictures as \"1_<name>\")."_s,
        {{u"window-dir"_s, u"Where the window's pictures go."_s, u"WINDOW_DIR"_s},
         {u"picture-dir"_s, u"Where the question pictures go."_s, u"PICTURE_DIR"_s},
         {u"sources"_s, u"The bank sources, each after its bank's prefix."_s, u"[PREFIX=SOURCE...]"_s}});
    // A value from Parse means the call is already settled, for example by help or a wrong call,
    // and main returns it at once.
    if (status)
        return *status;
    const QStringList arguments = parser.positionalArguments();
    // In sheet mode the window and picture directories are not expected; the only positional
    // argument is the source.
    if (parser.isSet(sheetOption)) {
        if (arguments.size() != 1)
            return commandline::WrongCall(parser, u"--sheet OUT.png takes one SOURCE"_s);
        return DrawSheet(parser.value(sheetOption), arguments[0]);
    }
    if (arguments.size() < 2)
        return commandline::WrongCall(parser, u"no WINDOW_DIR and PICTURE_DIR"_s);
    // Every source is checked for its '=' before any directory is made or any picture is written,
    // so a malformed argument leaves no output behind.
    for (const QString& source : arguments.sliced(2)) {
        if (!source.contains(u'='))
            return commandline::WrongCall(parser, u"%1 is not PREFIX=SOURCE"_s.arg(source));
    }

    const QDir windowDir(arguments[0]);
    const QDir pictureDir(arguments[1]);
    // mkpath also creates missing parent folders. A failure ends the run with status 1 and no
    // message.
    if (!QDir().mkpath(windowDir.path()) || !QDir().mkpath(pictureDir.path()))
        return 1;
    bool ok = true;
    // The window pictures are written even if some of them fail, and the sources are still drawn
    // afterwards; any failure only turns the final status to 1.
    for (const Picture& picture : WindowPictures())
        ok = Write(picture, windowDir) && ok;
    QSet<QString> drawn;
    for (const QString& source : arguments.sliced(2)) {
        // The argument is split at its first '=', so the source path may itself contain '='. For
        // "1_=data/banks/1.txt", equals is 2, the prefix is "1_" and the path is
        // "data/banks/1.txt"; "=x.txt" gives an empty prefix.
        const qsizetype equals = source.indexOf(u'=');
        ok = DrawSource(source.first(equals), source.sliced(equals + 1), pictureDir, drawn) && ok;
    }
    return ok ? 0 : 1;
}
