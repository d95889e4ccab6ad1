#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace zanmor {

// The orders of passing offered for one set of road users. An answer that names the set may
// be one of the offered entries or one of the other forms the set recognises.
struct CrossingAnswerSet {
    QStringList Offered;
    QStringList AlsoRecognised;

    bool Recognises(const QString& answer) const { return Offered.contains(answer) || AlsoRecognised.contains(answer); }
};

// The eight answer sets, in the order they are tried.
const std::array<CrossingAnswerSet, 8>& CrossingAnswerSets();

// The set that recognises an answer exactly (case included), or none.
const CrossingAnswerSet* FindCrossingSet(const QString& answer);

}  // namespace zanmor
