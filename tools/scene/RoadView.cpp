// The road view: a stretch of road or a roundabout from above, north at the top, with its
// markings, the things beside it and its road users. Positions along the road ("at X") run from
// 0 at the western end to 100 at the eastern one; eastbound lanes lie in the southern half
// (traffic keeps right) and lanes are counted from the kerb: "lane east 1" is the eastbound
// kerb lane. Every line form, with an example, is listed in docs/scenes.md.
#include "RoadView.h"

using namespace Qt::StringLiterals;

namespace scene {

std::optional<Painting> ReadRoad(const std::vector<Line>& lines, Problems& problems)
{
    if (lines.front().Words.front() == u"roundabout"_s)
        return roadview::ReadRoundabout(lines, problems);
    return roadview::ReadStretch(lines, problems);
}

}  // namespace scene
