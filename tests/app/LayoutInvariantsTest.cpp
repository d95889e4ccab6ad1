#include "app/Form1.h"
#include "app/Form2.h"
#include "practice/PracticeFixture.h"
#include "support/FakePlatform.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QList>
#include <QRect>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

// What every screen of both windows holds to, in both layouts: the controls a learner sees stand
// inside the window, no two that take a click lie over one another, and every control that takes
// the focus has its own place in the tab order. It guards the controls that later work adds.
QRect Rect(const Control& control)
{
    return {control.Left, control.Top, control.Width, control.Height};
}

bool TakesClicks(const Control& control)
{
    switch (control.Kind) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
        return true;
    case ControlKind::Label:
        return control.Name.startsWith(u"Label3("_s);  // the option click boxes
    case ControlKind::ListBox:
    case ControlKind::PictureBox:
    case ControlKind::Image:
    case ControlKind::Shape:
        return false;
    }
    return false;
}

bool TakesFocus(const Control& control)
{
    return control.Kind == ControlKind::Button || control.Kind == ControlKind::CheckBox ||
           control.Kind == ControlKind::TextBox || control.Kind == ControlKind::ComboBox;
}

void ExpectLaidOut(const WindowSettings& window, const QList<Control*>& controls, const QList<Line*>& lines)
{
    const QRect client(0, 0, window.Width - FrameWidth, window.Height - FrameHeight);
    QList<const Control*> clickable;
    std::map<int, QString> tabOrder;
    for (const Control* control : controls) {
        if (!control->Visible || control->Kind == ControlKind::ListBox)
            continue;
        EXPECT_TRUE(client.contains(Rect(*control))) << control->Name.toStdString() << " lies outside the window";
        if (TakesClicks(*control)) {
            for (const Control* other : clickable) {
                EXPECT_FALSE(Rect(*control).intersects(Rect(*other)))
                    << control->Name.toStdString() << " lies over " << other->Name.toStdString();
            }
            clickable.append(control);
        }
        if (TakesFocus(*control) && control->Enabled) {
            EXPECT_GE(control->TabIndex, 0) << control->Name.toStdString() << " is not in the tab order";
            const auto [taken, added] = tabOrder.emplace(control->TabIndex, control->Name);
            EXPECT_TRUE(added || control->TabIndex < 0)
                << control->Name.toStdString() << " shares its tab place with " << taken->second.toStdString();
        }
    }
    for (const Line* line : lines) {
        if (!line->Visible)
            continue;
        const QRect span = QRect(QPoint(line->X1, line->Y1), QPoint(line->X2, line->Y2)).normalized();
        EXPECT_TRUE(client.contains(span)) << line->Name.toStdString();
    }
}

class LayoutInvariants : public ::testing::TestWithParam<int> {
protected:
    LayoutInvariants()
    {
        QStringList general =
            practice_tests::CrossingRecord(u"1.   Az áthaladás sorrendje:"_s, u"B, A"_s, u"kereszt.bmp"_s);
        for (int number = 2; number <= 1120; ++number)
            general += practice_tests::PlainRecord(u"%1. Általános kérdés"_s.arg(number),
                                                   {u"a) első"_s, u"b) második"_s, u"c) harmadik"_s}, u'a',
                                                   number % 2 ? u"tabla.bmp"_s : QString());
        Folder.WriteBank(u"1.dat"_s, general);
        Folder.WriteBank(u"2.dat"_s, practice_tests::NumberedBank(189));
        Folder.WriteBank(u"5.dat"_s, practice_tests::NumberedBank(241));
        Folder.WritePicture(u"1_kereszt.bmp"_s);
        Folder.WritePicture(u"1_tabla.bmp"_s);
        Sys.Folder = Folder.Path();
        Sys.Height = GetParam();
        Form.Form_Load();
    }

    void AnswerRight() { Form.Label3_Click(Form.Label4.Caption.toInt() - 1); }

    testing::TestFolder Folder;
    testing::FakePlatform Sys;
    Form1 Form{Sys};
};

TEST_P(LayoutInvariants, EveryScreenOfTheMainWindow)
{
    struct Screen {
        const char* Name;
        std::function<void()> Reach;  // from the start screen
    };
    const Screen screens[] = {
        {"the start screen", [] {}},
        {"the categories of the general rules", [this] { Form.Command4_Click(); }},
        {"a general-rules question with its picture, answered",
         [this] {
             Form.Command4_Click();
             Form.Command6_Click();
             AnswerRight();
         }},
        {"a crossing-order question, judged",
         [this] {
             Form.Check1.Value = 0;
             Form.Check1_Click();
             Form.Command4_Click();
             Form.Command6_Click();
             Form.Combo1.ListIndex = 0;
             Form.Combo1.Text = Form.Combo1.Items.value(0);
             Form.Combo1_Click();
             Form.Command7_Click();
         }},
        {"the theory of driving, answered wrongly",
         [this] {
             Form.Command1_Click();
             Form.Label3_Click(Form.Label4.Caption.toInt() % 3);
         }},
        {"work safety", [this] { Form.Command9_Click(); }},
        {"an exam question", [this] { Form.Command11_Click(); }},
        {"the exam's verdict",
         [this] {
             Form.Command11_Click();
             while (!Form.Label16.Visible) {
                 AnswerRight();
                 if (Form.ExamNumber < 50)
                     Form.Command2_Click();
             }
         }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.Name);
        screen.Reach();
        ASSERT_TRUE(Sys.Messages.empty()) << Sys.Messages.front().Prompt.toStdString();
        ExpectLaidOut(Form.Window, Form.Controls(), Form.Lines());
        Form.Command3_Click();
        Form.Check1.Value = 1;
    }
}

TEST_P(LayoutInvariants, TheAboutWindow)
{
    Form2 about(Sys);
    about.Form_Load();
    ExpectLaidOut(about.Window, about.Controls(), {});
}

// The compact layout, for a screen of 480 pixels, and the large one.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutInvariants, ::testing::Values(7200, 11520));

}  // namespace
}  // namespace zanmor
