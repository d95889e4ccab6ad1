#include "exam/ExamRules.h"
#include "widgets/WindowFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

class ExamWidgets : public testing::WindowFixture {
protected:
    ExamWidgets()
    {
        QStringList general;
        for (int number = 1; number <= 1120; ++number)
            general << u"%1. Általános kérdés"_s.arg(number) << u"a) Igen."_s << u"b) Nem."_s << u"Helyes válasz: a"_s
                    << QString();
        Folder.WriteBank(u"1.dat"_s, general);
        Folder.WriteBank(u"2.dat"_s, {u"1. Elméleti kérdés"_s, u"a) Igen."_s, u"b) Nem."_s, u"Helyes válasz: a"_s});
        Open();
    }

    // One tick of the window's timer, as its interval elapsing delivers it.
    void Tick(float seconds)
    {
        Platform.Pass(seconds);
        auto* timer = Window->findChild<QTimer*>(u"Timer1"_s);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->interval(), 976);
        EXPECT_TRUE(timer->isActive());
        ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    }
};

TEST_F(ExamWidgets, QuestionAnsweredWithAClickAndOneRunOutOnTheClock)
{
    QTest::mouseClick(Find<QPushButton>(Form.Command11), Qt::LeftButton);
    ASSERT_EQ(Form.ModeKey, u"Teszt"_s);
    EXPECT_EQ(Find<QLabel>(Form.Label1)->text(), u"50/1 Általános kérdés"_s);
    EXPECT_EQ(Find<QLabel>(Form.Label14)->text(), u"A hátralévő idő: 60mp"_s);
    EXPECT_EQ(Find<QLabel>(Form.Label13)->text(), u"Hibapontok száma: 0"_s);
    EXPECT_FALSE(Find(Form.Text1)->isVisibleTo(Window.get()));

    Tick(12);
    EXPECT_EQ(Find<QLabel>(Form.Label14)->text(), u"A hátralévő idő: 48mp"_s);
    EXPECT_EQ(Find<QLabel>(Form.Label15)->text(), u"Az eltelt idő: 00:12mp"_s);
    QTest::mouseClick(Find(Form.Label3(Form.Label4.Caption.toInt() - 1)), Qt::LeftButton);
    EXPECT_EQ(Find<QLabel>(Form.Label5)->text(), u"A Jó válaszok száma: 1"_s);

    QTest::mouseClick(Find<QPushButton>(Form.Command2), Qt::LeftButton);
    EXPECT_EQ(Find<QLabel>(Form.Label1)->text(), u"50/2 Általános kérdés"_s);
    Tick(60);
    auto* countdown = Find<QLabel>(Form.Label14);
    EXPECT_EQ(countdown->text(), u"Kifutottál az időből!"_s);
    EXPECT_EQ(countdown->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(Find<QLabel>(Form.Label6)->text(), u"A Rossz válaszok száma: 1"_s);
    EXPECT_EQ(Find<QLabel>(Form.Label13)->text(), u"Hibapontok száma: 1"_s);
    EXPECT_FALSE(Find(Form.Label3(0))->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(Form.Command2)->isEnabled());

    QTest::mouseClick(Find<QPushButton>(Form.Command3), Qt::LeftButton);
    EXPECT_TRUE(Find(Form.Command11)->isVisibleTo(Window.get()));
    EXPECT_FALSE(Find(Form.Label14)->isVisibleTo(Window.get()));
}

}  // namespace
}  // namespace zanmor
