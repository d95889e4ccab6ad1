#include "app/Texts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace zanmor::texts {

namespace {
const QString CrLf = u"\r\n"_s;
}

QString Counted(const QString& caption, int number)
{
    return caption + QString::number(number);
}

QString CrossingLegend()
{
    return QStringList{
        u"Jelmagyarázat:"_s,
        u"A, B, C = Elöször az A jelű jármű útána a B jelű jármű utána a C jelű jármű megy."_s,
        u"A, (B-Ön) = Elöször az A jelű jármű útána a B jelű jármű és ön egyszerre megy."_s,
        u"T, A = Elöször a T jelű jármű utána az A jelű jármű megy."_s,
        u"A?B = Kölcsönös megegyezés alapján haladhatnak tovább."_s,
    }
        .join(CrLf);
}

QString FileNotFoundText(const QString& firstLine)
{
    return QStringList{firstLine, QString(), u"fájl nem található!"_s, u"Ha kijavitottad a hibát probálkozz újra!"_s}
        .join(CrLf);
}

QString UnusableBankText(const QString& fileName, const QString& what)
{
    return QStringList{fileName, QString(), what, u"Ha kijavitottad a hibát probálkozz újra!"_s}.join(CrLf);
}

QString NotARegularFile()
{
    return u"Ez nem kérdésfájl: mappa, eszköz vagy más különleges fájl áll a helyén."_s;
}

QString BankTooLarge()
{
    return u"A fájl túl nagy egy kérdésbankhoz (legfeljebb 4 MB lehet)."_s;
}

QString BankWithoutQuestions()
{
    return u"A fájlban nincs egyetlen kérdés sem."_s;
}

QString Credits()
{
    return QStringList{
        u"Készítette: Bodrin. Köszönöm a sok biztató levelet! Külön köszönet Kiss Annának, Szabó Bencének "
        u"és Varga Katának."_s,
        u"További módosítások:"_s,
        u"+ Kicseréltem a hibás képeket, néhányat újra is rajzoltam."_s,
        u"+ Új kategória: Teszt, az 50 kérdéses vizsga."_s,
        u"+ A program új változata a honlapon: "_s + HomePage,
    }
        .join(CrLf);
}

}  // namespace zanmor::texts
