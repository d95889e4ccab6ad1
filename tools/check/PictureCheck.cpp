// The pictures the questions show, read as the trainer reads them, and the pictures no question
// shows.
#include "LoadedBank.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zanmor::check {

namespace {

// The prefixes the trainer would look for a bank's pictures under. A file of no known role could be
// any bank its format allows.
QStringList PrefixesOf(const LoadedBank& bank)
{
    QStringList prefixes;
    for (const BankInfo& known : Banks) {
        if (bank.Role == BankRole::Other ? known.Format == bank.Format : known.Role == bank.Role)
            prefixes << known.PicturePrefix.toString();
    }
    return prefixes;
}

std::optional<PictureProblem> Verdict(const QString& path, PictureVerdicts& verdicts)
{
    auto found = verdicts.constFind(path);
    if (found == verdicts.constEnd())
        found = verdicts.insert(path, ReadPictureFile(path).Problem);
    return *found;
}

}  // namespace

void CheckNamedPictures(const LoadedBank& bank, const QDir& pictures, PictureVerdicts& verdicts, QSet<QString>* named,
                        std::vector<Finding>& out)
{
    Reporter report(bank, out);
    const QStringList prefixes = PrefixesOf(bank);
    for (int index = 0; index < bank.Questions; ++index) {
        const QString& picture = bank[index].Picture;
        // A name reaching outside the folder is refused before any file is looked for, and said so.
        if (picture.isEmpty() || picture.contains(u'/') || picture.contains(u'\\'))
            continue;
        QStringList looked;
        std::optional<PictureProblem> problem;
        for (const QString& prefix : prefixes) {
            looked << u"kep/"_s + prefix + picture;
            problem = Verdict(pictures.filePath(prefix + picture), verdicts);
            if (problem != PictureProblem::Missing) {
                looked = QStringList{looked.back()};
                break;
            }
        }
        if (named)
            named->insert(prefixes.front() + picture);
        if (problem)
            report.Error(bank.At(index).Picture,
                         u"the picture %1 %2: the trainer says \"fájl nem található!\" and does "
                         u"not show the question"_s.arg(looked.join(u" or "_s), Describe(*problem)));
    }
}

void CheckPictureFolder(const QString& folder, const std::vector<const LoadedBank*>& banks,
                        const QStringList& unjudgedPrefixes, std::vector<Finding>& out)
{
    const QDir pictures(QDir(folder).filePath(u"kep"_s));
    PictureVerdicts verdicts;
    QSet<QString> named;
    for (const LoadedBank* bank : banks)
        CheckNamedPictures(*bank, pictures, verdicts, &named, out);

    QStringList prefixes;
    for (const BankInfo& known : Banks)
        prefixes << known.PicturePrefix.toString();
    const QString ofNoBank = u"belongs to no bank: picture names begin with %1 or %2"_s.arg(
        prefixes.first(prefixes.size() - 1).join(u", "_s), prefixes.back());
    for (const QString& file : pictures.entryList(QDir::Files, QDir::Name)) {
        const auto prefix =
            std::find_if(prefixes.begin(), prefixes.end(), [&](const QString& p) { return file.startsWith(p); });
        // The pictures of a bank that could not be read are not judged by it.
        if (named.contains(file) || (prefix != prefixes.end() && unjudgedPrefixes.contains(*prefix)))
            continue;
        out.push_back({u"kep/"_s + file, 0, Severity::Warning,
                       prefix != prefixes.end() ? u"no question shows this picture"_s : ofNoBank});
    }
}

}  // namespace zanmor::check
