// Fuzz target: arbitrary bytes as a bank file of either format, read by the trainer's reader and
// then shown through the practice and exam presenters on the scripted platform, with the
// learner's answers and "Ok." in between. The first byte chooses the format and the answers.
// Every input runs a practice and an exam, tens of inputs a second; ReaderFuzz.cpp fuzzes the
// reader alone, far faster.
#include "app/Form1.h"
#include "support/FakePlatform.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// 1120 plain questions, so that every exam number below the driving-theory bank addresses one.
const QByteArray& FullGeneralRulesBank()
{
    static const QByteArray bank = [] {
        QByteArray bytes;
        for (int number = 1; number <= 1120; ++number)
            bytes += QByteArray::number(number) + ". K\r\na) x\r\nb) y\r\nHelyes v\xe1lasz: a\r\n\r\n";
        return bytes;
    }();
    return bank;
}

// Clicks a control as the window would deliver it: only while it is shown and enabled.
template <typename Handler>
void Click(const zanmor::Control& control, Handler handler)
{
    if (control.Visible && control.Enabled)
        handler();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static QTemporaryDir folder;
    const std::uint8_t choice = data[0];
    const QByteArray bank(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const bool generalRules = choice & 1;

    zanmor::testing::FakePlatform sys;
    sys.Folder = folder.path();
    // Draws like a real generator's, the same for the same input: the scripted platform gives 0
    // once its draws run out, which no real generator does, so they are topped up as it yields.
    std::uint32_t state = 2463534242u ^ choice;
    const auto topUp = [&] {
        while (sys.Draws.size() < 256) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            sys.Draws.push_back(static_cast<float>(state >> 8) / 16777216.0f);
        }
    };
    topUp();
    sys.OnDoEvents = topUp;
    zanmor::Form1 form(sys);
    form.Form_Load();
    Write(folder.path() + (generalRules ? u"/1.dat"_s : u"/2.dat"_s), bank);

    // A practice run: the mode, a few answers with "Ok." and "+", then back.
    form.Check1.Value = (choice >> 1) & 1;  // random order
    if (generalRules) {
        form.Command4_Click();
        form.Check2.Value = (choice >> 2) & 1;
        form.Check3.Value = (choice >> 3) & 1;
        form.Check4.Value = (choice >> 4) & 1;
        Click(form.Command6, [&] { form.Command6_Click(); });
    } else {
        form.Command1_Click();
    }
    const auto answer = [&](int step) {
        const int box = (choice >> (2 + step % 3)) % 3;
        Click(form.Label3(box), [&] { form.Label3_Click(box); });
        if (form.Combo1.Visible && form.Combo1.Enabled && !form.Combo1.Items.isEmpty()) {
            form.Combo1.Text = form.Combo1.Items.value(step % form.Combo1.Items.size());
            form.Combo1_Click();
        }
        Click(form.Command7, [&] { form.Command7_Click(); });
    };
    for (int step = 0; step < 4; ++step) {
        answer(step);
        if (step % 2)
            Click(form.Command10, [&] { form.Command10_Click(); });
        else
            Click(form.Command2, [&] { form.Command2_Click(); });
    }
    Click(form.Command3, [&] { form.Command3_Click(); });
    if (!generalRules) {
        // The exam over a full general-rules bank and these bytes as its driving-theory bank. (Over a
        // nearly empty general-rules bank the exam passes over most of its draws and is slow.)
        Write(folder.path() + u"/1.dat"_s, FullGeneralRulesBank());
        Click(form.Command11, [&] { form.Command11_Click(); });
        for (int step = 0; step < 3; ++step) {
            answer(step);
            Click(form.Command2, [&] { form.Command2_Click(); });
        }
        Click(form.Command3, [&] { form.Command3_Click(); });
    }
    return 0;
}
