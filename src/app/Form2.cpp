#include "app/Form2.h"

#include "app/Conversions.h"
#include "app/Layout.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace zanmor {

namespace {

using namespace layout;

// The colour the offer takes at each step of its cycle.
const QString OfferColours[] = {u"&H000000C0"_s, u"&H00FFFFFF"_s, u"&H00008000"_s};

const QString CrLf = u"\r\n"_s;

const QString BookMakers =
    QStringList{u"A nyomtatott kérdésgyűjtemény szerzői: Fehér Ildikó, Molnár Zoltán"_s,
                u"Főszerkesztő: Balogh Erika"_s, u"Szerkesztő: Papp Dénes"_s, u"Műszaki lektor: Farkas Ottó"_s}
        .join(CrLf);
// The demo questions are our own: the book is thanked for the collection's plan, not for them.
const QString Thanks = u"A gyűjtemény rendje egy vizsgára felkészítő nyomtatott tesztkönyv 2000-es kiadását követi, "
                       u"köszönet készítőinek. A bemutató kérdéseket ehhez a programhoz írtuk. Vásárold meg a "
                       u"könyvet!"_s;
const QString Advertising =
    QStringList{u"Autósiskolák, autókereskedések figyelem! Hirdessenek nálunk!"_s,
                QString(),
                u"Az Önök hirdetése már a program következő változatában megjelenhet."_s,
                QString(),
                u"A program használói többnyire most kezdenek vezetni tanulni, így az itt látott "
                u"hirdetés segíthet nekik iskolát és tanfolyamot választani."_s,
                QString(),
                u"A programot egyetlen hét alatt több mint 1000-szer töltötték le."_s}
        .join(CrLf);
const QString CustomSoftware = u"Egyedi programot készíttetne? Írjon nekem: zanmor@example.org"_s;

constexpr unsigned Boxed = Bordered | Centered | Wrapped;

}  // namespace

Form2::Form2(Platform& platform) : Sys(platform)
{
    Window.Caption = u"Zanmor - Teszt v.:1.60 - By Bodrin - About"_s;
    Window.Icon = u":/pictures/icon.png"_s;
    Window.Width = 5508 + FrameWidth;
    Window.Height = 6648 + FrameHeight;
    Window.CanMinimize = false;

    // clang-format off
    //  control   name            kind                   caption          left   top  width height  state
    Lay(Image1,   u"Image1"_s,    ControlKind::Image,    QString(),        720,     0, 4140, 1332, Shown);
    Lay(Label2,   u"Label2"_s,    ControlKind::Label,    BookMakers,       120,  1440, 5172, 1056, Boxed);
    Lay(Label4,   u"Label4"_s,    ControlKind::Label,    Thanks,           120,  2520, 5172,  696, Boxed);
    Lay(Label3,   u"Label3"_s,    ControlKind::Label,    Advertising,      120,  3240, 5172, 2172, Boxed);
    Lay(Label1,   u"Label1"_s,    ControlKind::Label,    CustomSoftware,   120,  5460, 5172,  732, Boxed);
    Lay(Command1, u"Command1"_s,  ControlKind::Button,   u"Ok."_s,        2280,  6240, 1332,  372, Shown);
    Lay(Check1,   u"Check1"_s,    ControlKind::CheckBox, QString(),          0,  1320,  612,  252, Hidden);
    // clang-format on

    Image1.Picture = u":/pictures/title.jpg"_s;
    Label3.ForeColor = colours::DarkRed;
    Command1.TabIndex = 0;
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

}  // namespace zanmor
