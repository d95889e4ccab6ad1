/*
 * Builds the main window, Form1, over a FakePlatform and checks it before and after Form_Load. The
 * checks cover every control against a design table, window and style details, the six hidden mark
 * lines, and what Form_Load writes and resets. They also cover how the screen height picks the
 * compact or large layout and the window position. The fake platform holds the screen size and
 * data folder and records pointer changes and messages, so tests set its fields before building
 * the form and read them afterwards.
 */
#include "app/Form1.h"
#include "support/FakePlatform.h"
#include "support/QtPrinters.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

using testing::FakePlatform;

// Searches the form's list by Name, one control at a time. It returns nullptr when no control has
// that name, and the caller turns that into an assertion failure.
Control* Find(Form1& form, const QString& name)
{
    for (Control* control : form.Controls()) {
        if (control->Name == name)
            return control;
    }
    return nullptr;
}

// Holds a control's left, top, width and height in twips. The defaulted == lets EXPECT_EQ compare
// whole rectangles, and the printer below shows them when they differ.
struct Place {
    int Left, Top, Width, Height;
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Place& place)
{
    return os << '(' << place.Left << ", " << place.Top << ", " << place.Width << " x " << place.Height << ')';
}

Place PlaceOf(const Control& control)
{
    return {control.Left, control.Top, control.Width, control.Height};
}

// How each control of the main window is laid out when the window is created. A caption
// that Form_Load or a handler replaces before it is ever seen is left out (nullopt).
struct DesignRow {
    QString Name;
    ControlKind Kind;
    std::optional<QString> Caption;
    Place Where;
    bool Visible;
    bool Enabled;
    // The "ticked" column: 1 for the check boxes that start ticked, 0 for every other control.
    int Value;
};

// Short names keep the design table's columns aligned.
constexpr auto Button = ControlKind::Button;
constexpr auto Label = ControlKind::Label;
constexpr auto CheckBox = ControlKind::CheckBox;

// An empty optional; rows that use it skip the caption check.
const std::optional<QString> RunTime;

// clang-format off
const DesignRow DesignRows[] = {
    // name            kind                     caption                                               left   top  width height visible enabled ticked
    {u"Command4"_s,  Button,                  u"Általános Zanmor"_s,                               {120,   120, 6132,  612}, true,  true,  0},
    {u"Command1"_s,  Button,                  u"Járművezetés elmélete! (2002 Frissités!)"_s,       {120,   960, 6132,  612}, true,  true,  0},
    {u"Command9"_s,  Button,                  u"Munkavédelem, tűzvédelem, szállítás."_s,           {120,  1800, 6132,  612}, true,  true,  0},
    {u"Command11"_s, Button,                  u"TESZT (Általános, műszaki kérdések nélkül!)"_s,    {120,  2640, 6132,  612}, true,  true,  0},
    {u"Check2"_s,    CheckBox,                u"Speciális kérdések motorkerékpárra"_s,             {120,   240, 4092,  192}, false, true,  1},
    {u"Check3"_s,    CheckBox,                u"Speciális kérdések Mgv kategoriára"_s,             {120,   580, 3612,  192}, false, true,  1},
    {u"Check4"_s,    CheckBox,                u"Speciális kérdések Személygépkocsi kategoriára!"_s, {120,  900, 4332,  192}, false, true,  1},
    {u"Command6"_s,  Button,                  u"Ok."_s,                                            {120,  5880, 2172,  372}, false, true,  0},
    {u"Label1"_s,    Label,                   RunTime,                                             {120,   120, 6252,  972}, false, true,  0},
    {u"Label3(0)"_s, Label,                   u""_s,                                               {120,  1080,  372,  372}, false, true,  0},
    {u"Label3(1)"_s, Label,                   u""_s,                                               {120,  1800,  372,  372}, false, true,  0},
    {u"Label3(2)"_s, Label,                   u""_s,                                               {120,  2520,  372,  372}, false, true,  0},
    {u"Label2(1)"_s, Label,                   RunTime,                                            {1320,  1080, 5052,  612}, false, true,  0},
    {u"Label2(2)"_s, Label,                   RunTime,                                            {1320,  1800, 4932,  612}, false, true,  0},
    {u"Label2(3)"_s, Label,                   RunTime,                                            {1320,  2520, 4932,  732}, false, true,  0},
    {u"Picture1"_s,  ControlKind::PictureBox, RunTime,                                             {120,  3120, 2772, 1212}, false, true,  0},
    {u"Combo1"_s,    ControlKind::ComboBox,   RunTime,                                             {120,   480, 3852,  288}, false, true,  0},
    {u"Command7"_s,  Button,                  u"Kész!"_s,                                         {4080,   480, 2172,  300}, false, true,  0},
    {u"Label10"_s,   Label,                   RunTime,                                             {120,   840,  576,  192}, false, true,  0},
    {u"Label11"_s,   Label,                   RunTime,                                             {120,  1920,  576,  192}, false, true,  0},
    {u"Label16"_s,   Label,                   RunTime,                                             {720,  3360, 5532,  972}, false, true,  0},
    {u"Label4"_s,    Label,                   u"Label4"_s,                                        {8640,  4920,  732,  252}, false, true,  0},
    {u"Shape1"_s,    ControlKind::Shape,      RunTime,                                            {6480,   120, 2892, 2172}, true,  true,  0},
    {u"Label7"_s,    Label,                   RunTime,                                            {6600,   240,  492,  192}, true,  true,  0},
    {u"Label5"_s,    Label,                   RunTime,                                            {6600,   516,  492,  192}, true,  true,  0},
    {u"Label6"_s,    Label,                   RunTime,                                            {6600,   804,  492,  192}, true,  true,  0},
    {u"Label8"_s,    Label,                   RunTime,                                            {6600,  1104,  492,  192}, true,  true,  0},
    {u"Label13"_s,   Label,                   RunTime,                                            {6600,  1440,  576,  192}, false, true,  0},
    {u"Label14"_s,   Label,                   RunTime,                                            {6600,  1680,  576,  192}, false, true,  0},
    {u"Label15"_s,   Label,                   RunTime,                                            {6600,  1920,  576,  192}, false, true,  0},
    {u"Label9"_s,    Label,                   u"Az első kérdés száma:"_s,                         {6600,  1476, 1620,  192}, true,  true,  0},
    {u"Text1"_s,     ControlKind::TextBox,    RunTime,                                            {8280,  1420,  612,  288}, true,  true,  0},
    {u"Command10"_s, Button,                  u"+"_s,                                             {9000,  1440,  252,  252}, true,  false, 0},
    {u"Check1"_s,    CheckBox,                u"Véletlenszerű kérdések!"_s,                       {6600,  1900, 2652,  192}, true,  true,  1},
    {u"Image1"_s,    ControlKind::Image,      RunTime,                                            {6480,  2400, 2940, 1092}, true,  true,  0},
    {u"Image2"_s,    ControlKind::Image,      RunTime,                                            {6480,  2400, 2940, 1092}, false, true,  0},
    {u"Label12"_s,   Label,                   RunTime,                                            {6480,  3600, 2892, 2172}, true,  true,  0},
    {u"Command2"_s,  Button,                  u"Ok."_s,                                            {120,  5880, 2172,  372}, true,  false, 0},
    {u"Command3"_s,  Button,                  u"Újrakezdés"_s,                                    {2520,  5880, 2172,  372}, true,  false, 0},
    {u"Command8"_s,  Button,                  u"About"_s,                                         {4800,  5880, 2172,  372}, true,  true,  0},
    {u"Command5"_s,  Button,                  u"Kilépés"_s,                                       {7200,  5880, 2172,  372}, true,  true,  0},
    {u"List1"_s,     ControlKind::ListBox,    RunTime,                                            {6960,  4080, 1452,  624}, false, true,  0},
    {u"List2"_s,     ControlKind::ListBox,    RunTime,                                            {7320,  4080, 1812,  240}, false, true,  0},
    {u"List3"_s,     ControlKind::ListBox,    RunTime,                                            {7560,  4080, 1452,  240}, false, true,  0},
    {u"List4"_s,     ControlKind::ListBox,    RunTime,                                            {7440,  4080, 1572,  240}, false, true,  0},
    {u"List5"_s,     ControlKind::ListBox,    RunTime,                                            {7560,  4080, 1452,  240}, false, true,  0},
    {u"List6"_s,     ControlKind::ListBox,    RunTime,                                            {7680,  4080, 1332,  240}, false, true,  0},
};
// clang-format on

TEST(MainWindowLayout, EveryControlStartsWithItsDesignCaptionPlaceAndState)
{
    FakePlatform sys;
    Form1 form(sys);
    // The table names each control once, so an equal count plus every row being found means no
    // control escapes the check.
    ASSERT_EQ(form.Controls().size(), static_cast<qsizetype>(std::size(DesignRows)));
    for (const DesignRow& row : DesignRows) {
        SCOPED_TRACE(row.Name.toStdString());
        const Control* control = Find(form, row.Name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Kind, row.Kind);
        // Captions set at run time are not compared, but an empty string in the table is still
        // compared as a caption.
        if (row.Caption) {
            EXPECT_EQ(control->Caption, *row.Caption);
        }
        EXPECT_EQ(PlaceOf(*control), row.Where);
        EXPECT_EQ(control->Visible, row.Visible);
        EXPECT_EQ(control->Enabled, row.Enabled);
        EXPECT_EQ(control->Value, row.Value);
    }
}

TEST(MainWindowLayout, WindowAndControlDetailsTheQuizReliesOn)
{
    FakePlatform sys;
    Form1 form(sys);

    // Window sizes include the frame, so subtracting FrameWidth and FrameHeight leaves the client
    // area, 9528 by 6444.
    EXPECT_EQ(form.Window.Caption, u"Zanmor - Teszt v.:1.60 - By Bodrin"_s);
    EXPECT_EQ(form.Window.Width - FrameWidth, 9528);
    EXPECT_EQ(form.Window.Height - FrameHeight, 6444);

    // The start number box: "1", at most four characters.
    EXPECT_EQ(form.Text1.Text, u"1"_s);
    EXPECT_EQ(form.Text1.MaxLength, 4);
    // Enter presses "Ok." and nothing else.
    EXPECT_EQ(form.DefaultButton(), &form.Command2);
    // The mode buttons come first in the focus order, in the order the learner meets them.
    EXPECT_EQ(form.Command4.TabIndex, 0);
    EXPECT_EQ(form.Command1.TabIndex, 1);
    EXPECT_EQ(form.Command9.TabIndex, 2);
    EXPECT_EQ(form.Command11.TabIndex, 3);

    EXPECT_TRUE(form.Label1.Bold);
    // Label3 is indexed 0 to 2, matching Label3(0) to Label3(2) in the design table.
    for (int i = 0; i <= 2; ++i)
        EXPECT_TRUE(form.Label3(i).BorderSingle) << "Label3(" << i << ")";
    EXPECT_TRUE(form.Label12.BorderSingle);
    EXPECT_TRUE(form.Label7.Underline);
    EXPECT_EQ(form.Label14.ForeColor, 0x000000u);
    EXPECT_EQ(form.Label16.ForeColor, 0x000000u);
    EXPECT_EQ(form.Picture1.BackColor, colours::WindowBackground);
    for (const Control* label : {&form.Label5, &form.Label6, &form.Label7, &form.Label8, &form.Label9, &form.Label10,
                                 &form.Label11, &form.Label13, &form.Label14, &form.Label15})
        EXPECT_TRUE(label->AutoSize) << label->Name.toStdString();
    EXPECT_FALSE(form.Image1.Picture.isEmpty());
    EXPECT_FALSE(form.Image2.Picture.isEmpty());
    // The interval is zero until Form_Load, which sets it to 976 as the start-up test below shows.
    EXPECT_EQ(form.Timer1.Interval, 0);
}

// The lines are compared with the table by position. Line1 and Line2 cross over 120..480 by
// 1080..1440, the corner of Label3(0). Line5 and Line6 meet at (720, 1440).
TEST(MainWindowLayout, MarkLinesWaitHiddenAtTheFirstOptionSlot)
{
    struct LineRow {
        QString Name;
        int X1, Y1, X2, Y2;
        Colour Pen;
        int Width;
    };
    // clang-format off
    const LineRow rows[] = {
        {u"Line1"_s,  120, 1080,  480, 1440, colours::WindowText, 1},
        {u"Line2"_s,  120, 1440,  480, 1080, colours::WindowText, 1},
        {u"Line3"_s,  600, 1080,  960, 1440, 0x0000FF,            2},
        {u"Line4"_s,  960, 1080,  600, 1440, 0x0000FF,            2},
        {u"Line5"_s,  720, 1440,  600, 1320, 0x00C000,            2},
        {u"Line6"_s, 1080, 1080,  720, 1440, 0x00C000,            2},
    };
    // clang-format on
    FakePlatform sys;
    Form1 form(sys);
    const QList<Line*> lines = form.Lines();
    // Equal sizes must hold before the rows are indexed by each line's position.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(rows)));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const LineRow& row = rows[i];
        const Line& line = *lines[i];
        SCOPED_TRACE(row.Name.toStdString());
        EXPECT_EQ(line.Name, row.Name);
        EXPECT_EQ(line.X1, row.X1);
        EXPECT_EQ(line.Y1, row.Y1);
        EXPECT_EQ(line.X2, row.X2);
        EXPECT_EQ(line.Y2, row.Y2);
        EXPECT_EQ(line.BorderColor, row.Pen);
        EXPECT_EQ(line.BorderWidth, row.Width);
        EXPECT_FALSE(line.Visible);
    }
}

TEST(MainWindowStartUp, FormLoadStartsTheClockWritesLegendAndStatisticsAndResetsScoring)
{
    FakePlatform sys;
    Form1 form(sys);
    // Nonzero values set before Form_Load show which fields it resets: StartPending, ErrorPoints
    // and PointWeight go back to false, 0 and 1.
    form.StartPending = true;
    form.ErrorPoints = 7;
    form.PointWeight = 3;
    form.CurrentIndex = 12;

    form.Form_Load();

    EXPECT_EQ(form.Timer1.Interval, 976);
    EXPECT_FALSE(form.StartPending);
    EXPECT_EQ(form.ErrorPoints, 0);
    EXPECT_EQ(form.PointWeight, 1);
    EXPECT_EQ(form.CurrentIndex, 12) << "other quiz state keeps its value";

    EXPECT_EQ(form.Label11.Caption,
              u"Jelmagyarázat:\r\n"
              u"A, B, C = Elöször az A jelű jármű útána a B jelű jármű utána a C jelű jármű megy.\r\n"
              u"A, (B-Ön) = Elöször az A jelű jármű útána a B jelű jármű és ön egyszerre megy.\r\n"
              u"T, A = Elöször a T jelű jármű utána az A jelű jármű megy.\r\n"
              u"A?B = Kölcsönös megegyezés alapján haladhatnak tovább."_s);
    // The legend text is written, but the label stays hidden.
    EXPECT_FALSE(form.Label11.Visible);

    EXPECT_EQ(form.Label7.Caption, u"Statisztika:"_s);
    EXPECT_EQ(form.Label5.Caption, u"A Jó válaszok száma: 0"_s);
    EXPECT_EQ(form.Label6.Caption, u"A Rossz válaszok száma: 0"_s);
    EXPECT_EQ(form.Label8.Caption, u"Megválaszolt kérdések száma: 0"_s);
    EXPECT_TRUE(form.Label5.Visible && form.Label6.Visible && form.Label7.Visible && form.Label8.Visible);
}

// The controls the large layout moves or resizes, and where they go.
struct LargePlace {
    // A pointer to one of Form1's Control members, so one table can name a control and the loop
    // can reach it in any Form1 object.
    Control Form1::*Member;
    Place Where;
};

// clang-format off
const LargePlace LargePlaces[] = {
    {&Form1::Shape1,   {6480,  120, 3735, 2172}},
    {&Form1::Image1,   {6480, 2400, 3705, 1335}},
    {&Form1::Image2,   {6480, 2400, 3705, 1335}},
    {&Form1::Label12,  {6480, 3840, 3735, 2175}},
    {&Form1::Command6, { 120, 6120, 2172,  372}},
    {&Form1::Command2, { 120, 6120, 2172,  372}},
    {&Form1::Command3, {2760, 6120, 2172,  372}},
    {&Form1::Command8, {5400, 6120, 2172,  372}},
    {&Form1::Command5, {8040, 6120, 2172,  372}},
};
// clang-format on

struct ScreenCase {
    int Width, Height;
    bool Large;
    double Left, Top;  // large layout only: the compact width depends on the platform's border
};

std::ostream& operator<<(std::ostream& os, const ScreenCase& screen)
{
    return os << screen.Width << " x " << screen.Height << " twips";
}

// Each ScreenCase value gets its own platform and form.
class MainWindowScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MainWindowScreen, ScreenHeightChoosesLayoutAndPlacesTheWindow)
{
    const ScreenCase screen = GetParam();
    FakePlatform sys;
    sys.Width = screen.Width;
    sys.Height = screen.Height;
    Form1 form(sys);
    // The design size is captured before Form_Load so that the compact case can compare against
    // it.
    const int designWidth = form.Window.Width;
    const int designHeight = form.Window.Height;

    form.Form_Load();

    // A second form that never runs Form_Load supplies each control's design place.
    FakePlatform designSys;
    Form1 design(designSys);
    if (screen.Large) {
        // The large window is 10410 by 6945, centred across and 183 twips above the vertical
        // middle. For 9600 x 7202, Left = 4800 - 5205 = -405 and Top = 3601 - 3472.5 - 183 =
        // -54.5.
        EXPECT_EQ(form.Window.Width, 10410);
        EXPECT_EQ(form.Window.Height, 6945);
        EXPECT_DOUBLE_EQ(form.Window.Left, screen.Left);
        EXPECT_DOUBLE_EQ(form.Window.Top, screen.Top);
        for (const LargePlace& large : LargePlaces) {
            SCOPED_TRACE((form.*large.Member).Name.toStdString());
            EXPECT_EQ(PlaceOf(form.*large.Member), large.Where);
        }
    } else {
        // The compact layout keeps the design size, centres the window across and puts it at the
        // top edge.
        EXPECT_EQ(form.Window.Width, designWidth);
        EXPECT_EQ(form.Window.Height, designHeight);
        EXPECT_DOUBLE_EQ(form.Window.Left, screen.Width / 2.0 - designWidth / 2.0);
        EXPECT_EQ(form.Window.Top, 0.0);
    }
    // Every control the large layout does not name keeps its design place.
    const QList<Control*> placed = form.Controls();
    const QList<Control*> designed = design.Controls();
    // Controls are matched by position, so both forms must list them in the same order.
    for (qsizetype i = 0; i < placed.size(); ++i) {
        bool moved = false;
        for (const LargePlace& large : LargePlaces)
            moved = moved || (screen.Large && placed[i] == &(form.*large.Member));
        if (!moved) {
            EXPECT_EQ(PlaceOf(*placed[i]), PlaceOf(*designed[i])) << placed[i]->Name.toStdString();
        }
    }
}

// 7200 twips is a 480-pixel screen; the test for the large layout is strictly above 7201.
INSTANTIATE_TEST_SUITE_P(Screens, MainWindowScreen,
                         ::testing::Values(ScreenCase{9600, 7200, false, 0, 0}, ScreenCase{9600, 7201, false, 0, 0},
                                           ScreenCase{9600, 7202, true, 4800 - 5205, 3601 - 3472.5 - 183},
                                           ScreenCase{15360, 11520, true, 2475, 2104.5},
                                           ScreenCase{12000, 9000, true, 6000 - 5205, 4500 - 3472.5 - 183}));

TEST(MainWindowStartUp, MovingOverTheBareWindowRestoresTheDefaultPointer)
{
    FakePlatform sys;
    Form1 form(sys);
    form.Form_Load();
    // One move over the bare window records exactly one pointer change, to value 0.
    form.Form_MouseMove();
    ASSERT_EQ(sys.Pointers.size(), 1u);
    EXPECT_EQ(static_cast<int>(sys.Pointers.back()), 0);
}

TEST(MainWindowStartUp, ExitUnloadsTheWindowAtOnceOnTheStartScreenAndDuringARun)
{
    testing::TestFolder folder;
    // The folder holds a bank file with one question, two options, the answer line and an empty
    // line. The platform is pointed at it before each form is built.
    folder.WriteBank(u"2.dat"_s, {u"1. Kérdés?"_s, u"a) egy"_s, u"b) kettő"_s, u"Helyes válasz: a"_s, QString()});
    // The same check runs twice, each time with a fresh platform and form.
    for (const bool inRun : {false, true}) {
        SCOPED_TRACE(inRun ? "during a practice run" : "on the start screen");
        FakePlatform sys;
        sys.Folder = folder.Path();
        Form1 form(sys);
        form.Form_Load();
        if (inRun) {
            form.Command1_Click();
            // ModeKey shows that the run has started before Exit is pressed.
            ASSERT_EQ(form.ModeKey, u"Jarmuel"_s);
        }
        EXPECT_FALSE(form.Unloaded);
        form.Command5_Click();
        EXPECT_TRUE(form.Unloaded);
        EXPECT_TRUE(sys.Messages.empty()) << "no confirmation is asked";
    }
}

}  // namespace
}  // namespace zanmor
