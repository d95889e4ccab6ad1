#include "crossing/CrossingAnswerSets.h"

using namespace Qt::StringLiterals;

namespace zanmor {

namespace {

// Sets 5 to 8 offer the same twelve orders of A, B and a third road user Z.
const QStringList ThreeUserPattern = {
    u"A, Z, B"_s, u"A, B, Z"_s, u"A?B, Z"_s,   u"A, (Z-B)"_s, u"B, Z, A"_s,  u"B, A, Z"_s,
    u"Z, A, B"_s, u"Z, B, A"_s, u"B, (A?Z)"_s, u"B, (A-Z)"_s, u"(A-B), Z"_s, u"Z, (A-B)"_s,
};

CrossingAnswerSet ThreeUsers(const QString& third)
{
    CrossingAnswerSet set;
    for (QString order : ThreeUserPattern)
        set.Offered.append(order.replace(u'Z', third));
    return set;
}

std::array<CrossingAnswerSet, 8> MakeSets()
{
    return {{
        // 1: A, B, C and Ön, in four columns of six.
        {{u"A, B, C, Ön"_s, u"A, B, Ön, C"_s, u"A, C, B, Ön"_s, u"A, C, Ön, B"_s, u"A, Ön, C, B"_s, u"A, Ön, B, C"_s,
          u"B, A, C, Ön"_s, u"B, A, Ön, C"_s, u"B, C, A, Ön"_s, u"B, C, Ön, A"_s, u"B, Ön, C, A"_s, u"B, Ön, A, C"_s,
          u"C, A, B, Ön"_s, u"C, A, Ön, B"_s, u"C, B, A, Ön"_s, u"C, B, Ön, A"_s, u"C, Ön, A, B"_s, u"C, Ön, B, A"_s,
          u"Ön, A, C, B"_s, u"Ön, A, B, C"_s, u"Ön, B, C, A"_s, u"Ön, B, A, C"_s, u"Ön, C, B, A"_s, u"Ön, C, A, B"_s},
         {}},
        // 2 to 4: two road users.
        {{u"A, B"_s, u"B, A"_s, u"(A?B)"_s, u"(A-B)"_s}, {u"(B?A)"_s, u"(B-A)"_s}},
        {{u"A, T"_s, u"T, A"_s, u"(A?T)"_s, u"(A-T)"_s}, {u"(T?A)"_s, u"(T-A)"_s}},
        {{u"A, Ön"_s, u"Ön, A"_s, u"(A?Ön)"_s, u"(A-Ön)"_s}, {u"(Ön?A)"_s, u"(Ön-A)"_s}},
        // 5 to 8: A, B and L, C, T or Ön.
        ThreeUsers(u"L"_s),
        ThreeUsers(u"C"_s),
        ThreeUsers(u"T"_s),
        ThreeUsers(u"Ön"_s),
    }};
}

}  // namespace

const std::array<CrossingAnswerSet, 8>& CrossingAnswerSets()
{
    static const std::array<CrossingAnswerSet, 8> sets = MakeSets();
    return sets;
}

const CrossingAnswerSet* FindCrossingSet(const QString& answer)
{
    for (const CrossingAnswerSet& set : CrossingAnswerSets()) {
        if (set.Recognises(answer))
            return &set;
    }
    return nullptr;
}

}  // namespace zanmor
