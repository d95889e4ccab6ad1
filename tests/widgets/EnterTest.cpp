#include "practice/PracticeFixture.h"
#include "widgets/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

// Enter after mouse clicks. Before, a clicked button that hid or disabled itself passed the focus
// along the tab chain, and Enter went to a button that did not look focused: "TESZT", an option
// and Enter opened About over the running question; "Ok.", an option and Enter ran "Újrakezdés"
// and threw the exam away, in practice too, and after "Kész!" on a crossing-order question.
class EnterKey : public testing::WindowFixture {
protected:
    EnterKey()
    {
        QStringList general =
            practice_tests::CrossingRecord(u"1.   Az áthaladás sorrendje:"_s, u"B, A"_s, u"kereszt.bmp"_s);
        for (int number = 2; number <= 1120; ++number)
            general +=
                practice_tests::PlainRecord(u"%1. Általános kérdés"_s.arg(number), {u"a) Igen."_s, u"b) Nem."_s}, u'a');
        Folder.WriteBank(u"1.dat"_s, general);
        Folder.WriteBank(u"2.dat"_s, practice_tests::NumberedBank(189));
        Folder.WritePicture(u"1_kereszt.bmp"_s);
        Open();
        QApplication::setActiveWindow(Window.get());
    }

    void Click(const Control& control) { QTest::mouseClick(Find(control), Qt::LeftButton); }
    void ClickRightOption() { Click(Form.Label3(Form.Label4.Caption.toInt() - 1)); }
    // The key goes where the keyboard is: the focused widget, or the window.
    void PressEnter()
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : Window.get(), Qt::Key_Return);
    }
};

TEST_F(EnterKey, AfterMouseClicksPressesTheDefaultButtonOnly)
{
    struct Way {
        const char* Name;
        std::function<void()> Clicks;
    };
    const Way ways[] = {
        {"TESZT, an option",
         [this] {
             Click(Form.Command11);
             ClickRightOption();
         }},
        {"in the exam: Ok., an option",
         [this] {
             Click(Form.Command11);
             ClickRightOption();
             Click(Form.Command2);
             ClickRightOption();
         }},
        {"in practice: Ok., an option",
         [this] {
             Click(Form.Command1);
             ClickRightOption();
             Click(Form.Command2);
             ClickRightOption();
         }},
        {"a crossing order picked, Kész!",
         [this] {
             Click(Form.Check1);  // in order, from the first question: the crossing one
             Click(Form.Command4);
             Click(Form.Command6);
             ASSERT_TRUE(Form.Combo1.Visible);
             auto* list = Find<QComboBox>(Form.Combo1);
             list->setFocus();
             QTest::keyClick(list, Qt::Key_Down);
             Click(Form.Command7);
             ASSERT_FALSE(Form.Label10.Caption.isEmpty());
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Name);
        way.Clicks();
        const QString mode = Form.ModeKey;
        ASSERT_TRUE(Form.Command2.Enabled);
        // Nothing shows a focus frame the learner did not tab to.
        EXPECT_EQ(Window->focusWidget(), Window.get());

        PressEnter();
        EXPECT_EQ(Platform.ModalShows, 0) << "About opened";
        EXPECT_EQ(Form.ModeKey, mode);
        EXPECT_FALSE(Form.Command11.Visible) << "back on the start screen";
        // "Ok." put up the next question, which waits for its answer.
        EXPECT_FALSE(Form.Command2.Enabled) << "Ok. was not pressed";
        Click(Form.Command3);
        if (!Form.Check1.Value)
            Click(Form.Check1);
    }
}

// A button the learner tabbed to takes Enter, and shows its focus frame; once it hides itself the
// focus goes to the window, not on along the tab chain.
TEST_F(EnterKey, ATabbedButtonShowsItsFrameAndHandsTheFocusBackWhenItHides)
{
    auto* exam = Find<QPushButton>(Form.Command11);
    for (int tab = 0; tab < 10 && QApplication::focusWidget() != exam; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), exam);
    QStyleOptionButton option;
    option.initFrom(exam);
    EXPECT_TRUE(option.state & QStyle::State_HasFocus);
    EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange) << "the style draws no focus frame";

    PressEnter();
    ASSERT_EQ(Form.ModeKey, u"Teszt"_s);
    EXPECT_EQ(QApplication::focusWidget(), Window.get());
    QTest::keyClick(Window.get(), Qt::Key_A);
    PressEnter();
    EXPECT_EQ(Form.ExamNumber, 2);
    EXPECT_EQ(Platform.ModalShows, 0);
}

}  // namespace
}  // namespace zanmor
