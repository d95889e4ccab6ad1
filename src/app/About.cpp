#include "app/About.h"

#include "app/Conversions.h"
#include "app/Form1.h"
#include "app/Texts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace zanmor {

namespace {

// The colour the offer takes at each step of its cycle.
const QString OfferColours[] = {u"&H000000C0"_s, u"&H00FFFFFF"_s, u"&H00008000"_s};

const QString CrLf = u"\r\n"_s;

void LayText(Control& control, const QString& name, const QString& caption, int left, int top, int width, int height)
{
    control.Name = name;
    control.Kind = ControlKind::Label;
    control.Caption = caption;
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
    control.BorderSingle = true;
    control.TextAlign = Alignment::Center;
    control.WordWrap = true;
}

}  // namespace

Form2::Form2(Platform& platform) : Sys(platform)
{
    Window.Caption = u"Zanmor - Teszt v.:1.60 - By Bodrin - About"_s;
    Window.Icon = u":/pictures/icon.png"_s;
    Window.Width = 5508 + FrameWidth;
    Window.Height = 6648 + FrameHeight;
    Window.CanMinimize = false;

    Image1.Name = u"Image1"_s;
    Image1.Kind = ControlKind::Image;
    Image1.Picture = u":/pictures/title.jpg"_s;
    Image1.Left = 720;
    Image1.Width = 4140;
    Image1.Height = 1332;

    LayText(Label2, u"Label2"_s,
            QStringList{u"A nyomtatott kérdésgyűjtemény szerzői: Fehér Ildikó, Molnár Zoltán"_s,
                        u"Főszerkesztő: Balogh Erika"_s, u"Szerkesztő: Papp Dénes"_s, u"Műszaki lektor: Farkas Ottó"_s}
                .join(CrLf),
            120, 1440, 5172, 1056);
    LayText(Label4, u"Label4"_s,
            // The demo questions are our own: the book is thanked for the collection's plan, not for them.
            u"A gyűjtemény rendje egy vizsgára felkészítő nyomtatott tesztkönyv 2000-es kiadását követi, köszönet "
            u"készítőinek. A bemutató kérdéseket ehhez a programhoz írtuk. Vásárold meg a könyvet!"_s,
            120, 2520, 5172, 696);
    LayText(Label3, u"Label3"_s,
            QStringList{u"Autósiskolák, autókereskedések figyelem! Hirdessenek nálunk!"_s, QString(),
                        u"Az Önök hirdetése már a program következő változatában megjelenhet."_s, QString(),
                        u"A program használói többnyire most kezdenek vezetni tanulni, így az itt látott "
                        u"hirdetés segíthet nekik iskolát és tanfolyamot választani."_s,
                        QString(), u"A programot egyetlen hét alatt több mint 1000-szer töltötték le."_s}
                .join(CrLf),
            120, 3240, 5172, 2172);
    Label3.ForeColor = colours::DarkRed;
    LayText(Label1, u"Label1"_s, u"Egyedi programot készíttetne? Írjon nekem: zanmor@example.org"_s, 120, 5460, 5172,
            732);

    Command1.Name = u"Command1"_s;
    Command1.Kind = ControlKind::Button;
    Command1.Caption = u"Ok."_s;
    Command1.Left = 2280;
    Command1.Top = 6240;
    Command1.Width = 1332;
    Command1.Height = 372;
    Command1.TabIndex = 0;

    Check1.Name = u"Check1"_s;
    Check1.Kind = ControlKind::CheckBox;
    Check1.Top = 1320;
    Check1.Width = 612;
    Check1.Height = 252;
    Check1.Visible = false;
}

QList<Control*> Form2::Controls()
{
    return {&Image1, &Label2, &Label4, &Label3, &Label1, &Command1, &Check1};
}

void Form2::Form_Load()
{
    ColorStep = 1;
    Timer1.Interval = 6000;
    PlaceOnScreen(Window, Sys.ScreenWidth(), Sys.ScreenHeight());
}

void Form2::Timer1_Timer()
{
    Label3.ForeColor = ParseColourText(OfferColours[ColorStep]).value_or(colours::DarkRed);
    ColorStep = static_cast<std::int16_t>((ColorStep + 1) % 3);
}

void Form2::Command1_Click()
{
    // The trainer always opens this window through "About", which ticks Check1; opened any
    // other way it would simply close too, as the main window is already open.
    Unloaded = true;
}

void Form1::Command8_Click()
{
    Form2 about(Sys);
    about.Form_Load();
    about.Check1.Value = 1;
    Sys.ShowModal(about);
}

void Form1::Label12_MouseMove()
{
    Sys.SetMousePointer(MousePointer::UpArrow);
}

void Form1::Label12_Click()
{
    Sys.OpenUrl(texts::HomePage);
}

}  // namespace zanmor
