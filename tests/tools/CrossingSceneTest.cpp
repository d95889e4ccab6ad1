#include "SceneRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scene {
namespace {

// Reads one crossing-order question: its order on line 1, its scene lines from line 3 on.
Outcome ReadQuestion(const char* order, const std::vector<const char*>& scene)
{
    QStringList lines;
    for (const char* line : scene)
        lines.append(QString::fromUtf8(line));
    return ReadPicture(PictureSource(lines, QString::fromUtf8(order)));
}

TEST(CrossingScene, ASoundSceneWithTheRulesOrderReads)
{
    const Outcome outcome =
        ReadQuestion("B, A", {"roads south east north west", "main-road west east", "sign north give-way",
                              "sign south stop", "user A car from south straight", "user B car from east left"});
    EXPECT_TRUE(outcome.Found.Empty()) << Texts(outcome.Found).join(u'\n').toStdString();
    EXPECT_TRUE(outcome.Drawn);
}

TEST(CrossingScene, RefusesUnknownWordsAndImpossibleScenesAtTheirLine)
{
    struct Case {
        const char* Order;
        std::vector<const char*> Scene;
        int Line;
        const char* Problem;  // the start of the first problem
    };
    const Case cases[] = {
        {"A, B",
         {"roads south north east", "user A car from south straight", "user B lorry from north straight"},
         5,
         "unknown kind of road user \"lorry\""},
        {"A, B",
         {"roads south north east west", "user A car from south straight", "user B car from south left"},
         5,
         "A and B wait at the same arm"},
        {"A, B",
         {"roads south north east", "main-road south north", "sign west stop"},
         5,
         "the crossing has no west arm"},
        {"A, B",
         {"roads south north east west", "light south green", "light north green", "light east red", "light west red",
          "officer arms east west"},
         1,
         "lights go without signs and officers"},
        {"A, B", {"roads south north east", "user A car from south left"}, 4, "the path of A leads to a missing arm"},
        {"A, B",
         {"roads south north east", "officer arms south east"},
         4,
         "the officer's arms point to two opposite arms"},
        {"A, B",
         {"user A car from south straight"},
         3,
         "a crossing-order question's scene begins with a \"roads\" line"},
        {"A, B, C",
         {"roads south north east", "user A car from south straight", "user B car from north straight"},
         1,
         "\"A, B, C\" is not an entry of the answer list"},
        // The trainer recognises "(B-A)" as an answer, but its list does not offer it.
        {"(B-A)",
         {"roads south north east", "user A car from south straight", "user B car from north straight"},
         1,
         "\"(B-A)\" is not an entry of the answer list (A, B | B, A | (A?B) | (A-B))"},
        {"(A-C)",
         {"roads south north east", "user A car from south straight", "user C car from north straight"},
         1,
         "the marks A, C form no answer list"},
        // B comes from A's right, so A waits for B.
        {"A, B",
         {"roads south east north west", "user A car from south straight", "user B car from east straight"},
         1,
         "\"A, B\" is not the rules' order \"B, A\""},
        // Two oncoming left turns with nothing else deciding between them.
        {"A, B",
         {"roads south north east west", "user A car from south left", "user B car from north left"},
         1,
         "the rules settle no order here"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = ReadQuestion(c.Order, c.Scene);
        ASSERT_FALSE(outcome.Found.Empty()) << c.Problem;
        EXPECT_EQ(outcome.Found.All().front().first, c.Line) << c.Problem;
        EXPECT_TRUE(outcome.Found.All().front().second.startsWith(QString::fromUtf8(c.Problem)))
            << c.Problem << " / " << outcome.Found.All().front().second.toStdString();
    }
}

}  // namespace
}  // namespace scene
