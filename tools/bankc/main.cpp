// Compiles a readable demo bank source into the trainer's bank file format:
//   bankc SOURCE OUTPUT
#include "BankSource.h"

#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: bankc SOURCE OUTPUT\n";
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        err << "bankc: cannot read " << sourcePath << '\n';
        return 1;
    }
    const CompileResult result = CompilePlainBank(QString::fromUtf8(source.readAll()));
    for (const QString& error : result.Errors)
        err << sourcePath << ": " << error << '\n';
    if (!result.Errors.isEmpty())
        return 1;
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(result.Bank) != result.Bank.size()) {
        err << "bankc: cannot write " << output.fileName() << '\n';
        return 1;
    }
    return 0;
}
