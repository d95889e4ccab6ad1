#include "widgets/WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

class CrossingWidgets : public testing::WindowFixture {
protected:
    CrossingWidgets()
    {
        Folder.WriteBank(u"1.dat"_s, {
                                         u"1.   Az áthaladás sorrendje:"_s,
                                         u"Helyes sorrend:  B, A"_s,
                                         u"A kérdéshez tartozó kép:         kereszt.bmp"_s,
                                         u""_s,
                                         u"2. Hol szabad megfordulni?"_s,
                                         u"a) Kijelölt helyen."_s,
                                         u"b) Bárhol."_s,
                                         u"Helyes válasz: a"_s,
                                         u""_s,
                                     });
        Folder.WritePicture(u"1_kereszt.bmp"_s);
        Open();
    }
};

TEST_F(CrossingWidgets, OrderIsPickedFromTheListAndJudgedWithReady)
{
    QTest::mouseClick(Find<QCheckBox>(Form.Check1), Qt::LeftButton);  // sequential order
    QTest::mouseClick(Find<QPushButton>(Form.Command4), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(Form.Command6), Qt::LeftButton);

    auto* combo = Find<QComboBox>(Form.Combo1);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isVisibleTo(Window.get()));
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_FALSE(Find<QPushButton>(Form.Command7)->isEnabled());

    // Down twice: "A, B", then "B, A"; each step is a pick the model hears of.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentText(), u"B, A"_s);
    ASSERT_TRUE(Find<QPushButton>(Form.Command7)->isEnabled());

    QTest::mouseClick(Find<QPushButton>(Form.Command7), Qt::LeftButton);

    EXPECT_EQ(Find<QLabel>(Form.Label10)->text(), u"A válaszod helyes."_s);
    EXPECT_EQ(Find<QLabel>(Form.Label5)->text(), u"A Jó válaszok száma: 1"_s);
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(Form.Command2)->isEnabled());
}

}  // namespace
}  // namespace zanmor
