/*
 * Tests the About window, Form2, which the main window's Command8_Click shows modally. The fake
 * platform's OnShowModal callback runs while that window is shown, so tests inspect it there and
 * close it with Command1_Click; ModalShows counts the openings. Snapshot renders the main window's
 * controls, lines, geometry and quiz state as text, so comparing two snapshots shows whether
 * anything else changed. Further tests check Form2's design layout and placement, and the pointer
 * and link behaviour of the main window's credits label, Label12.
 */
#include "app/Form2.h"
#include "app/Form1.h"
#include "support/FakePlatform.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

using testing::FakePlatform;

// The three colours the offer text cycles through.
constexpr Colour DarkRed = 0x000000C0;
constexpr Colour White = 0x00FFFFFF;
constexpr Colour DarkGreen = 0x00008000;

// Everything of the main window a learner could notice, as text, so that two moments compare.
QStringList Snapshot(Form1& form)
{
    // Each control becomes one line holding its name, caption, text, place, visibility, enabled
    // state, value, list index, colour, default flag and items.
    QStringList lines;
    for (const Control* c : form.Controls())
        lines << u"%1 [%2|%3] %4 %5 %6 %7 v%8 e%9"_s.arg(c->Name, c->Caption, c->Text)
                         .arg(c->Left)
                         .arg(c->Top)
                         .arg(c->Width)
                         .arg(c->Height)
                         .arg(c->Visible)
                         .arg(c->Enabled) +
                     u" val%1 li%2 fc%3 def%4 %5"_s.arg(c->Value)
                         .arg(c->ListIndex)
                         .arg(c->ForeColor)
                         .arg(c->Default)
                         .arg(c->Items.join(u'|'));
    for (const Line* l : form.Lines())
        lines << u"%1 %2 %3 %4 %5 %6"_s.arg(l->Name).arg(l->X1).arg(l->Y1).arg(l->X2).arg(l->Y2).arg(l->Visible);
    lines << u"window %1 %2 %3 %4"_s.arg(form.Window.Left)
                 .arg(form.Window.Top)
                 .arg(form.Window.Width)
                 .arg(form.Window.Height);
    lines << u"state %1 %2 %3 %4 %5 %6 %7 %8"_s.arg(form.ModeKey)
                 .arg(form.CurrentIndex)
                 .arg(form.GoodCount)
                 .arg(form.BadCount)
                 .arg(form.ErrorPoints)
                 .arg(form.PointWeight)
                 .arg(form.StartPending)
                 .arg(form.Timer1.Interval);
    return lines;
}

class AboutWindow : public ::testing::Test {
protected:
    // Form_Load runs in the constructor, so every test starts from a loaded main window.
    AboutWindow() { Form.Form_Load(); }

    FakePlatform Sys;
    // Sys is declared first so that the platform exists when the form is built with a reference to
    // it.
    Form1 Form{Sys};
};

TEST_F(AboutWindow, AboutOpensAFreshWindowModallyAndOkUnloadsIt)
{
    const QStringList before = Snapshot(Form);
    int shown = 0;
    // This runs inside Command8_Click while the About window is modal; closing the window here
    // hands control back to the click.
    Sys.OnShowModal = [&](Form2& about) {
        ++shown;
        // The design value is 0, as AboutLayout checks, and opening through the About button sets
        // it to 1.
        EXPECT_EQ(about.Check1.Value, 1) << "opened by the About button";
        EXPECT_FALSE(about.Check1.Visible);
        EXPECT_EQ(about.ColorStep, 1);
        // There are 6000 milliseconds between colour steps.
        EXPECT_EQ(about.Timer1.Interval, 6000);
        EXPECT_EQ(about.Label3.ForeColor, DarkRed);
        EXPECT_FALSE(about.Unloaded);
        about.Command1_Click();
        EXPECT_TRUE(about.Unloaded);
    };

    Form.Command8_Click();

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Sys.ModalShows, 1);
    EXPECT_EQ(Snapshot(Form), before) << "the main window is as it was before About";
    EXPECT_TRUE(Sys.Messages.empty());
    EXPECT_TRUE(Sys.OpenedUrls.isEmpty());
}

TEST_F(AboutWindow, OfferCyclesDarkRedWhiteDarkGreenEverySixSecondsAndRestartsOnEachOpening)
{
    std::vector<std::vector<Colour>> openings;
    Sys.OnShowModal = [&](Form2& about) {
        std::vector<Colour> seen{about.Label3.ForeColor};
        // The first opening takes seven ticks and stops on White with DarkGreen next. The second
        // takes one tick, which shows the cycle starting again from DarkRed.
        for (int tick = 0; tick < (openings.empty() ? 7 : 1); ++tick) {
            about.Timer1_Timer();
            seen.push_back(about.Label3.ForeColor);
        }
        openings.push_back(seen);
        about.Command1_Click();
    };

    Form.Command8_Click();  // closed mid-cycle, with dark green next
    Form.Command8_Click();

    ASSERT_EQ(openings.size(), 2u);
    // Eight entries: the starting colour plus one for each tick.
    EXPECT_EQ(openings[0], (std::vector{DarkRed, White, DarkGreen, DarkRed, White, DarkGreen, DarkRed, White}));
    EXPECT_EQ(openings[1], (std::vector{DarkRed, White}));
}

struct ScreenCase {
    int Width, Height;
    bool Centred;  // vertically, 183 twips above the middle; otherwise at the top edge
};

std::ostream& operator<<(std::ostream& os, const ScreenCase& screen)
{
    return os << screen.Width << " x " << screen.Height << " twips";
}

class AboutPlacement : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(AboutPlacement, AboutWindowIsPlacedLikeTheMainWindowWithoutResizing)
{
    const ScreenCase screen = GetParam();
    FakePlatform sys;
    sys.Width = screen.Width;
    sys.Height = screen.Height;
    Form1 form(sys);
    form.Form_Load();
    // Built without showing, to read the design size that the shown window must keep.
    const Form2 design(sys);
    ASSERT_EQ(design.Window.Width - FrameWidth, 5508);
    ASSERT_EQ(design.Window.Height - FrameHeight, 6648);

    sys.OnShowModal = [&](Form2& about) {
        EXPECT_EQ(about.Window.Width, design.Window.Width);
        EXPECT_EQ(about.Window.Height, design.Window.Height);
        // The window is centred across. Vertically the main window's threshold applies: 9600 x
        // 7202 gives Top = 3601 minus half the height minus 183, while 7201 leaves Top at 0.
        EXPECT_DOUBLE_EQ(about.Window.Left, screen.Width / 2.0 - design.Window.Width / 2.0);
        EXPECT_DOUBLE_EQ(about.Window.Top,
                         screen.Centred ? screen.Height / 2.0 - design.Window.Height / 2.0 - 183 : 0.0);
        about.Command1_Click();
    };
    form.Command8_Click();
    EXPECT_EQ(sys.ModalShows, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, AboutPlacement,
                         ::testing::Values(ScreenCase{9600, 7200, false}, ScreenCase{9600, 7201, false},
                                           ScreenCase{9600, 7202, true}, ScreenCase{15360, 11520, true}));

TEST(AboutLayout, ControlsStandWhereDesignedWithTheirTextsAndStyles)
{
    struct Row {
        Control Form2::*Member;
        QString Name;
        int Left, Top, Width, Height;
        bool Visible;
    };
    // clang-format off
    const Row rows[] = {
        {&Form2::Image1,   u"Image1"_s,    720,    0, 4140, 1332, true},
        {&Form2::Label2,   u"Label2"_s,    120, 1440, 5172, 1056, true},
        {&Form2::Label4,   u"Label4"_s,    120, 2520, 5172,  696, true},
        {&Form2::Label3,   u"Label3"_s,    120, 3240, 5172, 2172, true},
        {&Form2::Label1,   u"Label1"_s,    120, 5460, 5172,  732, true},
        {&Form2::Command1, u"Command1"_s, 2280, 6240, 1332,  372, true},
        {&Form2::Check1,   u"Check1"_s,      0, 1320,  612,  252, false},
    };
    // clang-format on
    FakePlatform sys;
    Form2 about(sys);
    EXPECT_EQ(about.Window.Caption, u"Zanmor - Teszt v.:1.60 - By Bodrin - About"_s);
    EXPECT_FALSE(about.Window.CanMinimize);
    EXPECT_EQ(about.Timer1.Interval, 0);
    // Unticked by design; opening from About sets it to 1.
    EXPECT_EQ(about.Check1.Value, 0);
    for (const Row& row : rows) {
        // The member pointer lets one table reach each control of the window.
        const Control& control = about.*row.Member;
        SCOPED_TRACE(row.Name.toStdString());
        EXPECT_EQ(control.Name, row.Name);
        EXPECT_EQ(control.Left, row.Left);
        EXPECT_EQ(control.Top, row.Top);
        EXPECT_EQ(control.Width, row.Width);
        EXPECT_EQ(control.Height, row.Height);
        EXPECT_EQ(control.Visible, row.Visible);
    }
    EXPECT_EQ(about.Command1.Caption, u"Ok."_s);
    EXPECT_EQ(about.Command1.TabIndex, 0);
    EXPECT_FALSE(about.Image1.Picture.isEmpty());
    for (const Control* label : {&about.Label2, &about.Label4, &about.Label3, &about.Label1}) {
        SCOPED_TRACE(label->Name.toStdString());
        EXPECT_FALSE(label->Caption.isEmpty());
        EXPECT_TRUE(label->BorderSingle);
        EXPECT_EQ(label->TextAlign, Alignment::Center);
        EXPECT_TRUE(label->WordWrap);
        EXPECT_EQ(label->ForeColor, label == &about.Label3 ? DarkRed : colours::WindowText);
    }
    // The offer: four paragraphs with an empty line between each two.
    const QStringList offer = about.Label3.Caption.split(u"\r\n"_s);
    ASSERT_EQ(offer.size(), 7);
    for (int i = 0; i < offer.size(); ++i)
        EXPECT_EQ(offer[i].isEmpty(), i % 2 == 1) << "line " << i;
    EXPECT_TRUE(offer[6].contains(u"1000"_s));
}

TEST_F(AboutWindow, PointerTurnsToUpArrowOverTheCreditsUntilTheBareWindowIsCrossed)
{
    Form.Label12_MouseMove();
    ASSERT_EQ(Sys.Pointers.size(), 1u);
    // 10 is the UpArrow pointer's value, as the sequence below confirms.
    EXPECT_EQ(static_cast<int>(Sys.Pointers.back()), 10);
    Form.Label12_MouseMove();
    Form.Form_MouseMove();
    // Each move over the credits records UpArrow again; only Form_MouseMove records Default.
    EXPECT_EQ(Sys.Pointers, (std::vector{MousePointer::UpArrow, MousePointer::UpArrow, MousePointer::Default}));
}

TEST_F(AboutWindow, CreditsClickOpensTheHomePageTheyNameAndChangesNothingElse)
{
    const QStringList before = Snapshot(Form);

    Form.Label12_Click();

    ASSERT_EQ(Sys.OpenedUrls.size(), 1);
    const QString url = Sys.OpenedUrls.front();
    // Only the scheme is checked here; the address itself is matched against the credits below.
    EXPECT_TRUE(url.startsWith(u"http://"_s) || url.startsWith(u"https://"_s)) << url.toStdString();
    EXPECT_EQ(Snapshot(Form), before);
    EXPECT_TRUE(Sys.Messages.empty());
    EXPECT_TRUE(Sys.Pointers.empty());
    EXPECT_EQ(Sys.ModalShows, 0);

    // The credits: thanks, the heading of the changes with two "+ " items, and a last "+ " item
    // that ends with the very address the click opens.
    const QStringList credits = Form.Label12.Caption.split(u"\r\n"_s);
    const qsizetype heading = credits.indexOf(u"További módosítások:"_s);
    ASSERT_GT(heading, 0) << "the maker's thanks come first";
    // Exactly three lines follow the heading: with the heading at index 2, the caption has 6
    // lines.
    ASSERT_EQ(credits.size(), heading + 4);
    for (qsizetype i = heading + 1; i < credits.size(); ++i)
        EXPECT_TRUE(credits[i].startsWith(u"+ "_s)) << credits[i].toStdString();
    EXPECT_TRUE(credits.back().endsWith(url)) << credits.back().toStdString();
}

}  // namespace
}  // namespace zanmor
