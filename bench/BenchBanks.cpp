#include "BenchBanks.h"

#include "support/TestFolder.h"

#include <QString>

#include <array>
#include <random>

using namespace Qt::StringLiterals;

namespace zanmor::bench {

namespace {

// Words of the driving-theory questions, with every accented letter the banks use.
const std::array<QString, 64> Words = {
    u"jármű"_s,        u"vezetője"_s,      u"útkereszteződés"_s, u"gépkocsi"_s,   u"sebesség"_s,   u"fékút"_s,
    u"kerékpáros"_s,   u"gyalogos"_s,      u"járdán"_s,          u"előzés"_s,     u"kötelező"_s,   u"tilos"_s,
    u"elsőbbséget"_s,  u"forgalom"_s,      u"jelzőlámpa"_s,      u"zöld"_s,       u"sárga"_s,      u"piros"_s,
    u"útburkolati"_s,  u"jel"_s,           u"záróvonal"_s,       u"kanyarban"_s,  u"autópályán"_s, u"lakott"_s,
    u"területen"_s,    u"kívül"_s,         u"óvatosan"_s,        u"haladhat"_s,   u"köteles"_s,    u"megállni"_s,
    u"várakozni"_s,    u"tehergépkocsi"_s, u"pótkocsi"_s,        u"vontatás"_s,   u"biztonsági"_s, u"öv"_s,
    u"gyermekülés"_s,  u"ütközés"_s,       u"csúszós"_s,         u"úttest"_s,     u"szélén"_s,     u"jobbra"_s,
    u"balra"_s,        u"kanyarodás"_s,    u"műszaki"_s,         u"ellenőrzés"_s, u"üzemanyag"_s,  u"fogyasztás"_s,
    u"gumiabroncs"_s,  u"kopás"_s,         u"éjszaka"_s,         u"tompított"_s,  u"fényszóró"_s,  u"ködlámpa"_s,
    u"látótávolság"_s, u"féktávolság"_s,   u"követési"_s,        u"időköz"_s,     u"hőségben"_s,   u"ónos"_s,
    u"esőben"_s,       u"őrizetlen"_s,     u"vasúti"_s,          u"átjárónál"_s,
};

// Words drawn until the text is at least length characters long.
QString Sentence(std::mt19937& dice, const QString& start, int length)
{
    std::uniform_int_distribution<std::size_t> pick(0, Words.size() - 1);
    QString text = start;
    while (text.size() < length) {
        if (!text.isEmpty() && !text.endsWith(u' '))
            text += u' ';
        text += Words[pick(dice)];
    }
    return text;
}

}  // namespace

QStringList BankLines(int count, QStringList* pictures)
{
    std::mt19937 dice(1501);
    const QString letters = u"abc"_s;
    QStringList lines;
    for (int number = 1; number <= count; ++number) {
        QString question = Sentence(dice, u"%1. "_s.arg(number), 118) + u'?';
        question[question.indexOf(u' ') + 1] = question[question.indexOf(u' ') + 1].toUpper();
        lines << question;
        const int options = number % 10 == 0 ? 2 : 3;
        for (int option = 0; option < options; ++option)
            lines << Sentence(dice, letters[option] + u") "_s, 58) + u'.';
        lines << u"Helyes válasz: "_s + letters[static_cast<int>(dice() % options)];
        if (pictures && number % 5 == 0) {
            const QString picture = u"kep%1.bmp"_s.arg(number, 4, 10, QChar(u'0'));
            lines << u"A kérdéshez tartozó kép:"_s.leftJustified(33) + picture;
            *pictures << picture;
        }
        lines << QString();
    }
    return lines;
}

QString ExamFolder()
{
    struct Folder {
        testing::TestFolder Made;
        Folder()
        {
            Made.WriteBank(u"1.dat"_s, BankLines(1120));
            Made.WriteBank(u"2.dat"_s, BankLines(189));
        }
    };
    static const Folder folder;
    return folder.Made.Path();
}

}  // namespace zanmor::bench
