#pragma once

// What the scene views' row tests share: a picture's description read as picturegen reads it from
// a bank source, and the problems found, each at its line.

#include "scene/Scene.h"
#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace scene {

// The problems as "line: what", the form picturegen prints them in after the file's name.
inline QStringList Texts(const Problems& problems)
{
    QStringList texts;
    for (const auto& [line, what] : problems.All())
        texts.append(QStringLiteral("%1: %2").arg(line).arg(what));
    return texts;
}

// The source of one picture: its "crossing:" line when it has an order, its "picture:" line, then a
// "scene:" line for each of lines.
inline QString PictureSource(const QStringList& lines, const QString& order = {})
{
    QString source = order.isEmpty() ? QString() : QStringLiteral("crossing: ") + order + u'\n';
    source += QStringLiteral("picture: x.jpg\n");
    for (const QString& line : lines)
        source += QStringLiteral("scene: ") + line + u'\n';
    return source;
}

// A row of a parameterised test shows in the test's name and its messages by its Name. The test
// files keep their rows in their unnamed namespace, where gtest's printer looks for PrintTo.
namespace {
template <typename Row>
requires std::is_convertible_v<decltype(Row::Name), const char*>
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.Name;
}
}  // namespace

template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& row)
{
    return row.param.Name;
}

// What reading one picture gave.
struct Outcome {
    bool Drawn = false;
    Problems Found;
};

// Reads a source that describes one picture, as picturegen does. A view draws a picture exactly
// when it finds nothing wrong with it.
inline Outcome ReadPicture(const QString& source)
{
    Outcome outcome;
    const std::vector<Description> found = Descriptions(source, outcome.Found);
    EXPECT_EQ(found.size(), 1u) << source.toStdString();
    if (found.size() == 1)
        outcome.Drawn = Read(found.front(), outcome.Found).has_value();
    EXPECT_EQ(outcome.Drawn, outcome.Found.Empty()) << Texts(outcome.Found).join(u'\n').toStdString();
    return outcome;
}

}  // namespace scene
