#include "widgets/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

class MainWindowTest : public testing::WindowFixture {
protected:
    MainWindowTest()
    {
        Folder.WriteBank(u"2.dat"_s, {
                                         u"1. Mitől hosszabb a féktávolság?"_s,
                                         u"a) A nagyobb sebességtől."_s,
                                         u"b) A tiszta szélvédőtől."_s,
                                         u"c) A bekapcsolt rádiótól."_s,
                                         u"Helyes válasz: a"_s,
                                         u""_s,
                                         u"2. Csúszós úton hogyan fékezzünk?"_s,
                                         u"a) Hirtelen, teljes erővel."_s,
                                         u"b) Finoman, fokozatosan."_s,
                                         u"Helyes válasz: b"_s,
                                         u""_s,
                                     });
        Open();
    }

    void StartSequentialDrivingTheory()
    {
        QTest::mouseClick(Find<QCheckBox>(Form.Check1), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(Form.Command1), Qt::LeftButton);
    }
};

TEST_F(MainWindowTest, OpensWithTheStartScreenOfTheModel)
{
    EXPECT_EQ(Window->windowTitle(), u"Zanmor - Teszt v.:1.60 - By Bodrin"_s);
    // On a 96 dpi screen 15 twips make a pixel; the client area is the outer size less the frame.
    EXPECT_EQ(Window->size(), QSize((Form.Window.Width - FrameWidth) / 15, (Form.Window.Height - FrameHeight) / 15));
    for (const Control* control : Form.Controls()) {
        if (control->Kind == ControlKind::ListBox)
            continue;
        SCOPED_TRACE(control->Name.toStdString());
        const QWidget* widget = Find(*control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->isVisibleTo(Window.get()), control->Visible);
        EXPECT_EQ(widget->isEnabled(), control->Enabled);
    }
    EXPECT_EQ(Find<QPushButton>(Form.Command1)->text(), u"Járművezetés elmélete! (2002 Frissités!)"_s);
    EXPECT_EQ(Find<QLabel>(Form.Label5)->text(), u"A Jó válaszok száma: 0"_s);
    EXPECT_EQ(Find<QLineEdit>(Form.Text1)->text(), u"1"_s);
}

TEST_F(MainWindowTest, PracticeRunGoesThroughTheWidgetsAndBack)
{
    StartSequentialDrivingTheory();
    ASSERT_EQ(Form.ModeKey, u"Jarmuel"_s);
    EXPECT_EQ(Find<QLabel>(Form.Label1)->text(), u"1. Mitől hosszabb a féktávolság?"_s);
    EXPECT_FALSE(Find<QPushButton>(Form.Command1)->isVisibleTo(Window.get()));

    const int right = Form.Label4.Caption.toInt();
    QTest::mouseClick(Find(Form.Label3(right - 1)), Qt::LeftButton);
    EXPECT_EQ(Form.GoodCount, 1);
    ASSERT_TRUE(Form.Line6.Visible);
    // The tick is painted over the option row: the middle of its long stroke is green.
    const QPoint tickMiddle((Form.Line6.X1 + Form.Line6.X2) / 30, (Form.Line6.Y1 + Form.Line6.Y2) / 30);
    EXPECT_EQ(Window->grab().toImage().pixelColor(tickMiddle), QColor(0, 192, 0));
    EXPECT_EQ(Find<QLabel>(Form.Label5)->text(), u"A Jó válaszok száma: 1"_s);
    EXPECT_TRUE(Find<QPushButton>(Form.Command2)->isEnabled());

    QTest::mouseClick(Find<QPushButton>(Form.Command2), Qt::LeftButton);
    EXPECT_EQ(Find<QLabel>(Form.Label1)->text(), u"2. Csúszós úton hogyan fékezzünk?"_s);
    EXPECT_FALSE(Find(Form.Label3(2))->isVisibleTo(Window.get()));
    EXPECT_FALSE(Find<QPushButton>(Form.Command2)->isEnabled());

    QTest::mouseClick(Find<QPushButton>(Form.Command3), Qt::LeftButton);
    EXPECT_TRUE(Find<QPushButton>(Form.Command1)->isVisibleTo(Window.get()));
    EXPECT_FALSE(Find<QLabel>(Form.Label1)->isVisibleTo(Window.get()));
}

TEST_F(MainWindowTest, EnterPressesTheDefaultButtonAndLettersPickOptions)
{
    StartSequentialDrivingTheory();
    QTest::keyClick(Window.get(), Qt::Key_Return);  // "Ok." is the default but still disabled
    EXPECT_EQ(Form.CurrentIndex, 0);

    QTest::keyClick(Window.get(), Qt::Key_B);
    EXPECT_EQ(Form.GoodCount + Form.BadCount, 1);
    EXPECT_TRUE(Form.Line1.Visible);
    EXPECT_EQ(Form.Line1.Y1, 1800);  // the cross stands in the second box

    QTest::keyClick(Window.get(), Qt::Key_Return);
    EXPECT_EQ(Form.CurrentIndex, 1);
    QTest::keyClick(Window.get(), Qt::Key_C);  // the second question has no third option
    EXPECT_EQ(Form.GoodCount + Form.BadCount, 1);

    // A focused button takes Enter itself: "Újrakezdés" goes back, although "Ok." is the default.
    QTest::keyClick(Window.get(), Qt::Key_A);
    ASSERT_TRUE(Form.Command2.Default);
    auto* restart = Find<QPushButton>(Form.Command3);
    QApplication::setActiveWindow(Window.get());
    restart->setFocus();
    ASSERT_EQ(Window->focusWidget(), restart);
    QTest::keyClick(restart, Qt::Key_Return);
    EXPECT_TRUE(Form.Command1.Visible);
    EXPECT_EQ(Form.CurrentIndex, -1);
}

TEST_F(MainWindowTest, ClickBoxesAndTheLinkWorkThroughAccessibility)
{
    StartSequentialDrivingTheory();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Find(Form.Label3(0)));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), u"a"_s);
    ASSERT_NE(box->actionInterface(), nullptr);
    box->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Form.GoodCount + Form.BadCount, 1);

    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(Find(Form.Label12));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Platform.OpenedUrls.size(), 1);
}

TEST_F(MainWindowTest, TypedStartNumberReachesTheModel)
{
    QTest::mouseClick(Find<QCheckBox>(Form.Check1), Qt::LeftButton);
    auto* box = Find<QLineEdit>(Form.Text1);
    ASSERT_TRUE(box->isEnabled());
    box->selectAll();
    QTest::keyClicks(box, u"0"_s);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Prompt, u"Csak 0-nál nagyobb számot lehet beírni!!!"_s);
    EXPECT_EQ(box->text(), QString());

    QTest::keyClicks(box, u"12"_s);
    EXPECT_EQ(Form.Text1.Text, u"12"_s);
    EXPECT_EQ(Form.CurrentIndex, 11);
}

}  // namespace
}  // namespace zanmor
